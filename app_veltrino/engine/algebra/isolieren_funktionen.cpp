// Isolating the target inside a function: apply the inverse that the function table names, with
// every branch of the periodic ones (asin and π − asin, acos and 2π − acos), and case splits for
// Abs, Max and Min.
#include "einheiten/funktionstabelle.h"
#include "engine/algebra/funktionen.h"
#include "engine/algebra/loeser.h"

namespace veltrino::algebra {

using namespace GiNaC;

namespace {

// The values the argument u takes where f(u) = r, one per branch of the inverse.
std::vector<ex> umkehrwerte(Funktion art, const ex& r) {
  switch (art) {
    case Funktion::Exp:
      return {log(r)};
    case Funktion::Log:
      return {exp(r)};
    case Funktion::Sin:
      return {asin(r), Pi - asin(r)};
    case Funktion::Cos:
      return {acos(r), 2 * Pi - acos(r)};
    case Funktion::Tan:
      return {atan(r)};
    case Funktion::Asin:
      return {sin(r)};
    case Funktion::Acos:
      return {cos(r)};
    case Funktion::Atan:
      return {tan(r)};
    case Funktion::Erf:
      return {umkehr_fehlerfunktion(r)};
    case Funktion::Erfinv:
      return {fehlerfunktion(r)};
    default:
      return {};
  }
}

}  // namespace

void Loeser::isoliere_funktion(const ex& links, const ex& rechts, Weg weg) {
  struct Zweig {
    ex innen, wert;
    ex fall = 0;  // for a case split: what the function is taken as
  };
  std::vector<Zweig> zweige;
  const std::optional<Funktion> art = funktionsart(links);
  const Funktionseintrag* eintrag = art ? &funktionseintrag(*art) : nullptr;
  const bool fall = eintrag != nullptr && eintrag->umkehrung.empty() && eintrag->zweige > 0;
  if (art == Funktion::Atan2) {
    // atan2(y, x) = r: on the ray of angle r, y = x·tan(r) and x = y/tan(r).
    const ex y = links.op(0), xx = links.op(1);
    if (!xx.has(x_)) zweige = {{y, xx * tan(rechts)}};
    if (!y.has(x_)) zweige = {{xx, y / tan(rechts)}};
  } else if (art == Funktion::Abs) {
    const ex u = links.op(0);
    zweige = {{u, rechts, u}, {u, -rechts, -u}};
  } else if (art == Funktion::Max || art == Funktion::Min) {
    // Max(u, v) = r: either u = r (and v ≤ r) or v = r; the numeric check keeps the valid one.
    for (const ex& arg : links)
      if (arg.has(x_)) zweige.push_back({arg, rechts, arg});
  } else if (art) {
    for (const ex& wert : umkehrwerte(*art, rechts)) zweige.push_back({links.op(0), wert});
  }
  if (zweige.empty()) {
    ex null = links - rechts;
    schritt(weg, {Umformung::AufNull, 0, 0, "", 1, null, 0});
    return mehrfach(null, std::move(weg));
  }
  if (fall) fallunterscheidung_zaehlen();
  const char* name = eintrag != nullptr ? eintrag->umkehrung.data() : "";  // the table's literals end in \0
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
