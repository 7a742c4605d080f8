// The mathematical functions of the parser: roots, exp and log, and the trigonometric functions
// with their rules for dimensions and angles.
#include <cmath>

#include "einheiten/einheiten.h"
#include "einheiten/funktionstabelle.h"
#include "einheiten/intern.h"
#include "fehler.h"

namespace veltrino::detail {

namespace {

// The function the quantity parser evaluates under this name, other than a root; nullptr otherwise.
const Funktionseintrag* auswertbar(std::string_view name) {
  // A name found among the spellings is resolved to the entry of its function; only otherwise is
  // it looked up directly. Roots are turned down here because wurzel_grad reports them by their
  // degree.
  const Schreibweise* schreibweise = finde_schreibweise(name);
  const Funktionseintrag* f = schreibweise ? &funktionseintrag(schreibweise->art) : finde_funktion(name);
  if (f == nullptr || !f->im_mengenparser || f->art == Funktion::Sqrt || f->art == Funktion::Cbrt)
    return nullptr;
  return f;
}

[[noreturn]] void dimension_falsch(std::string_view name, const Menge& argument, bool winkel_erlaubt) {
  throw WertFehler("Argument von " + std::string(name) + "() muss dimensionslos " +
                   (winkel_erlaubt ? "oder ein Winkel " : "") + "sein, ist aber " + dim_str(argument.dim));
}

}  // namespace

// A result of 0 means that the name is no root, so the degree also serves as a yes-or-no answer.
int wurzel_grad(std::string_view name) {
  const Funktionseintrag* f = finde_funktion(name);
  if (f == nullptr) return 0;
  return f->art == Funktion::Sqrt ? 2 : f->art == Funktion::Cbrt ? 3 : 0;
}

bool ist_funktion(std::string_view name) { return auswertbar(name) != nullptr; }

Menge funktion_anwenden(std::string_view name, const Menge& argument) {
  const Funktionseintrag* f = auswertbar(name);
  const std::string n(name);
  if (f == nullptr) throw WertFehler("Unbekanntes Formelzeichen oder Einheit: '" + n + "'");
  const Funktion art = f->art;
  const bool trig_ein = art == Funktion::Sin || art == Funktion::Cos || art == Funktion::Tan;
  if (trig_ein) {
    static const Dimensionsvektor winkel = {{"rad", 1}};
    // A plain number passes as well as an angle; an angle squared, with rad at exponent 2, is
    // refused.
    if (!argument.dim.empty() && !dims_equal(argument.dim, winkel)) dimension_falsch(name, argument, true);
  } else if (!argument.dim.empty()) {
    dimension_falsch(name, argument, false);
  }
  const double x = argument.basiswert();
  // The sine, cosine and tangent of infinity are NaN, which would otherwise spread silently
  // through the calculation.
  if (trig_ein && std::isinf(x)) throw WertFehler("Argument von " + n + "() darf nicht unendlich sein");
  switch (art) {
    case Funktion::Exp: {
      const double y = std::exp(x);
      // Only a finite argument can overflow: exp(710) exceeds the range of a double and is an
      // error, while an infinite argument gives its infinite result. A strongly negative argument
      // simply yields 0.
      if (std::isinf(y) && std::isfinite(x))
        throw RechenFehler("Zahlenüberlauf: exp(" + zahl_allgemein(x) +
                           ") liegt außerhalb des Zahlenbereichs");
      return Menge(y);
    }
    case Funktion::Log:
      if (x <= 0)
        throw WertFehler("Logarithmus nur für positive Werte definiert, Argument ist " + zahl_allgemein(x));
      // A spelling with a fixed base uses the change of base: for base 10 and the argument 100,
      // about 4.605 / 2.303 gives 2. Without one the natural logarithm applies.
      if (const Schreibweise* s = finde_schreibweise(name); s && s->basis > 0)
        return Menge(std::log(x) / std::log(static_cast<double>(s->basis)));
      return Menge(std::log(x));
    case Funktion::Sin:
      return Menge(std::sin(x));
    case Funktion::Cos:
      return Menge(std::cos(x));
    case Funktion::Tan:
      return Menge(std::tan(x));
    case Funktion::Asin:
    case Funktion::Acos:
      if (x < -1 || x > 1)
        throw WertFehler("Argument von " + n + "() muss zwischen -1 und 1 liegen, ist aber " +
                         zahl_allgemein(x));
      // The result carries rad, so format_menge can show it as an angle: asin(0.5) is about 0.5236
      // and prints as 30 ° with the default table.
      return Menge(art == Funktion::Asin ? std::asin(x) : std::acos(x), {{"rad", 1}}, 1.0);
    case Funktion::Atan:
      return Menge(std::atan(x), {{"rad", 1}}, 1.0);
    case Funktion::Erf:
      return Menge(std::erf(x));
    case Funktion::Erfinv:
      // The negated form also refuses NaN, which fails both comparisons. The ends are excluded
      // because erf reaches -1 and 1 only at infinity.
      if (!(x > -1 && x < 1))
        throw WertFehler("Argument von erfinv() muss zwischen -1 und 1 liegen, ist aber " +
                         zahl_allgemein(x));
      return Menge(umkehr_fehlerfunktion(x));
    // A function that the table marks as evaluable but that has no case above ends in the same
    // error as an unknown name.
    default:
      break;
  }
  throw WertFehler("Unbekanntes Formelzeichen oder Einheit: '" + n + "'");
}

}  // namespace veltrino::detail
