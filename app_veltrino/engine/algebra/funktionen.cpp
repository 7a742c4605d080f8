#include "engine/algebra/funktionen.h"

namespace veltrino::algebra {

using namespace GiNaC;

namespace {

bool beide_reell(const ex& a, const ex& b) {
  return is_exactly_a<numeric>(a) && is_exactly_a<numeric>(b) && ex_to<numeric>(a).is_real() &&
         ex_to<numeric>(b).is_real();
}

// Max and Min of two real numbers are that number; otherwise the function stays as it is.
template <bool groesser>
ex waehle(const ex& a, const ex& b, ex (*halten)(const ex&, const ex&)) {
  if (a.is_equal(b)) return a;
  if (beide_reell(a, b)) return (ex_to<numeric>(a) < ex_to<numeric>(b)) == groesser ? b : a;
  return halten(a, b);
}

ex groesstes_halten(const ex& a, const ex& b) { return groesstes(a, b).hold(); }
ex kleinstes_halten(const ex& a, const ex& b) { return kleinstes(a, b).hold(); }
ex groesstes_eval(const ex& a, const ex& b) { return waehle<true>(a, b, groesstes_halten); }
ex kleinstes_eval(const ex& a, const ex& b) { return waehle<false>(a, b, kleinstes_halten); }
ex groesstes_evalf(const ex& a, const ex& b) { return waehle<true>(a.evalf(), b.evalf(), groesstes_halten); }
ex kleinstes_evalf(const ex& a, const ex& b) { return waehle<false>(a.evalf(), b.evalf(), kleinstes_halten); }

}  // namespace

REGISTER_FUNCTION(groesstes, eval_func(groesstes_eval).evalf_func(groesstes_evalf).set_name("Max"))
REGISTER_FUNCTION(kleinstes, eval_func(kleinstes_eval).evalf_func(kleinstes_evalf).set_name("Min"))

std::optional<Funktion> funktionsart(const ex& f) {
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
  return std::nullopt;
}

const char* funktionsname(const ex& f) {
  const std::optional<Funktion> art = funktionsart(f);
  return art ? funktionseintrag(*art).name.data() : nullptr;
}

}  // namespace veltrino::algebra
