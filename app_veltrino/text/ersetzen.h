// Plain replacement: every occurrence of a key, scanned left to right without overlap, in one
// pass. An empty key occurs before every code point and at the end.
#pragma once

#include <string>
#include <string_view>

namespace veltrino {

std::string ersetze(std::string_view text, std::string_view alt, std::string_view neu);

}  // namespace veltrino
