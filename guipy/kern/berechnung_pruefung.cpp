// The live check of one input field, run when the field loses the focus, and the rules it shares
// with the run: temperature differences, ranges and the hint label of a field.
#include <cmath>
#include <string>
#include <vector>

#include "einheiten/einheiten.h"
#include "einheiten/temperatur.h"
#include "fehler.h"
#include "kern/berechnung.h"
#include "kern/berechnung_intern.h"
#include "text/formatting.h"
#include "text/text.h"

namespace veltrino {

bool ist_temperaturdifferenz(std::string_view var, std::string_view einheit) {
  return temperatur_art(var, einheit) == Temperaturart::Differenz;
}

bool ist_absolute_temperatur(std::string_view var, std::string_view einheit) {
  const Temperaturart art = temperatur_art(var, einheit);
  return art == Temperaturart::AbsolutKelvin || art == Temperaturart::AbsolutCelsius;
}

std::optional<Bereich> bereich_fuer(std::string_view var, std::string_view einheit,
                                    std::string_view bereich) {
  if (!trimmen(bereich).empty()) return bereich_lesen(bereich);
  if (temperatur_art(var, einheit) == Temperaturart::AbsolutKelvin) return absolute_temperatur();
  return std::nullopt;
}

namespace {

// The value of a quantity in the field's unit (°C fields hold their °C value).
double in_feldeinheit(const Menge& m, std::string_view einheit) {
  double wert = m.basiswert();
  try {
    if (!trimmen(einheit).empty()) wert /= einheit_menge(einheit).faktor;
  } catch (const Fehler&) {
    // an unreadable unit: the range is checked against the base value
  }
  return wert;
}

}  // namespace

std::string ausserhalb_moeglich(const Eingabefeld& feld, const Bereich& b) {
  return "'" + std::string(trimmen(feld.text)) + "' liegt außerhalb des möglichen Bereichs " +
         bereich_schoen(b) + " für '" + verschoenern_formel(feld.var) + "'.";
}

// The hint label of a field that was read: the hint of the input step; red when the value lies
// outside what the quantity can physically be (`bereich`, the run stops); orange when it lies
// outside its usual range (`ueblich`) or the reader may have misread it (it still computes).
Anzeige _feldhinweis(const GeleseneEingabe& e, const Eingabefeld& feld, std::string_view ohne_hinweis) {
  // A value of the wrong dimension stops the run: its hint is an error, not a hint.
  if (e.dimension_abweichend) return Anzeige{e.hinweis, std::string(FARBE_FEHLER)};
  const double wert = in_feldeinheit(e.menge, feld.einheit);
  const std::optional<Bereich> bereich = bereich_fuer(feld.var, feld.einheit, feld.bereich);
  if (bereich && !bereich->enthaelt(wert))
    return Anzeige{ausserhalb_moeglich(feld, *bereich), std::string(FARBE_FEHLER)};
  std::vector<std::string> orange;
  if (!e.warnung.empty()) orange.push_back(e.warnung);
  if (const std::optional<Bereich> ueblich = bereich_lesen(feld.ueblich); ueblich && !ueblich->enthaelt(wert))
    orange.push_back("außerhalb des üblichen Bereichs " + bereich_schoen(*ueblich));
  if (!orange.empty()) {
    std::string text = e.hinweis;
    for (const std::string& t : orange) text += (text.empty() ? "" : "\n") + t;
    return Anzeige{std::move(text), std::string(FARBE_ERSATZ)};
  }
  if (e.hinweis.empty()) return Anzeige{std::string(ohne_hinweis), std::string(FARBE_GRAU)};
  return Anzeige{e.hinweis, std::string(FARBE_HINWEIS)};
}

GeleseneEingabe feld_lesen(const Eingabefeld& feld) {
  return eingabe_lesen(trimmen(feld.text), feld.einheit, temperatur_art(feld.var, feld.einheit));
}

Anzeige pruefe_eingabe(std::string_view text, std::string_view einheit, std::string_view var,
                       std::string_view bereich, std::string_view ueblich) {
  const std::string_view getrimmt = trimmen(text);
  if (getrimmt.empty()) return Anzeige{"", std::string(FARBE_GRAU)};
  const Eingabefeld feld{std::string(var), std::string(text), std::string(einheit), std::string(bereich),
                         std::string(ueblich)};
  try {
    const GeleseneEingabe e = feld_lesen(feld);
    if (!std::isfinite(e.menge.basiswert())) {
      return Anzeige{"Wert außerhalb des darstellbaren Zahlenbereichs", std::string(FARBE_FEHLER)};
    }
    return _feldhinweis(e, feld, "\u2713");
  } catch (const Fehler& e) {
    // value errors, and arithmetic errors inside the typed text (1/0, an overflow), alike
    return Anzeige{e.what(), std::string(FARBE_FEHLER)};
  }
}

}  // namespace veltrino
