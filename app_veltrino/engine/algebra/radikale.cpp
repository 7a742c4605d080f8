// Squaring out a square root: A + B*sqrt(u) = 0 becomes A**2 = B**2*u. Squaring can add roots
// that do not solve the equation; the numeric check of every result drops them.
#include "engine/algebra/loeser.h"

namespace veltrino::algebra {

using namespace GiNaC;

namespace {

constexpr int MAX_QUADRIERUNGEN = 3;

// The base of the first square root (a power with exponent n/2, n odd) that holds the target.
bool finde_wurzel(const ex& e, const symbol& x, ex& basis) {
  if (!e.has(x)) return false;
  if (is_exactly_a<power>(e) && is_exactly_a<numeric>(e.op(1)) && e.op(0).has(x)) {
    const numeric& n = ex_to<numeric>(e.op(1));
    if (n.is_rational() && n.denom().is_equal(numeric(2))) {
      basis = e.op(0);
      return true;
    }
  }
  for (const ex& t : e)
    if (finde_wurzel(t, x, basis)) return true;
  return false;
}

}  // namespace

bool Loeser::radikal(const ex& null, const Weg& weg_ein) {
  ex basis;
  if (!finde_wurzel(null, x_, basis)) return false;
  if (++quadrierungen_ > MAX_QUADRIERUNGEN) keine_geschlossene_loesung("zu viele Wurzeln");
  pruefe_groesse(null);
  ex zaehler = ueber_einen_nenner(null).first;
  pruefe_groesse(zaehler);
  // Expanding also expands the radicand ((a - x)/2)**2 + c into a sum of its own; take the root as
  // it stands in the expanded numerator, so that the replacement finds it.
  const ex ausmultipliziert = expand(zaehler);
  if (!finde_wurzel(ausmultipliziert, x_, basis)) return false;
  symbol s("s");
  ex p = expand(ersetze_basis(ausmultipliziert, basis, s, 2));
  if (!p.is_polynomial(s)) return false;
  // Even powers of s are powers of the base; odd ones keep one s.
  ex a = 0, b = 0;
  for (int j = p.ldegree(s); j <= p.degree(s); ++j) {
    ex c = p.coeff(s, j);
    if (j % 2 == 0)
      a += c * pow(basis, j / 2);
    else
      b += c * pow(basis, (j - 1) / 2);
  }
  if (b.is_zero()) return false;
  Weg weg = weg_ein;
  if (a.is_zero()) {  // b*sqrt(u) = 0: b = 0 or u = 0
    pruefe_groesse(b);
    Weg zweiter = weg;
    mehrfach(expand(b), std::move(weg));
    mehrfach(expand(basis), std::move(zweiter));
    return true;
  }
  // a and b hold powers of the base: squared and expanded, (sqrt(u) + 1)**30 would hold u**30.
  pruefe_groesse(a * a);
  pruefe_groesse(b * b * basis);
  ex links = expand(a * a), rechts = expand(b * b * basis);
  pruefe_groesse(links);
  pruefe_groesse(rechts);
  schritt(weg, {Umformung::Quadrieren, pow(basis, numeric(1, 2)), 0, "", 1, links, rechts});
  gleichung(links, rechts, std::move(weg));
  return true;
}

}  // namespace veltrino::algebra
