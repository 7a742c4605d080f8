// Dimension vectors: product, power, comparison and text form.
#include <charconv>
#include <cmath>

#include "einheiten/einheiten.h"
#include "einheiten/intern.h"
#include "text/text.h"

namespace veltrino {

namespace {

// Exponents below this size count as zero. They are rounding leftovers, and a stored one would
// make a dimensionless quantity look as if it had a dimension.
constexpr double NULLGRENZE = 1e-9;

// Rounding to nine places lets exponents that were computed in different ways still match, such as
// 0.1 + 0.2 and 0.3, which differ in the last bits of a double.
bool exponenten_gleich(double a, double b) {
  return a == b || detail::runde_dezimal(a, 9) == detail::runde_dezimal(b, 9);
}

// Equal names with equal rounded exponents; `ohne` names an entry that both sides ignore.
bool gleich(const Dimensionsvektor& a, const Dimensionsvektor& b, std::string_view ohne) {
  // Both maps iterate in ascending name order, so one parallel pass is enough. The ignored name is
  // skipped before the end test; otherwise {m, rad} against {m} would leave one side unfinished
  // and count as different.
  auto ia = a.begin(), ib = b.begin();
  while (true) {
    while (ia != a.end() && ia->first == ohne) ++ia;
    while (ib != b.end() && ib->first == ohne) ++ib;
    if (ia == a.end() || ib == b.end()) return ia == a.end() && ib == b.end();
    if (ia->first != ib->first || !exponenten_gleich(ia->second, ib->second)) return false;
    ++ia, ++ib;
  }
}

// An exponent: a whole number when it lies less than 1e-9 from one, otherwise the nearest
// fraction with a denominator of at most 12.
std::string exponent_text(double x) {
  // Infinity and NaN have no nearest fraction: each error in the search below would be NaN, and no
  // candidate would ever be taken.
  if (!std::isfinite(x)) return zahl_allgemein(x);
  const double ganz = std::nearbyint(x);
  if (std::fabs(x - ganz) < NULLGRENZE) {
    return zahl_text(ganz == 0 ? 0.0 : ganz, std::chars_format::fixed, 0);
  }
  double bester_zaehler = 0, bester_fehler = INFINITY;
  int bester_nenner = 1;
  for (int q = 1; q <= 12; ++q) {
    const double p = std::nearbyint(x * q);
    const double fehler = std::fabs(x - p / q);
    // The strict comparison keeps the smallest denominator among equal errors: 0.5 is met exactly
    // at q = 2 as 1/2, and the later 2/4 does not replace it.
    if (fehler < bester_fehler) bester_zaehler = p, bester_nenner = q, bester_fehler = fehler;
  }
  return zahl_text(bester_zaehler == 0 ? 0.0 : bester_zaehler, std::chars_format::fixed, 0) + "/" +
         ganzzahl_text(static_cast<std::uint64_t>(bester_nenner));
}

}  // namespace

// Adds the exponents of `b` times `sign`, so 1 multiplies and -1 divides. An entry that cancels is
// erased rather than kept as 0: m/s times s gives -1 + 1 for s and leaves {m}. The comparison and
// the tests for an empty vector depend on this.
Dimensionsvektor dim_mul(const Dimensionsvektor& a, const Dimensionsvektor& b, int sign) {
  Dimensionsvektor ergebnis = a;
  for (const auto& [name, v] : b) {
    auto it = ergebnis.lower_bound(name);
    const bool da = it != ergebnis.end() && it->first == name;
    const double neu = (da ? it->second : 0.0) + sign * v;
    if (std::fabs(neu) < NULLGRENZE) {
      if (da) ergebnis.erase(it);
    } else if (da) {
      it->second = neu;
    } else {
      ergebnis.emplace_hint(it, name, neu);
    }
  }
  return ergebnis;
}

// An exponent of 0 yields the empty vector, that is, a dimensionless result. The names arrive
// already sorted, which makes the end of the map the right insertion hint.
Dimensionsvektor dim_pow(const Dimensionsvektor& a, double exp) {
  Dimensionsvektor ergebnis;
  for (const auto& [name, v] : a) {
    const double neu = v * exp;
    if (std::fabs(neu) > NULLGRENZE) ergebnis.emplace_hint(ergebnis.end(), name, neu);
  }
  return ergebnis;
}

bool dims_equal(const Dimensionsvektor& a, const Dimensionsvektor& b) { return gleich(a, b, {}); }

bool detail::dims_equal_ohne_rad(const Dimensionsvektor& a, const Dimensionsvektor& b) {
  return gleich(a, b, "rad");
}

Dimensionsvektor _ohne_rad(const Dimensionsvektor& d) {
  Dimensionsvektor ergebnis = d;
  ergebnis.erase("rad");
  return ergebnis;
}

// Everything after the slash belongs to the denominator, without parentheses: {kg: 1, m: -1, s:
// -2} gives "kg/m*s^2", and {s: -1} gives "1/s". format_menge looks up its preferred units by this
// exact text, so a change here must be matched in the keys of BEVORZUGT.
std::string dim_str(const Dimensionsvektor& d) {
  if (d.empty()) return {};
  std::string oben, unten;
  // std::map keeps its names in ascending byte order, which is code-point order for UTF-8.
  for (const auto& [name, e] : d) {
    if (e > 0) {
      if (!oben.empty()) oben += '*';
      oben += name;
      if (e != 1) oben += '^' + exponent_text(e);
    } else if (e < 0) {
      if (!unten.empty()) unten += '*';
      unten += name;
      if (e != -1) unten += '^' + exponent_text(-e);
    }
  }
  std::string text = oben.empty() ? "1" : oben;
  if (!unten.empty()) text += '/' + unten;
  return text;
}

namespace {

// The exponent as superscript digits (⁻ for a minus); a fraction stays "^(p/q)".
std::string hochgestellt(double e) {
  static constexpr std::string_view ZIFFERN[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                                 "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
  const std::string text = exponent_text(e);
  if (text.find('/') != std::string::npos) return "^(" + text + ")";
  std::string aus;
  for (char c : text) aus += c == '-' ? std::string("\u207B") : std::string(ZIFFERN[c - '0']);
  return aus;
}

std::string faktoren(const std::vector<std::pair<std::string, double>>& liste) {
  std::string text;
  for (const auto& [name, e] : liste) {
    if (!text.empty()) text += "\u00B7";
    text += name;
    if (e != 1) text += hochgestellt(e);
  }
  return text;
}

}  // namespace

std::string dim_schoen(const Dimensionsvektor& d) {
  std::vector<std::pair<std::string, double>> oben, unten;
  for (const auto& [name, e] : d) {
    if (e > 0) oben.emplace_back(name, e);
    // The sign is dropped here because the slash already expresses it; faktoren then writes
    // positive exponents.
    if (e < 0) unten.emplace_back(name, -e);
  }
  if (oben.empty() && unten.empty()) return {};
  std::string text = oben.empty() ? "1" : faktoren(oben);
  // A single factor needs no parentheses, as in 1/K; from the second on they make clear what is
  // divided, as in kg/(m·s²).
  if (unten.size() == 1) text += "/" + faktoren(unten);
  if (unten.size() > 1) text += "/(" + faktoren(unten) + ")";
  return text;
}

}  // namespace veltrino
