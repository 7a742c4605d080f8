// The live check of one input field, run when the field loses the focus.
#include <cmath>
#include <exception>
#include <string>

#include "einheiten/einheiten.h"
#include "kern/berechnung.h"
#include "text/text.h"

namespace veltrino {

Anzeige pruefe_eingabe(std::string_view text, std::string_view einheit) {
  std::string_view getrimmter = trimmen(text);
  if (getrimmter.empty()) return Anzeige{"", std::string(FARBE_GRAU)};
  try {
    auto [menge, hinweis] = menge_aus_eingabe(getrimmter, einheit);
    if (!std::isfinite(menge.basiswert())) {
      return Anzeige{"Wert außerhalb des darstellbaren Zahlenbereichs", std::string(FARBE_FEHLER)};
    }
    if (hinweis.empty()) return Anzeige{"✓", std::string(FARBE_GRAU)};
    return Anzeige{hinweis, std::string(FARBE_HINWEIS)};
  } catch (const std::exception& e) {
    // value errors, and arithmetic errors inside the typed text (1/0, an overflow), alike
    return Anzeige{e.what(), std::string(FARBE_FEHLER)};
  }
}

}  // namespace veltrino
