// Formula text: the prettifier (ASCII formula text to display text) and the Greek
// transliteration into calculation names.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrino {

std::string verschoenern_formel(std::string_view display_text);
std::string verschoenern_indizes(std::string_view text);
std::string replace_all(std::string_view text,
                        const std::vector<std::pair<std::string, std::string>>& replacements);
std::string rechname(std::string_view symbol);
std::string transliteriere(std::string_view text);

}  // namespace veltrino
