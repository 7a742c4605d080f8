// The material values as the window shows them, without Qt: the search over the materials, the
// columns of the table, values as text, a material as text to copy, and the values that fit a
// symbol of a formula.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formeldatei/knoten.h"
#include "werkstoffe/werkstoff.h"

namespace veltrino {

// The search over materials, by name, number, group and remark, folded as the formula search
// folds (case, accents, umlaut spellings, Greek letters). Every word of the query must be the start
// of a word of the material, from three letters on any part of one ("S235" finds "S235JR", "235"
// too).
class Werkstoffsuche {
 public:
  explicit Werkstoffsuche(const std::vector<Werkstoff>& werkstoffe);
  // Whether material `nr` matches `anfrage` (an empty query matches every material).
  bool passt(std::size_t nr, const std::vector<std::string>& anfrage) const;
  // The materials of group `gruppe` (empty: every group) that match `anfrage`, in list order.
  std::vector<std::size_t> filtern(std::string_view anfrage, std::string_view gruppe = "") const;

 private:
  std::vector<std::vector<std::string>> woerter_;  // per material
  std::vector<std::string> gruppen_;
};

// The groups of the materials in order of first appearance.
std::vector<std::string> werkstoffgruppen(const std::vector<Werkstoff>& werkstoffe);

// A column of values in the table: its title and the quantities it shows, the first one a
// material has.
struct Werkstoffspalte {
  std::string_view titel;
  std::vector<std::string_view> groessen;
};
const std::vector<Werkstoffspalte>& werkstoffspalten();
// The values of `w` that column `spalte` shows: all values of the first of its quantities that
// `w` has; empty when it has none.
std::vector<const Werkstoffwert*> spaltenwerte(const Werkstoff& w, const Werkstoffspalte& spalte);

// A unit as tables show it: N/mm², W/(m·K), 10⁻⁶/K.
std::string einheit_anzeige(std::string_view einheit);
// A number as tables show it: a decimal comma, and blanks between groups of three digits from
// 10 000 on ("210 000", "7,85").
std::string zahl_anzeige(double x);
// "235 N/mm²", "360 … 510 N/mm²", "0,3".
std::string wert_anzeige(const Werkstoffwert& w);
// The value in the quantity's reference unit (the lower end of a range): what the table sorts by.
// nullopt when the unit does not read.
std::optional<double> bezugswert(const Werkstoffwert& w);

// One line per value: "Rₑ = 235 N/mm² (R_eH, Mindestwert, t ≤ 16 mm; DIN EN 10025-2)".
std::string wert_zeile(const Werkstoffwert& w);
// A material as text to copy: "S235JR (1.0038), Baustahl" and below it each value's line.
std::string werkstoff_text(const Werkstoff& w);

// Taking a value into a calculation. A symbol fits a value when its quantity name (`groesse` of
// the symbol) is the value's quantity and the symbol's unit has the value's dimension.
struct Werkstoffangebot {
  std::size_t werkstoff;  // position in the list
  std::size_t wert;       // position in its values
  std::string text;       // "S235JR: E = 210 000 N/mm² (DIN EN 10025-2)", with the condition if any
};
// Every value that fits a symbol with quantity name `groesse` and unit `einheit`, in list order.
// An empty `groesse` fits nothing; an empty or unreadable `einheit` does not restrict.
std::vector<Werkstoffangebot> werte_fuer_symbol(const std::vector<Werkstoff>& werkstoffe,
                                                std::string_view groesse, std::string_view einheit);
// The same for a symbol record of the formula file (its `groesse` and `einheit`); nullptr gets
// nothing.
std::vector<Werkstoffangebot> werte_fuer_formelzeichen(const std::vector<Werkstoff>& werkstoffe,
                                                       const Knoten* zeichen);

// Which end of a range to take.
enum class Bereichswahl { Unten, Oben, Mitte };
// The number taken from a value: the value itself, or for a range its chosen end or mean.
double gewaehlter_wert(const Werkstoffwert& w, Bereichswahl wahl);
// What goes into the input field: the number with a point and the value's unit ("235 N/mm^2"),
// for a range its chosen end or mean.
std::string eingabe_text(const Werkstoffwert& w, Bereichswahl wahl = Bereichswahl::Mitte);
// What the worked solution says about the value taken: "Rₑ von S235JR = 235 N/mm² (DIN EN 10025-2,
// R_eH, Mindestwert, t ≤ 16 mm)"; for a range also which end was taken ("Mittelwert von 360 … 510
// N/mm²").
std::string herkunft_text(const Werkstoff& w, const Werkstoffwert& v,
                          Bereichswahl wahl = Bereichswahl::Mitte);

}  // namespace veltrino
