/*
 * Reduces a unit text to its normalised spelling, where "°C" is "gradC", and compares it as a
 * whole with "K" and "gradC", so that "J/K" counts as no temperature.
 */
#include "einheiten/temperatur.h"

#include "einheiten/einheiten.h"
#include "text/text.h"

namespace veltrino {

namespace {

// The second trim is needed because normalisiere turns "°C" into " gradC " with spaces around it.
std::string normal(std::string_view einheit) { return std::string(trimmen(normalisiere(trimmen(einheit)))); }

}  // namespace

bool ist_celsius_einheit(std::string_view einheit) { return normal(einheit) == "gradC"; }

bool ist_kelvin_einheit(std::string_view einheit) { return normal(einheit) == "K"; }

Temperaturart temperatur_art(std::string_view symbol, std::string_view einheit) {
  const std::string n = normal(einheit);
  const bool kelvin = n == "K", celsius = n == "gradC";
  if (!kelvin && !celsius) return Temperaturart::Keine;
  const std::string_view name = trimmen(symbol);
  // Reached only for K or °C, so a length named "Delta l" stays Keine.
  if (name.starts_with("Delta") || name.starts_with("\u0394")) return Temperaturart::Differenz;
  return kelvin ? Temperaturart::AbsolutKelvin : Temperaturart::AbsolutCelsius;
}

}  // namespace veltrino
