// Character classes of formula texts, over UTF-8 code points.
#pragma once

#include <cstddef>
#include <string_view>
#include "text/text.h"

namespace veltrino::algebra {

// Decodes the code point at `pos` and returns it; `laenge` receives its length in bytes.
// Invalid UTF-8 yields -1 with a length of 1.
long code_point(std::string_view text, std::size_t pos, std::size_t& laenge);

bool ist_leerraum(long cp);      // Unicode White_Space
bool ist_wortzeichen(long cp);   // letter, decimal digit, super-/subscript digit or "_"
bool ist_namensanfang(long cp);  // ASCII letter or "_"

}  // namespace veltrino::algebra
