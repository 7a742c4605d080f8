// Greek letters to calculation names: `rechname` for one symbol, `transliteriere` for a text.
#include <cstddef>
#include <string>
#include <string_view>

#include "text/formatting.h"
#include "text/formatting_tabellen.h"
#include "text/text.h"
#include "text/unicode.h"

namespace veltrino {

namespace {

constexpr char32_t DELTA = U'\u0394';

// The calculation name of a letter of GRIECHISCH; empty for every other character.
std::string_view name_von(char32_t cp) {
  for (const auto& [buchstabe, name] : GRIECHISCH) {
    if (buchstabe == cp) return name;
  }
  return {};
}

// The letter or its calculation name, appended to `aus`.
void uebersetzt_anhaengen(std::string& aus, std::string_view t, std::size_t i, const unicode::Zeichen& z) {
  std::string_view name = name_von(z.cp);
  aus += name.empty() ? t.substr(i, z.laenge) : name;
}

std::string zeichenweise(std::string_view t) {
  std::string aus;
  for (std::size_t i = 0; i < t.size();) {
    unicode::Zeichen z = unicode::lies(t, i);
    uebersetzt_anhaengen(aus, t, i, z);
    i += z.laenge;
  }
  return aus;
}

}  // namespace

std::string rechname(std::string_view symbol) {
  // A leading Δ with something after it is d and the name of the rest, trimmed anew; written
  // as a loop, so that a long run of Δ needs no deep recursion.
  std::string praefix;
  std::string_view s = trimmen(symbol);
  for (;;) {
    if (s.empty()) return praefix;
    unicode::Zeichen erstes = unicode::lies(s, 0);
    if (erstes.laenge == s.size() && !name_von(erstes.cp).empty())
      return praefix + std::string(name_von(erstes.cp));
    if (erstes.cp != DELTA) return praefix + zeichenweise(s);
    praefix += 'd';
    s = trimmen(s.substr(erstes.laenge));
  }
}

std::string transliteriere(std::string_view text) {
  std::string aus;
  std::size_t i = 0;
  while (i < text.size()) {
    unicode::Zeichen z = unicode::lies(text, i);
    std::size_t naechstes = i + z.laenge;
    if (z.cp == DELTA) {
      unicode::Zeichen folge = naechstes < text.size() ? unicode::lies(text, naechstes) : unicode::Zeichen{};
      if (naechstes < text.size() && unicode::ist_buchstabe(folge.cp)) {
        aus += 'd';
        uebersetzt_anhaengen(aus, text, naechstes, folge);
        i = naechstes + folge.laenge;
      } else {
        aus += "Delta";
        i = naechstes;
      }
      continue;
    }
    uebersetzt_anhaengen(aus, text, i, z);
    i = naechstes;
  }
  return aus;
}

}  // namespace veltrino
