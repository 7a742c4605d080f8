// One calculation run: the inputs, the rearranged formulas, the unit-aware evaluation of every
// solution and the numeric fallback. A result that would be a wrong number is never shown as one:
// inputs of the wrong dimension stop the run, results outside the target's range are dropped and
// named, and a division by zero or an overflow is named as such.
#include "kern/berechnung.h"

#include <algorithm>
#include <cfloat>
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
  std::map<std::string, double> werte;  // SI base values (of a Zahlenwertgleichung: the bare numbers)
  std::vector<std::string> hinweise;
  std::vector<std::string> warnungen;
  bool alle_ungleich_null = true;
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

// The value of a quantity as a bare number in a unit (°C fields hold their °C value).
double zahl_in(const Menge& m, std::string_view einheit) { return m.basiswert() / einheit_faktor(einheit); }

// The inputs: reads the fields in order; stops at the first empty or unreadable one, at the first
// whose dimension is not its symbol's, and at the first outside what its quantity can be.
std::optional<Eingaben> eingaben_lesen(const std::vector<Eingabefeld>& felder, bool zahlenwertgleichung,
                                       Laufergebnis& lauf) {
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
      e = feld_lesen(feld);
      if (!std::isfinite(e->menge.basiswert())) throw RechenFehler(std::string(ZAHLENUEBERLAUF));
    } catch (const Fehler& f) {
      // value errors, and arithmetic errors inside the typed text (1/0, an overflow), alike; the
      // field's hint label names the cause
      lauf.hinweise.emplace_back(feld.var, anzeige(f.what(), FARBE_FEHLER));
      lauf.ergebnis = anzeige("'" + text + "' ist keine gültige Eingabe für '" + name + "'!", FARBE_FEHLER);
      return std::nullopt;
    }
    const Anzeige hinweis = _feldhinweis(*e, feld, "");
    lauf.hinweise.emplace_back(feld.var, hinweis);
    if (e->dimension_abweichend) {
      const Menge ziel = einheit_menge(feld.einheit);
      lauf.ergebnis = anzeige("Fehler: '" + text + "' für '" + name + "' hat die Dimension " +
                                  dim_schoen(e->menge.dim) + ", erwartet wurde " +
                                  std::string(trimmen(feld.einheit)) + " (" + dim_schoen(ziel.dim) + ").",
                              FARBE_FEHLER);
      return std::nullopt;
    }
    if (hinweis.farbe == FARBE_FEHLER) {
      // outside what the quantity can be: the field's hint says it, and so does the result
      lauf.ergebnis = hinweis;
      return std::nullopt;
    }
    Menge menge = e->menge;
    if (zahlenwertgleichung) menge = Menge(zahl_in(menge, feld.einheit));
    if (menge.basiswert() == 0) ein.alle_ungleich_null = false;
    ein.werte[feld.var] = menge.basiswert();
    ein.mengen.insert_or_assign(feld.var, std::move(menge));
    if (!e->hinweis.empty() && !e->einheit_uebernommen) ein.hinweise.push_back(name + ": " + e->hinweis);
    if (!e->warnung.empty()) ein.warnungen.push_back(name + ": " + e->warnung);
  }
  return ein;
}

bool ist_celsius(std::string_view einheit) { return ist_celsius_einheit(einheit); }

Wertangabe angabe(double zahl, std::string einheit, bool in_einheit) {
  std::string text = _zahl_schoen(zahl);
  if (!einheit.empty()) text += " " + einheit;
  return {zahl, std::move(einheit), std::move(text), in_einheit};
}

// An absolute temperature (base value in K, or in °C for a symbol in °C) in a unit of
// temperature, with the offset between the scales; nullopt for a unit that is none.
std::optional<double> absolute_temperatur_in(double basiswert, Temperaturart art, std::string_view einheit) {
  if (art != Temperaturart::AbsolutKelvin && art != Temperaturart::AbsolutCelsius) return std::nullopt;
  const double kelvin = art == Temperaturart::AbsolutKelvin ? basiswert : basiswert + NULLPUNKT_CELSIUS;
  if (ist_celsius(einheit)) return kelvin - NULLPUNKT_CELSIUS;
  try {
    const Menge e = einheit_menge(einheit);
    if (dims_equal(e.dim, {{"K", 1}}) && e.faktor > 0) return kelvin / e.faktor;
  } catch (const Fehler&) {
    // no unit of temperature
  }
  return std::nullopt;
}

// One result of the unit-aware path in a unit: in that unit when its dimension fits (an absolute
// temperature with the offset between °C and K), else in SI base units.
Wertangabe angabe_einheitenpfad(const Menge& ergebnis, std::string_view einheit, Temperaturart art) {
  const std::string_view getrimmt = trimmen(einheit);
  if (!getrimmt.empty() && dims_equal(ergebnis.dim, {{"K", 1}})) {
    if (const auto t = absolute_temperatur_in(ergebnis.basiswert(), art, getrimmt))
      return angabe(*t, std::string(einheit), true);
  }
  if (!getrimmt.empty() && getrimmt != "1") {
    try {
      const Menge e = einheit_menge(einheit);
      if (dims_equal(ergebnis.dim, e.dim))
        return angabe(ergebnis.basiswert() / e.faktor, std::string(einheit), true);
    } catch (const Fehler&) {
      // a unit that cannot be read (or holds an arithmetic error, "1/0"): the result in SI base
      // units below
    }
  }
  // The base value, not `wert`: a ratio of lengths in mm and m has a factor of its own.
  if (!dims_equal(ergebnis.dim, {})) return angabe(ergebnis.basiswert(), dim_schoen(ergebnis.dim), false);
  return angabe(ergebnis.basiswert(), "", getrimmt.empty() || getrimmt == "1");
}

// A value of the numeric fallback: its base value scaled by the unit's factor, without a
// dimension check, and the unit as written. Of a Zahlenwertgleichung it is already the number in
// the target's unit.
Wertangabe angabe_numerisch(const Auswertung& a, double v, std::string_view einheit) {
  const bool eigene = trimmen(einheit) == trimmen(a.ziel_einheit);
  if (a.zahlenwertgleichung && eigene) return angabe(v, std::string(einheit), true);
  const double basis = a.zahlenwertgleichung ? v * einheit_faktor(a.ziel_einheit) : v;
  if (const auto t = absolute_temperatur_in(basis, a.temperatur, einheit))
    return angabe(*t, std::string(einheit), true);
  return angabe(basis / einheit_faktor(einheit), std::string(einheit), true);
}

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

// Sorts a value into `gezeigt` or, outside the target's range (in the symbol's unit), `verworfen`;
// a value whose display repeats one before it is left out.
void einordnen(Auswertung& a, Ergebniswert w, std::vector<std::string>& anzeigen) {
  const Wertangabe wert = wert_in_einheit(a, w, a.ziel_einheit);
  if (std::find(anzeigen.begin(), anzeigen.end(), wert.text) != anzeigen.end()) return;
  anzeigen.push_back(wert.text);
  if (a.bereich && wert.in_einheit && !a.bereich->enthaelt(wert.zahl)) {
    a.verworfen.push_back(std::move(w));
  } else {
    a.gezeigt.push_back(std::move(w));
  }
}

constexpr std::string_view ZAHLENUNTERLAUF =
    "Zahlenunterlauf: das Ergebnis liegt außerhalb des Zahlenbereichs";

// A result of 0 (or below the smallest normal double) from inputs none of which is 0 may be a
// number too small for a double: the exact evaluation tells.
bool unterlaufen(const FormelEngine& engine, const Ausdruck& loesung, double wert, const Eingaben& ein) {
  if (std::fabs(wert) >= DBL_MIN || !ein.alle_ungleich_null) return false;
  return engine.unterlauf(loesung, ein.werte);
}

// The unit-aware path: every solution evaluated with units. False when no solution gives a value;
// the first arithmetic error on the way is kept as the cause.
bool einheitenpfad(const FormelEngine& engine, const std::vector<std::string>& loesungen, const Eingaben& ein,
                   Auswertung& a, std::optional<RechenFehler>& ursache) {
  std::vector<std::string> anzeigen;
  std::optional<Menge> ziel_einheit;
  if (a.zahlenwertgleichung) {
    try {
      ziel_einheit = einheit_menge(trimmen(a.ziel_einheit).empty() ? "1" : a.ziel_einheit);
    } catch (const Fehler&) {
      ziel_einheit = Menge(1);
    }
  }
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
    if (unterlaufen(engine, a.loesungen[i], ergebnis->basiswert(), ein)) {
      if (!ursache) ursache = RechenFehler(std::string(ZAHLENUNTERLAUF));
      continue;
    }
    if (!bestaetigt(engine, a.ziel, ergebnis->basiswert(), ein.werte)) continue;
    if (ziel_einheit) {
      // the bare number in the target's unit
      if (!ergebnis->dim.empty()) continue;
      ergebnis = Menge(ergebnis->basiswert(), ziel_einheit->dim, ziel_einheit->faktor);
    }
    einordnen(a, Ergebniswert{*ergebnis, i}, anzeigen);
  }
  return !a.gezeigt.empty() || !a.verworfen.empty();
}

// The numeric fallback: all real values of the run's solutions from the SI base values, without
// solving again.
void ersatzpfad(const FormelEngine& engine, const Eingaben& ein, Auswertung& a) {
  a.numerisch = true;
  const std::vector<double> werte = engine.berechne_alle(a.loesungen, ein.werte);
  std::vector<std::string> anzeigen;
  for (double v : werte) {
    if (std::fabs(v) < DBL_MIN && ein.alle_ungleich_null) {
      bool unter = false;
      for (const Ausdruck& l : a.loesungen) unter = unter || engine.unterlauf(l, ein.werte);
      if (unter) throw RechenFehler(std::string(ZAHLENUNTERLAUF));
    }
    if (!bestaetigt(engine, a.ziel, v, ein.werte)) continue;
    einordnen(a, Ergebniswert{Menge(v), 0}, anzeigen);
  }
  if (a.gezeigt.empty() && a.verworfen.empty())
    throw WertFehler("Keine reelle Lösung mit den gegebenen Werten.");
}

// The result label when every value lies outside the range.
Anzeige keine_im_bereich(const Bereich& b) {
  return anzeige("Keine Lösung im Bereich " + b.text, FARBE_FEHLER);
}

}  // namespace

Wertangabe wert_in_einheit(const Auswertung& a, const Ergebniswert& w, std::string_view einheit) {
  return a.numerisch ? angabe_numerisch(a, w.menge.basiswert(), einheit)
                     : angabe_einheitenpfad(w.menge, einheit, a.temperatur);
}

std::string gewaehlte_einheit(const Auswertung& a, std::string_view einheit) {
  return std::string(trimmen(einheit).empty() ? std::string_view(a.ziel_einheit) : trimmen(einheit));
}

std::optional<Ergebnisanzeige> ergebnis_anzeigen(const Auswertung& a, std::string_view einheit) {
  const std::string gewaehlt = gewaehlte_einheit(a, einheit);
  if (!a.gezeigt.empty() && gewaehlt != a.ziel_einheit) {
    // Another unit: it must read, and its dimension must be the result's.
    std::optional<Menge> e;
    try {
      e = einheit_menge(gewaehlt);
    } catch (const Fehler&) {
      return std::nullopt;
    }
    std::optional<Dimensionsvektor> dim;
    if (!a.numerisch) {
      dim = a.gezeigt.front().menge.dim;
    } else {
      try {
        dim = einheit_menge(a.ziel_einheit).dim;  // the fallback knows no dimension but its unit's
      } catch (const Fehler&) {
        return std::nullopt;
      }
    }
    if (!dims_equal(e->dim, *dim)) return std::nullopt;
  }
  const std::string ziel_schoen = verschoenern_formel(a.ziel);
  std::vector<std::string> zeilen, verworfen;
  for (const Ergebniswert& w : a.gezeigt) {
    const std::string wert = wert_in_einheit(a, w, gewaehlt).text;
    zeilen.push_back(a.numerisch ? ziel_schoen + " = " + wert
                                 : ziel_schoen + " = " + wert + "   (" + a.umgestellt[w.loesung] + ")");
  }
  for (const Ergebniswert& w : a.verworfen) {
    verworfen.push_back("verworfen (" + ausserhalb(*a.bereich) + "): " + ziel_schoen + " = " +
                        wert_in_einheit(a, w, gewaehlt).text);
  }
  Ergebnisanzeige aus{anzeige("", FARBE_AKZENT), anzeige(verbunden(verworfen, "\n"), FARBE_GRAU)};
  if (zeilen.empty()) {
    aus.ergebnis = keine_im_bereich(*a.bereich);
  } else if (a.numerisch) {
    aus.ergebnis = anzeige("Ergebnis (ohne Einheitenpruefung):  " + verbunden(zeilen, ODER), FARBE_ERSATZ);
  } else {
    std::string text = "Ergebnis:  " + verbunden(zeilen, ODER);
    if (!a.hinweise.empty()) text += "\n" + verbunden(a.hinweise, " | ");
    aus.ergebnis = anzeige(std::move(text), FARBE_AKZENT);
  }
  return aus;
}

Laufergebnis berechnen(const FormelEngine& engine, const std::string& ziel,
                       const std::vector<Eingabefeld>& felder, std::string_view ziel_einheit,
                       std::string_view ziel_bereich, bool zahlenwertgleichung) {
  Laufergebnis lauf;
  lauf.verworfen = anzeige("", FARBE_GRAU);
  lauf.warnung = anzeige("", FARBE_ERSATZ);
  const std::optional<Eingaben> ein = eingaben_lesen(felder, zahlenwertgleichung, lauf);
  if (!ein) return lauf;
  if (!ein->warnungen.empty()) lauf.warnung = anzeige(verbunden(ein->warnungen, "\n"), FARBE_ERSATZ);

  // The rearranged formulas.
  std::vector<std::string> loesungen, umgestellt;
  std::vector<Ausdruck> ausdruecke;
  try {
    ausdruecke = engine.symbolisch_loesen_alle(ziel);
    for (const Ausdruck& loesung : ausdruecke) {
      loesungen.push_back(loesung.text());
      umgestellt.push_back(umgestellte_formel(ziel, loesungen.back()));
    }
    lauf.umgestellt = anzeige("Umgestellt:  " + verbunden(umgestellt, ODER), FARBE_UMGESTELLT);
  } catch (const Fehler& e) {
    lauf.umgestellt = anzeige("Umstellen nicht möglich: " + std::string(e.what()), FARBE_FEHLER);
    return lauf;
  }

  Auswertung a;
  a.ziel = ziel;
  a.ziel_einheit = std::string(ziel_einheit);
  a.bereich = bereich_fuer(ziel, ziel_einheit, ziel_bereich);
  a.temperatur = temperatur_art(ziel, ziel_einheit);
  a.zahlenwertgleichung = zahlenwertgleichung;
  a.hinweise = ein->hinweise;
  a.warnungen = ein->warnungen;
  a.eingaben = ein->mengen;
  a.felder = felder;
  a.loesungen = std::move(ausdruecke);
  a.umgestellt = umgestellt;
  std::optional<RechenFehler> ursache;
  if (!einheitenpfad(engine, loesungen, *ein, a, ursache)) {
    // Only when the unit-aware path gave nothing: the numeric fallback.
    try {
      ersatzpfad(engine, *ein, a);
    } catch (const Fehler& e) {
      // Without any value, a division by zero or an overflow met on the way is the cause to name.
      const std::string text = ursache ? ursache_text(*ursache, felder, *ein) : std::string(e.what());
      lauf.ergebnis = anzeige("Fehler: " + text, FARBE_FEHLER);
      return lauf;
    }
  }
  const std::optional<Ergebnisanzeige> aus = ergebnis_anzeigen(a);
  lauf.ergebnis = aus->ergebnis;
  lauf.verworfen = aus->verworfen;
  lauf.auswertung = std::move(a);
  return lauf;
}

double einheit_faktor(std::string_view einheit) {
  if (trimmen(einheit).empty()) return 1.0;
  try {
    const double f = einheit_menge(einheit).faktor;
    if (f != 0 && std::isfinite(f)) return f;
  } catch (const Fehler&) {
    // unreadable: unscaled
  }
  return 1.0;
}

std::string zahlenwert_zeile(const std::vector<std::pair<std::string, std::string>>& var_einheiten) {
  std::vector<std::string> teile;
  for (const auto& [var, einheit] : var_einheiten) {
    const std::string_view u = trimmen(einheit);
    if (u.empty() || u == "1" || ist_haerteskala(u)) continue;
    teile.push_back(verschoenern_formel(var) + " in " + verschoenern_formel(u));
  }
  return "Zahlenwertgleichung: " + verbunden(teile, ", ");
}

std::string ergebnis_zum_kopieren(const Auswertung& a, std::string_view einheit) {
  if (a.gezeigt.empty()) return {};
  const Wertangabe w = wert_in_einheit(a, a.gezeigt.front(), gewaehlte_einheit(a, einheit));
  std::string text = verschoenern_formel(a.ziel) + " = " + zahl_mit_komma(w.zahl);
  if (!w.einheit.empty()) text += " " + verschoenern_formel(w.einheit);
  return text;
}

}  // namespace veltrino
