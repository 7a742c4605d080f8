// Symbols and identifiers of the stage-0 check, scanned code point by code point.
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "einheiten/einheiten.h"
#include "engine/formel_engine.h"
#include "formeldatei/eintrag.h"
#include "text/formatting.h"
#include "text/text.h"
#include "text/unicode.h"
#include "validierung/intern.h"

namespace veltrino {

namespace {

bool ist_anfangszeichen(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_';
}

// The end (in bytes) of the run of word characters that starts at `i`.
std::size_t ende_der_wortzeichen(std::string_view s, std::size_t i) {
  while (i < s.size()) {
    const unicode::Zeichen z = unicode::lies(s, i);
    if (!unicode::ist_wortzeichen(z.cp)) break;
    i += z.laenge;
  }
  return i;
}

}  // namespace

std::string _normalisiere_symbol(std::string_view sym) { return symbolschluessel(sym); }

bool _ist_bezeichner(std::string_view text) {
  if (text.empty() || !ist_anfangszeichen(static_cast<unsigned char>(text.front()))) return false;
  return ende_der_wortzeichen(text, 1) == text.size();
}

std::set<std::string> _symbole_im_ausdruck(std::string_view expr_str) {
  std::set<std::string> namen;
  const auto ziffer = [&](std::size_t p) {
    return p < expr_str.size() && expr_str[p] >= '0' && expr_str[p] <= '9';
  };
  for (std::size_t i = 0; i < expr_str.size();) {
    // A number as the expression reader reads it, its exponent included (1e5, 2.5e-3): the "e" of
    // an exponent names no symbol. Without digits after it (2e, 2e-x) the e stays a name.
    if (ziffer(i) || (expr_str[i] == '.' && ziffer(i + 1))) {
      while (ziffer(i)) ++i;
      if (i < expr_str.size() && expr_str[i] == '.') {
        ++i;
        while (ziffer(i)) ++i;
      }
      if (i < expr_str.size() && (expr_str[i] == 'e' || expr_str[i] == 'E')) {
        std::size_t p = i + 1;
        if (p < expr_str.size() && (expr_str[p] == '+' || expr_str[p] == '-')) ++p;
        if (ziffer(p)) {
          i = p;
          while (ziffer(i)) ++i;
        }
      }
      continue;
    }
    if (!ist_anfangszeichen(static_cast<unsigned char>(expr_str[i]))) {
      i += unicode::lies(expr_str, i).laenge;
      continue;
    }
    const std::size_t ende = ende_der_wortzeichen(expr_str, i + 1);
    std::string name(expr_str.substr(i, ende - i));
    if (!FUNKTIONEN.contains(name) && !KONSTANTEN.contains(name)) namen.insert(std::move(name));
    i = ende;
  }
  return namen;
}

std::string _ergebnis_var(std::string_view display_text) { return ergebnis_variable(display_text); }

}  // namespace veltrino
