// The live check of one input field, run when the field loses the focus, and the rules it shares
// with the run: temperature differences, ranges and the hint label of a field.
#include <cmath>
#include <string>

#include "einheiten/einheiten.h"
#include "fehler.h"
#include "kern/berechnung.h"
#include "kern/berechnung_intern.h"
#include "text/text.h"

namespace veltrino {

namespace {

bool in_kelvin(std::string_view einheit) { return trimmen(normalisiere(trimmen(einheit))) == "K"; }

}  // namespace

bool ist_temperaturdifferenz(std::string_view var, std::string_view einheit) {
  const std::string_view name = trimmen(var);
  const bool delta = name.starts_with("Delta") || name.starts_with("\u0394");
  return delta && in_kelvin(einheit);
}

bool ist_absolute_temperatur(std::string_view var, std::string_view einheit) {
  return in_kelvin(einheit) && !ist_temperaturdifferenz(var, einheit);
}

std::optional<Bereich> bereich_fuer(std::string_view var, std::string_view einheit,
                                    std::string_view bereich) {
  if (!trimmen(bereich).empty()) return bereich_lesen(bereich);
  if (ist_absolute_temperatur(var, einheit)) return absolute_temperatur();
  return std::nullopt;
}

// The hint label of a field that was read: the hint of the input step, and in orange a note when
// the value lies outside the symbol's usual range (it still computes).
Anzeige _feldhinweis(const GeleseneEingabe& e, const Eingabefeld& feld, std::string_view ohne_hinweis) {
  const std::optional<Bereich> bereich = bereich_fuer(feld.var, feld.einheit, feld.bereich);
  if (bereich) {
    double wert = e.menge.basiswert();
    try {
      if (!trimmen(feld.einheit).empty()) wert /= einheit_menge(feld.einheit).faktor;
    } catch (const Fehler&) {
      // an unreadable unit: the range is checked against the base value
    }
    if (!bereich->enthaelt(wert)) {
      std::string text = "außerhalb des üblichen Bereichs " + bereich->text;
      if (!e.hinweis.empty()) text = e.hinweis + "\n" + text;
      return Anzeige{std::move(text), std::string(FARBE_ERSATZ)};
    }
  }
  // A value of the wrong dimension stops the run: its hint is an error, not a hint.
  if (e.dimension_abweichend) return Anzeige{e.hinweis, std::string(FARBE_FEHLER)};
  if (e.hinweis.empty()) return Anzeige{std::string(ohne_hinweis), std::string(FARBE_GRAU)};
  return Anzeige{e.hinweis, std::string(FARBE_HINWEIS)};
}

Anzeige pruefe_eingabe(std::string_view text, std::string_view einheit, std::string_view var,
                       std::string_view bereich) {
  const std::string_view getrimmt = trimmen(text);
  if (getrimmt.empty()) return Anzeige{"", std::string(FARBE_GRAU)};
  try {
    const GeleseneEingabe e = eingabe_lesen(getrimmt, einheit, ist_temperaturdifferenz(var, einheit));
    if (!std::isfinite(e.menge.basiswert())) {
      return Anzeige{"Wert außerhalb des darstellbaren Zahlenbereichs", std::string(FARBE_FEHLER)};
    }
    return _feldhinweis(
        e, Eingabefeld{std::string(var), std::string(text), std::string(einheit), std::string(bereich)}, "✓");
  } catch (const Fehler& e) {
    // value errors, and arithmetic errors inside the typed text (1/0, an overflow), alike
    return Anzeige{e.what(), std::string(FARBE_FEHLER)};
  }
}

}  // namespace veltrino
