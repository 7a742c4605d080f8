// Numeric evaluation of expressions in complex double precision, with the magnitude of the terms
// that went into each value, so that a check of an equation can scale its tolerance to them.
#pragma once

#include <ginac/ginac.h>

#include <complex>
#include <map>
#include <optional>

namespace veltrino::algebra {

using Belegung = std::map<GiNaC::ex, std::complex<double>, GiNaC::ex_is_less>;  // symbol to value

struct Zahlwert {
  std::complex<double> wert;
  double groesse;  // bound of the terms' magnitudes: the scale of the rounding error in `wert`
};

// nullopt: a symbol without a value, an unknown function, or a value that is not finite.
std::optional<Zahlwert> werte_aus(const GiNaC::ex& e, const Belegung& belegung);

// Whether links = rechts holds for the values, within a tolerance relative to the terms' magnitudes.
// nullopt when a side cannot be evaluated.
std::optional<bool> gleichung_erfuellt(const GiNaC::ex& links, const GiNaC::ex& rechts,
                                       const Belegung& belegung);

}  // namespace veltrino::algebra
