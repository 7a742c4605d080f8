// Bringing an expression over one denominator without polynomial gcds (GiNaC's normal() computes
// multivariate gcds, which can take far too long on formulas with many symbols). Denominator
// factors that are the same expression are merged, so a/x + b/x has the denominator x, not x**2.
#include <utility>
#include <vector>

#include "engine/algebra/loeser.h"

namespace veltrino::algebra {

using namespace GiNaC;

namespace {

struct Teil {
  ex zaehler;
  std::vector<std::pair<ex, numeric>> nenner;  // distinct factors with their exponents
};

void multipliziere_nenner(std::vector<std::pair<ex, numeric>>& nenner, const ex& faktor, const numeric& n) {
  if (is_exactly_a<mul>(faktor)) {
    for (const ex& f : faktor) multipliziere_nenner(nenner, f, n);
    return;
  }
  if (is_exactly_a<numeric>(faktor)) {  // numbers stay out of the factor list
    nenner.push_back({faktor, n});
    return;
  }
  ex basis = faktor;
  numeric k = n;
  if (is_exactly_a<power>(faktor) && is_exactly_a<numeric>(faktor.op(1)) &&
      ex_to<numeric>(faktor.op(1)).is_pos_integer()) {
    basis = faktor.op(0);
    k = n * ex_to<numeric>(faktor.op(1));
  }
  for (auto& [b, e] : nenner) {
    if (b.is_equal(basis)) {
      e += k;
      return;
    }
  }
  nenner.push_back({basis, k});
}

ex produkt(const std::vector<std::pair<ex, numeric>>& faktoren) {
  ex p = 1;
  for (const auto& [b, e] : faktoren) p *= pow(b, e);
  return p;
}

Teil zerlege(const ex& e) {
  if (is_exactly_a<mul>(e)) {
    Teil t{1, {}};
    for (const ex& f : e) {
      Teil g = zerlege(f);
      t.zaehler *= g.zaehler;
      for (const auto& [b, k] : g.nenner) multipliziere_nenner(t.nenner, b, k);
    }
    return t;
  }
  if (is_exactly_a<power>(e) && is_exactly_a<numeric>(e.op(1)) && ex_to<numeric>(e.op(1)).is_integer()) {
    const numeric k = ex_to<numeric>(e.op(1));
    Teil b = zerlege(e.op(0));
    Teil t{1, {}};
    if (k.is_positive()) {
      t.zaehler = pow(b.zaehler, k);
      for (const auto& [f, n] : b.nenner) multipliziere_nenner(t.nenner, f, n * k);
    } else {
      t.zaehler = pow(produkt(b.nenner), -k);
      multipliziere_nenner(t.nenner, b.zaehler, -k);
    }
    return t;
  }
  if (is_exactly_a<add>(e)) {
    std::vector<Teil> teile;
    for (const ex& s : e) teile.push_back(zerlege(s));
    Teil t{0, {}};
    for (const auto& teil : teile)  // the common denominator: each factor with its largest exponent
      for (const auto& [b, k] : teil.nenner) {
        bool da = false;
        for (auto& [c, n] : t.nenner)
          if (c.is_equal(b)) {
            n = std::max(n, k);
            da = true;
          }
        if (!da) t.nenner.push_back({b, k});
      }
    for (const auto& teil : teile) {
      ex z = teil.zaehler;
      for (const auto& [c, n] : t.nenner) {
        numeric eigen = 0;
        for (const auto& [b, k] : teil.nenner)
          if (b.is_equal(c)) eigen = k;
        z *= pow(c, n - eigen);
      }
      t.zaehler += z;
    }
    return t;
  }
  return {e, {}};
}

}  // namespace

std::pair<ex, ex> ueber_einen_nenner(const ex& e) {
  Teil t = zerlege(e);
  return {t.zaehler, produkt(t.nenner)};
}

}  // namespace veltrino::algebra
