// The worked solution of a run: its lines for a handful of kinds of formula, each line checked as
// an equation at the inputs and the result (both sides evaluated by the quantity parser), and the
// result in other units.
#include "kern/rechenweg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "einheiten/einheiten.h"
#include "einheiten/vorschlaege.h"
#include "engine/formel_engine.h"
#include "kern/berechnung.h"
#include "logik/rechenweg_pruefung.h"

namespace veltrino {
namespace {

// Runs the whole chain for one formula: prepares the expression, solves for ziel over the input
// fields and hands back the Auswertung that rechenwege and ergebnis_anzeigen take. A failure
// throws instead of asserting, because gtest's ASSERT macros need a void function; the exception
// still fails the calling test and carries the formula or the solver's message.
Auswertung auswerten(const std::string& display_text, const std::string& ausdruck, const std::string& ziel,
                     const std::vector<Eingabefeld>& felder, const std::string& ziel_einheit,
                     const std::string& ziel_bereich = "", bool zahlenwertgleichung = false) {
  const std::optional<AdapterErgebnis> adapter = berechnung_vorbereiten(display_text, ausdruck);
  if (!adapter) throw std::runtime_error("nicht berechenbar: " + display_text);
  const FormelEngine engine(adapter->engine_dict);
  Laufergebnis lauf = berechnen(engine, ziel, felder, ziel_einheit, ziel_bereich, zahlenwertgleichung);
  // lauf.ergebnis can be empty too, so its text joins the message only when there is one.
  if (!lauf.auswertung)
    throw std::runtime_error("kein Ergebnis: " + (lauf.ergebnis ? lauf.ergebnis->text : ""));
  // Returned by value: the engine and the run are locals that end here, and the tests go on
  // working with the Auswertung alone.
  return *lauf.auswertung;
}

using test::pruefe_zeilen;

// Flattens a solution to one string per line, so that a whole way can be compared with a list of
// literals. The operation applied to an equation follows it after three spaces and a bar; a line
// without one stays bare.
std::vector<std::string> gleichungen(const Rechenweg& weg) {
  std::vector<std::string> aus;
  for (const Rechenzeile& z : weg)
    aus.push_back(z.operation.empty() ? z.gleichung : z.gleichung + "   | " + z.operation);
  return aus;
}

TEST(Rechenweg, ArtenDerUmformung) {
  struct Fall {
    const char* name;
    const char* display_text;
    const char* ausdruck;
    const char* ziel;
    std::vector<Eingabefeld> felder;
    const char* ziel_einheit;
    const char* bereich;
    // Number of solutions expected inside bereich, each with a way of its own.
    std::size_t wege;
    std::vector<std::string> erster_weg;  // empty: only the numeric check
  };
  // The counts follow from the solutions. S_0 = 78,5398 mm² gives d_0² = 100 and so ±10 mm, x² − x
  // = 6 gives 3 and −2, |x − 3| = 2 gives 5 and 1, and cos(alpha) = 0,5 has 60° and 300° within 0
  // .. 360. The principal stress has one solution, sigma_x = 80: 50 + sqrt(30² + 40²) = 100. In
  // the first row "12 kN" typed into a field in N appears as 12 000 N.
  const Fall faelle[] = {
      {"Quotient nach dem Nenner",
       "sigma_z = F/S_0",
       "F/S_0",
       "S_0",
       {{"F", "12 kN", "N"}, {"sigma_z", "150", "N/mm²"}},
       "mm²",
       "> 0",
       1,
       {"σ_z = F/S₀   | Seiten tauschen", "F/S₀ = σ_z   | · S₀", "F = S₀·σ_z   | Seiten tauschen",
        "S₀·σ_z = F   | : σ_z", "S₀ = F/σ_z", "S₀ = (12 000 N)/(150 N/mm²)", "S₀ = 80 mm²"}},
      {"Produkt nach einem Faktor",
       "F = m*a",
       "m*a",
       "m",
       {{"F", "20", "N"}, {"a", "2", "m/s^2"}},
       "kg",
       "",
       1,
       {}},
      {"Wurzel mit beiden Vorzeichen",
       "S_0 = pi*d_0^2/4",
       "pi*d_0**2/4",
       "d_0",
       {{"S_0", "78,5398", "mm²"}},
       "mm",
       "",
       2,
       {}},
      {"quadratisch",
       "y = a*x^2 + b*x",
       "a*x**2 + b*x",
       "x",
       {{"a", "1", ""}, {"b", "-1", ""}, {"y", "6", ""}},
       "",
       "",
       2,
       {}},
      {"Pendel: Winkel aus dem Kosinus",
       "h = L*(1 - cos(alpha))",
       "L*(1 - cos(alpha))",
       "alpha",
       {{"L", "1", "m"}, {"h", "0,5", "m"}},
       "°",
       "0 .. 360",
       2,
       {}},
      {"Fallunterscheidung", "z = Abs(x - 3)", "Abs(x - 3)", "x", {{"z", "2", ""}}, "", "", 2, {}},
      {"Celsius-Eingabe", "E = k*T", "k*T", "E", {{"T", "600 °C", "K"}, {"k", "2", "J/K"}}, "J", "", 1, {}},
      {"Hauptspannung nach sigma_x",
       "sigma_1 = (sigma_x + sigma_y)/2 + sqrt(((sigma_x - sigma_y)/2)^2 + tau_xy^2)",
       "(sigma_x + sigma_y)/2 + sqrt(((sigma_x - sigma_y)/2)**2 + tau_xy**2)",
       "sigma_x",
       {{"sigma_1", "100", "N/mm²"}, {"sigma_y", "20", "N/mm²"}, {"tau_xy", "40", "N/mm²"}},
       "N/mm²",
       "",
       1,
       {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Auswertung a = auswerten(f.display_text, f.ausdruck, f.ziel, f.felder, f.ziel_einheit, f.bereich);
    const std::vector<Rechenweg> wege = rechenwege(a);
    // Stops before wege[0] is read when there are too few ways. A failed ASSERT leaves the whole
    // test, so the remaining rows don't run either.
    ASSERT_EQ(wege.size(), f.wege);
    if (!f.erster_weg.empty()) {
      EXPECT_EQ(gleichungen(wege[0]), f.erster_weg) << ::testing::PrintToString(gleichungen(wege[0]));
    }
    pruefe_zeilen(a, wege);
  }
}

TEST(Rechenweg, CelsiusEingabeErscheintUmgerechnet) {
  const Auswertung a = auswerten("E = k*T", "k*T", "E", {{"T", "600 °C", "K"}, {"k", "2", "J/K"}}, "J");
  const std::vector<Rechenweg> wege = rechenwege(a);
  ASSERT_EQ(wege.size(), 1u);
  // The last line of a way is the result and the one before it has the values put in. 600 °C
  // enters as 600 + 273,15 = 873,15 K, since a product needs the absolute temperature.
  EXPECT_EQ(wege[0][wege[0].size() - 2].gleichung, "E = (873,15 K)·(2 J/K)");
  EXPECT_EQ(wege[0].back().gleichung, "E = 1 746,3 J");
}

// An absolute temperature in °C: a kelvin value typed there appears converted, and a result in °C
// converts to K with the offset; every line still holds.
TEST(Rechenweg, AbsoluteTemperaturInCelsius) {
  // The two kelvin inputs convert differently although both fields are in °C: theta_1 is a
  // temperature and loses the offset (293,15 K is 20 °C), Delta_T is a difference and keeps its
  // number (5 K is 5 °C). With the offset taken off both, the sum would not be 25 °C.
  const Auswertung a = auswerten("theta_2 = theta_1 + Delta_T", "theta_1 + Delta_T", "theta_2",
                                 {{"theta_1", "293,15 K", "°C"}, {"Delta_T", "5 K", "°C"}}, "°C");
  const std::vector<Rechenweg> wege = rechenwege(a);
  ASSERT_EQ(wege.size(), 1u);
  EXPECT_EQ(wege[0][wege[0].size() - 2].gleichung, "ϑ₂ = (5 °C) + (20 °C)");
  EXPECT_EQ(wege[0].back().gleichung, "ϑ₂ = 25 °C");
  pruefe_zeilen(a, wege);
  // rfind with position 0 tests for a prefix, so the rest of the line is left open. The result
  // line writes a decimal point, the worked solution a decimal comma.
  EXPECT_EQ(ergebnis_anzeigen(a, "K")->ergebnis.text.rfind("Ergebnis:  ϑ₂ = 298.15 K", 0), 0u);
  EXPECT_EQ(rechenwege(a, "K")[0].back().gleichung, "ϑ₂ = 298,15 K");
  pruefe_zeilen(a, rechenwege(a, "K"));
}

// A Zahlenwertgleichung says in which units it holds, first, and puts in bare numbers.
TEST(Rechenweg, Zahlenwertgleichung) {
  // F is typed in kN but the formula holds for N, so 29 420 goes in: 0,102·29 420/128,6 =
  // 23,334681.
  const Auswertung a = auswerten("HBW = 0.102*F/A", "0.102*F/A", "HBW",
                                 {{"F", "29,42 kN", "N"}, {"A", "128,6", "mm^2"}}, "HBW", "", true);
  const std::vector<Rechenweg> wege = rechenwege(a);
  ASSERT_EQ(wege.size(), 1u);
  EXPECT_EQ(wege[0].front().gleichung, "Zahlenwertgleichung: F in N, A in mm²");
  EXPECT_EQ(wege[0][wege[0].size() - 2].gleichung, "HBW = 0,102·29 420/128,6");
  EXPECT_EQ(wege[0].back().gleichung, "HBW = 23,334681 HBW");
  pruefe_zeilen(a, wege);
  EXPECT_EQ(einheiten_vorschlaege("HBW", false), std::vector<std::string>{"HBW"});  // no stress units
}

// A Zahlenwertgleichung puts in the numbers in the symbols' units: a content typed as "0,42 %" is
// 0,42 in the line with the values, and no 42 % (the percent sign would read as a factor 1/100).
TEST(Rechenweg, ZahlenwertgleichungSetztZahlenEin) {
  const std::optional<AdapterErgebnis> adapter = berechnung_vorbereiten("M_s = 539 - 423*C", "539 - 423*C");
  ASSERT_TRUE(adapter.has_value());
  const FormelEngine engine(adapter->engine_dict);
  // The 0,42 must reach the formula unscaled: 539 − 423·0,42 = 361,34. Read as 0,0042 it would
  // give about 537.
  const Laufergebnis lauf = berechnen(engine, "M_s", {{"C", "0,42 %", "%"}}, "°C", "", true);
  ASSERT_TRUE(lauf.auswertung.has_value());
  const std::vector<Rechenweg> wege = rechenwege(*lauf.auswertung);
  ASSERT_EQ(wege.size(), 1u);
  EXPECT_EQ(gleichungen(wege[0]),
            (std::vector<std::string>{"Zahlenwertgleichung: M_s in °C, C in %", "M_s = 539 − 423·C",
                                      "M_s = 539 − 423·0,42", "M_s = 361,34 °C"}));
  pruefe_zeilen(*lauf.auswertung, wege);
}

// Without steps of rearrangement the way shrinks to a note and the result: |−3| = 3, so y = 10 − 3
// = 7 mm.
TEST(Rechenweg, ErsatzwegOhneUmstellung) {
  const Auswertung a =
      auswerten("z = Abs(x) + y", "Abs(x) + y", "y", {{"x", "-3", "mm"}, {"z", "10", "mm"}}, "mm");
  const std::vector<Rechenweg> wege = rechenwege(a);
  ASSERT_EQ(wege.size(), 1u);
  ASSERT_EQ(wege[0].size(), 2u);
  EXPECT_EQ(wege[0][0].gleichung, "numerisch gelöst: keine Umstellung möglich");
  EXPECT_EQ(wege[0][1].gleichung, "y = 7 mm");
}

// The same root as in the table above, where no range is given and both signs count. Here "> 0"
// drops −10 mm, and its way goes with it.
TEST(Rechenweg, VerworfeneLoesungenErscheinenNicht) {
  const Auswertung a =
      auswerten("S_0 = pi*d_0^2/4", "pi*d_0**2/4", "d_0", {{"S_0", "78,5398", "mm²"}}, "mm", "> 0");
  EXPECT_EQ(rechenwege(a).size(), 1u);
}

TEST(Rechenweg, TextUndHtml) {
  const Auswertung a =
      auswerten("sigma_z = F/S_0", "F/S_0", "sigma_z", {{"F", "1,5", "kN"}, {"S_0", "10", "mm²"}}, "N/mm²");
  const std::vector<Rechenweg> wege = rechenwege(a);
  // The plain text ends each line with a newline, the last one included, while the text for
  // copying is the bare result line without one.
  EXPECT_EQ(rechenweg_text(wege), "σ_z = F/S₀\nσ_z = (1,5 kN)/(10 mm²)\nσ_z = 150 N/mm²\n");
  const std::string html = rechenweg_html(wege);
  // Only a fragment is looked for, so the markup around the lines may change; the index has to
  // come out as a sub element.
  EXPECT_NE(html.find("σ<sub>z</sub> = 150 N/mm²"), std::string::npos) << html;
  EXPECT_EQ(ergebnis_zum_kopieren(a), "σ_z = 150 N/mm²");
}

// The result shown in another unit without solving again; a unit of another dimension is refused.
TEST(Ergebniseinheit, AndereEinheiten) {
  struct Fall {
    const char* einheit;
    std::optional<std::string> ergebnis;
  };
  const Auswertung spannung =
      auswerten("sigma_z = F/S_0", "F/S_0", "sigma_z", {{"F", "1,5", "kN"}, {"S_0", "10", "mm²"}}, "N/mm²");
  // An empty unit keeps the one the run was solved in. nullopt stands for a refusal, be it a unit
  // of another dimension (mm for a stress) or a word that is no unit.
  const Fall faelle[] = {
      {"MPa", "Ergebnis:  σ_z = 150 MPa   (σ_z = F/S₀)"},
      {"GPa", "Ergebnis:  σ_z = 0.15 GPa   (σ_z = F/S₀)"},
      {"", "Ergebnis:  σ_z = 150 N/mm²   (σ_z = F/S₀)"},
      {"mm", std::nullopt},
      {"Quatsch", std::nullopt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.einheit);
    const auto aus = ergebnis_anzeigen(spannung, f.einheit);
    // Both sides must agree on having a value before either is dereferenced below.
    ASSERT_EQ(aus.has_value(), f.ergebnis.has_value());
    if (aus) {
      EXPECT_EQ(aus->ergebnis.text, *f.ergebnis);
    }
  }
  const Auswertung laenge = auswerten("l = a*b", "a*b", "l", {{"a", "2", "mm"}, {"b", "3", "1"}}, "mm");
  EXPECT_EQ(ergebnis_anzeigen(laenge, "µm")->ergebnis.text, "Ergebnis:  l = 6 000 µm   (l = a·b)");
  const Auswertung energie = auswerten("W = F*s", "F*s", "W", {{"F", "2", "kN"}, {"s", "3", "m"}}, "J");
  EXPECT_EQ(ergebnis_anzeigen(energie, "kJ")->ergebnis.text, "Ergebnis:  W = 6 kJ   (W = F·s)");
  EXPECT_EQ(rechenwege(energie, "kJ")[0].back().gleichung, "W = 6 kJ");
  // The offset applies on the way in and on the way out: 20 °C is 293,15 K, plus 80 K is 373,15 K,
  // shown as 100 °C.
  const Auswertung temperatur =
      auswerten("T = T_0 + dT", "T_0 + dT", "T", {{"T_0", "20 °C", "K"}, {"dT", "80", "K"}}, "K");
  EXPECT_EQ(ergebnis_anzeigen(temperatur, "°C")->ergebnis.text.rfind("Ergebnis:  T = 100 °C   (", 0), 0u);
  pruefe_zeilen(temperatur, rechenwege(temperatur, "°C"));
}

// The unit passed in leads the list, and units of another dimension stay out of it.
TEST(Ergebniseinheit, Vorschlaege) {
  const auto enthaelt = [](const std::vector<std::string>& liste, const std::string& e) {
    return std::find(liste.begin(), liste.end(), e) != liste.end();
  };
  const auto druck = einheiten_vorschlaege("N/mm²", false);
  ASSERT_FALSE(druck.empty());
  EXPECT_EQ(druck.front(), "N/mm²");
  for (const char* e : {"MPa", "GPa", "kN/mm²", "N/m²"}) EXPECT_TRUE(enthaelt(druck, e)) << e;
  EXPECT_FALSE(enthaelt(druck, "mm"));
  const auto laenge = einheiten_vorschlaege("mm", false);
  for (const char* e : {"µm", "cm", "m"}) EXPECT_TRUE(enthaelt(laenge, e)) << e;
  const auto energie = einheiten_vorschlaege("J", false);
  for (const char* e : {"kJ", "N·m"}) EXPECT_TRUE(enthaelt(energie, e)) << e;
  // For K the flag decides whether °C is offered; starting from °C, K is offered even with false.
  EXPECT_TRUE(enthaelt(einheiten_vorschlaege("K", true), "°C"));
  EXPECT_FALSE(enthaelt(einheiten_vorschlaege("K", false), "°C"));
  EXPECT_TRUE(enthaelt(einheiten_vorschlaege("°C", false), "K"));
}

}  // namespace
}  // namespace veltrino
