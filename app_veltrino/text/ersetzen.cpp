/*
 * Replaces one key in a text, or a list of them. replace_all reduces its list to unique keys,
 * orders them, then runs ersetze once for each key over the result so far. Key lengths and the
 * gaps an empty key fills go by code point, so no UTF-8 sequence is split there.
 */
#include "text/ersetzen.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/formatting.h"
#include "text/unicode.h"

namespace veltrino {

namespace {

std::string leer_ersetzen(std::string_view text, std::string_view neu) {
  std::string ergebnis;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t n = unicode::lies(text, i).laenge;
    ergebnis += neu;
    ergebnis += text.substr(i, n);
    i += n;
  }
  // Fills the gap at the end: "ab" with "-" gives "-a-b-", and empty text gives the replacement
  // once.
  ergebnis += neu;
  return ergebnis;
}

std::size_t codepunkte(std::string_view text) {
  std::size_t anzahl = 0;
  for (std::size_t i = 0; i < text.size(); i += unicode::lies(text, i).laenge) ++anzahl;
  return anzahl;
}

}  // namespace

std::string ersetze(std::string_view text, std::string_view alt, std::string_view neu) {
  // An empty key would be found at i each time without moving i, so the loop below would never
  // end.
  if (alt.empty()) return leer_ersetzen(text, neu);
  std::string ergebnis;
  ergebnis.reserve(text.size());
  std::size_t i = 0;
  for (std::size_t fund = text.find(alt); fund != std::string_view::npos; fund = text.find(alt, i)) {
    ergebnis.append(text.substr(i, fund - i));
    ergebnis.append(neu);
    i = fund + alt.size();
  }
  ergebnis.append(text.substr(i));
  return ergebnis;
}

std::string replace_all(std::string_view text,
                        const std::vector<std::pair<std::string, std::string>>& replacements) {
  // The replacements form a mapping: a key given twice keeps its first place and its last value.
  std::vector<std::pair<std::string_view, std::string_view>> abbildung;
  for (const auto& [alt, neu] : replacements) {
    auto it =
        std::find_if(abbildung.begin(), abbildung.end(), [&a = alt](const auto& p) { return p.first == a; });
    if (it != abbildung.end()) {
      it->second = neu;
    } else {
      abbildung.emplace_back(alt, neu);
    }
  }
  // Longest keys first (in code points), keys of equal length in the mapping's order.
  std::stable_sort(abbildung.begin(), abbildung.end(),
                   [](const auto& a, const auto& b) { return codepunkte(a.first) > codepunkte(b.first); });
  std::string ergebnis(text);
  // Later keys also see text that earlier ones inserted: a to b, then b to c, turns "a" into "c".
  for (const auto& [alt, neu] : abbildung) ergebnis = ersetze(ergebnis, alt, neu);
  return ergebnis;
}

}  // namespace veltrino
