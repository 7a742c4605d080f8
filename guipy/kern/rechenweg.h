// The worked solution of a run, as a student writes it: the formula as given, each step of the
// rearrangement with the operation at the right, the rearranged formula with the values put in,
// and the result in the unit chosen. No Qt: the dialog shows it, tests check every line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kern/berechnung.h"

namespace veltrino {

// One line of a worked solution.
struct Rechenzeile {
  std::string gleichung;  // display text: Greek letters, indices after "_", superscripts, √, −, decimal comma
  std::string operation;  // what is done to this equation next ("· S₀"); empty for none
  // The same equation in the quantity parser's notation, both sides, with the inputs and the
  // target as names (or the values put in): it must hold for the inputs and the result. Empty for
  // a line that is no equation.
  std::string pruef_links, pruef_rechts;
  bool nur_werte = false;  // the right side holds values only (names there would be units)
};

// The worked solution of one shown result.
using Rechenweg = std::vector<Rechenzeile>;

// One worked solution for each shown result of the run, the result in `einheit` (empty: the
// symbol's unit). A result of the numeric fallback says so in place of the steps.
std::vector<Rechenweg> rechenwege(const Auswertung& a, std::string_view einheit = "");

// The worked solutions as plain UTF-8 text (the operation after " | "), solutions separated by a
// blank line.
std::string rechenweg_text(const std::vector<Rechenweg>& wege);

// The same as HTML: a table per solution, equation and operation side by side, indices as <sub>.
std::string rechenweg_html(const std::vector<Rechenweg>& wege);

}  // namespace veltrino
