// The mathematical functions of the parser: roots, exp and log, and the trigonometric functions
// with their rules for dimensions and angles.
#include <cmath>

#include "einheiten/einheiten.h"
#include "einheiten/intern.h"
#include "fehler.h"

namespace veltrino::detail {

namespace {

enum class Art { Exp, Log, Sin, Cos, Tan, Asin, Acos, Atan, Keine };

Art art_von(std::string_view name) {
  if (name == "exp") return Art::Exp;
  if (name == "log") return Art::Log;
  if (name == "sin") return Art::Sin;
  if (name == "cos") return Art::Cos;
  if (name == "tan") return Art::Tan;
  if (name == "asin") return Art::Asin;
  if (name == "acos") return Art::Acos;
  if (name == "atan") return Art::Atan;
  return Art::Keine;
}

[[noreturn]] void dimension_falsch(std::string_view name, const Menge& argument, bool winkel_erlaubt) {
  throw WertFehler("Argument von " + std::string(name) + "() muss dimensionslos " +
                   (winkel_erlaubt ? "oder ein Winkel " : "") + "sein, ist aber " + dim_str(argument.dim));
}

}  // namespace

int wurzel_grad(std::string_view name) {
  if (name == "sqrt") return 2;
  if (name == "cbrt") return 3;
  return 0;
}

bool ist_funktion(std::string_view name) { return art_von(name) != Art::Keine; }

Menge funktion_anwenden(std::string_view name, const Menge& argument) {
  const Art art = art_von(name);
  const std::string n(name);
  const bool trig_ein = art == Art::Sin || art == Art::Cos || art == Art::Tan;
  if (trig_ein) {
    static const Dimensionsvektor winkel = {{"rad", 1}};
    if (!argument.dim.empty() && !dims_equal(argument.dim, winkel)) dimension_falsch(name, argument, true);
  } else if (!argument.dim.empty()) {
    dimension_falsch(name, argument, false);
  }
  const double x = argument.basiswert();
  if (trig_ein && std::isinf(x)) throw WertFehler("Argument von " + n + "() darf nicht unendlich sein");
  switch (art) {
    case Art::Exp: {
      const double y = std::exp(x);
      if (std::isinf(y) && std::isfinite(x))
        throw RechenFehler("Zahlenüberlauf: exp(" + zahl_allgemein(x) +
                           ") liegt außerhalb des Zahlenbereichs");
      return Menge(y);
    }
    case Art::Log:
      if (x <= 0)
        throw WertFehler("Logarithmus nur für positive Werte definiert, Argument ist " + zahl_allgemein(x));
      return Menge(std::log(x));
    case Art::Sin:
      return Menge(std::sin(x));
    case Art::Cos:
      return Menge(std::cos(x));
    case Art::Tan:
      return Menge(std::tan(x));
    case Art::Asin:
    case Art::Acos:
      if (x < -1 || x > 1)
        throw WertFehler("Argument von " + n + "() muss zwischen -1 und 1 liegen, ist aber " +
                         zahl_allgemein(x));
      return Menge(art == Art::Asin ? std::asin(x) : std::acos(x), {{"rad", 1}}, 1.0);
    case Art::Atan:
      return Menge(std::atan(x), {{"rad", 1}}, 1.0);
    case Art::Keine:
      break;
  }
  throw WertFehler("Unbekanntes Formelzeichen oder Einheit: '" + n + "'");
}

}  // namespace veltrino::detail
