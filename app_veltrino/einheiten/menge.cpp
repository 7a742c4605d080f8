// Arithmetic of quantities: product, quotient, power and sum, with the angle rule of the sum.
#include <cmath>

#include "einheiten/einheiten.h"
#include "einheiten/intern.h"
#include "fehler.h"

namespace veltrino {

namespace {

[[noreturn]] void ueberlauf() { throw RechenFehler(std::string(ZAHLENUEBERLAUF)); }

}  // namespace

Menge menge_mul(const Menge& a, const Menge& b) {
  return Menge(a.wert * b.wert, dim_mul(a.dim, b.dim), a.faktor * b.faktor);
}

Menge menge_div(const Menge& a, const Menge& b) {
  // A factor can underflow to 0 (nm to a high power); dividing by it is a division by zero too.
  if (b.wert == 0 || b.faktor == 0) throw RechenFehler(std::string(DIVISION_DURCH_NULL));
  return Menge(a.wert / b.wert, dim_mul(a.dim, b.dim, -1), a.faktor / b.faktor);
}

Menge menge_pow(const Menge& a, double exp) {
  const double ganz = std::nearbyint(exp);
  const bool ganzzahlig = std::fabs(exp - ganz) <= 1e-9;
  // The sign of the value decides also where the factor underflowed to 0 and the base value is -0.
  if ((a.basiswert() < 0 || a.wert < 0) && !ganzzahlig)
    throw WertFehler("Wurzel aus negativem Wert nicht definiert");
  if (a.wert == 0 && exp < 0) throw RechenFehler(std::string(NULL_HOCH_NEGATIV));
  // A negative base takes the whole exponent it lies within 1e-9 of; pow would give no number.
  const double wert = std::pow(a.wert, a.wert < 0 ? ganz : exp);
  const double faktor = std::pow(a.faktor, exp);
  if ((std::isfinite(a.wert) && std::isfinite(exp) && !std::isfinite(wert)) ||
      (std::isfinite(a.faktor) && std::isfinite(exp) && !std::isfinite(faktor)))
    ueberlauf();
  Dimensionsvektor dim = dim_pow(a.dim, exp);
  for (const auto& [name, e] : dim)
    if (!std::isfinite(e)) ueberlauf();
  return Menge(wert, std::move(dim), faktor);
}

Menge menge_add(const Menge& a, const Menge& b, int sign) {
  if (!detail::dims_equal_ohne_rad(a.dim, b.dim))
    throw WertFehler("Nicht addierbar: " + dim_str(a.dim) + " vs. " + dim_str(b.dim));
  if (a.faktor == 0) throw RechenFehler(std::string(DIVISION_DURCH_NULL));
  const double b_umgerechnet = b.wert * b.faktor / a.faktor;
  const Dimensionsvektor& dim = a.dim.count("rad") || !b.dim.count("rad") ? a.dim : b.dim;
  return Menge(a.wert + sign * b_umgerechnet, dim, a.faktor);
}

}  // namespace veltrino
