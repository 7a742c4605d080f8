// The look of the application in one place: the shared colours as "#rrggbb" and the font families.
// No Qt: the Qt-free logic of a calculation run names its colours from here too.
#pragma once

#include <string_view>

namespace veltrino {

// Colours of labels and texts.
inline constexpr std::string_view FARBE_AKZENT = "#6d4aff";        // accent: results, the formula
inline constexpr std::string_view FARBE_FEHLER = "#cc0000";        // errors
inline constexpr std::string_view FARBE_HINWEIS = "#2ca444";       // hints of the input check
inline constexpr std::string_view FARBE_GRAU = "#888888";          // quiet texts, dropped results
inline constexpr std::string_view FARBE_UMGESTELLT = "#333333";    // the rearranged formula
inline constexpr std::string_view FARBE_ERSATZ = "#cc8800";        // the numeric fallback, range hints
inline constexpr std::string_view FARBE_VERALTET = "#999999";      // results of inputs since changed
inline constexpr std::string_view FARBE_BESCHREIBUNG = "#1a1a1a";  // descriptions of computable rows
inline constexpr std::string_view FARBE_KOPF_TEXT = "#e0e0e0";     // the header's second line
inline constexpr std::string_view FARBE_ZEILE_HELL = "#ffffff";    // the stripes of the formula list
inline constexpr std::string_view FARBE_ZEILE_DUNKEL = "#f5f5f5";
inline constexpr std::string_view FARBE_SYMBOL_GRUND = "#fafafa";  // the symbol list's background
inline constexpr std::string_view FARBE_RAHMEN_TEXT = "#555555";   // texts in the footer

// Font families.
inline constexpr std::string_view SCHRIFT_RAHMEN = "Arial";             // frame labels, header, manual
inline constexpr std::string_view SCHRIFT_TEXT = "DejaVu Sans";         // descriptions and symbols
inline constexpr std::string_view SCHRIFT_FORMEL = "DejaVu Sans Mono";  // formula texts

}  // namespace veltrino
