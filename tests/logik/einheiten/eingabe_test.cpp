// Typed input of the calculation dialog and the formatting of quantities.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "einheiten/einheiten.h"
#include "fehler.h"
#include "pruefhilfe.h"

namespace veltrino {
namespace {

using test::nahe;

// Checks how typed text and a target unit become a quantity with a hint for the user, and how
// quantities are turned back into text. Most tests are tables with one input per row. The first
// ones go through menge_aus_eingabe by way of pruefe, which compares number, dimension, base value
// and hint; the later ones call eingabe_lesen, which also accepts a temperature kind and reports
// flags. Error rows compare the full message, so a changed wording has to be changed here too.
const char* const PA = "kg/m*s^2";
// A std::string rather than a pointer, so that the tables can join it to a literal with +.
const std::string UEBERNOMMEN = " aus der Formelzeichen-Tabelle übernommen.";

struct EingabeFall {
  const char* eingabe;
  const char* ziel;
  // The number in the unit it was typed in or took over, not in base units: "250" for MPa has 250
  // here and 2.5e8 in basis.
  double wert;
  const char* dim;
  double basis;
  // The complete hint; empty means that the input must give none.
  std::string hinweis;
};

void pruefe(const EingabeFall& f) {
  // Adds input and target to every failure in this scope, since the checks below do not name the
  // row.
  SCOPED_TRACE(std::string("'") + f.eingabe + "' für '" + f.ziel + "'");
  try {
    const auto [m, hinweis] = menge_aus_eingabe(f.eingabe, f.ziel);
    // Compared with a tolerance, because the tables hold rounded figures such as 0.523599 for 30
    // degrees in radians.
    EXPECT_TRUE(nahe(m.wert, f.wert));
    EXPECT_EQ(dim_str(m.dim), f.dim);
    EXPECT_TRUE(nahe(m.basiswert(), f.basis));
    EXPECT_EQ(hinweis, f.hinweis);
  } catch (const std::exception& e) {
    // An exception is recorded as a failure of this row only, so the remaining rows still run.
    ADD_FAILURE() << e.what();
  }
}

TEST(Eingabe, TemperaturKommaUndEinheitenuebernahme) {
  // With target K, °C is an absolute temperature: 20,5 gives 20.5 + 273.15 = 293.65, and the hint
  // repeats the number with its comma. With target °C or 1/°C it is a difference and keeps its
  // value. With other targets such as mm or mK it also stays unconverted, but the hint asks
  // whether the units fit. A blank inside "° C" makes two units, degree and coulomb, hence
  // A*rad*s. A bare number takes the target's unit, and a different dimension is only reported,
  // not refused.
  const EingabeFall faelle[] = {
      {"100 \u00B0C", "K", 373.15, "K", 373.15,
       "Absolute Temperatur: 100 \u00B0C \u2192 373.15 K umgerechnet."},
      {"20,5 \u00B0C", "K", 293.65, "K", 293.65,
       "Absolute Temperatur: 20,5 \u00B0C \u2192 293.65 K umgerechnet."},
      {"-273,15 \u00B0C", "K", 0, "K", 0, "Absolute Temperatur: -273,15 \u00B0C \u2192 0 K umgerechnet."},
      {"12345 \u00B0C", "K", 12618.1, "K", 12618.1,
       "Absolute Temperatur: 12345 \u00B0C \u2192 12618.1 K umgerechnet."},
      {"100\u00B0C", " K ", 373.15, "K", 373.15,
       "Absolute Temperatur: 100 \u00B0C \u2192 373.15 K umgerechnet."},
      {"  100 \u00B0C  ", "K", 373.15, "K", 373.15,
       "Absolute Temperatur: 100 \u00B0C \u2192 373.15 K umgerechnet."},
      {"100 \u00B0C", "\u00B0C", 100, "K", 100,
       "100 \u00B0C als Temperaturdifferenz übernommen (keine Umrechnung nötig)."},
      {"100 \u00B0C", "1/\u00B0C", 100, "K", 100,
       "100 \u00B0C als Temperaturdifferenz übernommen (keine Umrechnung nötig). Achtung: Eingabe hat "
       "Dimension K, "
       "erwartet wurde 1/K."},
      {"100 \u00B0C", "mm", 100, "K", 100,
       "Hinweis: \u00B0C-Eingabe, aber erwartete Einheit ist 'mm'. Passt das zusammen? Achtung: Eingabe hat "
       "Dimension K, erwartet wurde m."},
      {"100 \u00B0C", "", 100, "K", 100,
       "Hinweis: \u00B0C-Eingabe, aber erwartete Einheit ist ''. Passt das zusammen?"},
      {"100 \u00B0C", "mK", 100, "K", 100,
       "Hinweis: \u00B0C-Eingabe, aber erwartete Einheit ist 'mK'. Passt das zusammen?"},
      {"100 \u00B0 C", "K", 100, "A*rad*s", 100 * std::numbers::pi / 180,
       "Achtung: Eingabe hat Dimension A*rad*s, erwartet wurde K."},
      {"100 gradC", "K", 100, "K", 100, ""},
      {"4", "mm", 4, "m", 0.004, "Einheit [mm]" + UEBERNOMMEN},
      {"30", "\u00B0", 30, "rad", 0.523599, "Einheit [\u00B0]" + UEBERNOMMEN},
      {"250", "MPa", 250, PA, 2.5e8, "Einheit [MPa]" + UEBERNOMMEN},
      {"12,5", "N/mm\u00B2", 12.5, PA, 1.25e7, "Einheit [N/mm\u00B2]" + UEBERNOMMEN},
      {"20", "\u00B0C", 20, "K", 20, "Einheit [\u00B0C]" + UEBERNOMMEN},
      {"20 %", "mm", 20, "m", 0.02, "Einheit [mm]" + UEBERNOMMEN},
      {"pi", "mm", 3.14159, "m", 0.00314159, "Einheit [mm]" + UEBERNOMMEN},
      {"3", "1000 mm", 3, "m", 0.003, "Einheit [1000 mm]" + UEBERNOMMEN},
      {"5 %", "%", 5, "", 0.05, ""},
      {"9,81", "", 9.81, "", 9.81, ""},
      {"1,5 kN", "N", 1.5, "kg*m/s^2", 1500, ""},
      {"250 MPa", "N/mm^2", 250, PA, 2.5e8, ""},
      {"5 kg", "N", 5, "kg", 5, "Achtung: Eingabe hat Dimension kg, erwartet wurde kg*m/s^2."},
      {"30 \u00B0", "", 30, "rad", 0.523599, ""},
      {"30 \u00B0", "1", 30, "rad", 0.523599, "Achtung: Eingabe hat Dimension rad, erwartet wurde ."},
      {"30 \u00B0", "\u00B0", 30, "rad", 0.523599, ""},
      {"0,5 rad", "\u00B0", 0.5, "rad", 0.5, ""},
      {"200", "HV", 200, "", 200, ""},
      {"200", "1", 200, "", 200, ""},
      {"4 m", "HV", 4, "m", 4, "Achtung: Eingabe hat Dimension m, erwartet wurde ."},  // HV: a hardness scale
  };
  for (const auto& f : faelle) pruefe(f);
}

// Deliberate deviations: a typographic minus is a minus, a number with both separators is refused,
// and a bare number takes a dimensionless target's own scale (percent).
TEST(Eingabe, MinuszeichenMehrdeutigeZahlUndProzentziel) {
  // The hint writes the typographic minus as a plain one. A bare 45 for % has the base value 0.45,
  // and 5 for kpercent has 5 * 1000 * 0.01 = 50. An exponent still counts as a bare number, so 1e3
  // for mm is 1 m.
  const EingabeFall faelle[] = {
      {"\u22125 \u00B0C", "K", 268.15, "K", 268.15,
       "Absolute Temperatur: -5 \u00B0C \u2192 268.15 K umgerechnet."},
      {"5 \u2212 3", "", 2, "", 2, ""},
      {"45", "%", 45, "", 0.45, "Einheit [%]" + UEBERNOMMEN},
      {"45 %", "%", 45, "", 0.45, ""},
      {"5", "kpercent", 5, "", 50, "Einheit [kpercent]" + UEBERNOMMEN},
      {"1e3", "mm", 1000, "m", 1, "Einheit [mm]" + UEBERNOMMEN},
  };
  for (const auto& f : faelle) pruefe(f);
}

TEST(Eingabe, Fehler) {
  struct Fall {
    const char* eingabe;
    const char* ziel;
    const char* meldung;
  };
  // No-break and ideographic spaces count as blanks too, so such input is empty. The quoted number
  // in the last row has lost its outer blanks.
  const Fall faelle[] = {
      {"", "mm", "Leere Eingabe"},
      {"   \t", "K", "Leere Eingabe"},
      {"\u00A0\u3000", "", "Leere Eingabe"},
      {"abc", "mm", "Unbekanntes Formelzeichen oder Einheit: 'abc'"},
      {"1.000,5", "N",
       "Mehrdeutige Zahl '1.000,5': bitte entweder Komma oder Punkt als Dezimaltrenner verwenden."},
      {" 1.000,5 \u00B0C ", "K",
       "Mehrdeutige Zahl '1.000,5 \u00B0C': bitte entweder Komma oder Punkt als Dezimaltrenner verwenden."},
  };
  for (const auto& f : faelle) {
    try {
      menge_aus_eingabe(f.eingabe, f.ziel);
      // Reached only when no exception came; without it, accepted input would pass unnoticed.
      ADD_FAILURE() << "kein Fehler bei '" << f.eingabe << "'";
    } catch (const WertFehler& e) {
      EXPECT_STREQ(e.what(), f.meldung) << f.eingabe;
    }
  }
  // Arithmetic errors pass, also those of reading the target.
  EXPECT_THROW(menge_aus_eingabe("1/0", "mm"), RechenFehler);
  // The target is an expression too, and it is evaluated both for a bare number and for input that
  // brings its own unit.
  EXPECT_THROW(menge_aus_eingabe("4", "1/0"), RechenFehler);
  EXPECT_THROW(menge_aus_eingabe("4 m", "1/0"), RechenFehler);
}

TEST(Format, BevorzugteEinheitenUndSiBasis) {
  const double pi = std::numbers::pi;
  // The exponents of the base units: kg/(m*s^2), a pressure.
  const Dimensionsvektor druck = {{"kg", 1}, {"m", -1}, {"s", -2}};
  const Dimensionsvektor kraft = {{"kg", 1}, {"m", 1}, {"s", -2}};
  // Maps a dimension's text to the unit to show and that unit's factor to the base unit.
  const Bevorzugt mm = {{"m", {"mm", 0.001}}};
  struct Fall {
    Menge menge;
    Bevorzugt bevorzugt;
    // Digits after the decimal point, but the output is also held to six significant digits.
    int stellen;
    const char* text;
  };
  // The third argument of Menge is the factor to base units: 250 with 1e6 is 2.5e8 and prints as
  // 250 MPa. 1234.5678 kN prints as 1234.57 even with three decimals, because six significant
  // digits are the limit, and as 1234.6 with one. Dimensions without a preferred unit print in
  // base units after two blanks. Values that round to zero lose their minus sign. A preference map
  // that is passed in replaces the usual units, so with only mm given the pressure falls back to
  // base units.
  const Fall faelle[] = {
      {Menge(250, druck, 1e6), {}, 3, "250 MPa"},
      {Menge(-250, druck, 1e6), {}, 3, "-250 MPa"},
      {Menge(1.5, kraft, 1000), {}, 3, "1.5 kN"},
      {Menge(1234.5678, kraft, 1000), {}, 3, "1234.57 kN"},
      {Menge(1234.5678, kraft, 1000), {}, 1, "1234.6 kN"},
      {Menge(12.5, {{"m", 1}}, 0.001), {}, 3, "0.0125  m"},
      {Menge(0, {{"m", 1}}), {}, 3, "0  m"},
      {Menge(9.81, {{"m", 1}, {"s", -2}}), {}, 3, "9.81  m/s^2"},
      {Menge(373.15, {{"K", 1}}), {}, 3, "373.15  K"},
      {Menge(30, {{"rad", 1}}, pi / 180), {}, 3, "30 \u00B0"},
      {Menge(std::asin(0.5), {{"rad", 1}}), {}, 3, "30 \u00B0"},
      {Menge(0.5, {{"rad", 1}}), {}, 3, "28.648 \u00B0"},
      {Menge(5, {}, 0.01), {}, 3, "0.05"},
      {Menge(1, {{"kg", 1}, {"m", 2}, {"s", -2}}, 3.6e6), {}, 3, "3600 kJ"},
      {Menge(1, {{"kg", 1}, {"m", 2}, {"s", -2}}), {}, 3, "0.001 kJ"},
      {Menge(1, {{"kg", 1}, {"m", 2}, {"s", -3}}, 1000), {}, 3, "1 kW"},
      {Menge(0.0001, druck, 1e6), {}, 3, "0 MPa"},
      {Menge(-0.0001, druck, 1e6), {}, 3, "0 MPa"},
      {Menge(2500000, druck, 1e6), {}, 3, "2.5e+06 MPa"},
      {Menge(1, {{"s", 1}}, 3600), {}, 3, "3600  s"},
      {Menge(1234567), {}, 3, "1.23457e+06"},
      {Menge(12.5, {{"m", 1}}, 0.001), mm, 3, "12.5 mm"},
      {Menge(250, druck, 1e6), mm, 3, "2.5e+08  kg/m*s^2"},
  };
  for (const auto& f : faelle) EXPECT_EQ(format_menge(f.menge, f.bevorzugt, f.stellen), f.text) << f.text;
  EXPECT_EQ(format_menge(menge_aus_eingabe("30", "\u00B0")), "30 \u00B0");
  // asin gives pi/6 with the dimension rad, and angles are shown in degrees.
  EXPECT_EQ(format_menge(menge_aus_string("asin(0.5)")), "30 \u00B0");
}

TEST(Namen, FunktionenUndKonstanten) {
  // Compares the complete sets, so adding or removing a name must be repeated here. The order in
  // the list does not matter, but upper and lower case do.
  EXPECT_EQ(FUNKTIONEN, (std::set<std::string>{"Abs", "Max", "Min", "cos", "exp", "log", "sin", "tan", "acos",
                                               "asin", "atan", "sqrt", "atan2", "erf", "ln", "lg"}));
  EXPECT_EQ(KONSTANTEN, std::set<std::string>{"pi"});
}

// Our mends beyond the documented input rules: values that would give a plainly wrong number are
// refused or marked, so that the dialog never computes with them unawares.
TEST(EingabeKorrekturen, FehlerMitText) {
  struct Fall {
    const char* eingabe;
    const char* ziel;
    // True asks for a temperature difference; false passes no kind and leaves the decision to the
    // reader.
    bool differenz;
    std::string meldung;
  };
  const std::string unter_null = "Temperatur unter dem absoluten Nullpunkt (\u2212273,15 \u00B0C): ";
  // The limit applies to the computed result, not just to the typed number: -273,15 °C is 0 K and
  // allowed, but taking off another 5 K goes below it. A bare -5 counts as -5 K and is refused as
  // well. Repeating one separator makes a number invalid, while mixing comma and point makes it
  // ambiguous, which has its own message.
  const Fall faelle[] = {
      {"-300 \u00B0C", "K", false, unter_null + "'-300 \u00B0C'"},
      {" -5 ", "K", false, unter_null + "'-5'"},
      {"-273,15 \u00B0C - 5 K", "K", false, unter_null + "'-273,15 \u00B0C - 5 K'"},
      {"\u2212300 \u00B0C", "K", false, unter_null + "'\u2212300 \u00B0C'"},
      {"1,5,5", "N", false, "Ungültige Zahl '1,5,5'"},
      {"1.5.5", "N", false, "Ungültige Zahl '1.5.5'"},
      {"2,,5 kN", "N", false, "Ungültige Zahl '2,,5 kN'"},
      {"1.000,5", "N", false,
       "Mehrdeutige Zahl '1.000,5': bitte entweder Komma oder Punkt als Dezimaltrenner verwenden."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    try {
      eingabe_lesen(f.eingabe, f.ziel, f.differenz ? std::optional(Temperaturart::Differenz) : std::nullopt);
      ADD_FAILURE() << "kein Fehler";
    } catch (const WertFehler& e) {
      // The expected text is a std::string, so this compares contents, not pointers.
      EXPECT_EQ(e.what(), f.meldung);
    }
  }
}

TEST(EingabeKorrekturen, DifferenzenUndMerkmale) {
  struct Fall {
    const char* eingabe;
    const char* ziel;
    bool differenz;
    double basis;
    std::string hinweis;
    // The first flag is set when a bare number took the target's unit, the second when the input's
    // dimension differs from the target's.
    bool uebernommen, abweichend;
  };
  // Asked for as a difference, -20 °C stays -20 K and is not refused, while 0 °C without that
  // request becomes 273.15 K. The flag and the hint can disagree: 30 ° for the target 1 gets the
  // dimension warning, yet the flag stays false, whereas kg for N sets both.
  const Fall faelle[] = {
      // A temperature difference: °C without offset, and it may be negative.
      {"100 \u00B0C", "K", true, 100,
       "100 \u00B0C als Temperaturdifferenz übernommen (keine Umrechnung nötig).", false, false},
      {"-20 \u00B0C", "K", true, -20,
       "-20 \u00B0C als Temperaturdifferenz übernommen (keine Umrechnung nötig).", false, false},
      {"-5", "K", true, -5, "Einheit [K]" + UEBERNOMMEN, true, false},
      {"0 \u00B0C", "K", false, 273.15, "Absolute Temperatur: 0 \u00B0C \u2192 273.15 K umgerechnet.", false,
       false},
      // Numbers separated by blanks keep their meaning: a product.
      {"2 3", "N", false, 6, "Einheit [N]" + UEBERNOMMEN, true, false},
      {"5 kg", "N", false, 5, "Achtung: Eingabe hat Dimension kg, erwartet wurde kg*m/s^2.", false, true},
      {"30 \u00B0", "1", false, 0.523599, "Achtung: Eingabe hat Dimension rad, erwartet wurde .", false,
       false},
      {"12 kN", "N", false, 12000, "", false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.eingabe) + " für " + f.ziel);
    const GeleseneEingabe e = eingabe_lesen(
        f.eingabe, f.ziel, f.differenz ? std::optional(Temperaturart::Differenz) : std::nullopt);
    // Only the base value is compared here; "2 3" must give 6, so neither factor may be dropped.
    EXPECT_TRUE(nahe(e.menge.basiswert(), f.basis)) << e.menge.basiswert();
    EXPECT_EQ(e.hinweis, f.hinweis);
    EXPECT_EQ(e.einheit_uebernommen, f.uebernommen);
    EXPECT_EQ(e.dimension_abweichend, f.abweichend);
  }
}

}  // namespace
}  // namespace veltrino
