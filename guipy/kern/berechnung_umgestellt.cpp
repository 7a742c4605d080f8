// The rearranged formula as display text. The text form of a solution writes powers as `**`,
// which the prettifier would show as two middle dots, and a minus sign before a digit, which it
// would raise to a superscript; both get their display form here, before the prettifier runs.
#include <string>
#include <string_view>

#include "kern/berechnung.h"
#include "text/formatting.h"

namespace veltrino {

namespace {

constexpr std::string_view MINUS = "\u2212";  // the typographic minus, which the prettifier leaves alone
constexpr std::string_view HOCH_MINUS = "\u207B";
constexpr std::string_view HOCH_ZIFFERN[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                             "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};

bool ist_ziffer(char c) { return c >= '0' && c <= '9'; }

std::size_t ziffern_ende(std::string_view t, std::size_t i) {
  while (i < t.size() && ist_ziffer(t[i])) ++i;
  return i;
}

// The text with every hyphen-minus replaced by the typographic minus.
std::string mit_minus(std::string_view t) {
  std::string aus;
  for (char c : t) {
    if (c == '-') {
      aus += MINUS;
    } else {
      aus += c;
    }
  }
  return aus;
}

// Writes the exponent that starts at t[i] (just after "**") and returns the position after it.
std::size_t exponent_schreiben(std::string_view t, std::size_t i, std::string& aus) {
  bool negativ = i < t.size() && t[i] == '-';
  std::size_t j = negativ ? i + 1 : i;
  if (j < t.size() && ist_ziffer(t[j])) {
    std::size_t ende = ziffern_ende(t, j);
    if (ende + 1 < t.size() && t[ende] == '.' && ist_ziffer(t[ende + 1])) {
      ende = ziffern_ende(t, ende + 1);
      aus += "^(" + std::string(negativ ? MINUS : "") + std::string(t.substr(j, ende - j)) + ")";
      return ende;
    }
    if (negativ) aus += HOCH_MINUS;
    for (std::size_t k = j; k < ende; ++k) aus += HOCH_ZIFFERN[t[k] - '0'];
    return ende;
  }
  if (j < t.size() && t[j] == '(') {
    int tiefe = 0;
    std::size_t k = j;
    for (; k < t.size(); ++k) {
      if (t[k] == '(') ++tiefe;
      if (t[k] == ')' && --tiefe == 0) break;
    }
    if (k < t.size()) {
      aus += "^(" + std::string(negativ ? MINUS : "") + mit_minus(t.substr(j + 1, k - j - 1)) + ")";
      return k + 1;
    }
  }
  aus += '^';
  return i;
}

std::string potenzen_lesbar(std::string_view t) {
  std::string aus;
  std::size_t i = 0;
  while (i < t.size()) {
    if (t.compare(i, 2, "**") == 0) {
      i = exponent_schreiben(t, i + 2, aus);
    } else if (t[i] == '-' && i + 1 < t.size() && ist_ziffer(t[i + 1])) {
      aus += MINUS;
      ++i;
    } else {
      aus += t[i++];
    }
  }
  return aus;
}

}  // namespace

std::string umgestellte_formel(std::string_view ziel, std::string_view loesung_text) {
  return verschoenern_formel(std::string(ziel) + " = " + potenzen_lesbar(loesung_text));
}

std::string formel_lesbar(std::string_view text_form) {
  return verschoenern_formel(potenzen_lesbar(text_form));
}

}  // namespace veltrino
