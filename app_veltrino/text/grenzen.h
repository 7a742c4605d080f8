// How long the texts of a formula file may be. The window shows longer texts cut (with "…") and
// veltrino-pruefen warns at each limit; both read them here.
#pragma once

#include <cstddef>

#include "text/text.h"  // MAX_ANZEIGE_ZEICHEN: descriptions, cut by gekuerzt()

namespace veltrino {

// A formula's display text: about two lines of a wide screen in the formula font.
inline constexpr std::size_t MAX_FORMEL_ZEICHEN = 300;

// A computable expression: far more than any formula of the collection needs; the algebra system
// works on it while the calculation dialog waits.
inline constexpr std::size_t MAX_AUSDRUCK_ZEICHEN = 1000;

// A category path as a whole, and each of its levels (a menu title, the header's name).
inline constexpr std::size_t MAX_KATEGORIE_ZEICHEN = 300;
inline constexpr std::size_t MAX_KATEGORIE_EBENE_ZEICHEN = 60;

// A symbol and a unit text as the symbol list shows them.
inline constexpr std::size_t MAX_SYMBOL_ZEICHEN = 40;
inline constexpr std::size_t MAX_EINHEIT_ZEICHEN = 60;

// The largest power in a unit text ("m^4", "10^-30"): the SI prefixes reach 10^30. A larger one
// leaves the range of the numbers (mm^999 is 0, and N/mm^999 a division by zero).
inline constexpr int MAX_EINHEIT_EXPONENT = 30;

}  // namespace veltrino
