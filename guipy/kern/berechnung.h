// The logic of one calculation run, free of Qt: given the inputs, it returns the texts and
// colours of the dialog's labels; the dialog only shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "einheiten/bereich.h"
#include "engine/formel_engine.h"
#include "formeldatei/knoten.h"
#include "kern/thema.h"
#include "text/text.h"

namespace veltrino {

// What one label shows.
struct Anzeige {
  std::string text;
  std::string farbe;
  bool operator==(const Anzeige&) const = default;
};

// One input row of the dialog: the variable, the text typed into its field, and the unit and the
// range (`bereich`, as written; empty for none) that the symbol list gives for it.
struct Eingabefeld {
  std::string var;
  std::string text;
  std::string einheit;
  std::string bereich = {};
};

// What a run writes. A label the run leaves alone is absent; the hint labels that were updated
// come in field order. `verworfen` lists the results outside the target's range, shown grey
// beneath the result; a run that drops none clears it (an empty text).
struct Laufergebnis {
  std::vector<std::pair<std::string, Anzeige>> hinweise;
  std::optional<Anzeige> ergebnis;
  std::optional<Anzeige> umgestellt;
  std::optional<Anzeige> verworfen;
};

// The display text of a result number.
std::string _zahl_schoen(double w);

// One calculation run for the target `ziel`: reads the fields in order, rearranges the formula,
// evaluates the solutions with units (result in `ziel_einheit`, only values inside `ziel_bereich`)
// and falls back to plain numbers.
Laufergebnis berechnen(const FormelEngine& engine, const std::string& ziel,
                       const std::vector<Eingabefeld>& felder, std::string_view ziel_einheit,
                       std::string_view ziel_bereich = "");

// The live check of one input field for the variable `var`: what its hint label shows.
Anzeige pruefe_eingabe(std::string_view text, std::string_view einheit, std::string_view var = "",
                       std::string_view bereich = "");

// Is the variable a temperature difference (ΔT in K)? Its name starts with Delta (or Δ) and its
// unit is K: °C is then taken without offset, and it may be negative.
bool ist_temperaturdifferenz(std::string_view var, std::string_view einheit);

// The range of a variable: its `bereich` as written, or ">= 0" for an absolute temperature (unit K,
// no temperature difference); nullopt for none or an unreadable one.
std::optional<Bereich> bereich_fuer(std::string_view var, std::string_view einheit, std::string_view bereich);

// The rearranged formula "ziel = loesung" as display text, powers as superscripts.
std::string umgestellte_formel(std::string_view ziel, std::string_view loesung_text);

// The symbol record of a variable in a list of symbol records: first an exact match of the trimmed
// symbol, then a match of the prettified forms; nullptr when none matches.
const Knoten* symbol_fuer(const std::vector<Knoten>& formelzeichen, std::string_view symbol_name);

// What the symbol list gives for a variable: its unit and its range (`bereich`), both as written;
// empty texts when the list has no such symbol.
struct Symbolangaben {
  std::string einheit;
  std::string bereich;
};
Symbolangaben symbol_angaben(const std::vector<Knoten>& formelzeichen, std::string_view symbol_name);

// The unit text of a variable in a list of symbol records (`symbol`, `einheit`), found as above;
// empty when none matches.
std::string einheit_fuer_symbol(const std::vector<Knoten>& formelzeichen, std::string_view symbol_name);

}  // namespace veltrino
