// Temperatures: whether a symbol holds an absolute temperature (in K or in °C) or a temperature
// difference. The input step, the run, the range check, the worked solution and the unit box all
// ask this one function, so that "is this °C or K, absolute or a difference" is decided once.
#pragma once

#include <string_view>

namespace veltrino {

enum class Temperaturart {
  Keine,           // no temperature unit (K or °C alone)
  AbsolutKelvin,   // unit K, no difference: °C typed is converted with the offset, never below 0 K
  AbsolutCelsius,  // unit °C, no difference: K typed is converted with the offset, never below −273,15 °C
  Differenz,       // name starts with Delta or Δ, unit K or °C: both units alike, without offset
};

// The kind of a symbol `symbol` (raw or prettified name) whose unit is `einheit` (as written).
Temperaturart temperatur_art(std::string_view symbol, std::string_view einheit);

// Does the unit, as written, read as °C alone (also "gradC")?
bool ist_celsius_einheit(std::string_view einheit);
// Does the unit, as written, read as K alone?
bool ist_kelvin_einheit(std::string_view einheit);

// The offset between the two scales.
inline constexpr double NULLPUNKT_CELSIUS = 273.15;

}  // namespace veltrino
