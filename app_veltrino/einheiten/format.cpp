// Formatting of a quantity: a preferred output unit by dimension, otherwise SI base units.
#include <numbers>

#include "einheiten/einheiten.h"
#include "einheiten/intern.h"

namespace veltrino {

// The keys must equal the output of dim_str character for character, with names in byte order. The
// number is the size of the unit in base units: 1500000 divided by 1e6 shows as 1.5 MPa.
const Bevorzugt BEVORZUGT = {
    {"kg/m*s^2", {"MPa", 1e6}},
    {"kg*m/s^2", {"kN", 1e3}},
    {"kg*m^2/s^2", {"kJ", 1e3}},
    {"kg*m^2/s^3", {"kW", 1e3}},
    {"rad", {"\u00B0", std::numbers::pi / 180}},
};

std::string format_menge(const Menge& menge, const Bevorzugt& bevorzugt, int dezimalstellen) {
  const double basis = menge.basiswert();
  const std::string signatur = dim_str(menge.dim);
  // An empty table selects the defaults, so passing one does not switch preferred units off.
  const Bevorzugt& tabelle = bevorzugt.empty() ? BEVORZUGT : bevorzugt;
  // Zero prints as 0, never as -0.
  const auto text = [](double x) { return zahl_allgemein(x == 0 ? 0.0 : x); };
  const auto it = tabelle.find(signatur);
  if (it == tabelle.end()) return signatur.empty() ? text(basis) : text(basis) + "  " + signatur;
  const auto& [einheit, skala] = it->second;
  // `dezimalstellen` applies only here; the fallback above prints the base value unrounded by it.
  return text(detail::runde_dezimal(basis / skala, dezimalstellen)) + " " + einheit;
}

std::string format_menge(const std::pair<Menge, std::string>& eingabe, const Bevorzugt& bevorzugt,
                         int dezimalstellen) {
  return format_menge(eingabe.first, bevorzugt, dezimalstellen);
}

}  // namespace veltrino
