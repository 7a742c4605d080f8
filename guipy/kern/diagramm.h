// The values of a formula over one varied input: the value table and the curves of the diagram.
// The other inputs keep the values of the last run; every solution is evaluated directly, without
// solving again. No Qt: the diagram window only draws what this computes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/formel_engine.h"
#include "kern/berechnung.h"

namespace veltrino {

struct Diagrammwunsch {
  std::string x;            // the raw name of the input that varies
  double von = 0, bis = 0;  // its range, in its field's unit
  bool logarithmisch = false;
  int punkte = 200;
};

struct Wertetabelle {
  std::string x, x_einheit, y, y_einheit;  // raw names and units as written
  bool logarithmisch = false;
  bool numerisch = false;  // the run's numeric fallback evaluated each point
  std::vector<double> x_werte;
  // One curve per solution that has a value somewhere: y in the target's unit at each x, NaN where
  // it has none and where the curve breaks at a pole.
  std::vector<std::vector<double>> kurven;
  std::vector<std::pair<double, double>> punkte_des_laufs;  // the run's own results (x, y)
};

// The table, or a German hint why there is none (a range with from ≥ to, a logarithmic range
// through 0, a range outside the input's `bereich`, no real value anywhere).
struct Diagrammergebnis {
  std::optional<Wertetabelle> tabelle;
  std::string hinweis;
};
Diagrammergebnis wertetabelle(const FormelEngine& engine, const Auswertung& a, const Diagrammwunsch& w);

// The table as text to paste: tab between columns, a decimal comma, a header with names and units.
std::string wertetabelle_text(const Wertetabelle& t);
// The same as CSV for German spreadsheet programs: semicolons and a decimal comma.
std::string wertetabelle_csv(const Wertetabelle& t);
// A number of the table: up to 10 significant digits, a decimal comma, no grouping.
std::string tabellenzahl(double x);

}  // namespace veltrino
