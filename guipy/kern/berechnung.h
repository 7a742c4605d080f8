// The logic of one calculation run, free of Qt: given the inputs, it returns the texts and
// colours of the dialog's labels; the dialog only shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/formel_engine.h"
#include "formeldatei/knoten.h"
#include "text/text.h"

namespace veltrino {

// Colours of the dialog.
inline constexpr std::string_view FARBE_AKZENT = "#6d4aff";
inline constexpr std::string_view FARBE_FEHLER = "#cc0000";
inline constexpr std::string_view FARBE_HINWEIS = "#2ca444";
inline constexpr std::string_view FARBE_GRAU = "#888888";
inline constexpr std::string_view FARBE_UMGESTELLT = "#333333";
inline constexpr std::string_view FARBE_ERSATZ = "#cc8800";

// What one label shows.
struct Anzeige {
  std::string text;
  std::string farbe;
  bool operator==(const Anzeige&) const = default;
};

// One input row of the dialog: the variable, the text typed into its field and the unit that the
// symbol list gives for it.
struct Eingabefeld {
  std::string var;
  std::string text;
  std::string einheit;
};

// What a run writes. A label the run leaves alone is absent; the hint labels that were updated
// come in field order.
struct Laufergebnis {
  std::vector<std::pair<std::string, Anzeige>> hinweise;
  std::optional<Anzeige> ergebnis;
  std::optional<Anzeige> umgestellt;
};

// The display text of a result number.
std::string _zahl_schoen(double w);

// One calculation run for the target `ziel`: reads the fields in order, rearranges the formula,
// evaluates the solutions with units (result in `ziel_einheit`) and falls back to plain numbers.
Laufergebnis berechnen(const FormelEngine& engine, const std::string& ziel,
                       const std::vector<Eingabefeld>& felder, std::string_view ziel_einheit);

// The live check of one input field: what its hint label shows.
Anzeige pruefe_eingabe(std::string_view text, std::string_view einheit);

// The rearranged formula "ziel = loesung" as display text, powers as superscripts.
std::string umgestellte_formel(std::string_view ziel, std::string_view loesung_text);

// The unit text of a variable in a list of symbol records (`symbol`, `einheit`): first an exact
// match of the trimmed symbol, then a match of the prettified forms; empty when none matches.
std::string einheit_fuer_symbol(const std::vector<Knoten>& formelzeichen, std::string_view symbol_name);

}  // namespace veltrino
