/*
 * Teaches GiNaC four functions it lacks, Max, Min, erf and erfinv, and translates between GiNaC
 * functions and the kinds of the function table. GiNaC runs the eval hooks whenever a call is
 * built, so they reduce just what is already settled, and the evalf hooks when a numeric value is
 * asked for, so those also accept exact numbers. Where neither can reduce, the call is held as a
 * symbolic function. The kind lookup tests a node against one function after another, and the name
 * lookup builds on it.
 */
#include "engine/algebra/funktionen.h"

#include <cmath>

#include "einheiten/einheiten.h"

namespace veltrino::algebra {

using namespace GiNaC;

namespace {

// Complex numbers have no order and GiNaC's < throws on them, so waehle() needs this test before
// it compares.
bool beide_reell(const ex& a, const ex& b) {
  return is_exactly_a<numeric>(a) && is_exactly_a<numeric>(b) && ex_to<numeric>(a).is_real() &&
         ex_to<numeric>(b).is_real();
}

// Max and Min of two real numbers are that number; otherwise the function stays as it is.
template <bool groesser>
ex waehle(const ex& a, const ex& b, ex (*halten)(const ex&, const ex&)) {
  // Holds for symbolic arguments too: Max(u, u) becomes u.
  if (a.is_equal(b)) return a;
  // With 2 and 5, 2 < 5 is true: Max compares it with true and returns b = 5, Min compares it with
  // false and returns a = 2.
  if (beide_reell(a, b)) return (ex_to<numeric>(a) < ex_to<numeric>(b)) == groesser ? b : a;
  return halten(a, b);
}

// hold() marks the call as evaluated; without it GiNaC would run the eval hook on the result
// again, without end.
ex groesstes_halten(const ex& a, const ex& b) { return groesstes(a, b).hold(); }
ex kleinstes_halten(const ex& a, const ex& b) { return kleinstes(a, b).hold(); }
ex groesstes_eval(const ex& a, const ex& b) { return waehle<true>(a, b, groesstes_halten); }
ex kleinstes_eval(const ex& a, const ex& b) { return waehle<false>(a, b, kleinstes_halten); }
// Max(pi, 3) stays held in eval, since Pi is a constant and no numeric; here it is 3.14159... and
// the comparison settles it.
ex groesstes_evalf(const ex& a, const ex& b) { return waehle<true>(a.evalf(), b.evalf(), groesstes_halten); }
ex kleinstes_evalf(const ex& a, const ex& b) { return waehle<false>(a.evalf(), b.evalf(), kleinstes_halten); }

// erf and its inverse of a real floating-point number are that number; exact values stay symbolic
// (erf(0) = 0 aside).
ex fehlerfunktion_eval(const ex& x) {
  if (x.is_zero()) return 0;
  if (is_exactly_a<numeric>(x) && ex_to<numeric>(x).is_real() && !ex_to<numeric>(x).is_rational())
    return numeric(std::erf(ex_to<numeric>(x).to_double()));
  return fehlerfunktion(x).hold();
}
ex fehlerfunktion_evalf(const ex& x) {
  // Exact numbers are accepted here as well: erf(1/2), held by eval, becomes about 0.5205.
  if (is_exactly_a<numeric>(x) && ex_to<numeric>(x).is_real())
    return numeric(std::erf(ex_to<numeric>(x).to_double()));
  return fehlerfunktion(x).hold();
}
ex umkehr_eval(const ex& x) {
  if (x.is_zero()) return 0;
  return umkehr_fehlerfunktion(x).hold();
}
ex umkehr_evalf(const ex& x) {
  if (is_exactly_a<numeric>(x) && ex_to<numeric>(x).is_real()) {
    const double y = ex_to<numeric>(x).to_double();
    // erfinv is finite just inside (-1, 1); at the ends and beyond, the call stays symbolic.
    if (y > -1 && y < 1) return numeric(veltrino::umkehr_fehlerfunktion(y));
  }
  return umkehr_fehlerfunktion(x).hold();
}

}  // namespace

REGISTER_FUNCTION(fehlerfunktion,
                  eval_func(fehlerfunktion_eval).evalf_func(fehlerfunktion_evalf).set_name("erf"))
REGISTER_FUNCTION(umkehr_fehlerfunktion, eval_func(umkehr_eval).evalf_func(umkehr_evalf).set_name("erfinv"))
REGISTER_FUNCTION(groesstes, eval_func(groesstes_eval).evalf_func(groesstes_evalf).set_name("Max"))
REGISTER_FUNCTION(kleinstes, eval_func(kleinstes_eval).evalf_func(kleinstes_evalf).set_name("Min"))

std::optional<Funktion> funktionsart(const ex& f) {
  // Roots need no test: GiNaC stores sqrt(x) as the power x**(1/2), not as a function.
  if (is_ex_the_function(f, abs)) return Funktion::Abs;
  if (is_ex_the_function(f, groesstes)) return Funktion::Max;
  if (is_ex_the_function(f, kleinstes)) return Funktion::Min;
  if (is_ex_the_function(f, sin)) return Funktion::Sin;
  if (is_ex_the_function(f, cos)) return Funktion::Cos;
  if (is_ex_the_function(f, tan)) return Funktion::Tan;
  if (is_ex_the_function(f, asin)) return Funktion::Asin;
  if (is_ex_the_function(f, acos)) return Funktion::Acos;
  if (is_ex_the_function(f, atan)) return Funktion::Atan;
  if (is_ex_the_function(f, atan2)) return Funktion::Atan2;
  if (is_ex_the_function(f, exp)) return Funktion::Exp;
  if (is_ex_the_function(f, log)) return Funktion::Log;
  if (is_ex_the_function(f, fehlerfunktion)) return Funktion::Erf;
  if (is_ex_the_function(f, umkehr_fehlerfunktion)) return Funktion::Erfinv;
  return std::nullopt;
}

const char* funktionsname(const ex& f) {
  const std::optional<Funktion> art = funktionsart(f);
  // The pointer leaves without its length, so the names in the table must end in \0.
  return art ? funktionseintrag(*art).name.data() : nullptr;
}

}  // namespace veltrino::algebra
