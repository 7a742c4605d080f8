#include "engine/algebra/drucker.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/algebra/funktionen.h"
#include "engine/algebra/zahlen.h"
#include "text/text.h"

namespace veltrino::algebra {

using namespace GiNaC;

namespace {

// How tightly the top of a printed text binds; a context puts brackets around anything looser.
enum Rang { SUMME = 0, NEGATIV = 1, PRODUKT = 2, POTENZ = 3, ATOM = 4 };

struct Text {
  std::string s;
  Rang rang;
};

Text druck(const ex& e);

std::string geklammert(const Text& t, Rang mindestens) { return t.rang < mindestens ? "(" + t.s + ")" : t.s; }

// Unit fractions and denominators up to 10 read best as fractions (x/2, x/32); other denominators
// made of 2 and 5 only as decimals (0.102).
bool als_dezimal(const numeric& q) {
  if (q.is_integer() || !q.is_rational() || abs(q.numer()).is_equal(numeric(1))) return false;
  numeric n = q.denom();
  if (n <= 10 || n.int_length() > 100)
    return false;  // a decimal of at most 30 places has a small denominator
  int stellen = 0;
  while (irem(n, numeric(10)).is_zero()) n = n / 10, ++stellen;
  while (irem(n, numeric(2)).is_zero()) n = n / 2, ++stellen;
  while (irem(n, numeric(5)).is_zero()) n = n / 5, ++stellen;
  return n.is_equal(numeric(1)) && stellen <= 30;
}

// An exact decimal fraction in positional notation (q must pass als_dezimal or be an integer).
std::string dezimal(const numeric& q) {
  numeric n = abs(q);
  int stellen = 0;
  numeric ganz = n;
  while (!ganz.is_integer()) ganz *= 10, ++stellen;
  std::ostringstream os;
  os << ganz;
  std::string ziffern = os.str();
  if (stellen > 0) {
    if (static_cast<int>(ziffern.size()) <= stellen)
      ziffern.insert(0, static_cast<std::size_t>(stellen + 1) - ziffern.size(), '0');
    ziffern.insert(ziffern.size() - static_cast<std::size_t>(stellen), ".");
  }
  return (q.is_negative() ? "-" : "") + ziffern;
}

Text zahl(const numeric& z) {
  if (!z.is_real()) {
    Text re = zahl(z.real()), im = zahl(z.imag());
    std::string s = z.real().is_zero() ? "" : re.s + (z.imag().is_negative() ? " - " : " + ");
    numeric b = z.real().is_zero() ? z.imag() : abs(z.imag());
    s += b.is_equal(numeric(1)) ? "I" : b.is_equal(numeric(-1)) ? "-I" : geklammert(zahl(b), PRODUKT) + "*I";
    return {s, z.real().is_zero() ? PRODUKT : SUMME};
  }
  Rang vorzeichen = z.is_negative() ? NEGATIV : ATOM;
  if (z.is_integer() || als_dezimal(z)) return {dezimal(z), vorzeichen};
  if (z.is_rational()) {
    std::ostringstream os;
    os << abs(z.numer()) << "/" << z.denom();
    return {(z.is_negative() ? "-" : "") + os.str(), z.is_negative() ? NEGATIV : PRODUKT};
  }
  return {drucke_dezimal(z.to_double()), vorzeichen};
}

bool ist_negativ(const ex& term) {
  if (is_exactly_a<numeric>(term))
    return ex_to<numeric>(term).is_real() && ex_to<numeric>(term).is_negative();
  if (is_exactly_a<mul>(term)) {  // GiNaC keeps a product's numeric coefficient as its last operand
    const ex& koeff = term.op(term.nops() - 1);
    return is_exactly_a<numeric>(koeff) && ex_to<numeric>(koeff).is_real() &&
           ex_to<numeric>(koeff).is_negative();
  }
  return false;
}

Text summe(const ex& e) {
  std::vector<std::pair<bool, Text>> terme;  // (negative, text of the term without its sign)
  for (const ex& t : e) {
    bool neg = ist_negativ(t);
    terme.push_back({neg, druck(neg ? ex(-t) : t)});
  }
  // Positive terms first, numbers last among them; the order within is by the printed text.
  auto ist_zahl = [](const Text& t) {
    return !t.s.empty() && (std::isdigit(static_cast<unsigned char>(t.s[0])) != 0) &&
           t.s.find_first_not_of("0123456789./") == std::string::npos;
  };
  std::stable_sort(terme.begin(), terme.end(), [&](const auto& a, const auto& b) {
    if (a.first != b.first) return !a.first;
    bool za = ist_zahl(a.second), zb = ist_zahl(b.second);
    if (za != zb) return !za;
    return a.second.s < b.second.s;
  });
  std::string s;
  for (std::size_t i = 0; i < terme.size(); ++i) {
    const auto& [neg, t] = terme[i];
    std::string teil = geklammert(t, neg ? PRODUKT : NEGATIV);
    if (i == 0)
      s = neg ? "-" + teil : teil;
    else
      s += (neg ? " - " : " + ") + teil;
  }
  return {s, SUMME};
}

bool wurzel_einer_zahl(const ex& f) {
  return is_exactly_a<power>(f) && is_exactly_a<numeric>(f.op(0)) && is_exactly_a<numeric>(f.op(1)) &&
         ex_to<numeric>(f.op(1)).is_rational() && !ex_to<numeric>(f.op(1)).is_integer();
}

// GiNaC takes numbers out of roots (sqrt(2*W/J) becomes sqrt(2)*sqrt(W/J)); put them back into the
// root of an expression with the same exponent, together with the product's coefficient:
// 0.102*sqrt(500)*sqrt(F**2/X) prints as sqrt(5.202*F**2/X). The coefficient goes in only while
// its power stays a short number: 2*y**(1/33372) would take 2**33372 into the root.
void wurzeln_zusammenfassen(std::vector<ex>& faktoren, numeric& koeff) {
  constexpr double MAX_KOEFF_BITS = 64;
  for (std::size_t i = 0; i < faktoren.size(); ++i) {
    if (!wurzel_einer_zahl(faktoren[i])) continue;
    const ex r = faktoren[i].op(1);
    for (std::size_t j = 0; j < faktoren.size(); ++j) {
      const ex& g = faktoren[j];
      if (j == i || !is_exactly_a<power>(g) || !g.op(1).is_equal(r) || is_exactly_a<numeric>(g.op(0)))
        continue;
      ex basis = faktoren[i].op(0) * g.op(0);
      const numeric& n = ex_to<numeric>(r);
      if (n.numer().is_equal(numeric(1)) && koeff.is_rational() && !koeff.is_equal(numeric(1)) &&
          potenz_zahlbits(koeff, n.denom()) <= MAX_KOEFF_BITS) {
        basis = koeff.power(n.denom()) * basis;  // c*x**(1/n) = (c**n*x)**(1/n) for c > 0
        koeff = 1;
      }
      faktoren[j] = power(basis, r).hold();
      faktoren.erase(faktoren.begin() + static_cast<std::ptrdiff_t>(i));
      --i;
      break;
    }
  }
}

// A product taken apart: its numeric coefficient, the factors above and those below the line
// (a factor with a negative number as exponent goes below).
struct Bruchteile {
  numeric koeff = 1;
  std::vector<ex> oben, unten;
};

Bruchteile zerlege_produkt(const ex& e) {
  Bruchteile b;
  for (const ex& f : e) {
    if (is_exactly_a<numeric>(f)) {
      b.koeff *= ex_to<numeric>(f);
    } else if (is_exactly_a<power>(f) && is_exactly_a<numeric>(f.op(1)) &&
               ex_to<numeric>(f.op(1)).is_real() && ex_to<numeric>(f.op(1)).is_negative()) {
      b.unten.push_back(pow(f.op(0), -f.op(1)));
    } else {
      b.oben.push_back(f);
    }
  }
  return b;
}

// -L*(cos(a) - 1) reads better as L*(1 - cos(a)): the sign goes into a sum with a negative term.
// True when it went in.
bool vorzeichen_in_summe(Bruchteile& b) {
  for (std::vector<ex>* liste : {&b.oben, &b.unten}) {
    for (ex& f : *liste) {
      if (!is_exactly_a<add>(f)) continue;
      bool gemischt = false;
      for (const ex& t : f) gemischt = gemischt || ist_negativ(t);
      if (!gemischt) continue;
      f = -f;
      return true;
    }
  }
  return false;
}

// The coefficient as text: an integer quotient goes to numerator and denominator.
void koeffizient_schreiben(const numeric& koeff, std::vector<std::string>& zaehler,
                           std::vector<std::string>& nenner) {
  if (!koeff.is_real()) {
    zaehler.push_back(geklammert(zahl(koeff), PRODUKT));
  } else if (als_dezimal(koeff) || !koeff.is_rational()) {
    zaehler.push_back(zahl(koeff).s);
  } else {
    if (!koeff.numer().is_equal(numeric(1))) zaehler.push_back(zahl(koeff.numer()).s);
    if (!koeff.denom().is_equal(numeric(1))) nenner.push_back(zahl(koeff.denom()).s);
  }
}

// Factors in the order of their text, so that the form never depends on GiNaC's internal order.
std::vector<std::string> sortiert(const std::vector<Text>& faktoren) {
  std::vector<std::string> texte;
  for (const Text& t : faktoren) texte.push_back(geklammert(t, PRODUKT));
  std::sort(texte.begin(), texte.end());
  return texte;
}

std::string mit_stern(const std::vector<std::string>& teile) {
  std::string s;
  for (const auto& t : teile) s += (s.empty() ? "" : "*") + t;
  return s;
}

// A product as numerator/denominator.
Text produkt(const ex& e) {
  Bruchteile b = zerlege_produkt(e);
  bool negativ = b.koeff.is_real() && b.koeff.is_negative();
  if (negativ) b.koeff = -b.koeff;
  wurzeln_zusammenfassen(b.oben, b.koeff);
  if (negativ && vorzeichen_in_summe(b)) negativ = false;
  std::vector<std::string> zaehler, nenner;
  koeffizient_schreiben(b.koeff, zaehler, nenner);
  // Each factor is printed once: printing it again per use would grow exponentially with nesting.
  std::vector<Text> oben_text, unten_text;
  for (const ex& f : b.oben) oben_text.push_back(druck(f));
  for (const ex& f : b.unten) unten_text.push_back(druck(f));
  for (auto& t : sortiert(oben_text)) zaehler.push_back(std::move(t));
  for (auto& t : sortiert(unten_text)) nenner.push_back(std::move(t));
  std::string s = zaehler.empty() ? "1" : mit_stern(zaehler);
  if (!nenner.empty()) {
    // One factor needs no further brackets: a number, a power, or a sum already in brackets.
    const bool einzeln = nenner.size() == 1 && (b.unten.empty() || unten_text[0].rang != PRODUKT);
    s += "/" + (einzeln ? nenner[0] : "(" + mit_stern(nenner) + ")");
  }
  if (negativ) return {"-" + s, NEGATIV};
  return {s, zaehler.size() == 1 && nenner.empty() && b.oben.size() == 1 ? oben_text[0].rang : PRODUKT};
}

Text potenz(const ex& basis, const ex& exponent) {
  if (!is_exactly_a<numeric>(exponent) || !ex_to<numeric>(exponent).is_rational()) {
    // A symbolic exponent is not in the notation: a**b is written exp(b*log(a)).
    return {"exp(" + druck(exponent * log(basis)).s + ")", ATOM};
  }
  const numeric& n = ex_to<numeric>(exponent);
  if (n.is_negative()) return {"1/" + geklammert(druck(pow(basis, -n)), POTENZ), PRODUKT};
  if (n.is_equal(numeric(1, 2))) return {"sqrt(" + druck(basis).s + ")", ATOM};
  if (n.is_equal(numeric(1, 3))) return {"cbrt(" + druck(basis).s + ")", ATOM};
  std::string b = geklammert(druck(basis), ATOM);
  if (n.is_integer()) return {b + "**" + zahl(n).s, POTENZ};
  std::ostringstream os;
  os << n.numer() << "/" << n.denom();
  return {b + "**(" + os.str() + ")", POTENZ};
}

Text druck_neu(const ex& e);

// The texts printed while a Druckgedaechtnis lives, by expression, and the stand-ins it knows.
using Gemerkt = std::map<ex, Text, ex_is_less>;
thread_local Gemerkt* gemerkt = nullptr;
thread_local const exmap* vertreten = nullptr;

// Sums, products and powers, the parts that repeat, are printed once while a memory lives.
Text druck(const ex& e) {
  if (gemerkt == nullptr || !(is_exactly_a<add>(e) || is_exactly_a<mul>(e) || is_exactly_a<power>(e)))
    return druck_neu(e);
  if (auto it = gemerkt->find(e); it != gemerkt->end()) return it->second;
  Text t = druck_neu(e);
  gemerkt->emplace(e, t);
  return t;
}

Text druck_neu(const ex& e) {
  if (is_exactly_a<numeric>(e)) return zahl(ex_to<numeric>(e));
  if (is_exactly_a<symbol>(e)) {
    if (vertreten != nullptr)
      if (auto it = vertreten->find(e); it != vertreten->end()) return druck(it->second);
    return {ex_to<symbol>(e).get_name(), ATOM};
  }
  if (is_exactly_a<constant>(e)) {
    if (e.is_equal(Pi)) return {"pi", ATOM};
    std::ostringstream os;
    os << e;
    return {os.str(), ATOM};
  }
  if (is_exactly_a<add>(e)) return summe(e);
  if (is_exactly_a<mul>(e)) return produkt(e);
  if (is_exactly_a<power>(e)) return potenz(e.op(0), e.op(1));
  if (is_exactly_a<function>(e)) {
    const char* name = funktionsname(e);
    std::string s = name != nullptr ? name : ex_to<function>(e).get_name();
    s += "(";
    for (std::size_t i = 0; i < e.nops(); ++i) s += (i ? ", " : "") + druck(e.op(i)).s;
    return {s + ")", ATOM};
  }
  std::ostringstream os;
  os << e;
  return {os.str(), SUMME};
}

}  // namespace

struct Druckgedaechtnis::Daten {
  Gemerkt texte;
};

Druckgedaechtnis::Druckgedaechtnis(const exmap* vertreter) {
  if (gemerkt != nullptr) return;  // the outer memory serves
  d_ = std::make_unique<Daten>();
  gemerkt = &d_->texte;
  vertreten = vertreter;
}

Druckgedaechtnis::~Druckgedaechtnis() {
  if (!d_) return;
  gemerkt = nullptr;
  vertreten = nullptr;
}

std::string drucke(const ex& e) {
  // GiNaC may refuse a rewriting (log(0) is a pole_error, a std::logic_error): its own form is
  // still correct.
  const auto eigene_form = [&] {
    std::ostringstream os;
    os << e;
    return os.str();
  };
  try {
    const Druckgedaechtnis fuer_diesen_text;
    return druck(e).s;
  } catch (const std::runtime_error&) {
    return eigene_form();
  } catch (const std::logic_error&) {
    return eigene_form();
  }
}

std::string drucke_dezimal(double wert) {
  return std::isfinite(wert) ? zahl_text(wert, std::chars_format::fixed) : "0";
}

}  // namespace veltrino::algebra
