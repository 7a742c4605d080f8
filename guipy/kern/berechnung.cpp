// One calculation run: the inputs, the rearranged formulas, the unit-aware evaluation of every
// solution and the numeric fallback. A result that would be a wrong number is never shown as one:
// inputs of the wrong dimension stop the run, results outside the target's range are dropped and
// named, and a division by zero or an overflow is named as such.
#include "kern/berechnung.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "einheiten/einheiten.h"
#include "fehler.h"
#include "kern/berechnung_intern.h"
#include "text/formatting.h"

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
  } catch (const Fehler&) {
    return false;
  }
}

std::string ausserhalb(const Bereich& b) { return "außerhalb des Bereichs " + b.text; }

// The inputs: reads the fields in order; stops at the first empty or unreadable one and at the first
// whose dimension is not its symbol's.
std::optional<Eingaben> eingaben_lesen(const std::vector<Eingabefeld>& felder, Laufergebnis& lauf) {
  Eingaben ein;
  for (const Eingabefeld& feld : felder) {
    const std::string name = verschoenern_formel(feld.var);
    const std::string text(trimmen(feld.text));
    if (text.empty()) {
      lauf.ergebnis = anzeige("Bitte einen Wert für '" + name + "' eingeben!", FARBE_FEHLER);
      return std::nullopt;
    }
    std::optional<GeleseneEingabe> e;
    try {
      e = eingabe_lesen(text, feld.einheit, ist_temperaturdifferenz(feld.var, feld.einheit));
      if (!std::isfinite(e->menge.basiswert())) throw RechenFehler(std::string(ZAHLENUEBERLAUF));
    } catch (const Fehler& f) {
      // value errors, and arithmetic errors inside the typed text (1/0, an overflow), alike; the
      // field's hint label names the cause
      lauf.hinweise.emplace_back(feld.var, anzeige(f.what(), FARBE_FEHLER));
      lauf.ergebnis = anzeige("'" + text + "' ist keine gültige Eingabe für '" + name + "'!", FARBE_FEHLER);
      return std::nullopt;
    }
    lauf.hinweise.emplace_back(feld.var, _feldhinweis(*e, feld, ""));
    if (e->dimension_abweichend) {
      const Menge ziel = einheit_menge(feld.einheit);
      lauf.ergebnis = anzeige("Fehler: '" + text + "' für '" + name + "' hat die Dimension " +
                                  dim_schoen(e->menge.dim) + ", erwartet wurde " +
                                  std::string(trimmen(feld.einheit)) + " (" + dim_schoen(ziel.dim) + ").",
                              FARBE_FEHLER);
      return std::nullopt;
    }
    ein.werte[feld.var] = e->menge.basiswert();
    ein.mengen.insert_or_assign(feld.var, e->menge);
    if (!e->hinweis.empty() && !e->einheit_uebernommen) ein.hinweise.push_back(name + ": " + e->hinweis);
  }
  return ein;
}

// One result of the unit-aware path: its display, and its value in the target's unit where the
// display uses that unit (the value a range speaks of).
struct Wert {
  std::string anzeige;
  std::optional<double> in_zieleinheit;
};

// The display of one result: in the target unit when its dimension fits, else in SI base units.
Wert anzeige_wert(const Menge& ergebnis, std::string_view ziel_einheit) {
  const std::string_view getrimmt = trimmen(ziel_einheit);
  if (!getrimmt.empty() && getrimmt != "1") {
    try {
      const Menge einheit = einheit_menge(ziel_einheit);
      if (dims_equal(ergebnis.dim, einheit.dim)) {
        const double wert = ergebnis.basiswert() / einheit.faktor;
        return {_zahl_schoen(wert) + " " + std::string(ziel_einheit), wert};
      }
    } catch (const WertFehler&) {
      // an unreadable unit: the result in SI base units below
    }
  }
  const bool ohne_einheit = getrimmt.empty() || getrimmt == "1";
  // The base value, not `wert`: a ratio of lengths in mm and m has a factor of its own.
  if (!dims_equal(ergebnis.dim, {})) {
    return {_zahl_schoen(ergebnis.basiswert()) + " " + dim_schoen(ergebnis.dim), std::nullopt};
  }
  return {_zahl_schoen(ergebnis.basiswert()),
          ohne_einheit ? std::optional<double>(ergebnis.basiswert()) : std::nullopt};
}

// The results of a path, with those outside the target's range set apart.
struct Auswahl {
  std::vector<std::string> zeilen;
  std::vector<std::string> verworfen;
};

// Why no value could be computed, when an arithmetic error was the cause: "Division durch Null
// bei S₀ = 0" names the first input that is zero.
std::string ursache_text(const RechenFehler& f, const std::vector<Eingabefeld>& felder, const Eingaben& ein) {
  std::string text = f.what();
  if (text != DIVISION_DURCH_NULL) return text;
  for (const Eingabefeld& feld : felder) {
    const auto it = ein.werte.find(feld.var);
    if (it != ein.werte.end() && it->second == 0) {
      return text + " bei " + verschoenern_formel(feld.var) + " = " + std::string(trimmen(feld.text));
    }
  }
  return text;
}

// The unit-aware path: every solution evaluated with units. Nothing when no solution gives a value; the first
// arithmetic error on the way is kept as the cause.
std::optional<Auswahl> einheitenpfad(const FormelEngine& engine, const std::string& ziel,
                                     const std::vector<std::string>& loesungen,
                                     const std::vector<std::string>& umgestellt, const Eingaben& ein,
                                     std::string_view ziel_einheit, const std::optional<Bereich>& bereich,
                                     std::optional<RechenFehler>& ursache) {
  Auswahl auswahl;
  std::vector<std::string> anzeigen;
  const std::string ziel_schoen = verschoenern_formel(ziel);
  for (std::size_t i = 0; i < loesungen.size(); ++i) {
    std::optional<Menge> ergebnis;
    try {
      ergebnis = menge_aus_string(loesungen[i], ein.mengen);
    } catch (const RechenFehler& f) {
      if (!ursache) ursache = f;
      continue;
    } catch (const Fehler&) {
      continue;
    }
    if (!std::isfinite(ergebnis->basiswert())) {
      // The quantity arithmetic lets a product run past the number range: an overflow all the same.
      if (!ursache) ursache = RechenFehler(std::string(ZAHLENUEBERLAUF));
      continue;
    }
    if (!bestaetigt(engine, ziel, ergebnis->basiswert(), ein.werte)) continue;
    const Wert wert = anzeige_wert(*ergebnis, ziel_einheit);
    if (std::find(anzeigen.begin(), anzeigen.end(), wert.anzeige) != anzeigen.end()) continue;
    anzeigen.push_back(wert.anzeige);
    if (bereich && wert.in_zieleinheit && !bereich->enthaelt(*wert.in_zieleinheit)) {
      auswahl.verworfen.push_back("verworfen (" + ausserhalb(*bereich) + "): " + ziel_schoen + " = " +
                                  wert.anzeige);
      continue;
    }
    auswahl.zeilen.push_back(ziel_schoen + " = " + wert.anzeige + "   (" + umgestellt[i] + ")");
  }
  if (auswahl.zeilen.empty() && auswahl.verworfen.empty()) return std::nullopt;
  return auswahl;
}

// The numeric fallback: all real solutions from the SI base values, scaled without a dimension check.
Auswahl ersatzpfad(const FormelEngine& engine, const std::string& ziel, const Eingaben& ein,
                   std::string_view ziel_einheit, const std::optional<Bereich>& bereich) {
  const std::vector<double> werte = engine.berechne_alle(ziel, ein.werte);
  double faktor = 1.0;
  if (!ziel_einheit.empty()) {
    try {
      const double f = einheit_menge(ziel_einheit).faktor;
      if (f != 0 && std::isfinite(f)) faktor = f;
    } catch (const Fehler&) {
      // unreadable: unscaled
    }
  }
  const std::string ziel_schoen = verschoenern_formel(ziel);
  Auswahl auswahl;
  for (double v : werte) {
    if (!bestaetigt(engine, ziel, v, ein.werte)) continue;
    std::string teil = ziel_schoen + " = " + _zahl_schoen(v / faktor);
    if (!ziel_einheit.empty()) teil += " " + std::string(ziel_einheit);
    if (bereich && !bereich->enthaelt(v / faktor)) {
      auswahl.verworfen.push_back("verworfen (" + ausserhalb(*bereich) + "): " + teil);
    } else {
      auswahl.zeilen.push_back(std::move(teil));
    }
  }
  if (auswahl.zeilen.empty() && auswahl.verworfen.empty())
    throw WertFehler("Keine reelle Lösung mit den gegebenen Werten.");
  return auswahl;
}

// The result label when every value lies outside the range.
Anzeige keine_im_bereich(const Bereich& b) {
  return anzeige("Keine Lösung im Bereich " + b.text, FARBE_FEHLER);
}

}  // namespace

Laufergebnis berechnen(const FormelEngine& engine, const std::string& ziel,
                       const std::vector<Eingabefeld>& felder, std::string_view ziel_einheit,
                       std::string_view ziel_bereich) {
  Laufergebnis lauf;
  lauf.verworfen = anzeige("", FARBE_GRAU);
  const std::optional<Eingaben> ein = eingaben_lesen(felder, lauf);
  if (!ein) return lauf;

  // The rearranged formulas.
  std::vector<std::string> loesungen, umgestellt;
  try {
    for (const Ausdruck& loesung : engine.symbolisch_loesen_alle(ziel)) {
      loesungen.push_back(loesung.text());
      umgestellt.push_back(umgestellte_formel(ziel, loesungen.back()));
    }
    lauf.umgestellt = anzeige("Umgestellt:  " + verbunden(umgestellt, ODER), FARBE_UMGESTELLT);
  } catch (const Fehler& e) {
    lauf.umgestellt = anzeige("Umstellen nicht möglich: " + std::string(e.what()), FARBE_FEHLER);
    return lauf;
  }

  const std::optional<Bereich> bereich = bereich_fuer(ziel, ziel_einheit, ziel_bereich);
  std::optional<RechenFehler> ursache;
  if (std::optional<Auswahl> a =
          einheitenpfad(engine, ziel, loesungen, umgestellt, *ein, ziel_einheit, bereich, ursache)) {
    if (a->zeilen.empty()) {
      lauf.ergebnis = keine_im_bereich(*bereich);
    } else {
      std::string text = "Ergebnis:  " + verbunden(a->zeilen, ODER);
      if (!ein->hinweise.empty()) text += "\n" + verbunden(ein->hinweise, " | ");
      lauf.ergebnis = anzeige(std::move(text), FARBE_AKZENT);
    }
    lauf.verworfen = anzeige(verbunden(a->verworfen, "\n"), FARBE_GRAU);
    return lauf;
  }

  // Only when the unit-aware path gave nothing: the numeric fallback.
  try {
    const Auswahl a = ersatzpfad(engine, ziel, *ein, ziel_einheit, bereich);
    lauf.ergebnis =
        a.zeilen.empty()
            ? keine_im_bereich(*bereich)
            : anzeige("Ergebnis (ohne Einheitenpruefung):  " + verbunden(a.zeilen, ODER), FARBE_ERSATZ);
    lauf.verworfen = anzeige(verbunden(a.verworfen, "\n"), FARBE_GRAU);
  } catch (const Fehler& e) {
    // Without any value, a division by zero or an overflow met on the way is the cause to name.
    const std::string text = ursache ? ursache_text(*ursache, felder, *ein) : std::string(e.what());
    lauf.ergebnis = anzeige("Fehler: " + text, FARBE_FEHLER);
  }
  return lauf;
}

}  // namespace veltrino
