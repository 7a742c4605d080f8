// The formula prettifier: ASCII formula text to display text in nine steps, each on the result
// of the one before. The scans are hand-written: ASCII patterns are matched on bytes (in UTF-8
// no byte of a longer sequence is ASCII), Unicode classes on code points.
#include "text/formatting.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "text/ersetzen.h"
#include "text/formatting_tabellen.h"
#include "text/unicode.h"

namespace veltrino {

namespace {

bool ascii_buchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool ascii_ziffer(char c) { return c >= '0' && c <= '9'; }

template <std::size_t N>
std::string tabelle_ersetzen(std::string text, const std::array<Zeile, N>& tabelle) {
  for (const auto& [alt, neu] : tabelle) text = ersetze(text, alt, neu);
  return text;
}

// 1. Delta_ with a name (an ASCII letter, then ASCII letters and digits) becomes Δ and the name.
std::string delta_mit_index(std::string_view t) {
  constexpr std::string_view MUSTER = "Delta_";
  std::string aus;
  std::size_t i = 0;
  while (i < t.size()) {
    std::size_t n = i + MUSTER.size();
    if (t.substr(i, MUSTER.size()) == MUSTER && n < t.size() && ascii_buchstabe(t[n])) {
      std::size_t ende = n;
      while (ende < t.size() && (ascii_buchstabe(t[ende]) || ascii_ziffer(t[ende]))) ++ende;
      aus += "\u0394";
      aus += t.substr(n, ende - n);
      i = ende;
    } else {
      aus += t[i++];
    }
  }
  return aus;
}

// 2. Every maximal run of ASCII letters that is a Greek name becomes its letter.
std::string griechische_namen(std::string_view t) {
  std::string aus;
  std::size_t i = 0;
  while (i < t.size()) {
    if (!ascii_buchstabe(t[i])) {
      aus += t[i++];
      continue;
    }
    std::size_t ende = i;
    while (ende < t.size() && ascii_buchstabe(t[ende])) ++ende;
    std::string_view lauf = t.substr(i, ende - i);
    std::string_view ersatz = lauf;
    for (const auto& [name, buchstabe] : GREEK_LETTERS) {
      if (name == lauf) ersatz = buchstabe;
    }
    aus += ersatz;
    i = ende;
  }
  return aus;
}

// The decimal digits (of any script) from byte `i` on, mapped through ZIFFERN_TIEF onto `aus`;
// returns the byte after the last digit.
std::size_t ziffern_tief(std::string_view t, std::size_t i, std::string& aus) {
  while (i < t.size()) {
    unicode::Zeichen z = unicode::lies(t, i);
    if (!unicode::ist_dezimalziffer(z.cp)) break;
    if (z.cp < 0x80) {
      aus += ZIFFERN_TIEF[z.cp - U'0'];
    } else {
      aus += t.substr(i, z.laenge);
    }
    i += z.laenge;
  }
  return i;
}

bool ziffer_bei(std::string_view t, std::size_t i) {
  return i < t.size() && unicode::ist_dezimalziffer(unicode::lies(t, i).cp);
}

// 4. An underscore, an optional hyphen-minus and decimal digits: the index lowered, the
// underscore dropped.
std::string numerische_indizes(std::string_view t) {
  std::string aus;
  std::size_t i = 0;
  while (i < t.size()) {
    std::size_t ziffern = i + 1;
    bool minus = ziffern < t.size() && t[ziffern] == '-';
    if (minus) ++ziffern;
    if (t[i] == '_' && ziffer_bei(t, ziffern)) {
      if (minus) aus += ZIFFERN_TIEF[10];
      i = ziffern_tief(t, ziffern, aus);
    } else {
      aus += t[i++];
    }
  }
  return aus;
}

// 5. Decimal digits directly after an ASCII letter are lowered.
std::string ziffern_nach_buchstaben(std::string_view t) {
  std::string aus;
  std::size_t i = 0;
  while (i < t.size()) {
    char c = t[i++];
    aus += c;
    if (ascii_buchstabe(c) && ziffer_bei(t, i)) i = ziffern_tief(t, i, aus);
  }
  return aus;
}

// 7. The root sign: sqrt( anywhere, sqrt between two blanks.
std::string wurzelzeichen(const std::string& t) {
  const auto& [name, zeichen] = FUNCTIONS[0];
  std::string aus = ersetze(t, std::string(name) + "(", std::string(zeichen) + "(");
  return ersetze(aus, " " + std::string(name) + " ", " " + std::string(zeichen) + " ");
}

// 8. The whole words pi and Pi (word characters in the Unicode sense on neither side).
std::string konstanten(std::string_view t) {
  std::string aus;
  std::size_t i = 0;
  while (i < t.size()) {
    bool ersetzt = false;
    for (const auto& [wort, zeichen] : CONSTANTS) {
      std::size_t ende = i + wort.size();
      if (t.substr(i, wort.size()) != wort) continue;
      bool links_frei = i == 0 || !unicode::ist_wortzeichen(unicode::lies_davor(t, i).cp);
      bool rechts_frei = ende == t.size() || !unicode::ist_wortzeichen(unicode::lies(t, ende).cp);
      if (links_frei && rechts_frei) {
        aus += zeichen;
        i = ende;
        ersetzt = true;
        break;
      }
    }
    if (!ersetzt) aus += t[i++];
  }
  return aus;
}

// 9. Runs of blanks become one; no blank stays beside a parenthesis.
std::string leerzeichen(std::string t) {
  while (t.find("  ") != std::string::npos) t = ersetze(t, "  ", " ");
  t = ersetze(t, " (", "(");
  t = ersetze(t, "( ", "(");
  t = ersetze(t, " )", ")");
  return ersetze(t, ") ", ")");
}

bool wortzeichen_davor(std::string_view t, std::size_t i) {
  return i > 0 && unicode::ist_wortzeichen(unicode::lies_davor(t, i).cp);
}

// The closing parenthesis that matches the one at `auf`; npos when none does.
std::size_t schliessende_klammer(std::string_view t, std::size_t auf) {
  int tiefe = 0;
  for (std::size_t i = auf; i < t.size(); ++i) {
    if (t[i] == '(') ++tiefe;
    if (t[i] == ')' && --tiefe == 0) return i;
  }
  return std::string_view::npos;
}

// 0. The logarithms as German schools write them: the natural one ln, the one to the base 10 lg
// (log10(x), and log(x)/log(10) as an algebra system writes it); "log" alone would be ambiguous.
std::string logarithmen(std::string_view t) {
  std::string aus;
  std::size_t i = 0;
  while (i < t.size()) {
    const bool wort = !wortzeichen_davor(t, i);
    if (wort && t.substr(i, 6) == "log10(") {
      aus += "lg(";
      i += 6;
      continue;
    }
    if (!wort || t.substr(i, 4) != "log(") {
      aus += t[i++];
      continue;
    }
    const std::size_t zu = schliessende_klammer(t, i + 3);
    if (zu == std::string_view::npos) {
      aus += "ln(";
      i += 4;
      continue;
    }
    const std::string innen = logarithmen(t.substr(i + 4, zu - i - 4));
    constexpr std::string_view DURCH_LN10 = "/log(10)";
    // Only where the quotient is a term of its own: not after a division or inside a power.
    std::size_t vor = i;
    while (vor > 0 && t[vor - 1] == ' ') --vor;
    const bool eigener_term = vor == 0 || (t[vor - 1] != '/' && t[vor - 1] != '^');
    if (eigener_term && t.substr(zu + 1, DURCH_LN10.size()) == DURCH_LN10 &&
        (zu + 1 + DURCH_LN10.size() == t.size() ||
         !unicode::ist_wortzeichen(unicode::lies(t, zu + 1 + DURCH_LN10.size()).cp)) &&
        (zu + 1 + DURCH_LN10.size() >= t.size() || t[zu + 1 + DURCH_LN10.size()] != '^')) {
      aus += "lg(" + innen + ")";
      i = zu + 1 + DURCH_LN10.size();
    } else {
      aus += "ln(" + innen + ")";
      i = zu + 1;
    }
  }
  return aus;
}

}  // namespace

std::string verschoenern_formel(std::string_view display_text) {
  std::string t = logarithmen(display_text);
  t = delta_mit_index(t);
  t = griechische_namen(t);
  t = tabelle_ersetzen(std::move(t), SUPERSCRIPT);
  t = numerische_indizes(t);
  t = ziffern_nach_buchstaben(t);
  t = tabelle_ersetzen(std::move(t), OPERATORS);
  t = wurzelzeichen(t);
  t = konstanten(t);
  return leerzeichen(std::move(t));
}

std::string verschoenern_indizes(std::string_view text) { return verschoenern_formel(text); }

}  // namespace veltrino
