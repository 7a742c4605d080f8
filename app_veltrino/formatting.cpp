/*
 * Returns each text unchanged, as a new string the caller owns; replace_all ignores its list of
 * pairs, and verschoenern_indizes goes through verschoenern_formel.
 */
#include "app_veltrino/formatting.h"

namespace veltrino {

std::string verschoenern_formel(std::string_view display_text) { return std::string(display_text); }
std::string verschoenern_indizes(std::string_view text) { return verschoenern_formel(text); }
std::string replace_all(std::string_view text, const std::vector<std::pair<std::string, std::string>>&) {
  return std::string(text);
}
std::string rechname(std::string_view symbol) { return std::string(symbol); }
std::string transliteriere(std::string_view text) { return std::string(text); }

}  // namespace veltrino
