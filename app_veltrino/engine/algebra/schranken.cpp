// The bounds that keep every solve short: work steps, expression size, the size that expanding a
// product or power would reach, and the size of the numbers a power would raise. Past a bound the
// solve ends with a WertFehler.
#include <algorithm>
#include <cmath>

#include "engine/algebra/loeser.h"
#include "engine/algebra/zahlen.h"
#include "fehler.h"

namespace veltrino::algebra {

using namespace GiNaC;

namespace {

constexpr int MAX_ARBEIT = 400;     // recursive steps of one solve
constexpr double MAX_KNOTEN = 600;  // nodes of an expression the solver works on
constexpr double MAX_TERME = 400;   // terms that clearing denominators and expand() may build
constexpr double MAX_GRAD = 64;     // degree of a polynomial the solver expands
constexpr double SATT = 1e12;       // saturation of the estimates
constexpr int MAX_FAELLE = 16;      // case splits (Abs, Max, Min) of one solve, over all branches

constexpr const char* ZU_GROSS = "Umstellen abgebrochen: der Ausdruck ist zu groß.";

// Nodes of e; a number of more than MAX_ZAHLBITS bits counts as too many.
double knoten(const ex& e, double bisher) {
  if (bisher > MAX_KNOTEN) return bisher;
  if (is_exactly_a<numeric>(e) && zahlbits(ex_to<numeric>(e)) > MAX_ZAHLBITS) return MAX_KNOTEN + 1;
  double n = bisher + 1;
  for (const ex& t : e) n = knoten(t, n);
  return n;
}

double binom(double n, double k) {  // (n over k), saturating
  k = std::min(k, n - k);
  double r = 1;
  for (double i = 1; i <= k && r < SATT; ++i) r = r * (n - k + i) / i;
  return std::min(r, SATT);
}

// Terms of numerator and denominator after bringing e over one denominator and expanding.
struct Terme {
  double zaehler = 1, nenner = 1;
  double grad = 0, grad_nenner = 0;  // total degrees, roots and functions counted as symbols
  // Roots that meet in one term, and the most terms of a root's base: roots that meet in a product
  // become a power of their base, which expand() multiplies out too ((sqrt(u) + 1)**30 holds u**15).
  double wurzeln = 0, wurzelbasis = 0;
  double innen = 0;  // the most terms expand() builds inside a root, whose base it expands too
};

// The numerator's terms with the powers of root bases that meeting roots make.
double zaehler_mit_wurzeln(const Terme& t) {
  const double n = std::floor(t.wurzeln / 2);
  return t.wurzelbasis > 1 ? std::min(SATT, t.zaehler * binom(t.wurzelbasis + n - 1, n)) : t.zaehler;
}

// The most terms expand() builds anywhere in a root whose base has the estimate t.
double ganz_innen(const Terme& t) { return std::max({t.innen, zaehler_mit_wurzeln(t), t.nenner}); }

Terme schaetze(const ex& e) {
  if (is_exactly_a<add>(e)) {
    Terme r{0, 1, 0};
    std::vector<Terme> teile;
    for (const ex& t : e) teile.push_back(schaetze(t));
    for (std::size_t i = 0; i < teile.size(); ++i) {  // over a common denominator
      double g = teile[i].grad;
      for (std::size_t j = 0; j < teile.size(); ++j)
        if (j != i) g += teile[j].grad_nenner;
      r.grad = std::min(SATT, std::max(r.grad, g));
      r.grad_nenner = std::min(SATT, r.grad_nenner + teile[i].grad_nenner);
      r.wurzeln = std::max(r.wurzeln, teile[i].wurzeln);
      r.wurzelbasis = std::max(r.wurzelbasis, teile[i].wurzelbasis);
      r.innen = std::max(r.innen, teile[i].innen);
    }
    for (std::size_t i = 0; i < teile.size(); ++i) {
      double z = teile[i].zaehler;
      for (std::size_t j = 0; j < teile.size(); ++j)
        if (j != i) z = std::min(z * teile[j].nenner, SATT);
      r.zaehler = std::min(r.zaehler + z, SATT);
      r.nenner = std::min(r.nenner * teile[i].nenner, SATT);
    }
    return r;
  }
  if (is_exactly_a<mul>(e)) {
    Terme r;
    for (const ex& t : e) {
      Terme f = schaetze(t);
      r.zaehler = std::min(r.zaehler * f.zaehler, SATT);
      r.nenner = std::min(r.nenner * f.nenner, SATT);
      r.grad = std::min(r.grad + f.grad, SATT);
      r.grad_nenner = std::min(r.grad_nenner + f.grad_nenner, SATT);
      r.wurzeln = std::min(r.wurzeln + f.wurzeln, SATT);
      r.wurzelbasis = std::max(r.wurzelbasis, f.wurzelbasis);
      r.innen = std::max(r.innen, f.innen);
    }
    return r;
  }
  const bool zahlexponent =
      is_exactly_a<power>(e) && is_exactly_a<numeric>(e.op(1)) && ex_to<numeric>(e.op(1)).is_rational();
  // expand() multiplies out the integer part of a rational exponent: (a + b)**(7/2) becomes
  // (a**3 + ...)*sqrt(a + b).
  if (zahlexponent && (ex_to<numeric>(e.op(1)).is_integer() || abs(ex_to<numeric>(e.op(1))) > 1)) {
    Terme b = schaetze(e.op(0));
    const double n = std::floor(std::abs(ex_to<numeric>(e.op(1)).to_double()));
    const bool wurzel = !ex_to<numeric>(e.op(1)).is_integer();
    Terme r{binom(b.zaehler + n - 1, n), binom(b.nenner + n - 1, n),
            std::min(SATT, b.grad * n + (wurzel ? 1 : 0)), std::min(SATT, b.grad_nenner * n)};
    r.wurzeln = std::min(SATT, b.wurzeln * n + (wurzel ? 1 : 0));
    r.wurzelbasis = wurzel ? std::max(b.wurzelbasis, zaehler_mit_wurzeln(b)) : b.wurzelbasis;
    r.innen = wurzel ? ganz_innen(b) : b.innen;
    if (ex_to<numeric>(e.op(1)).is_negative()) {
      std::swap(r.zaehler, r.nenner);
      std::swap(r.grad, r.grad_nenner);
    }
    return r;
  }
  Terme r{1, 1, is_exactly_a<numeric>(e) || is_exactly_a<constant>(e) ? 0.0 : 1.0, 0};
  if (zahlexponent) {  // a root below the first power stays whole, like a symbol
    const Terme b = schaetze(e.op(0));
    r.wurzeln = 1;
    r.wurzelbasis = std::max(zaehler_mit_wurzeln(b), b.nenner);
    r.innen = ganz_innen(b);
  } else if (is_exactly_a<power>(e)) {  // a symbolic exponent: base and exponent expanded on their own
    for (const ex& t : e) r.innen = std::max(r.innen, ganz_innen(schaetze(t)));
  }
  return r;
}

}  // namespace

void Loeser::arbeit() {
  if (++arbeit_ > MAX_ARBEIT) throw WertFehler("Umstellen abgebrochen: die Umformung wird zu aufwendig.");
}

void Loeser::fallunterscheidung_zaehlen() {
  if (++faelle_ > MAX_FAELLE) keine_geschlossene_loesung("zu viele Fallunterscheidungen");
}

void Loeser::pruefe_groesse(const ex& e, bool ausmultiplizieren) const {
  if (knoten(e, 0) > MAX_KNOTEN) throw WertFehler(ZU_GROSS);
  if (!ausmultiplizieren) return;
  Terme t = schaetze(e);
  if (zaehler_mit_wurzeln(t) > MAX_TERME || t.nenner > MAX_TERME || t.innen > MAX_TERME)
    throw WertFehler("Umstellen abgebrochen: ausmultipliziert würde der Ausdruck zu groß.");
  if (std::max(t.grad, t.grad_nenner) > MAX_GRAD)
    throw WertFehler("Umstellen abgebrochen: der Grad des Ausdrucks ist zu hoch.");
}

ex Loeser::potenz(const ex& basis, const ex& exponent) const {
  if (potenz_zahlbits(basis, exponent, vertreter_) > MAX_ZAHLBITS) throw WertFehler(ZU_GROSS);
  return pow(basis, exponent);
}

void Loeser::keine_geschlossene_loesung(const std::string& grund) const {
  throw WertFehler("Keine geschlossene Lösung für '" + x_.get_name() + "': " + grund + ".");
}

}  // namespace veltrino::algebra
