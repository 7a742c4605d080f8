/*
 * Reads a range of values from text, tests numbers against it and writes it out for display.
 * Reading tries the comparison signs before the ".." form, and a number part that does not parse
 * makes the whole text no range. A one-sided range keeps its bound in `unten` whichever way it
 * points, and both the test and the display rely on that.
 */
#include "einheiten/bereich.h"

#include <charconv>
#include <cmath>
#include <string>

#include "text/text.h"

namespace veltrino {

namespace {

// A number with an optional minus, digits and an optional point or comma with digits; the whole
// text (trimmed) must be that number.
std::optional<double> zahl(std::string_view text) {
  std::string s(trimmen(text));
  if (s.empty()) return std::nullopt;
  // std::from_chars knows only the point as separator, whatever the locale. "1,5,5" becomes
  // "1.5.5", of which it reads 1.5 and stops, so the end check below refuses the text.
  for (char& c : s)
    if (c == ',') c = '.';
  if (s.front() == '+') return std::nullopt;
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert, std::chars_format::fixed);
  // The fixed format leaves an exponent unread, so "1e3" stops after the 1 and is refused;
  // isfinite is needed because from_chars accepts "inf" and "nan" as numbers.
  if (fehler != std::errc{} || ende != s.data() + s.size() || !std::isfinite(wert)) return std::nullopt;
  return wert;
}

}  // namespace

bool Bereich::enthaelt(double wert) const {
  switch (art) {
    case Art::Groesser:
      return wert > unten;
    case Art::GroesserGleich:
      return wert >= unten;
    case Art::Kleiner:
      return wert < unten;
    case Art::KleinerGleich:
      return wert <= unten;
    case Art::Intervall:
      return wert >= unten && wert <= oben;
  }
  return false;
}

std::optional<Bereich> bereich_lesen(std::string_view text) {
  const std::string_view t = trimmen(text);
  Bereich b;
  b.text = std::string(t);
  struct Vergleich {
    std::string_view zeichen;
    Bereich::Art art;
  };
  // The two-character signs first, so that ">=" is not read as ">" followed by "=0".
  static constexpr Vergleich VERGLEICHE[] = {{">=", Bereich::Art::GroesserGleich},
                                             {"<=", Bereich::Art::KleinerGleich},
                                             {">", Bereich::Art::Groesser},
                                             {"<", Bereich::Art::Kleiner}};
  for (const Vergleich& v : VERGLEICHE) {
    if (!t.starts_with(v.zeichen)) continue;
    const auto grenze = zahl(t.substr(v.zeichen.size()));
    if (!grenze) return std::nullopt;
    b.art = v.art;
    b.unten = *grenze;
    return b;
  }
  const std::size_t punkte = t.find("..");
  if (punkte == std::string_view::npos) return std::nullopt;
  const auto unten = zahl(t.substr(0, punkte));
  const auto oben = zahl(t.substr(punkte + 2));
  // Equal ends are allowed, so "5 .. 5" holds just the value 5; reversed ends are refused, since
  // no value could lie between them.
  if (!unten || !oben || *unten > *oben) return std::nullopt;
  b.art = Bereich::Art::Intervall;
  b.unten = *unten;
  b.oben = *oben;
  return b;
}

namespace {

// Without a precision, to_chars writes the shortest digits that read back as the same double,
// which fit easily into 64 characters: -273.15 becomes "−273,15". A minus in an exponent is
// replaced as well.
std::string zahl_schoen(double x) {
  char puffer[64];
  const auto r = std::to_chars(puffer, puffer + sizeof puffer, x);
  std::string aus;
  for (const char* c = puffer; c != r.ptr; ++c) {
    if (*c == '.') {
      aus += ',';
    } else if (*c == '-') {
      aus += "\u2212";
    } else {
      aus += *c;
    }
  }
  return aus;
}

}  // namespace

std::string bereich_schoen(const Bereich& b) {
  switch (b.art) {
    case Bereich::Art::Groesser:
      return "> " + zahl_schoen(b.unten);
    case Bereich::Art::GroesserGleich:
      return "\u2265 " + zahl_schoen(b.unten);
    case Bereich::Art::Kleiner:
      return "< " + zahl_schoen(b.unten);
    case Bereich::Art::KleinerGleich:
      return "\u2264 " + zahl_schoen(b.unten);
    case Bereich::Art::Intervall:
      return zahl_schoen(b.unten) + " \u2026 " + zahl_schoen(b.oben);
  }
  // Reached only when `art` holds none of the named kinds.
  return b.text;
}

Bereich absolute_temperatur() { return Bereich{Bereich::Art::GroesserGleich, 0, 0, ">= 0"}; }

}  // namespace veltrino
