// The value table of the diagram: each point agrees with a single run at the same inputs, curves
// break where the formula has no real value or a pole, and the hints say why a range gives none.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/formel_engine.h"
#include "kern/berechnung.h"
#include "kern/diagramm.h"

namespace veltrino {
namespace {

// Keeps the engine together with the evaluation of its run, because the value table needs both.
struct Rechnung {
  FormelEngine engine;
  Auswertung auswertung;
};

// Runs one calculation that must succeed. A formula that cannot be computed or a run without an
// evaluation throws, which fails the test with the reason instead of letting it go on with
// nothing.
Rechnung rechnen(const std::string& display_text, const std::string& ausdruck, const std::string& ziel,
                 const std::vector<Eingabefeld>& felder, const std::string& ziel_einheit,
                 const std::string& ziel_bereich = "") {
  const std::optional<AdapterErgebnis> adapter = berechnung_vorbereiten(display_text, ausdruck);
  if (!adapter) throw std::runtime_error("nicht berechenbar: " + display_text);
  FormelEngine engine(adapter->engine_dict);
  Laufergebnis lauf = berechnen(engine, ziel, felder, ziel_einheit, ziel_bereich);
  if (!lauf.auswertung) throw std::runtime_error("kein Ergebnis: " + lauf.ergebnis->text);
  return {std::move(engine), std::move(*lauf.auswertung)};
}

// The first value of a single run with `x` in place of the varied input.
double einzeln(const Rechnung& r, const std::string& x, double wert) {
  // Works on a copy of the run's fields, so the shared case stays as it was for the next point.
  std::vector<Eingabefeld> felder = r.auswertung.felder;
  for (Eingabefeld& f : felder)
    if (f.var == x) f.text = tabellenzahl(wert);
  // The number goes in as text without a unit, so it is read in the unit of its field, just as the
  // x values of the table are meant.
  Laufergebnis lauf = berechnen(r.engine, r.auswertung.ziel, felder, r.auswertung.ziel_einheit);
  return wert_in_einheit(*lauf.auswertung, lauf.auswertung->gezeigt.front(), r.auswertung.ziel_einheit).zahl;
}

// Compares each table point with a separate run, over a linear axis, a logarithmic one and a field
// in °C.
TEST(Diagramm, PunkteWieEinzelneRechnungen) {
  struct Fall {
    const char* name;
    Rechnung r;
    Diagrammwunsch w;
  };
  // Each range contains the input of its own run (12 kN, 25 µm, 100 °C), which the check for one
  // marked point relies on.
  Fall faelle[] = {
      {"Quotient, Einheiten umgerechnet",
       rechnen("sigma_z = F/S_0", "F/S_0", "sigma_z", {{"F", "12", "kN"}, {"S_0", "80", "mm^2"}}, "N/mm^2"),
       {"F", 1, 20, false, 7}},
      {"Hall-Petch, logarithmisch",
       rechnen("R_e = sigma_0 + k_y/sqrt(d)", "sigma_0 + k_y/sqrt(d)", "R_e",
               {{"sigma_0", "70", "N/mm^2"}, {"k_y", "0,74", "MPa*m^(1/2)"}, {"d", "25", "µm"}}, "N/mm^2"),
       {"d", 1, 1000, true, 9}},
      {"absolute Temperatur in °C",
       rechnen(
           "Delta_l = l_0*alpha*(theta_2 - theta_1)", "l_0*alpha*(theta_2 - theta_1)", "Delta_l",
           {{"l_0", "1", "m"}, {"alpha", "12e-6", "1/K"}, {"theta_2", "100", "°C"}, {"theta_1", "20", "°C"}},
           "mm"),
       {"theta_2", -50, 500, false, 5}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Diagrammergebnis e = wertetabelle(f.r.engine, f.r.auswertung, f.w);
    ASSERT_TRUE(e.tabelle) << e.hinweis;
    ASSERT_EQ(e.tabelle->kurven.size(), 1u);
    // The count equals the request only because none of these curves has a pole; a break would add
    // a point.
    ASSERT_EQ(e.tabelle->x_werte.size(), static_cast<std::size_t>(f.w.punkte));
    // The ends must be the requested bounds themselves, on the logarithmic axis too, where powers
    // could drift by rounding.
    EXPECT_DOUBLE_EQ(e.tabelle->x_werte.front(), f.w.von);
    EXPECT_DOUBLE_EQ(e.tabelle->x_werte.back(), f.w.bis);
    for (std::size_t i = 0; i < e.tabelle->x_werte.size(); ++i) {
      const double erwartet = einzeln(f.r, f.w.x, e.tabelle->x_werte[i]);
      // The tolerance is relative and would shrink to zero for an expected 0. The temperature
      // points -50, 87.5, 225, 362.5 and 500 avoid 20 °C, where the elongation vanishes.
      EXPECT_NEAR(e.tabelle->kurven[0][i], erwartet, 1e-9 * std::fabs(erwartet)) << e.tabelle->x_werte[i];
    }
    ASSERT_EQ(e.tabelle->punkte_des_laufs.size(), 1u);  // the run's own point is marked
  }
}

TEST(Diagramm, BruchBeiPolUndOhneReellenWert) {
  // y = a/(x − 2) over 0 … 4: a pole at 2, never a line from −∞ to +∞
  const Rechnung pol =
      rechnen("y = a/(x - b)", "a/(x - b)", "y", {{"a", "1", ""}, {"x", "1", ""}, {"b", "2", ""}}, "");
  // Four points fall on 0, 1.33, 2.67 and 4, so none hits the pole. It has to be found between the
  // second and the third, where y jumps from -1.5 to 1.5.
  const Diagrammergebnis e = wertetabelle(pol.engine, pol.auswertung, {"x", 0, 4, false, 4});
  ASSERT_TRUE(e.tabelle);
  const std::vector<double>& y = e.tabelle->kurven.at(0);
  ASSERT_EQ(y.size(), 5u);  // a point without a value went between the two sides
  EXPECT_LT(y[1], 0);
  EXPECT_TRUE(std::isnan(y[2]));
  EXPECT_DOUBLE_EQ(e.tabelle->x_werte[2], 2);
  EXPECT_GT(y[3], 0);
  // a sign change without a pole keeps its line
  const Rechnung gerade = rechnen("y = x - b", "x - b", "y", {{"x", "1", ""}, {"b", "2", ""}}, "");
  // The same four points and a sign change at the same place, but y passes through 0, so no point
  // may be inserted.
  EXPECT_EQ(wertetabelle(gerade.engine, gerade.auswertung, {"x", 0, 4, false, 4}).tabelle->x_werte.size(),
            4u);
  // the square root has no real value left of 0; both signs are curves of their own
  const Rechnung wurzel = rechnen("a = x^2", "x**2", "x", {{"a", "4", ""}}, "");
  // The points are -2, -1, 0, 1 and 2: the first two have no real root, the last gives ±√2.
  const Diagrammergebnis w = wertetabelle(wurzel.engine, wurzel.auswertung, {"a", -2, 2, false, 5});
  ASSERT_TRUE(w.tabelle);
  ASSERT_EQ(w.tabelle->kurven.size(), 2u);
  for (const std::vector<double>& k : w.tabelle->kurven) {
    EXPECT_TRUE(std::isnan(k[0]) && std::isnan(k[1]));
    // The absolute value leaves open which of the two curves carries which sign.
    EXPECT_DOUBLE_EQ(std::fabs(k[4]), std::sqrt(2.0));
  }
}

TEST(Diagramm, HinweiseStattLeererDiagramme) {
  const Rechnung r = rechnen("sigma_z = F/S_0", "F/S_0", "sigma_z",
                             {{"F", "12", "kN"}, {"S_0", "80", "mm^2", "> 0"}}, "N/mm^2");
  struct Fall {
    Diagrammwunsch w;
    std::string hinweis;
  };
  // Equal bounds already count as empty, and 0 is refused only as the start of a logarithmic axis.
  // The third case takes its limit from the range "> 0" in the field of S_0.
  const Fall faelle[] = {
      {{"F", 5, 5, false, 10}, "Der Bereich ist leer: „von“ muss kleiner sein als „bis“."},
      {{"F", 0, 5, true, 10},
       "Eine logarithmische Achse braucht Werte größer als 0: „von“ muss größer als 0 sein."},
      {{"S_0", -10, 100, false, 10}, "'-10' liegt außerhalb des möglichen Bereichs > 0 für 'S₀'."},
  };
  for (const Fall& f : faelle) {
    const Diagrammergebnis e = wertetabelle(r.engine, r.auswertung, f.w);
    EXPECT_FALSE(e.tabelle);
    EXPECT_EQ(e.hinweis, f.hinweis);
  }
  // The run itself uses x = 4 and succeeds, so the missing values come from the requested range
  // alone.
  const Rechnung wurzel = rechnen("y = sqrt(x)", "sqrt(x)", "y", {{"x", "4", ""}}, "");
  EXPECT_EQ(wertetabelle(wurzel.engine, wurzel.auswertung, {"x", -9, -1, false, 10}).hinweis,
            "Die Formel hat in diesem Bereich keinen reellen Wert für 'y'.");
  // a huge logarithmic range computes without trouble
  const Diagrammergebnis weit = wertetabelle(r.engine, r.auswertung, {"F", 1e-300, 1e300, true, 10000});
  ASSERT_TRUE(weit.tabelle);
  EXPECT_EQ(weit.tabelle->x_werte.size(), 10000u);
}

TEST(Diagramm, TextUndCsv) {
  const Rechnung r =
      rechnen("sigma_z = F/S_0", "F/S_0", "sigma_z", {{"F", "12", "kN"}, {"S_0", "80", "mm^2"}}, "N/mm^2");
  // The three points are 1, 1.5 and 2 kN; 1000 N over 80 mm² give 12.5 N/mm².
  const Diagrammergebnis e = wertetabelle(r.engine, r.auswertung, {"F", 1, 2, false, 3});
  ASSERT_TRUE(e.tabelle);
  // The columns are split by semicolons since the comma is the decimal mark; the text form uses
  // tabs instead.
  EXPECT_EQ(wertetabelle_csv(*e.tabelle), "F in kN;σ_z in N/mm²\n1;12,5\n1,5;18,75\n2;25\n");
  EXPECT_EQ(wertetabelle_text(*e.tabelle), "F in kN\tσ_z in N/mm²\n1\t12,5\n1,5\t18,75\n2\t25\n");
}

}  // namespace
}  // namespace veltrino
