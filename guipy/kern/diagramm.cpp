/*
 * Samples a formula's result over a range of one input and turns it into curves and into text
 * tables. The request is checked first; then a calculator seeded with the run's inputs overwrites
 * the varied one for each sample and yields one value per solution. Points and value rows are
 * built side by side, gaps are inserted at poles, and only then are the rows turned into one curve
 * per solution. A refused request comes back as a message in place of a table. Both text forms
 * share one writer and differ in the separator.
 */
#include "kern/diagramm.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "einheiten/bereich.h"
#include "einheiten/einheiten.h"
#include "fehler.h"
#include "text/formatting.h"
#include "text/text.h"

namespace veltrino {

namespace {

constexpr double KEIN_WERT = std::numeric_limits<double>::quiet_NaN();
constexpr int HOECHSTENS_PUNKTE = 100000;

// What the points are computed from: the inputs' values, the varied one's field, and how a result
// becomes a number in the target's unit.
struct Rechner {
  // References, so the calculator must not outlive the engine and the run it was built from.
  const FormelEngine& engine;
  const Auswertung& a;
  std::string x;
  double x_faktor = 1;
  std::map<std::string, double> werte = {};
  Dimensionsvektor dim = {};       // of a unit-aware result
  std::optional<Menge> ziel = {};  // of a Zahlenwertgleichung: the target's unit

  // The values of every solution at x (field unit); NaN where one has none or lies outside the
  // target's range.
  std::vector<double> bei(double x_wert, std::size_t anzahl) {
    // Overwrites the varied input on each call; the other inputs keep the run's values. A field in
    // mm with factor 0.001 turns 5 into 0.005, while a Zahlenwertgleichung takes the 5 as typed.
    werte[x] = a.zahlenwertgleichung ? x_wert : x_wert * x_faktor;
    std::vector<double> ys(anzahl, KEIN_WERT);
    if (a.numerisch) {
      std::vector<double> alle;
      try {
        alle = engine.berechne_alle(a.loesungen, werte);
      } catch (const Fehler&) {
        // A failed calculation costs this one point, not the whole table.
        return ys;
      }
      // The list may be shorter or longer than the columns: missing values stay NaN, surplus ones
      // are dropped.
      for (std::size_t k = 0; k < alle.size() && k < anzahl; ++k) ys[k] = y_von(Menge(alle[k]), k);
      return ys;
    }
    for (std::size_t i = 0; i < anzahl; ++i) {
      const std::optional<double> y = engine.auswerten(a.loesungen[i], werte);
      if (!y) continue;
      const Menge m = ziel ? Menge(*y, ziel->dim, ziel->faktor) : Menge(*y, dim, 1.0);
      ys[i] = y_von(m, i);
    }
    return ys;
  }

  // The range is compared only when the conversion reached the target's unit; otherwise the number
  // and the limits would not be comparable.
  double y_von(const Menge& m, std::size_t i) const {
    const Wertangabe w = wert_in_einheit(a, Ergebniswert{m, i}, a.ziel_einheit);
    if (!std::isfinite(w.zahl)) return KEIN_WERT;
    if (a.bereich && w.in_einheit && !a.bereich->enthaelt(w.zahl)) return KEIN_WERT;
    return w.zahl;
  }
};

std::vector<double> stuetzstellen(const Diagrammwunsch& w) {
  // At least two points, because the step below divides by n - 1.
  const int n = std::clamp(w.punkte, 2, HOECHSTENS_PUNKTE);
  std::vector<double> xs(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // t runs from 0 to 1. Logarithmic from 1 to 100 with three points gives 1, 10, 100; linear
    // gives 1, 50.5, 100.
    const double t = static_cast<double>(i) / (n - 1);
    xs[static_cast<std::size_t>(i)] =
        w.logarithmisch ? std::exp(std::log(w.von) + t * (std::log(w.bis) - std::log(w.von)))
                        : w.von + t * (w.bis - w.von);
  }
  // Rounding in exp and log could push the ends slightly outside the requested range, so they are
  // set exactly.
  xs.front() = w.von;
  xs.back() = w.bis;
  return xs;
}

std::string spaltenkopf(const std::string& name, const std::string& einheit) {
  std::string kopf = verschoenern_formel(name);
  if (!trimmen(einheit).empty()) kopf += " in " + verschoenern_formel(trimmen(einheit));
  return kopf;
}

std::string tabelle(const Wertetabelle& t, std::string_view trenner) {
  std::string aus = spaltenkopf(t.x, t.x_einheit);
  for (std::size_t k = 0; k < t.kurven.size(); ++k) {
    // The number counts the curves kept in the table, so it can differ from the solution's index
    // when an earlier solution had no value anywhere.
    aus += trenner;
    aus += spaltenkopf(t.kurven.size() > 1 ? t.y + "_" + std::to_string(k + 1) : t.y, t.y_einheit);
  }
  aus += "\n";
  for (std::size_t i = 0; i < t.x_werte.size(); ++i) {
    aus += tabellenzahl(t.x_werte[i]);
    for (const std::vector<double>& kurve : t.kurven) {
      aus += trenner;
      // A gap leaves the cell empty but keeps its separator, so later columns stay aligned.
      if (std::isfinite(kurve[i])) aus += tabellenzahl(kurve[i]);
    }
    aus += "\n";
  }
  return aus;
}

}  // namespace

// The decimal comma is why the CSV form separates its cells with semicolons.
std::string tabellenzahl(double x) {
  std::string t = zahl_allgemein(x, 10);
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

Diagrammergebnis wertetabelle(const FormelEngine& engine, const Auswertung& a, const Diagrammwunsch& w) {
  const Eingabefeld* feld = nullptr;
  for (const Eingabefeld& f : a.felder)
    if (f.var == w.x) feld = &f;
  if (feld == nullptr)
    return {std::nullopt, "Keine Eingabe '" + verschoenern_formel(w.x) + "' in dieser Rechnung."};
  if (!std::isfinite(w.von) || !std::isfinite(w.bis) || !(w.von < w.bis))
    return {std::nullopt, "Der Bereich ist leer: „von“ muss kleiner sein als „bis“."};
  if (w.logarithmisch && w.von <= 0)
    return {std::nullopt,
            "Eine logarithmische Achse braucht Werte größer als 0: „von“ muss größer als 0 sein."};
  if (const std::optional<Bereich> b = bereich_fuer(feld->var, feld->einheit, feld->bereich)) {
    for (const double grenze : {w.von, w.bis}) {
      if (b->enthaelt(grenze)) continue;
      return {std::nullopt, "'" + tabellenzahl(grenze) + "' liegt außerhalb des möglichen Bereichs " +
                                bereich_schoen(*b) + " für '" + verschoenern_formel(feld->var) + "'."};
    }
  }

  Rechner r{engine, a, w.x};
  r.x_faktor = einheit_faktor(feld->einheit);
  for (const auto& [name, menge] : a.eingaben) r.werte[name] = menge.basiswert();
  if (!a.gezeigt.empty()) r.dim = a.gezeigt.front().menge.dim;
  if (a.zahlenwertgleichung) {
    try {
      // A blank target unit counts as the plain number 1, and so does one that cannot be parsed.
      r.ziel = einheit_menge(trimmen(a.ziel_einheit).empty() ? "1" : a.ziel_einheit);
    } catch (const Fehler&) {
      r.ziel = Menge(1);
    }
  }
  // The numeric case has no solution list to count, so eight columns are reserved; those that stay
  // empty are dropped below.
  const std::size_t anzahl = a.numerisch ? 8 : a.loesungen.size();

  Wertetabelle t{w.x, feld->einheit, a.ziel, a.ziel_einheit, w.logarithmisch, a.numerisch, {}, {}, {}};
  std::vector<std::vector<double>> werte;  // per point, per solution
  for (const double x : stuetzstellen(w)) {
    t.x_werte.push_back(x);
    werte.push_back(r.bei(x, anzahl));
  }
  // A curve breaks at a pole: where it changes its sign and is larger between the two points than
  // at either, a point without a value goes between them.
  for (std::size_t i = 0; i + 1 < t.x_werte.size(); ++i) {
    std::vector<double> mitte;
    bool pol = false;
    for (std::size_t k = 0; k < anzahl; ++k) {
      const double y0 = werte[i][k], y1 = werte[i + 1][k];
      if (!std::isfinite(y0) || !std::isfinite(y1) || (y0 < 0) == (y1 < 0)) continue;
      // Computed once per interval, at the first sign change, and shared by its curves.
      if (mitte.empty()) {
        const double x0 = t.x_werte[i], x1 = t.x_werte[i + 1];
        mitte = r.bei(w.logarithmisch ? std::sqrt(x0 * x1) : (x0 + x1) / 2, anzahl);
      }
      // For 1/x between -0.5 and 0.3 the ends give -2 and 3.33 and the middle -0.1 gives -10, so
      // this is a pole. A plain zero crossing from -2 to 3 has a small middle value and stays
      // joined.
      if (!std::isfinite(mitte[k]) || std::fabs(mitte[k]) > std::max(std::fabs(y0), std::fabs(y1))) {
        mitte[k] = KEIN_WERT;
        pol = true;
      }
    }
    if (!pol) continue;
    const double x0 = t.x_werte[i], x1 = t.x_werte[i + 1];
    t.x_werte.insert(t.x_werte.begin() + static_cast<long>(i) + 1,
                     w.logarithmisch ? std::sqrt(x0 * x1) : (x0 + x1) / 2);
    // Points and rows must grow together, since they are matched by index. Curves without a pole
    // here keep their real value at the extra point.
    werte.insert(werte.begin() + static_cast<long>(i) + 1, mitte);
    // Steps past the inserted point, so the halves of this interval are not examined again.
    ++i;
  }
  for (std::size_t k = 0; k < anzahl; ++k) {
    std::vector<double> kurve;
    bool irgendwo = false;
    for (const std::vector<double>& p : werte) {
      kurve.push_back(p[k]);
      irgendwo = irgendwo || std::isfinite(p[k]);
    }
    if (irgendwo) t.kurven.push_back(std::move(kurve));
  }
  if (t.kurven.empty())
    return {std::nullopt, "Die Formel hat in diesem Bereich keinen reellen Wert für '" +
                              verschoenern_formel(a.ziel) + "'."};
  // The run's own point: x as typed (in its field's unit), each shown result.
  const auto x_lauf = a.eingaben.find(w.x);
  if (x_lauf != a.eingaben.end()) {
    // Undoes the factor applied when sampling, so the run's point lies on the same axis as the
    // curves.
    const double x =
        a.zahlenwertgleichung ? x_lauf->second.basiswert() : x_lauf->second.basiswert() / r.x_faktor;
    for (const Ergebniswert& e : a.gezeigt)
      t.punkte_des_laufs.emplace_back(x, wert_in_einheit(a, e, a.ziel_einheit).zahl);
  }
  return {std::move(t), ""};
}

std::string wertetabelle_text(const Wertetabelle& t) { return tabelle(t, "\t"); }

std::string wertetabelle_csv(const Wertetabelle& t) { return tabelle(t, ";"); }

}  // namespace veltrino
