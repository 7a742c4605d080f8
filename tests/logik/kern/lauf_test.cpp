// One calculation run without widgets: what the labels show for given inputs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/formel_engine.h"
#include "kern/berechnung.h"

namespace veltrino {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The colours tell the kinds of label apart: a regular result, an error, and a result of the
// fallback without unit check. The last one also marks hints that warn but let the run go on.
constexpr const char* AKZENT = "#6d4aff";
constexpr const char* FEHLER = "#cc0000";
constexpr const char* ERSATZ = "#cc8800";

// Builds the engine for one formula. A formula the adapter does not accept throws with its text,
// so a typing error in a case shows up as such and not as a wrong result.
FormelEngine engine_fuer(const std::string& display_text, const std::string& ausdruck) {
  std::optional<AdapterErgebnis> adapter = berechnung_vorbereiten(display_text, ausdruck);
  if (!adapter) throw std::runtime_error("nicht berechenbar: " + display_text);
  return FormelEngine(adapter->engine_dict);
}

// The rearranged formulas of a run, as the result lines quote them.
std::vector<std::string> umgestellte(const Laufergebnis& lauf) {
  // Stays empty when the run stopped before rearranging; the markers in the expected text are then
  // left alone.
  std::vector<std::string> teile;
  if (!lauf.umgestellt) return teile;
  // Cuts off the fixed prefix without looking at it, so the label must be the one of a successful
  // rearrangement.
  std::string rest = lauf.umgestellt->text.substr(std::string("Umgestellt:  ").size());
  // Splits at the separator between solutions; the 11 below is its length, one line break plus "
  // oder   ".
  for (std::size_t pos; (pos = rest.find("\n   oder   ")) != std::string::npos;) {
    teile.push_back(rest.substr(0, pos));
    rest = rest.substr(pos + 11);
  }
  // What follows the last separator, or the whole text if there is one solution, is a formula too.
  teile.push_back(rest);
  return teile;
}

// One run and its result label. The target variable is not among the fields; its unit is given on
// its own.
struct LaufFall {
  const char* name;
  const char* display_text;
  const char* ausdruck;
  const char* ziel;
  std::vector<Eingabefeld> felder;
  const char* ziel_einheit;
  // The result label: its lines with "{0}", "{1}" for the rearranged formula of that position.
  const char* ergebnis;
  const char* farbe;
};

// Puts the rearranged formulas into the expected text. That way a case checks that the result line
// quotes the same formula as the label above it, without fixing how the engine writes it.
std::string eingesetzt(std::string muster, const std::vector<std::string>& formeln) {
  // A marker is three characters long, which holds up to "{9}". The search starts from the
  // beginning after each replacement, so a formula must not contain its own marker.
  for (std::size_t i = 0; i < formeln.size(); ++i) {
    std::string marke = "{" + std::to_string(i) + "}";
    for (std::size_t pos; (pos = muster.find(marke)) != std::string::npos;)
      muster.replace(pos, 3, formeln[i]);
  }
  return muster;
}

// Runs each case from fields to label and compares the full text and the colour, for regular
// results, fallback results and errors alike.
TEST(Lauf, ErgebnisseUndFarben) {
  // Fields are read in their order and the first fault ends the run: the blank 'b' is reported
  // although 'c' is invalid too, and the invalid 'a' before the blank 'b'. For the added root,
  // |−1| + √4 + 4 = 7 holds for w = 4, while w = 9 would give 13 and must not appear.
  const LaufFall faelle[] = {
      {"Beispiel: Spannung",
       "sigma = F/A",
       "F/A",
       "sigma",
       {{"F", "1,5", "kN"}, {"A", "10", "mm^2"}},
       "N/mm^2",
       "Ergebnis:  σ = 150 N/mm^2   (σ = F/A)",
       AKZENT},
      {"quadratisch: zwei Zeilen",
       "y = a*x**2",
       "a*x**2",
       "x",
       {{"a", "2", ""}, {"y", "8", ""}},
       "",
       "Ergebnis:  x = 2   ({0})\n   oder   x = -2   ({1})",
       AKZENT},
      {"gleiche Anzeige nur einmal",
       "y = x**2",
       "x**2",
       "x",
       {{"y", "0", ""}},
       "",
       "Ergebnis:  x = 0   ({0})",
       AKZENT},
      {"Temperatur im Hinweis",
       "E = k*T",
       "k*T",
       "E",
       {{"T", "100 °C", "K"}, {"k", "2", "J/K"}},
       "J",
       "Ergebnis:  E = 746.3 J   ({0})\nT: Absolute Temperatur: 100 °C → 373.15 K umgerechnet.",
       AKZENT},
      {"zwei Hinweise",
       "Q = c*(T_2 - T_1)",
       "c*(T_2 - T_1)",
       "Q",
       {{"T_1", "20 °C", "K"}, {"T_2", "100 °C", "K"}, {"c", "2", "J/K"}},
       "J",
       // Our rule: the hints name the symbols as the user reads them (T₁, not T_1).
       "Ergebnis:  Q = 160 J   ({0})\nT₁: Absolute Temperatur: 20 °C → 293.15 K umgerechnet. | "
       "T₂: Absolute Temperatur: 100 °C → 373.15 K umgerechnet.",
       AKZENT},
      {"Zieleinheit 1",
       "eta = P_ab/P_zu",
       "P_ab/P_zu",
       "eta",
       {{"P_ab", "800", "W"}, {"P_zu", "1", "kW"}},
       "1",
       "Ergebnis:  η = 0.8   ({0})",
       AKZENT},
      {"Zieleinheit leer, Ergebnis mit Dimension",
       "F = m*a",
       "m*a",
       "F",
       {{"a", "2", "m/s^2"}, {"m", "10", "kg"}},
       "",
       "Ergebnis:  F = 20 kg·m/s²   ({0})",  // our typeset unit
       AKZENT},
      {"Dimension passt nicht zur Zieleinheit",
       "F = m*a",
       "m*a",
       "F",
       {{"a", "2", "m/s^2"}, {"m", "10", "kg"}},
       "mm",
       "Ergebnis:  F = 20 kg·m/s²   ({0})",  // our typeset unit
       AKZENT},
      {"Zieleinheit unlesbar",
       "F = m*a",
       "m*a",
       "F",
       {{"a", "2", "m/s^2"}, {"m", "10", "kg"}},
       "Blub",
       "Ergebnis:  F = 20 kg·m/s²   ({0})",  // our typeset unit
       AKZENT},
      {"dimensionslos, Verhältnis verschiedener Einheiten",
       "eps = dl/l",
       "dl/l",
       "eps",
       {{"dl", "5", "mm"}, {"l", "10", "m"}},
       "",
       "Ergebnis:  eps = 0.0005   ({0})",
       AKZENT},
      {"Prozent als Zieleinheit",
       "eps = dl/l",
       "dl/l",
       "eps",
       {{"dl", "5", "mm"}, {"l", "1", "m"}},
       "%",
       "Ergebnis:  eps = 0.5 %   ({0})",
       AKZENT},
      {"nur die Ergebnisvariable",
       "y = 2*pi",
       "2*pi",
       "y",
       {},
       "",
       "Ergebnis:  y = 6.283185   (y = 2·π)",
       AKZENT},
      {"Abs: Ersatzweg in Orange",
       "z = Abs(x) + y",
       "Abs(x) + y",
       "y",
       {{"x", "-3", "mm"}, {"z", "10", "mm"}},
       "mm",
       "Ergebnis (ohne Einheitenpruefung):  y = 7 mm",
       ERSATZ},
      {"Ersatzweg mit Einheit 1",
       "z = Abs(x) + y",
       "Abs(x) + y",
       "y",
       {{"x", "-3", ""}, {"z", "10", ""}},
       "1",
       "Ergebnis (ohne Einheitenpruefung):  y = 7 1",
       ERSATZ},
      {"Ersatzweg ohne die Wurzel, die das Quadrieren hinzufügt",
       "z = Abs(u) + sqrt(w) + w",
       "Abs(u) + sqrt(w) + w",
       "w",
       {{"u", "-1", ""}, {"z", "7", ""}},
       "",
       "Ergebnis (ohne Einheitenpruefung):  w = 4",
       ERSATZ},
      {"Ersatzweg ohne Einheit",
       "z = Abs(x) + y",
       "Abs(x) + y",
       "y",
       {{"x", "-3", ""}, {"z", "10", ""}},
       "",
       "Ergebnis (ohne Einheitenpruefung):  y = 7",
       ERSATZ},
      {"nur komplexe Lösungen",
       "y = x**2 + 4",
       "x**2 + 4",
       "x",
       {{"y", "0", ""}},
       "",
       "Fehler: Keine reelle Lösung mit den gegebenen Werten.",
       FEHLER},
      {"leeres Feld",
       "p = a*b*c",
       "a*b*c",
       "p",
       {{"a", "2", "mm"}, {"b", "  ", "mm"}, {"c", "xyz", "mm"}},
       "mm^3",
       "Bitte einen Wert für 'b' eingeben!",
       FEHLER},
      {"ungültige Eingabe",
       "p = a*b",
       "a*b",
       "p",
       {{"a", " abc ", "mm"}, {"b", "", "mm"}},
       "",
       "'abc' ist keine gültige Eingabe für 'a'!",
       FEHLER},
      {"Division durch Null in der Eingabe",
       "p = a*b",
       "a*b",
       "p",
       {{"a", "1/0", ""}, {"b", "2", ""}},
       "",
       "'1/0' ist keine gültige Eingabe für 'a'!",
       FEHLER},
      {"Überlauf in der Eingabe",
       "p = a*b",
       "a*b",
       "p",
       {{"a", "2", ""}, {"b", "10^400", ""}},
       "",
       "'10^400' ist keine gültige Eingabe für 'b'!",
       FEHLER},
  };
  for (const LaufFall& f : faelle) {
    SCOPED_TRACE(f.name);
    FormelEngine engine = engine_fuer(f.display_text, f.ausdruck);
    Laufergebnis lauf = berechnen(engine, f.ziel, f.felder, f.ziel_einheit);
    // Must stop the test here, because the label is read in the next lines.
    ASSERT_TRUE(lauf.ergebnis.has_value());
    // The formulas come from the same run, so the two labels are compared with each other as well.
    EXPECT_EQ(lauf.ergebnis->text, eingesetzt(f.ergebnis, umgestellte(lauf)));
    EXPECT_EQ(lauf.ergebnis->farbe, f.farbe);
  }
}

// A run solves once: the numeric fallback evaluates the solutions that the rearranging step found
// instead of solving again, and shows the same values.
TEST(Lauf, JederLaufLoestEinmal) {
  // The expression serves for both sides of the set-up: "z = " is put in front for the equation,
  // so z is the result in each case.
  struct Fall {
    const char* ausdruck;
    const char* ziel;
    std::vector<Eingabefeld> felder;
    const char* ergebnis;
  };
  // One case for each way through a run: the regular result, the fallback, the fallback that has
  // to drop an added root, and no real solution at all.
  const Fall faelle[] = {
      {"x*y", "x", {{"y", "2", ""}, {"z", "6", ""}}, "Ergebnis:  x = 3   ({0})"},
      {"Abs(x) + y", "y", {{"x", "-3", ""}, {"z", "10", ""}}, "Ergebnis (ohne Einheitenpruefung):  y = 7"},
      {"Abs(u) + sqrt(w) + w",
       "w",
       {{"u", "-1", ""}, {"z", "7", ""}},
       "Ergebnis (ohne Einheitenpruefung):  w = 4"},
      {"x**2 + 4", "x", {{"z", "0", ""}}, "Fehler: Keine reelle Lösung mit den gegebenen Werten."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ausdruck);
    const FormelEngine engine = engine_fuer(std::string("z = ") + f.ausdruck, f.ausdruck);
    // The count goes on from case to case, so only the difference says something about this run.
    // The engine is built before the first reading, which keeps its construction out of the
    // difference.
    const std::uint64_t vorher = loesevorgaenge();
    const Laufergebnis lauf = berechnen(engine, f.ziel, f.felder, "");
    // Exactly one: zero would mean that nothing was solved, two that the fallback solved again.
    EXPECT_EQ(loesevorgaenge() - vorher, 1u);
    ASSERT_TRUE(lauf.ergebnis.has_value());
    EXPECT_EQ(lauf.ergebnis->text, eingesetzt(f.ergebnis, umgestellte(lauf)));
  }
}

TEST(Lauf, WurzelDurchQuadrierenNurEchteLoesung) {
  // y = x + sqrt(x) with y = 6: squaring gives 4 and 9, and only 4 satisfies the equation.
  FormelEngine engine = engine_fuer("y = x + sqrt(x)", "x + sqrt(x)");
  // The check for the two candidates: 4 + √4 = 6 holds, 9 + √9 = 12 does not.
  Laufergebnis lauf = berechnen(engine, "x", {{"y", "6", ""}}, "");
  ASSERT_TRUE(lauf.ergebnis.has_value());
  // The opening bracket after the number belongs to the quoted formula, and the prefix is that of
  // a regular result, so the root is dropped without the fallback's label.
  EXPECT_THAT(lauf.ergebnis->text, StartsWith("Ergebnis:  x = 4   ("));
  EXPECT_THAT(lauf.ergebnis->text, ::testing::Not(HasSubstr("oder")));
}

// Looks at the other labels of a successful run: the rearranged formula and the hints, which come
// in the order of the fields.
TEST(Lauf, UmgestelltUndHinweisLabels) {
  FormelEngine engine = engine_fuer("sigma = F/A", "F/A");
  // F is typed with its unit left to the second member of the field only in the sense that "1,5"
  // names none, while A names its own; the two hints below differ for that reason.
  Laufergebnis lauf = berechnen(engine, "sigma", {{"F", "1,5", "kN"}, {"A", "10 mm^2", "mm^2"}}, "N/mm^2");
  ASSERT_TRUE(lauf.umgestellt.has_value());
  EXPECT_EQ(*lauf.umgestellt, (Anzeige{"Umgestellt:  σ = F/A", "#333333"}));
  ASSERT_EQ(lauf.hinweise.size(), 2u);
  EXPECT_EQ(lauf.hinweise[0].first, "F");
  EXPECT_EQ(lauf.hinweise[0].second,
            (Anzeige{"Einheit [kN] aus der Formelzeichen-Tabelle übernommen.", "#2ca444"}));
  EXPECT_EQ(lauf.hinweise[1].first, "A");
  // The typed unit is already that of the field, so there is nothing to report: an empty text in
  // neutral grey.
  EXPECT_EQ(lauf.hinweise[1].second, (Anzeige{"", "#888888"}));
}

TEST(Lauf, FehlerImEingabeschrittLaesstUmgestelltStehen) {
  FormelEngine engine = engine_fuer("p = a*b*c", "a*b*c");
  // The blank 'b' in the middle ends the run. 'a' has been read by then and keeps its hint, and
  // nothing has been rearranged yet.
  Laufergebnis lauf = berechnen(engine, "p", {{"a", "2", "mm"}, {"b", "", "mm"}, {"c", "abc", "mm"}}, "");
  EXPECT_FALSE(lauf.umgestellt.has_value());
  ASSERT_EQ(lauf.hinweise.size(), 1u);  // the first field's hint, the third field not read
  EXPECT_EQ(lauf.hinweise[0].first, "a");
  // Green, because 'a' was valid and took its unit from the field.
  EXPECT_EQ(lauf.hinweise[0].second.farbe, "#2ca444");
}

// Checks the form of the label for two solutions: one prefix, then the separator that umgestellte
// splits at. The order of the signs is not fixed here.
TEST(Lauf, ZweiLoesungenInReihenfolgeDerEngine) {
  FormelEngine engine = engine_fuer("y = a*x**2", "a*x**2");
  Laufergebnis lauf = berechnen(engine, "x", {{"a", "2", ""}, {"y", "8", ""}}, "");
  ASSERT_TRUE(lauf.umgestellt.has_value());
  EXPECT_THAT(lauf.umgestellt->text, StartsWith("Umgestellt:  x = "));
  EXPECT_THAT(lauf.umgestellt->text, HasSubstr("\n   oder   x = "));
  // A doubled dot would mean that the power operator ** was turned into two multiplication signs.
  EXPECT_THAT(lauf.umgestellt->text, ::testing::Not(HasSubstr("··")));
}

TEST(Lauf, UmstellenNichtMoeglich) {
  // Solving for a name that is no variable of the equation.
  FormelEngine engine = engine_fuer("y = a*x", "a*x");
  // The fields are all valid, so the run gets past reading them and fails only at rearranging.
  Laufergebnis lauf = berechnen(engine, "q", {{"a", "2", ""}, {"x", "3", ""}, {"y", "1", ""}}, "");
  ASSERT_TRUE(lauf.umgestellt.has_value());
  EXPECT_THAT(lauf.umgestellt->text, StartsWith("Umstellen nicht möglich: "));
  // The message takes the place of the formula in the same label, so the colour is what sets it
  // apart from a success.
  EXPECT_EQ(lauf.umgestellt->farbe, FEHLER);
  EXPECT_FALSE(lauf.ergebnis.has_value());  // the result label keeps what it showed
}

// Our mends: no plainly wrong number is ever shown as a result. Each case gives the result label,
// and where it matters the grey lines of dropped results beneath it.
TEST(LaufKorrekturen, KeineFalscheZahlAlsErgebnis) {
  // An empty `ziel_bereich` sets no limit for the result, and an empty `verworfen` means that no
  // line of dropped results may appear.
  struct Fall {
    const char* name;
    const char* display_text;
    const char* ausdruck;
    const char* ziel;
    std::vector<Eingabefeld> felder;
    const char* ziel_einheit;
    const char* ziel_bereich;
    std::string ergebnis;
    const char* farbe;
    std::string verworfen;
  };
  // Some numbers behind the cases: 1000 mm * 0.000012 * 100 = 1.2 mm, whereas 373.15 K would give
  // about 4.48 mm. An area of 78.539816 mm² gives d = ±10 mm; "> 0" drops one of them and "> 20"
  // both. For the pendulum, 1 - 1.866 = -0.866 is the cosine of 150° and also of 210°, and only
  // the first lies within 0 .. 180.
  const Fall faelle[] = {
      {"Temperaturdifferenz ohne Versatz",
       "Delta_l = l_0*alpha*Delta_T",
       "l_0*alpha*Delta_T",
       "Delta_l",
       {{"l_0", "1000", "mm"}, {"alpha", "0,000012", "1/K"}, {"Delta_T", "100 °C", "K"}},
       "mm",
       "",
       "Ergebnis:  Δl = 1.2 mm   (Δl = ΔT·α·l₀)\nΔT: 100 °C als Temperaturdifferenz übernommen (keine "
       "Umrechnung nötig).",
       AKZENT,
       ""},
      {"unter dem absoluten Nullpunkt",
       "D = D_0*exp(-Q/(R*T))",
       "D_0*exp(-Q/(R*T))",
       "D",
       {{"D_0", "1", "m^2/s"}, {"Q", "1", "J/mol"}, {"R", "8,314", "J/(mol*K)"}, {"T", "-300 °C", "K"}},
       "m^2/s",
       "",
       "'-300 °C' ist keine gültige Eingabe für 'T'!",
       FEHLER,
       ""},
      {"eine Masse ist keine Kraft",
       "sigma_z = F/S_0",
       "F/S_0",
       "sigma_z",
       {{"F", "5 kg", "N"}, {"S_0", "10", "mm²"}},
       "N/mm²",
       "",
       "Fehler: '5 kg' für 'F' hat die Dimension kg, erwartet wurde N (kg·m/s²).",
       FEHLER,
       ""},
      {"eine Kraft ist keine Fläche",
       "sigma_z = F/S_0",
       "F/S_0",
       "sigma_z",
       {{"F", "1000", "N"}, {"S_0", "1,5 kN", "mm²"}},
       "N/mm²",
       "",
       "Fehler: '1,5 kN' für 'S₀' hat die Dimension kg·m/s², erwartet wurde mm² (m²).",
       FEHLER,
       ""},
      {"ein Winkel für eine Zahl bleibt erlaubt",
       "y = sin(x)",
       "sin(x)",
       "y",
       {{"x", "30 °", "1"}},
       "1",
       "",
       "Ergebnis:  y = 0.5   (y = sin(x))\nx: Achtung: Eingabe hat Dimension rad, erwartet wurde .",
       AKZENT,
       ""},
      {"Tippfehler mit zwei Kommas",
       "sigma_z = F/S_0",
       "F/S_0",
       "sigma_z",
       {{"F", "1,5,5", "N"}, {"S_0", "10", "mm²"}},
       "N/mm²",
       "",
       "'1,5,5' ist keine gültige Eingabe für 'F'!",
       FEHLER,
       ""},
      {"negativer Durchmesser verworfen",
       "S_0 = pi*d_0^2/4",
       "pi*d_0**2/4",
       "d_0",
       {{"S_0", "78,539816", "mm²"}},
       "mm",
       "> 0",
       "Ergebnis:  d₀ = 10 mm   (d₀ = 2·√(S₀/π))",
       AKZENT,
       "verworfen (außerhalb des Bereichs > 0): d₀ = -10 mm"},
      {"alle Ergebnisse außerhalb",
       "S_0 = pi*d_0^2/4",
       "pi*d_0**2/4",
       "d_0",
       {{"S_0", "78,539816", "mm²"}},
       "mm",
       "> 20",
       "Keine Lösung im Bereich > 20",
       FEHLER,
       "verworfen (außerhalb des Bereichs > 20): d₀ = 10 mm\nverworfen (außerhalb des Bereichs > 20): d₀ = "
       "-10 mm"},
      {"Pendelwinkel im Bereich",
       "h = L*(1 - cos(alpha))",
       "L*(1 - cos(alpha))",
       "alpha",
       {{"L", "1", "m"}, {"h", "1,8660254037844", "m"}},
       "°",
       "0 .. 180",
       "Ergebnis:  α = 150 °   (α = acos(1 - h/L))",
       AKZENT,
       "verworfen (außerhalb des Bereichs 0 .. 180): α = 210 °"},
      {"Einheit in SI eindeutig gesetzt",
       "p = F/A",
       "F/A",
       "p",
       {{"F", "5", "N"}, {"A", "1", "mm²"}},
       "",
       "",
       "Ergebnis:  p = 5 000 000 kg/(m·s²)   (p = F/A)",
       AKZENT,
       ""},
      {"Division durch Null benannt",
       "sigma_z = F/S_0",
       "F/S_0",
       "sigma_z",
       {{"F", "1000", "N"}, {"S_0", "0", "mm²"}},
       "N/mm²",
       "",
       "Fehler: Division durch Null bei S₀ = 0",
       FEHLER,
       ""},
      {"Überlauf benannt",
       "sigma_z = F/S_0",
       "F/S_0",
       "sigma_z",
       {{"F", "1e308", ""}, {"S_0", "1e-300", ""}},
       "",
       "",
       "Fehler: Zahlenüberlauf: das Ergebnis liegt außerhalb des Zahlenbereichs",
       FEHLER,
       ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    FormelEngine engine = engine_fuer(f.display_text, f.ausdruck);
    // The range applies to the result in its target unit: "> 20" is compared with 10 mm, not with
    // 0.01 m.
    Laufergebnis lauf = berechnen(engine, f.ziel, f.felder, f.ziel_einheit, f.ziel_bereich);
    ASSERT_TRUE(lauf.ergebnis.has_value());
    EXPECT_EQ(lauf.ergebnis->text, f.ergebnis);
    EXPECT_EQ(lauf.ergebnis->farbe, f.farbe);
    // An absent label counts as empty text, so a dropped result that no case expects fails here
    // too.
    EXPECT_EQ(lauf.verworfen ? lauf.verworfen->text : "", f.verworfen);
    // The colour can be compared only if there is such a label; most cases have none.
    if (lauf.verworfen) {
      EXPECT_EQ(lauf.verworfen->farbe, "#888888");
    }
  }
}

// Checks the hint of a single field without a run: the cause of an error, the possible range and
// the usual range.
TEST(LaufKorrekturen, HinweisZeigtUrsacheUndBereich) {
  struct Fall {
    const char* text;
    const char* einheit;
    // The name takes part in the check: "°C" for T is an absolute temperature, for Delta_T a
    // difference without offset.
    const char* var;
    const char* bereich;
    const char* ueblich;
    Anzeige erwartet;
  };
  // The two ranges differ in effect. 75 HRC satisfies the possible range "> 0" and misses only the
  // usual one up to 70, so it is orange and not red. Where a unit is taken over and a warning is
  // due as well, both texts appear on lines of their own, and the warning decides the colour.
  const Fall faelle[] = {
      {"-300 °C",
       "K",
       "T",
       "",
       "",
       {"Temperatur unter dem absoluten Nullpunkt (−273,15 °C): '-300 °C'", "#cc0000"}},
      {"-5 °C",
       "K",
       "Delta_T",
       "",
       "",
       {"-5 °C als Temperaturdifferenz übernommen (keine Umrechnung nötig).", "#2ca444"}},
      // `bereich` is what the quantity can be: outside it is an error, typeset with a decimal comma.
      {"-10",
       "mm",
       "d_0",
       "> 0",
       "",
       {"'-10' liegt außerhalb des möglichen Bereichs > 0 für 'd₀'.", "#cc0000"}},
      {"0,7",
       "1",
       "nu",
       "0 .. 0,5",
       "",
       {"'0,7' liegt außerhalb des möglichen Bereichs 0 … 0,5 für 'ν'.", "#cc0000"}},
      {"0,3", "1", "nu", "0 .. 0,5", "", {"✓", "#888888"}},
      // `ueblich` is the typical range: outside it computes, with an orange hint.
      {"75", "HRC", "HRC", "> 0", "20 .. 70", {"außerhalb des üblichen Bereichs 20 … 70", "#cc8800"}},
      {"-2",
       "mm",
       "x",
       "",
       ">= -1,5",
       {"Einheit [mm] aus der Formelzeichen-Tabelle übernommen.\naußerhalb des üblichen Bereichs ≥ −1,5",
        "#cc8800"}},
      {"5 kg", "N", "F", "", "", {"Achtung: Eingabe hat Dimension kg, erwartet wurde kg*m/s^2.", "#cc0000"}},
      {"1.500",
       "N",
       "F",
       "",
       "",
       {"Einheit [N] aus der Formelzeichen-Tabelle übernommen.\n'1.500' als 1,5 gelesen – für 1500 ohne "
        "Punkt schreiben.",
        "#cc8800"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    // Compares text and colour in one go, since the same text in another colour would tell the
    // user something else.
    EXPECT_EQ(pruefe_eingabe(f.text, f.einheit, f.var, f.bereich, f.ueblich), f.erwartet);
  }
}

// Reads range texts and tests each readable one with a value inside and one outside.
TEST(Bereich, Lesen) {
  struct Fall {
    const char* text;
    bool lesbar;
    // Used only for readable ranges; the unreadable cases fill them with zeros.
    double drin, draussen;
  };
  // The bounds show whether a limit belongs to the range: 0 is outside "> 0" but inside ">= 0",
  // and both ends of "a .. b" belong to it. Comma and point both serve as decimal mark. Reversed
  // ends, exponents, a plus sign, three dots and an open end are not readable, and they yield no
  // range instead of a guessed one.
  const Fall faelle[] = {
      {"> 0", true, 1, 0},           {">= 0", true, 0, -1e-9},
      {"< 0", true, -1, 0},          {"<=0", true, 0, 1},
      {"0 .. 0,5", true, 0.5, 0.51}, {" -1.5 .. 2 ", true, -1.5, 2.1},
      {"> -3,5", true, -3, -3.5},    {"", false, 0, 0},
      {"positiv", false, 0, 0},      {"5 .. 1", false, 0, 0},
      {"> 1e3", false, 0, 0},        {"0 ... 1", false, 0, 0},
      {"=> 0", false, 0, 0},         {"0..", false, 0, 0},
      {"> +1", false, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const std::optional<Bereich> b = bereich_lesen(f.text);
    // Stops the test on a mismatch, because a missing range must not be read below.
    ASSERT_EQ(b.has_value(), f.lesbar);
    if (!b) continue;
    EXPECT_TRUE(b->enthaelt(f.drin));
    EXPECT_FALSE(b->enthaelt(f.draussen));
  }
}

// A symbol unit that holds an arithmetic error ("1/0") is no unit to show a result in: the result
// shows in SI base units, and nothing leaves the run.
TEST(LaufKorrekturen, ZieleinheitMitRechenfehler) {
  FormelEngine engine = engine_fuer("F = m*a", "m*a");
  // The inputs are valid; only the unit of the target holds the division by zero.
  const Laufergebnis lauf = berechnen(engine, "F", {{"m", "2", "kg"}, {"a", "3", "m/s^2"}}, "1/0");
  ASSERT_TRUE(lauf.ergebnis.has_value());
  EXPECT_EQ(lauf.ergebnis->text, "Ergebnis:  F = 6 kg·m/s²   (F = a·m)");
  // The evaluation is what allows the result to be shown again in another unit without a new run.
  ASSERT_TRUE(lauf.auswertung.has_value());
  EXPECT_TRUE(ergebnis_anzeigen(*lauf.auswertung, "1/0").has_value());   // the symbol's own unit: SI
  EXPECT_FALSE(ergebnis_anzeigen(*lauf.auswertung, "2/0").has_value());  // typed: refused
}

}  // namespace
}  // namespace veltrino

namespace veltrino {
namespace {

// The second round of mends: each case a number that looked right and was not, or a hint too faint
// to stop a wrong one. The result label with "{0}" for the rearranged formula, the orange warning
// beneath it, and the hint of one field.
TEST(LaufKorrekturen, KeineFalscheZahlZweiteRunde) {
  // As in the first round, with the warning label and the hint of one chosen field added; there is
  // no range for the result here.
  struct Fall {
    const char* name;
    const char* display_text;
    const char* ausdruck;
    const char* ziel;
    std::vector<Eingabefeld> felder;
    const char* ziel_einheit;
    // When set, the formula works on the plain numbers of the inputs in the units of their fields,
    // and the result simply carries the target unit.
    bool zahlenwertgleichung;
    std::string ergebnis;
    const char* farbe;
    // Empty if the run must not show a warning beneath the result.
    std::string warnung;
    const char* feld;  // the field whose hint is checked; nullptr for none
    Anzeige hinweis;
  };
  const char* const DL = "Delta_l = l_0*alpha*(theta_2 - theta_1)";
  const char* const DL_AUSDRUCK = "l_0*alpha*(theta_2 - theta_1)";
  // 293.15 K typed into a field in °C is 20 °C, so the difference is 80 K and the elongation 1000
  // mm * 12e-6 * 80 = 0.96 mm.
  const std::vector<Eingabefeld> dl_felder = {{"l_0", "1000", "mm"},
                                              {"alpha", "12e-6", "1/K"},
                                              {"theta_2", "100", "°C"},
                                              {"theta_1", "293,15 K", "°C"}};
  // More numbers behind the cases: 1.5 N over 10 mm² are 0.15 N/mm², so reading "1.500" as 1.5
  // changes the result a thousandfold and needs the warning. 1e-200 / 1e200 = 1e-400 is too small
  // for double and would show as 0, while 2 m - 2 m is a true 0. For the hardness, 29.42 kN enters
  // as 29420 and 1.286 cm² as 128.6: 0.102 * 29420 / 128.6 = 23.334681. "0,8 %" enters as 0.8 and
  // not as 0.008: 539 - 169.2 - 24.32 = 345.48.
  const Fall faelle[] = {
      {"K in ein °C-Feld: mit dem Versatz",
       DL,
       DL_AUSDRUCK,
       "Delta_l",
       dl_felder,
       "mm",
       false,
       "Ergebnis:  Δl = 0.96 mm   ({0})\nϑ₁: Absolute Temperatur: 293,15 K → 20 °C umgerechnet.",
       AKZENT,
       "",
       "theta_1",
       {"Absolute Temperatur: 293,15 K → 20 °C umgerechnet.", "#2ca444"}},
      {"°C-Feld unter dem absoluten Nullpunkt",
       DL,
       DL_AUSDRUCK,
       "Delta_l",
       {{"l_0", "1000", "mm"},
        {"alpha", "12e-6", "1/K"},
        {"theta_2", "100", "°C"},
        {"theta_1", "-300 °C", "°C"}},
       "mm",
       false,
       "'-300 °C' ist keine gültige Eingabe für 'ϑ₁'!",
       FEHLER,
       "",
       "theta_1",
       {"Temperatur unter dem absoluten Nullpunkt (−273,15 °C): '-300 °C'", FEHLER}},
      {"Ergebnis in einem absoluten °C-Feld",
       "theta_2 = theta_1 + Delta_T",
       "theta_1 + Delta_T",
       "theta_2",
       {{"theta_1", "293,15 K", "°C"}, {"Delta_T", "5 K", "°C"}},
       "°C",
       false,
       "Ergebnis:  ϑ₂ = 25 °C   ({0})\nϑ₁: Absolute Temperatur: 293,15 K → 20 °C umgerechnet.",
       AKZENT,
       "",
       "Delta_T",
       {"", "#888888"}},
      {"Differenz in °C: K ohne Versatz",
       "Q = m*c*Delta_T",
       "m*c*Delta_T",
       "Q",
       {{"m", "2", "kg"}, {"c", "500", "J/(kg*K)"}, {"Delta_T", "10 K", "°C"}},
       "J",
       false,
       "Ergebnis:  Q = 10 000 J   ({0})",
       AKZENT,
       "",
       nullptr,
       {}},
      {"außerhalb des möglichen Bereichs: kein Ergebnis",
       "sigma_z = F/S_0",
       "F/S_0",
       "sigma_z",
       {{"F", "1500", "N"}, {"S_0", "-100", "mm^2", "> 0"}},
       "N/mm^2",
       false,
       "'-100' liegt außerhalb des möglichen Bereichs > 0 für 'S₀'.",
       FEHLER,
       "",
       "S_0",
       {"'-100' liegt außerhalb des möglichen Bereichs > 0 für 'S₀'.", FEHLER}},
      {"außerhalb des üblichen Bereichs: rechnet, orange",
       "sigma_z = F/S_0",
       "F/S_0",
       "sigma_z",
       {{"F", "1500", "N"}, {"S_0", "10000", "mm^2", "> 0", "1 .. 1000"}},
       "N/mm^2",
       false,
       "Ergebnis:  σ_z = 0.15 N/mm^2   ({0})",
       AKZENT,
       "",
       "S_0",
       {"Einheit [mm^2] aus der Formelzeichen-Tabelle übernommen.\naußerhalb des üblichen Bereichs 1 … 1000",
        ERSATZ}},
      {"Tausenderpunkt: gelesen, aber nicht zu übersehen",
       "sigma_z = F/S_0",
       "F/S_0",
       "sigma_z",
       {{"F", "1.500", "N"}, {"S_0", "10", "mm^2"}},
       "N/mm^2",
       false,
       "Ergebnis:  σ_z = 0.15 N/mm^2   ({0})",
       AKZENT,
       "F: '1.500' als 1,5 gelesen – für 1500 ohne Punkt schreiben.",
       nullptr,
       {}},
      {"0.125 ist kein Tausenderpunkt",
       "sigma_z = F/S_0",
       "F/S_0",
       "sigma_z",
       {{"F", "0.125 kN", "N"}, {"S_0", "10", "mm^2"}},
       "N/mm^2",
       false,
       "Ergebnis:  σ_z = 12.5 N/mm^2   ({0})",
       AKZENT,
       "",
       nullptr,
       {}},
      {"Zahl zu klein",
       "Delta_l = l_0*alpha*Delta_T",
       "l_0*alpha*Delta_T",
       "Delta_l",
       {{"l_0", "1000", "mm"}, {"alpha", "1e-400", "1/K"}, {"Delta_T", "10", "K"}},
       "mm",
       false,
       "'1e-400' ist keine gültige Eingabe für 'α'!",
       FEHLER,
       "",
       "alpha",
       {"Zahl zu klein: '1e-400'", FEHLER}},
      {"Ergebnis unterläuft",
       "sigma_z = F/S_0",
       "F/S_0",
       "sigma_z",
       {{"F", "1e-200", "N"}, {"S_0", "1e200", "mm^2"}},
       "N/mm^2",
       false,
       "Fehler: Zahlenunterlauf: das Ergebnis liegt außerhalb des Zahlenbereichs",
       FEHLER,
       "",
       nullptr,
       {}},
      {"eine echte Null bleibt ein Ergebnis",
       "x = a - b",
       "a - b",
       "x",
       {{"a", "2", "m"}, {"b", "2", "m"}},
       "m",
       false,
       "Ergebnis:  x = 0 m   ({0})",
       AKZENT,
       "",
       nullptr,
       {}},
      {"Härte als Zahlenwertgleichung",
       "HBW = 0.102*F/A",
       "0.102*F/A",
       "HBW",
       {{"F", "29,42 kN", "N"}, {"A", "1,286 cm^2", "mm^2"}},
       "HBW",
       true,
       "Ergebnis:  HBW = 23.334681 HBW   ({0})",
       AKZENT,
       "",
       nullptr,
       {}},
      {"Andrews in Masse-%",
       "M_s = 539 - 423*C - 30.4*Mn",
       "539 - 423*C - 30.4*Mn",
       "M_s",
       {{"C", "0,4", "%"}, {"Mn", "0,8 %", "%"}},
       "°C",
       true,
       "Ergebnis:  M_s = 345.48 °C   ({0})",
       AKZENT,
       "",
       nullptr,
       {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    FormelEngine engine = engine_fuer(f.display_text, f.ausdruck);
    // The empty text is the range of the result; it has to be given so that the flag lands in the
    // right place.
    const Laufergebnis lauf = berechnen(engine, f.ziel, f.felder, f.ziel_einheit, "", f.zahlenwertgleichung);
    ASSERT_TRUE(lauf.ergebnis.has_value());
    EXPECT_EQ(lauf.ergebnis->text, eingesetzt(f.ergebnis, umgestellte(lauf)));
    EXPECT_EQ(lauf.ergebnis->farbe, f.farbe);
    // Compared in each case, so an unexpected warning fails as well as a missing one.
    EXPECT_EQ(lauf.warnung ? lauf.warnung->text : "", f.warnung);
    // Cases without a chosen field are done here; their hints are not compared.
    if (!f.feld) continue;
    // Without this flag a hint that is missing altogether would pass, since the loop would then
    // compare nothing.
    bool gefunden = false;
    for (const auto& [var, anzeige] : lauf.hinweise) {
      if (var != f.feld) continue;
      gefunden = true;
      EXPECT_EQ(anzeige, f.hinweis);
    }
    EXPECT_TRUE(gefunden) << f.feld;
  }
}

// ln and lg are written as such wherever a formula is shown, and read in expressions.
TEST(LaufKorrekturen, LnUndLg) {
  // Solving for t turns the decimal logarithm into a power of ten: 20000 / 1000 - 18 = 2, so t =
  // 10² = 100.
  FormelEngine engine = engine_fuer("P = T*(C + lg(t/t_0))", "T*(C + lg(t/t_0))");
  const Laufergebnis lauf =
      berechnen(engine, "t", {{"P", "20000", ""}, {"T", "1000", ""}, {"C", "18", ""}, {"t_0", "1", ""}}, "");
  // Both labels are read below, so the test stops if either is absent.
  ASSERT_TRUE(lauf.umgestellt && lauf.ergebnis);
  // The power of ten appears as exp(… · ln(10)), and its logarithm must be written "ln", not
  // "log".
  EXPECT_EQ(lauf.umgestellt->text, "Umgestellt:  t = exp((P/T - C)·ln(10))·t₀");
  // The space after 100 rules out a longer number such as 1000 or 100.5.
  EXPECT_THAT(lauf.ergebnis->text, StartsWith("Ergebnis:  t = 100 "));
  // The natural logarithm on its own; only the spelling of the formula is checked, not the value.
  FormelEngine natuerlich = engine_fuer("x = ln(y)", "ln(y)");
  const Laufergebnis y = berechnen(natuerlich, "x", {{"y", "1", ""}}, "");
  EXPECT_EQ(y.umgestellt->text, "Umgestellt:  x = ln(y)");
}

}  // namespace
}  // namespace veltrino
