// Dimension vectors: product, power, comparison and text form.
#include <charconv>
#include <cmath>

#include "app_veltrino/einheiten.h"
#include "app_veltrino/einheiten_intern.h"

namespace veltrino {

namespace {

constexpr double NULLGRENZE = 1e-9;

// The exponent rounded to 9 decimal places (decimal rounding of the exact double value).
double auf_9_stellen(double x) {
  if (!std::isfinite(x)) return x;
  char puffer[400];
  const auto r = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, 9);
  double wert = x;
  std::from_chars(puffer, r.ptr, wert);
  return wert;
}

bool exponenten_gleich(double a, double b) { return a == b || auf_9_stellen(a) == auf_9_stellen(b); }

// Equal names with equal rounded exponents; `ohne` names an entry that both sides ignore.
bool gleich(const Dimensionsvektor& a, const Dimensionsvektor& b, std::string_view ohne) {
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
  char puffer[400];
  if (!std::isfinite(x)) return zahl_allgemein(x);
  const double ganz = std::nearbyint(x);
  if (std::fabs(x - ganz) < NULLGRENZE) {
    const auto r =
        std::to_chars(puffer, puffer + sizeof puffer, ganz == 0 ? 0.0 : ganz, std::chars_format::fixed, 0);
    return std::string(puffer, r.ptr);
  }
  double bester_zaehler = 0, bester_fehler = INFINITY;
  int bester_nenner = 1;
  for (int q = 1; q <= 12; ++q) {
    const double p = std::nearbyint(x * q);
    const double fehler = std::fabs(x - p / q);
    if (fehler < bester_fehler) bester_zaehler = p, bester_nenner = q, bester_fehler = fehler;
  }
  auto r = std::to_chars(puffer, puffer + sizeof puffer, bester_zaehler == 0 ? 0.0 : bester_zaehler,
                         std::chars_format::fixed, 0);
  *r.ptr++ = '/';
  r = std::to_chars(r.ptr, puffer + sizeof puffer, bester_nenner);
  return std::string(puffer, r.ptr);
}

}  // namespace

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

}  // namespace veltrino
