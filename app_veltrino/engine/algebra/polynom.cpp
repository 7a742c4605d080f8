// Clearing denominators to a polynomial of degree at most 2 in the target, or in one power or
// function of it (x**(1/2), x**2 in a biquadratic, exp(x), ...), solved in closed form.
#include <optional>
#include <tuple>

#include "engine/algebra/loeser.h"
#include "fehler.h"

namespace veltrino::algebra {

using namespace GiNaC;

namespace {

// The one expression in which the target occurs: every occurrence is kern**(n/q) for an integer n.
struct Kern {
  ex basis;  // the target itself, a function of it, or the base of its roots
  numeric q{1};
};

// The rational coefficient of an exponent: 2 for 2*x, -1 for -x/a, 1 for x + 1.
numeric exp_faktor(const ex& exponent) {
  if (is_exactly_a<mul>(exponent)) {
    const ex& c = exponent.op(exponent.nops() - 1);
    if (is_exactly_a<numeric>(c) && ex_to<numeric>(c).is_rational()) return ex_to<numeric>(c);
  }
  return 1;
}

bool sammle(const ex& e, const symbol& x, std::optional<Kern>& kern) {
  if (!e.has(x)) return true;
  if (is_exactly_a<add>(e) || is_exactly_a<mul>(e)) {
    for (const ex& t : e)
      if (!sammle(t, x, kern)) return false;
    return true;
  }
  ex basis = e;
  numeric q(1);
  if (is_ex_the_function(e, exp)) {  // exp(n*u) is exp(u)**n: exp(x) and exp(2*x) share a kernel
    numeric n = exp_faktor(e.op(0));
    basis = exp(e.op(0) / n);
    q = n.denom();
  } else if (is_exactly_a<power>(e) && is_exactly_a<numeric>(e.op(1)) &&
             ex_to<numeric>(e.op(1)).is_rational()) {
    basis = e.op(0);
    q = ex_to<numeric>(e.op(1)).denom();
    if (is_exactly_a<add>(basis) || is_exactly_a<mul>(basis)) {
      if (q.is_equal(numeric(1))) return false;  // an unexpanded power of a sum: not a kernel
    }
  } else if (is_exactly_a<power>(e)) {
    return false;
  }
  if (!kern) {
    kern = Kern{basis, q};
    return true;
  }
  if (!kern->basis.is_equal(basis)) return false;
  kern->q = lcm(kern->q, q);
  return true;
}

std::size_t knotenzahl(const ex& e) {
  std::size_t n = 1;
  for (const ex& t : e) n += knotenzahl(t);
  return n;
}

// The roots of a*u**2 + b*u + c = 0, the larger sign first, in whichever of the two usual forms
// is smaller: (-b ± sqrt(b**2 - 4*a*c))/(2*a) or (-b/2 ± sqrt(b**2/4 - a*c))/a.
std::vector<ex> quadratische_formel(const ex& a, const ex& b, const ex& c) {
  ex d1 = sqrt(expand(b * b - 4 * a * c));
  std::vector<ex> voll = {(-b + d1) / (2 * a), (-b - d1) / (2 * a)};
  ex h = expand(b / 2);
  ex d2 = sqrt(expand(h * h - a * c));
  std::vector<ex> halb = {(-h + d2) / a, (-h - d2) / a};
  return knotenzahl(halb[0]) <= knotenzahl(voll[0]) ? halb : voll;
}

const char* gradname(int grad) {
  switch (grad) {
    case 3:
      return "3. Grades";
    case 4:
      return "4. Grades";
    case 5:
      return "5. Grades";
    default:
      return "hohen Grades";
  }
}

}  // namespace

ex ersetze_basis(const ex& e, const ex& basis, const symbol& t, const numeric& q) {
  if (e.is_equal(basis)) return pow(t, q);
  if (is_ex_the_function(e, exp) && is_ex_the_function(basis, exp)) {
    ex n = e.op(0) / basis.op(0);
    if (is_exactly_a<numeric>(n) && ex_to<numeric>(n).is_rational()) return pow(t, n * q);
  }
  if (is_exactly_a<power>(e) && e.op(0).is_equal(basis) && is_exactly_a<numeric>(e.op(1)))
    return pow(t, e.op(1) * q);
  if (is_exactly_a<add>(e) || is_exactly_a<mul>(e) || is_exactly_a<power>(e)) {
    exvector teile;
    for (const ex& op : e) teile.push_back(ersetze_basis(op, basis, t, q));
    if (is_exactly_a<add>(e)) return add(teile);
    if (is_exactly_a<mul>(e)) return mul(teile);
    return pow(teile[0], teile[1]);
  }
  return e;
}

bool Loeser::polynom(const ex& null, const Weg& weg_ein) {
  Weg weg = weg_ein;
  pruefe_groesse(null);
  ex zaehler, nenner;
  std::tie(zaehler, nenner) = ueber_einen_nenner(null);
  if (nenner.has(x_)) schritt(weg, {Umformung::NennerWeg, nenner, 0, "", 1, zaehler, 0});
  pruefe_groesse(zaehler);
  zaehler = expand(zaehler);
  std::optional<Kern> kern;
  if (!sammle(zaehler, x_, kern) || !kern) return false;
  if (kern->q > 12) keine_geschlossene_loesung("die Wurzelexponenten sind zu groß");

  symbol t("t");
  ex p = expand(ersetze_basis(zaehler, kern->basis, t, kern->q));
  if (p.has(x_)) return false;
  if (p.ldegree(t) < 0) p = expand(p * pow(t, -p.ldegree(t)));  // exp(x) and exp(-x): multiply by exp(x)
  if (!p.is_polynomial(t)) return false;
  int grad = p.degree(t);
  if (grad <= 0) return true;  // the target cancelled out
  // Only every k-th power present: a polynomial in t**k (a biquadratic for k = 2).
  int k = 0;
  for (int i = p.ldegree(t); i <= grad; ++i)
    if (!p.coeff(t, i).is_zero()) k = k == 0 ? i : static_cast<int>(gcd(numeric(k), numeric(i)).to_int());
  if (k == 0) return true;
  int reduziert = grad / k;
  if (reduziert > 2)
    keine_geschlossene_loesung(std::string("die Gleichung ist in '") + x_.get_name() + "' ein Polynom " +
                               gradname(reduziert) + ", dafür gibt es keine geschlossene Lösung");
  const ex a = reduziert == 2 ? p.coeff(t, 2 * k) : ex(0);
  const ex b = p.coeff(t, k), c = p.coeff(t, 0);
  const ex unbekannt = pow(kern->basis, numeric(k) / kern->q);  // the quantity the polynomial is in

  std::vector<ex> werte;
  if (reduziert == 1) {
    werte = {-c / b};
  } else if (b.is_zero()) {
    ex w = sqrt(-c / a);
    werte = {w, -w};
  } else if (c.is_zero()) {
    werte = {0, -b / a};
  } else {
    pruefe_groesse(b * b - 4 * a * c);  // the discriminant is expanded
    werte = quadratische_formel(a, b, c);
  }
  for (std::size_t i = 0; i < werte.size(); ++i) {
    Weg w = weg;
    schritt(w, {Umformung::Polynom, unbekannt, 0, "", static_cast<int>(i) + 1, unbekannt, werte[i]});
    isoliere(unbekannt, werte[i], std::move(w));
  }
  return true;
}

}  // namespace veltrino::algebra
