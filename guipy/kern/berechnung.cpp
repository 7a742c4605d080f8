// One calculation run: the inputs, the rearranged formulas, the unit-aware evaluation of every
// solution and the numeric fallback.
#include "kern/berechnung.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "einheiten/einheiten.h"
#include "fehler.h"
#include "text/formatting.h"
#include "text/text.h"

namespace veltrino {

namespace {

constexpr std::string_view ODER = "\n   oder   ";

std::string verbunden(const std::vector<std::string>& teile, std::string_view trenner) {
  std::string aus;
  for (std::size_t i = 0; i < teile.size(); ++i) {
    if (i > 0) aus += trenner;
    aus += teile[i];
  }
  return aus;
}

Anzeige anzeige(std::string text, std::string_view farbe) {
  return Anzeige{std::move(text), std::string(farbe)};
}

// What the input step hands on.
struct Eingaben {
  VarMengen mengen;
  std::map<std::string, double> werte;  // SI base values
  std::vector<std::string> hinweise;
};

// Does the value satisfy the original equation? A root that squaring introduced does not; a
// check that cannot be made counts as not satisfied.
bool bestaetigt(const FormelEngine& engine, const std::string& ziel, double wert,
                const std::map<std::string, double>& werte) {
  if (!std::isfinite(wert)) return false;
  try {
    return engine.erfuellt(ziel, wert, werte);
  } catch (...) {
    return false;
  }
}

// Step 1: reads the fields in order; stops at the first empty or unreadable one.
std::optional<Eingaben> eingaben_lesen(const std::vector<Eingabefeld>& felder, Laufergebnis& lauf) {
  Eingaben ein;
  for (const Eingabefeld& feld : felder) {
    std::string text(trimmen(feld.text));
    if (text.empty()) {
      lauf.ergebnis = anzeige("Bitte einen Wert für '" + feld.var + "' eingeben!", FARBE_FEHLER);
      return std::nullopt;
    }
    std::optional<std::pair<Menge, std::string>> eingabe;
    try {
      eingabe = menge_aus_eingabe(text, feld.einheit);
    } catch (const std::exception&) {
      // value errors, and arithmetic errors inside the typed text (1/0, an overflow), alike
    }
    if (!eingabe || !std::isfinite(eingabe->first.basiswert())) {
      lauf.ergebnis =
          anzeige("'" + text + "' ist keine gültige Eingabe für '" + feld.var + "'!", FARBE_FEHLER);
      return std::nullopt;
    }
    const auto& [menge, hinweis] = *eingabe;
    ein.werte[feld.var] = menge.basiswert();
    ein.mengen.insert_or_assign(feld.var, menge);
    if (!hinweis.empty() && hinweis.find("Formelzeichen") == std::string::npos) {
      ein.hinweise.push_back(feld.var + ": " + hinweis);
    }
    lauf.hinweise.emplace_back(feld.var, anzeige(hinweis, hinweis.empty() ? FARBE_GRAU : FARBE_HINWEIS));
  }
  return ein;
}

// Step 3b and 3c: the display of one result.
std::string anzeige_wert(const Menge& ergebnis, std::string_view ziel_einheit) {
  std::string_view getrimmte = trimmen(ziel_einheit);
  if (!getrimmte.empty() && getrimmte != "1") {
    try {
      Menge einheit = einheit_menge(ziel_einheit);
      if (dims_equal(ergebnis.dim, einheit.dim)) {
        return _zahl_schoen(ergebnis.basiswert() / einheit.faktor) + " " + std::string(ziel_einheit);
      }
    } catch (const WertFehler&) {
      // an unreadable unit: the result in SI base units below
    }
  }
  if (!dims_equal(ergebnis.dim, {})) return _zahl_schoen(ergebnis.basiswert()) + " " + dim_str(ergebnis.dim);
  // The base value, not `wert`: a ratio of lengths in mm and m has a factor of its own.
  return _zahl_schoen(ergebnis.basiswert());
}

// Step 3: every solution evaluated with units; nothing when no solution gives a line.
std::optional<Anzeige> einheitenpfad(const FormelEngine& engine, const std::string& ziel,
                                     const std::vector<std::string>& loesungen,
                                     const std::vector<std::string>& umgestellt, const Eingaben& ein,
                                     std::string_view ziel_einheit) {
  std::vector<std::string> zeilen, anzeigen;
  std::string ziel_schoen = verschoenern_formel(ziel);
  for (std::size_t i = 0; i < loesungen.size(); ++i) {
    std::optional<Menge> ergebnis;
    try {
      ergebnis = menge_aus_string(loesungen[i], ein.mengen);
    } catch (...) {
      continue;
    }
    if (!bestaetigt(engine, ziel, ergebnis->basiswert(), ein.werte)) continue;
    std::string wert = anzeige_wert(*ergebnis, ziel_einheit);
    if (std::find(anzeigen.begin(), anzeigen.end(), wert) != anzeigen.end()) continue;
    anzeigen.push_back(wert);
    zeilen.push_back(ziel_schoen + " = " + wert + "   (" + umgestellt[i] + ")");
  }
  if (zeilen.empty()) return std::nullopt;
  std::string text = "Ergebnis:  " + verbunden(zeilen, ODER);
  if (!ein.hinweise.empty()) text += "\n" + verbunden(ein.hinweise, " | ");
  return anzeige(std::move(text), FARBE_AKZENT);
}

// Step 4: all real solutions from the SI base values, scaled without a dimension check.
Anzeige ersatzpfad(const FormelEngine& engine, const std::string& ziel, const Eingaben& ein,
                   std::string_view ziel_einheit) {
  try {
    std::vector<double> werte = engine.berechne_alle(ziel, ein.werte);
    double faktor = 1.0;
    if (!ziel_einheit.empty()) {
      try {
        double f = einheit_menge(ziel_einheit).faktor;
        if (f != 0 && std::isfinite(f)) faktor = f;
      } catch (...) {
        // unreadable: unscaled
      }
    }
    std::vector<std::string> teile;
    for (double v : werte) {
      if (!bestaetigt(engine, ziel, v, ein.werte)) continue;
      std::string teil = ziel + " = " + _zahl_schoen(v / faktor);
      if (!ziel_einheit.empty()) teil += " " + std::string(ziel_einheit);
      teile.push_back(std::move(teil));
    }
    if (teile.empty()) throw WertFehler("Keine reelle Lösung mit den gegebenen Werten.");
    return anzeige("Ergebnis (ohne Einheitenpruefung):  " + verbunden(teile, ODER), FARBE_ERSATZ);
  } catch (const std::exception& e) {
    return anzeige("Fehler: " + std::string(e.what()), FARBE_FEHLER);
  } catch (...) {
    return anzeige("Fehler: unbekannter Fehler", FARBE_FEHLER);
  }
}

}  // namespace

Laufergebnis berechnen(const FormelEngine& engine, const std::string& ziel,
                       const std::vector<Eingabefeld>& felder, std::string_view ziel_einheit) {
  Laufergebnis lauf;
  std::optional<Eingaben> ein = eingaben_lesen(felder, lauf);
  if (!ein) return lauf;

  std::vector<std::string> loesungen, umgestellt;
  try {
    for (const Ausdruck& loesung : engine.symbolisch_loesen_alle(ziel)) {
      loesungen.push_back(loesung.text());
      umgestellt.push_back(umgestellte_formel(ziel, loesungen.back()));
    }
    lauf.umgestellt = anzeige("Umgestellt:  " + verbunden(umgestellt, ODER), FARBE_UMGESTELLT);
  } catch (const std::exception& e) {
    lauf.umgestellt = anzeige("Umstellen nicht möglich: " + std::string(e.what()), FARBE_FEHLER);
    return lauf;
  } catch (...) {
    lauf.umgestellt = anzeige("Umstellen nicht möglich: unbekannter Fehler", FARBE_FEHLER);
    return lauf;
  }

  std::optional<Anzeige> ergebnis;
  try {
    ergebnis = einheitenpfad(engine, ziel, loesungen, umgestellt, *ein, ziel_einheit);
  } catch (...) {
    // any other failure of the unit-aware path: the fallback
  }
  lauf.ergebnis = ergebnis ? *ergebnis : ersatzpfad(engine, ziel, *ein, ziel_einheit);
  return lauf;
}

}  // namespace veltrino
