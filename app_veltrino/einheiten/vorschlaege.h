// The units a result can be shown in: the symbol's own unit first, then the units of the same
// dimension that the unit table and its common prefixes give, and the usual composite units of
// materials engineering (N/mm², kN/mm², N·m, g/cm³, ...).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltrino {

// `absolute_temperatur`: the symbol is an absolute temperature in K, so °C (with its offset) is
// offered too. Units are written as the user types them (µm, Ω, °, %); an unreadable symbol unit
// gives only itself.
std::vector<std::string> einheiten_vorschlaege(std::string_view symbol_einheit, bool absolute_temperatur);

}  // namespace veltrino
