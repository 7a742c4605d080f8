// Small text helpers that every module uses: trimming, whole numbers and real numbers as text
// (never through the locale), and paths as UTF-8 text and back.
#pragma once

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace veltrino {

// `text` without white space (the Unicode White_Space property) at either end.
std::string_view trimmen(std::string_view text);

// Texts the window shows are cut after this many characters: a description of megabytes would
// take the layout minutes.
inline constexpr std::size_t MAX_ANZEIGE_ZEICHEN = 2000;

// `text` cut after `zeichen` code points, with "…" where it was cut; unchanged when shorter.
std::string gekuerzt(std::string_view text, std::size_t zeichen = MAX_ANZEIGE_ZEICHEN);
// The number of code points of UTF-8 text.
std::size_t zeichenzahl(std::string_view text);

// A count in decimal digits.
std::string ganzzahl_text(std::uint64_t n);

// `x` in the given format with `genauigkeit` digits (after the point for fixed, significant for
// general); a negative `genauigkeit` gives the shortest text that reads back to `x` exactly.
// Independent of the locale: a point is always the decimal separator.
std::string zahl_text(double x, std::chars_format format, int genauigkeit = -1);

// Paths as UTF-8 text and back; on Windows the narrow forms would use the ANSI code page.
std::string pfad_als_text(const std::filesystem::path& pfad);
std::filesystem::path text_als_pfad(std::string_view text);

}  // namespace veltrino
