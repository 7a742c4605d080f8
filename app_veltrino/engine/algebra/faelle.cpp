// Case splits for Abs, Max and Min when the target also occurs outside them: each case replaces
// the function by one of its arguments (Abs(u) by u and by -u) and is solved on its own. The
// numeric check of every result keeps only the values for which the case holds.
#include "engine/algebra/funktionen.h"
#include "engine/algebra/loeser.h"

namespace veltrino::algebra {

using namespace GiNaC;

namespace {

bool finde_fallfunktion(const ex& e, const symbol& x, ex& gefunden) {
  if (!e.has(x)) return false;
  if (is_ex_the_function(e, abs) || is_ex_the_function(e, groesstes) || is_ex_the_function(e, kleinstes)) {
    gefunden = e;
    return true;
  }
  for (const ex& t : e)
    if (finde_fallfunktion(t, x, gefunden)) return true;
  return false;
}

}  // namespace

bool Loeser::fallunterscheidung(const ex& null, const Weg& weg) {
  ex f;
  if (!finde_fallfunktion(null, x_, f)) return false;
  std::vector<ex> ersatz;
  if (is_ex_the_function(f, abs))
    ersatz = {f.op(0), -f.op(0)};
  else
    ersatz = {f.op(0), f.op(1)};
  fallunterscheidung_zaehlen();
  for (std::size_t i = 0; i < ersatz.size(); ++i) {
    Weg w = weg;
    ex neu = null.subs(f == ersatz[i]);
    schritt(w, {Umformung::Fall, f, ersatz[i], "", static_cast<int>(i) + 1, neu, 0});
    if (neu.has(x_)) mehrfach(neu, std::move(w));
  }
  return true;
}

}  // namespace veltrino::algebra
