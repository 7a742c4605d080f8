// Isolating the target inside a function: apply the inverse, with both families of the periodic
// ones (asin and π − asin, acos and 2π − acos), and case splits for Abs, Max and Min.
#include "engine/algebra/funktionen.h"
#include "engine/algebra/loeser.h"

namespace veltrino::algebra {

using namespace GiNaC;

void Loeser::isoliere_funktion(const ex& links, const ex& rechts, Weg weg) {
  struct Zweig {
    ex innen, wert;
    ex fall = 0;  // for a case split: what the function is taken as
  };
  std::vector<Zweig> zweige;
  const char* name = "";
  bool fall = false;
  const ex u = links.nops() > 0 ? links.op(0) : ex(0);
  if (is_ex_the_function(links, exp)) {
    name = "log";
    zweige = {{u, log(rechts)}};
  } else if (is_ex_the_function(links, log)) {
    name = "exp";
    zweige = {{u, exp(rechts)}};
  } else if (is_ex_the_function(links, sin)) {
    name = "asin";
    zweige = {{u, asin(rechts)}, {u, Pi - asin(rechts)}};
  } else if (is_ex_the_function(links, cos)) {
    name = "acos";
    zweige = {{u, acos(rechts)}, {u, 2 * Pi - acos(rechts)}};
  } else if (is_ex_the_function(links, tan)) {
    name = "atan";
    zweige = {{u, atan(rechts)}};
  } else if (is_ex_the_function(links, asin)) {
    name = "sin";
    zweige = {{u, sin(rechts)}};
  } else if (is_ex_the_function(links, acos)) {
    name = "cos";
    zweige = {{u, cos(rechts)}};
  } else if (is_ex_the_function(links, atan)) {
    name = "tan";
    zweige = {{u, tan(rechts)}};
  } else if (is_ex_the_function(links, atan2)) {
    // atan2(y, x) = r: on the ray of angle r, y = x·tan(r) and x = y/tan(r).
    const ex y = links.op(0), xx = links.op(1);
    name = "tan";
    if (!xx.has(x_)) zweige = {{y, xx * tan(rechts)}};
    if (!y.has(x_)) zweige = {{xx, y / tan(rechts)}};
  } else if (is_ex_the_function(links, abs)) {
    fall = true;
    zweige = {{u, rechts, u}, {u, -rechts, -u}};
  } else if (is_ex_the_function(links, groesstes) || is_ex_the_function(links, kleinstes)) {
    // Max(u, v) = r: either u = r (and v ≤ r) or v = r; the numeric check keeps the valid one.
    fall = true;
    for (const ex& arg : links)
      if (arg.has(x_)) zweige.push_back({arg, rechts, arg});
  }
  if (zweige.empty()) {
    ex null = links - rechts;
    schritt(weg, {Umformung::AufNull, 0, 0, "", 1, null, 0});
    return mehrfach(null, std::move(weg));
  }
  if (fall && ++faelle_ > 16) keine_geschlossene_loesung("zu viele Fallunterscheidungen");
  for (std::size_t i = 0; i < zweige.size(); ++i) {
    Weg w = i + 1 < zweige.size() ? weg : std::move(weg);
    const auto& z = zweige[i];
    if (fall)
      schritt(w, {Umformung::Fall, links, z.fall, "", static_cast<int>(i) + 1, z.innen, z.wert});
    else
      schritt(w, {Umformung::Funktion, 0, 0, name, static_cast<int>(i) + 1, z.innen, z.wert});
    isoliere(z.innen, z.wert, std::move(w));
  }
}

}  // namespace veltrino::algebra
