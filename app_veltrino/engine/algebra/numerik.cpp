/*
 * Computes an expression tree bottom-up in complex doubles and carries a second number beside each
 * value, the scale of the error it may hold. Sums, products and powers are combined in one
 * function, which hands GiNaC functions to a second one that calls back for the arguments. An
 * operand without a value makes the whole result empty. The equation check compares the two sides
 * with a tolerance that grows with their scales, so that terms which cancel do not make a true
 * solution fail.
 */
#include "engine/algebra/numerik.h"

#include <algorithm>
#include <cmath>

#include "einheiten/einheiten.h"
#include "engine/algebra/funktionen.h"

namespace veltrino::algebra {

using namespace GiNaC;
using C = std::complex<double>;

namespace {

// With a scale of 1e6 on both sides, a difference of up to 1e-8 * 2e6 = 0.02 passes.
constexpr double TOLERANZ = 1e-8;  // relative to the magnitude of the terms of both sides

// Exactly zero: even a tiny imaginary part sends a value down the complex formulas.
bool reell(const C& z) { return z.imag() == 0.0; }

C hoch(const C& b, const C& n) {
  if (reell(n) && n.real() == std::floor(n.real()) && std::abs(n.real()) <= 64) {
    // Whole exponents by repeated multiplication: exact signs, no stray imaginary part.
    long k = static_cast<long>(std::abs(n.real()));
    // Squares f and multiplies it in where k has a bit set: for k = 5 (binary 101), r takes b and
    // then b**4.
    C r = 1, f = b;
    for (; k > 0; k >>= 1, f *= f)
      if (k & 1) r *= f;
    // A zero base gives a value that is not finite here, which werte_aus() turns into nullopt.
    return n.real() < 0 ? C(1) / r : r;
  }
  if (reell(b) && reell(n)) {
    if (b.real() >= 0) return std::pow(b.real(), n.real());
    // (-r)**n = r**n * e**(i*pi*n), exact on the axes for whole and half exponents.
    double r = std::pow(-b.real(), n.real()), k = std::floor(n.real()), rest = n.real() - k;
    // The sign comes from the whole part: n = 2.5 has k = 2 and gives +i*r, n = 1.5 has k = 1 and
    // gives -i*r.
    double vorzeichen = std::fmod(k, 2.0) == 0 ? 1.0 : -1.0;
    if (rest == 0.5) return C(0, vorzeichen * r);
    // The principal value, not the real root: (-8)**(1/3) becomes 1 + 1.732i, not -2.
    return std::polar(r, M_PI * n.real());
  }
  return std::pow(b, n);
}

std::optional<Zahlwert> eins(const ex& e, const Belegung& bel);

// The scale of a result is roughly the scale of the argument times the slope of the function
// there.
std::optional<Zahlwert> funktion(const ex& e, const Belegung& bel) {
  std::vector<Zahlwert> a;
  for (const ex& arg : e) {
    auto w = eins(arg, bel);
    if (!w) return std::nullopt;
    a.push_back(*w);
  }
  if (a.empty()) return std::nullopt;
  const C u = a[0].wert;
  const double g = a[0].groesse;
  // Keeps the scale from falling below the magnitude of the value itself.
  auto mit = [](C v, double groesse) { return Zahlwert{v, std::max(std::abs(v), groesse)}; };
  if (is_ex_the_function(e, exp)) {
    C v = std::exp(u);
    return Zahlwert{v, std::abs(v) * std::max(1.0, g)};
  }
  if (is_ex_the_function(e, log)) {
    // A negative argument takes the complex logarithm, so log(-1) is i*pi and no NaN.
    C v = reell(u) && u.real() > 0 ? C(std::log(u.real())) : std::log(u);
    return mit(v, g / std::abs(u));
  }
  // On the real axis the slope is at most 1, so the scale of the argument carries over: sin of a
  // value near 1e6 keeps the scale 1e6.
  if (is_ex_the_function(e, sin)) return mit(reell(u) ? C(std::sin(u.real())) : std::sin(u), g);
  if (is_ex_the_function(e, cos)) return mit(reell(u) ? C(std::cos(u.real())) : std::cos(u), g);
  if (is_ex_the_function(e, tan)) {
    C v = reell(u) ? C(std::tan(u.real())) : std::tan(u);
    // The slope of tan is 1 + tan², and std::norm is the squared magnitude; near a pole the scale
    // becomes large.
    return mit(v, g * (1 + std::norm(v)));
  }
  if (is_ex_the_function(e, asin) || is_ex_the_function(e, acos)) {
    bool s = is_ex_the_function(e, asin);
    C v = reell(u) && std::abs(u.real()) <= 1 ? C(s ? std::asin(u.real()) : std::acos(u.real()))
                                              : (s ? std::asin(u) : std::acos(u));
    // Near ±1 an error in the argument grows like its square root.
    double nah = std::max(std::abs(1.0 - u * u), 1e-8 * std::max(g, 1e-300));
    // For u = 1 and g = 1, nah is held at 1e-8 and the scale is 1/1e-4 = 1e4; without that floor
    // it would divide by zero.
    return mit(v, std::max(1.0, g / std::sqrt(nah)));
  }
  if (is_ex_the_function(e, atan)) {
    C v = reell(u) ? C(std::atan(u.real())) : std::atan(u);
    return mit(v, g / (1 + std::norm(u)));
  }
  if (is_ex_the_function(e, abs)) return Zahlwert{std::abs(u), g};
  if (is_ex_the_function(e, fehlerfunktion)) {
    if (!reell(u)) return std::nullopt;
    return mit(C(std::erf(u.real())), g);
  }
  if (is_ex_the_function(e, umkehr_fehlerfunktion)) {
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!reell(u) || !(u.real() > -1 && u.real() < 1)) return std::nullopt;
    const double v = veltrino::umkehr_fehlerfunktion(u.real());
    // Near ±1 an error in the argument grows like exp(v²).
    return mit(C(v), g * std::exp(std::min(v * v, 700.0)));
  }
  if (is_ex_the_function(e, groesstes) || is_ex_the_function(e, kleinstes) || is_ex_the_function(e, atan2)) {
    if (a.size() != 2 || !reell(a[0].wert) || !reell(a[1].wert)) return std::nullopt;
    double x = a[0].wert.real(), y = a[1].wert.real();
    double gg = std::max(a[0].groesse, a[1].groesse);
    if (is_ex_the_function(e, groesstes)) return Zahlwert{std::max(x, y), gg};
    if (is_ex_the_function(e, kleinstes)) return Zahlwert{std::min(x, y), gg};
    // The first argument of atan2 is the ordinate, held here in x.
    C v = std::atan2(x, y);
    // The same error turns the angle more the nearer the point lies to the origin.
    return mit(v, (a[0].groesse + a[1].groesse) / std::max(std::hypot(x, y), 1e-300));
  }
  return std::nullopt;
}

std::optional<Zahlwert> eins(const ex& e, const Belegung& bel) {
  if (is_exactly_a<numeric>(e)) {
    const numeric& z = ex_to<numeric>(e);
    C v(z.real().to_double(), z.imag().to_double());
    return Zahlwert{v, std::abs(v)};
  }
  if (is_exactly_a<symbol>(e)) {
    auto it = bel.find(e);
    if (it == bel.end()) return std::nullopt;
    return Zahlwert{it->second, std::abs(it->second)};
  }
  if (is_exactly_a<constant>(e)) {
    ex f = e.evalf();
    if (!is_exactly_a<numeric>(f)) return std::nullopt;
    double v = ex_to<numeric>(f).real().to_double();
    return Zahlwert{v, std::abs(v)};
  }
  if (is_exactly_a<add>(e) || is_exactly_a<mul>(e)) {
    bool summe = is_exactly_a<add>(e);
    // Starts from the neutral element. Scales of a sum add up without cancelling: 1e9 + 1 - 1e9
    // has the value 1 but the scale 2e9 + 1.
    Zahlwert r{summe ? 0.0 : 1.0, summe ? 0.0 : 1.0};
    for (const ex& t : e) {
      auto w = eins(t, bel);
      if (!w) return std::nullopt;
      r.wert = summe ? r.wert + w->wert : r.wert * w->wert;
      r.groesse = summe ? r.groesse + w->groesse : r.groesse * w->groesse;
    }
    return r;
  }
  if (is_exactly_a<power>(e)) {
    auto b = eins(e.op(0), bel), n = eins(e.op(1), bel);
    if (!b || !n) return std::nullopt;
    C v = hoch(b->wert, n->wert);
    double betrag = std::abs(v);
    double rel_b = b->groesse / std::max(std::abs(b->wert), 1e-300);  // relative error scale of the base
    double g;
    // If the base cancels to 0 out of terms of scale 4, its square root gets the scale 2, whereas
    // the other formula would multiply by the magnitude 0.
    if (reell(n->wert) && n->wert.real() > 0 && n->wert.real() < 1)
      g = std::pow(b->groesse, n->wert.real());  // a root damps the error of its argument
    else  // errors of base and exponent, each carried through the power
      g = betrag * std::max(1.0, std::abs(n->wert) * rel_b +
                                     std::abs(std::log(std::max(std::abs(b->wert), 1e-300))) * n->groesse);
    return Zahlwert{v, std::max(betrag, g)};
  }
  if (is_a<function>(e)) return funktion(e, bel);
  return std::nullopt;
}

}  // namespace

std::optional<Zahlwert> werte_aus(const ex& e, const Belegung& belegung) {
  auto w = eins(e, belegung);
  // Overflows and poles inside the tree are not caught where they arise; they surface here as
  // infinity or NaN.
  if (!w || !std::isfinite(w->wert.real()) || !std::isfinite(w->wert.imag())) return std::nullopt;
  return w;
}

std::optional<bool> gleichung_erfuellt(const ex& links, const ex& rechts, const Belegung& belegung) {
  auto l = werte_aus(links, belegung), r = werte_aus(rechts, belegung);
  if (!l || !r) return std::nullopt;
  double abstand = std::abs(l->wert - r->wert);
  // An empty result means undecided and must not be read as false.
  return abstand <= TOLERANZ * (l->groesse + r->groesse);
}

}  // namespace veltrino::algebra
