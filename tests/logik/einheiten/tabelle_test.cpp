// The unit table, the prefixes, the dimension algebra and the arithmetic of quantities.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <string>

#include "einheiten/einheiten.h"
#include "fehler.h"
#include "pruefhilfe.h"

namespace veltrino {
namespace {

using test::gleiche_menge;
using test::nahe;

// These tests check the layer beneath the grammar: loese_einheit resolves a symbol to a dimension
// and a factor, the dim_ functions combine dimensions, and the menge_ functions calculate with
// value, dimension and factor. Many rows sit on both sides of a tolerance near 1e-9, so changing
// such a limit in the code shows up here. WertFehler stands for inputs without a meaning, such as
// adding metres to seconds, and RechenFehler for division by zero and overflow. One test reads the
// README from the source tree and therefore depends on a file outside the program.
constexpr double GRAD = std::numbers::pi / 180;

// A symbol that has its own row is taken whole; otherwise a one-letter prefix is split off and the
// rest must have a row. So cd is the candela, while hh is a hundred hours, 360000 s. A prefix
// alone, as in k or u, is no unit. Nm is not split into two units, and pF and Tm fail although F
// and m are units, since p and T do not act as prefixes. The Greek mu is unknown here because
// normalisiere replaces it earlier.
TEST(LoeseEinheit, ZeileSchlaegtVorsatzUndVorsatzBrauchtZeile) {
  struct Fall {
    const char* symbol;
    const char* dim;  // nullptr: no unit
    // Factor to the base units, so 100 for mbar; not read in rows without a unit.
    double faktor;
  };
  const Fall faelle[] = {
      {"h", "s", 3600},
      {"hPa", "kg/m*s^2", 100},
      {"hm", "m", 100},
      {"hbar", "kg/m*s^2", 1e7},
      {"hh", "s", 360000},
      {"m", "m", 1},
      {"mm", "m", 0.001},
      {"ms", "s", 0.001},
      {"mN", "kg*m/s^2", 0.001},
      {"mA", "A", 0.001},
      {"mK", "K", 0.001},
      {"mrad", "rad", 0.001},
      {"mmol", "mol", 0.001},
      {"mT", "kg/A*s^2", 0.001},
      {"mPa", "kg/m*s^2", 0.001},
      {"mbar", "kg/m*s^2", 100},
      {"mg", "kg", 1e-6},
      {"min", "s", 60},
      {"mol", "mol", 1},
      {"cd", "cd", 1},
      {"T", "kg/A*s^2", 1},
      {"t", "kg", 1000},
      {"kt", "kg", 1e6},
      {"Mg", "kg", 1000},
      {"kkg", "kg", 1000},
      {"kWh", "kg*m^2/s^2", 3.6e6},
      {"kOmega", "kg*m^2/A^2*s^3", 1000},
      {"kpercent", "", 10},
      {"\u00B5m", "m", 1e-6},
      {"um", "m", 1e-6},
      {"gradC", "K", 1},
      {"grad", "rad", GRAD},
      {"Siemens", "A^2*s^3/kg*m^2", 1},
      {"F", "A^2*s^4/kg*m^2", 1},
      {"\u00B5", nullptr, 0},
      {"u", nullptr, 0},
      {"k", nullptr, 0},
      {"M", nullptr, 0},
      {"Nm", nullptr, 0},
      {"dam", nullptr, 0},
      {"dl", nullptr, 0},
      {"pF", nullptr, 0},
      {"", nullptr, 0},
      {"Tm", nullptr, 0},
      {"l", nullptr, 0},
      {"\u03BCm", nullptr, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.symbol);
    const auto e = loese_einheit(f.symbol);
    if (!f.dim) {
      EXPECT_FALSE(e.has_value());
      // Leaves before e is dereferenced, which an empty optional does not allow.
      continue;
    }
    // ASSERT and not EXPECT, since the next lines dereference e.
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(dim_str(e->first), f.dim);
    EXPECT_TRUE(nahe(e->second, f.faktor));
  }
}

// The units of older books and other countries, each against its exact definition; typed with
// prefixes and in composite units as the descriptions of the collection write them.
TEST(LoeseEinheit, AeltereEinheitenMitExaktenFaktoren) {
  constexpr double NORMFALL = 9.80665;                    // m/s^2, exact
  constexpr double PFUNDKRAFT = 0.45359237 * NORMFALL;    // N, exact
  // Pound-force per square inch with the inch as 0.0254 m: 4.44822 N / 0.00064516 m^2 = 6894.76
  // Pa.
  constexpr double PSI = PFUNDKRAFT / (0.0254 * 0.0254);  // Pa
  struct Fall {
    const char* text;
    const char* dim;
    // Value times factor, so a row may use a number other than 1: 3000 kp is 3000 * 9.80665 =
    // 29419.95.
    double basiswert;
  };
  const Fall faelle[] = {
      {"1 kp", "kg*m/s^2", NORMFALL},
      {"1 kgf", "kg*m/s^2", NORMFALL},
      {"3000 kp", "kg*m/s^2", 29419.95},
      {"1 kpm", "kg*m^2/s^2", NORMFALL},
      {"1 kp/mm^2", "kg/m*s^2", NORMFALL * 1e6},
      {"1 kp/cm^2", "kg/m*s^2", 98066.5},
      {"1 at", "kg/m*s^2", 98066.5},
      {"760 Torr", "kg/m*s^2", 101325},
      {"1 mbar", "kg/m*s^2", 100},
      {"2 bar", "kg/m*s^2", 2e5},
      {"1 psi", "kg/m*s^2", PSI},
      {"1 kpsi", "kg/m*s^2", PSI * 1000},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    const Menge m = menge_aus_string(f.text);
    EXPECT_EQ(dim_str(m.dim), f.dim);
    // The tolerance of 1e-15 leaves room for a few rounding steps only. The default of 5e-6 would
    // also accept a factor rounded to six or seven digits.
    EXPECT_TRUE(nahe(m.basiswert(), f.basiswert, 1e-15));
  }
  // Checks the expected value itself, which is built from constants above and not taken from the
  // unit table.
  EXPECT_DOUBLE_EQ(PSI, 6894.757293168361);
  // One kilopond is one kilogram under standard gravity.
  EXPECT_TRUE(
      nahe(menge_aus_string("1 kp").basiswert(), menge_aus_string("1 kg*9.80665 m/s^2").basiswert(), 1e-15));
}

// The list of units in the README is the table itself: every unit once, with its factor.
TEST(LoeseEinheit, ReadmeNenntJedeEinheit) {
  // The README is found relative to the data directory compiled in as VELTRINO_QUELL_DATEN, two
  // levels above it.
  const std::filesystem::path readme =
      std::filesystem::path(VELTRINO_QUELL_DATEN) / ".." / ".." / "README.md";
  std::ifstream datei(readme);
  // Without the file the test ends here instead of reporting each unit as missing.
  ASSERT_TRUE(datei) << readme;
  std::set<std::string> genannt;
  for (std::string zeile; std::getline(datei, zeile);) {
    // Rows of the unit list: | `symbol` | ...
    if (zeile.rfind("| `", 0) != 0) continue;
    // The row start is three characters long, so the symbol begins at index 3: in "| `kp` |" the
    // closing mark is at 5 and the symbol is the two characters between.
    const std::size_t ende = zeile.find('`', 3);
    if (ende == std::string::npos) continue;
    const std::string symbol = zeile.substr(3, ende - 3);
    // Rows of other README tables may begin the same way; a symbol that is not in UNITS is passed
    // over.
    if (UNITS.count(symbol)) {
      // insert reports false in second if the symbol was there already, which reveals a unit
      // listed twice.
      EXPECT_TRUE(genannt.insert(symbol).second) << symbol << " zweimal";
    }
  }
  for (const auto& [symbol, einheit] : UNITS) EXPECT_TRUE(genannt.count(symbol)) << symbol << " fehlt";
}

TEST(Dimension, ProduktPotenzVergleich) {
  // The third argument scales the exponents of the second operand, so -1 divides; exponents that
  // cancel are removed and not kept as 0.
  EXPECT_TRUE(dim_mul({{"m", 1}}, {{"m", 1}}, -1).empty());
  EXPECT_EQ(dim_mul({{"m", 1}, {"s", -1}}, {{"s", 1}}), (Dimensionsvektor{{"m", 1}}));
  // The sum leaves 5e-10, which is below 1e-9 and counts as rounding noise.
  EXPECT_EQ(dim_mul({{"m", 1}}, {{"m", -1 + 5e-10}}), Dimensionsvektor{});
  EXPECT_EQ(dim_mul({{"kg", 1}}, {{"m", 2}}), (Dimensionsvektor{{"kg", 1}, {"m", 2}}));
  EXPECT_EQ(dim_pow({{"m", 2}}, 0.5), (Dimensionsvektor{{"m", 1}}));
  EXPECT_TRUE(dim_pow({{"m", 2}}, 0).empty());
  EXPECT_EQ(dim_pow({{"m", 2}, {"s", -1}}, -1), (Dimensionsvektor{{"m", -2}, {"s", 1}}));

  // The exponents differ by about 3.3e-10 here and by 3.3e-9 in the next line. The two lines after
  // that place the limit between 4e-10 and 6e-10, tighter than the 1e-9 at which small exponents
  // are dropped.
  EXPECT_TRUE(dims_equal({{"m", 1.0 / 3}}, {{"m", 0.333333333}}));
  EXPECT_FALSE(dims_equal({{"m", 1.0 / 3}}, {{"m", 0.33333333}}));
  EXPECT_TRUE(dims_equal({{"m", 1}}, {{"m", 1.0000000004}}));
  EXPECT_FALSE(dims_equal({{"m", 1}}, {{"m", 1.0000000006}}));
  // The boundary 1e-9: a sum of exactly that magnitude stays, a power's product of it goes.
  EXPECT_EQ(dim_mul({}, {{"m", 1e-9}}), (Dimensionsvektor{{"m", 1e-9}}));
  EXPECT_EQ(dim_mul({}, {{"m", -1e-9}}), (Dimensionsvektor{{"m", -1e-9}}));
  EXPECT_TRUE(dim_mul({}, {{"m", 0.99e-9}}).empty());
  EXPECT_TRUE(dim_pow({{"m", 1e-9}}, 1).empty());
  EXPECT_TRUE(dim_pow({{"m", -1e-9}}, 1).empty());
  EXPECT_EQ(dim_pow({{"m", 1.01e-9}}, 1), (Dimensionsvektor{{"m", 1.01e-9}}));
  EXPECT_FALSE(dims_equal({{"m", 1}}, {{"m", 1}, {"s", 1}}));
  EXPECT_FALSE(dims_equal({{"m", 1}}, {{"s", 1}}));
  EXPECT_TRUE(dims_equal({}, {}));
  EXPECT_EQ(_ohne_rad({{"m", 1}, {"rad", 2}}), (Dimensionsvektor{{"m", 1}}));
}

TEST(Dimension, Textform) {
  struct Fall {
    Dimensionsvektor d;
    const char* text;
  };
  const Fall faelle[] = {
      {{}, ""},
      {{{"m", 1}}, "m"},
      {{{"s", -1}}, "1/s"},
      {{{"kg", 1}, {"m", 1}, {"s", -2}}, "kg*m/s^2"},
      {{{"kg", 1}, {"m", -1}, {"s", -2}}, "kg/m*s^2"},
      {{{"kg", 1}, {"m", 2}, {"s", -2}}, "kg*m^2/s^2"},
      {{{"kg", 1}, {"m", 2}, {"s", -3}, {"A", -1}}, "kg*m^2/A*s^3"},
      {{{"kg", -1}, {"m", -2}, {"s", 3}, {"A", 2}}, "A^2*s^3/kg*m^2"},
      {{{"kg", 1}, {"s", -2}, {"A", -1}}, "kg/A*s^2"},
      {{{"A", 1}, {"s", 1}}, "A*s"},
      {{{"m", 0.5}}, "m^1/2"},
      {{{"m", -0.5}}, "1/m^1/2"},
      {{{"m", 1.5}}, "m^3/2"},
      {{{"m", 0.7}}, "m^7/10"},
      {{{"m", 0.123}}, "m^1/8"},
      {{{"m", 2.0000000001}}, "m^2"},
      {{{"m", 2 + 0.9e-9}}, "m^2"},
      {{{"m", 2 + 1.1e-9}}, "m^2/1"},
      {{{"m", 1.0 / 3}}, "m^1/3"},
      {{{"m", -2.0 / 3}}, "1/m^2/3"},
      {{{"m", 0.96}}, "m^1/1"},
      {{{"m", 0.01}}, "m^0/1"},
      {{{"K", 1}, {"mol", -1}, {"cd", 1}, {"rad", 2}}, "K*cd*rad^2/mol"},
  };
  for (const auto& f : faelle) EXPECT_EQ(dim_str(f.d), f.text) << f.text;
}

// Numbers are printed with six significant digits at most, and a missing dimension leaves its
// place between the commas empty.
TEST(Menge, TextformUndBasiswert) {
  const Menge m(1500, {{"m", 1}}, 0.001);
  EXPECT_EQ(to_string(m), "Menge(1500, m, f=0.001)");
  EXPECT_DOUBLE_EQ(m.basiswert(), 1.5);
  EXPECT_EQ(to_string(Menge(2)), "Menge(2, , f=1)");
  EXPECT_EQ(to_string(Menge(2.5e6, {{"s", -1}}, 1e-5)), "Menge(2.5e+06, 1/s, f=1e-05)");
}

TEST(Menge, Rechenarten) {
  const Menge meter(1, {{"m", 1}}), cm(50, {{"m", 1}}, 0.01), sekunde(1, {{"s", 1}});
  EXPECT_TRUE(gleiche_menge(menge_add(meter, cm), 1.5, "m", 1));
  // The sum takes the factor of the left operand, so swapping the operands changes value and
  // factor but not the quantity: 50 + 1/0.01 = 150 with factor 0.01.
  EXPECT_TRUE(gleiche_menge(menge_add(cm, meter), 150, "m", 0.01));
  EXPECT_TRUE(gleiche_menge(menge_add(meter, cm, -1), 0.5, "m", 1));
  // Values and factors are multiplied separately: 2*3 = 6 and 0.001*60 = 0.06.
  EXPECT_TRUE(
      gleiche_menge(menge_mul(Menge(2, {{"m", 1}}, 0.001), Menge(3, {{"s", -1}}, 60)), 6, "m/s", 0.06));
  EXPECT_TRUE(
      gleiche_menge(menge_div(Menge(6, {{"m", 1}}, 1000), Menge(3, {{"s", 1}}, 60)), 2, "m/s", 1000.0 / 60));
  EXPECT_TRUE(gleiche_menge(menge_pow(Menge(-2), 2), 4, "", 1));
  EXPECT_TRUE(gleiche_menge(menge_pow(meter, 0), 1, "", 1));
  // The power applies to both parts: sqrt(4) = 2 and sqrt(1e-6) = 1e-3.
  EXPECT_TRUE(gleiche_menge(menge_pow(Menge(4, {{"m", 2}}, 1e-6), 0.5), 2, "m", 1e-3));
  EXPECT_TRUE(gleiche_menge(menge_pow(Menge(-2), 3.0000000001), -8, "", 1));
  // An exponent within 1e-9 of a whole number counts as whole, so a negative base is allowed. At
  // 1.1e-9 beyond it the power is a root, which a negative value does not have.
  EXPECT_TRUE(gleiche_menge(menge_pow(Menge(-2), 3 + 0.9e-9), -8, "", 1));
  EXPECT_THROW(menge_pow(Menge(-2), 3 + 1.1e-9), WertFehler);

  // The operands stay as they were.
  const Menge a(2, {{"m", 1}}, 0.01);
  const Menge b = menge_mul(a, a);
  EXPECT_EQ(to_string(a), "Menge(2, m, f=0.01)");
  EXPECT_EQ(to_string(b), "Menge(4, m^2, f=0.0001)");
}

TEST(Menge, WinkelregelDerSumme) {
  const Menge bogen(std::acos(0.5), {{"rad", 1}});
  const Menge zwei_pi(2 * std::numbers::pi);
  EXPECT_TRUE(gleiche_menge(menge_add(zwei_pi, bogen, -1), 5.23599, "rad", 1));
  const Menge dreissig_grad(30, {{"rad", 1}}, GRAD);
  const Menge summe = menge_add(dreissig_grad, Menge(1));
  EXPECT_TRUE(gleiche_menge(summe, 87.2958, "rad", GRAD));
  EXPECT_TRUE(nahe(summe.basiswert(), 1.5236, 1e-4));
  const Menge prozent = menge_add(Menge(10, {}, 0.01), Menge(5));
  EXPECT_TRUE(gleiche_menge(prozent, 510, "", 0.01));
  EXPECT_TRUE(nahe(prozent.basiswert(), 5.1));
}

TEST(Menge, Fehlerarten) {
  struct Fall {
    const char* name;
    // Lambdas without a capture convert to this pointer; the calculation runs only when called,
    // inside the check for its error.
    Menge (*rechnung)();
    const char* meldung;  // nullptr: arithmetic error
  };
  // Powers check the factor as well as the value: km^200 keeps the value 1, but 1000^200
  // overflows. A third root is computed as the power 1.0/3, so cbrt(-8) is refused like any other
  // root of a negative value.
  const Fall faelle[] = {
      {"m+s",
       [] {
         return menge_add(Menge(1, {{"m", 1}}), Menge(1, {{"s", 1}}));
       },
       "Nicht addierbar: m vs. s"},
      {"2m-3",
       [] {
         return menge_add(Menge(2, {{"m", 1}}), Menge(3), -1);
       },
       "Nicht addierbar: m vs. "},
      {"rad+m",
       [] {
         return menge_add(Menge(2, {{"rad", 1}}), Menge(3, {{"m", 1}}));
       },
       "Nicht addierbar: rad vs. m"},
      {"cbrt(-8)", [] { return menge_pow(Menge(-8), 1.0 / 3); }, "Wurzel aus negativem Wert nicht definiert"},
      // The sign is the value's, also when the factor underflowed to 0.
      {"sqrt(-4 nm^40)",
       [] {
         return menge_pow(Menge(-4, {{"m", 40}}, 0.0), 0.5);
       },
       "Wurzel aus negativem Wert nicht definiert"},
      {"1m/0",
       [] {
         return menge_div(Menge(1, {{"m", 1}}), Menge(0, {{"s", 1}}));
       },
       nullptr},
      {"0^-1", [] { return menge_pow(Menge(0), -1); }, nullptr},
      {"1e200^2", [] { return menge_pow(Menge(1e200), 2); }, nullptr},
      {"km^200",
       [] {
         return menge_pow(Menge(1, {{"m", 1}}, 1000), 200);
       },
       nullptr},
      // A factor that underflowed to 0 (nm to a high power): dividing by it is a division by zero.
      {"1m/(nm^40)",
       [] {
         return menge_div(Menge(1, {{"m", 1}}), Menge(1, {{"m", 40}}, 0.0));
       },
       nullptr},
      {"nm^40+nm^40",
       [] {
         return menge_add(Menge(1, {{"m", 40}}, 0.0), Menge(1, {{"m", 40}}, 0.0));
       },
       nullptr},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    if (f.meldung) {
      try {
        f.rechnung();
        ADD_FAILURE() << "kein Fehler";
      } catch (const WertFehler& e) {
        // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
        // addresses.
        EXPECT_STREQ(e.what(), f.meldung);
      }
    } else {
      EXPECT_THROW(f.rechnung(), RechenFehler);
    }
  }
  // Products beyond the range become infinite without an error.
  EXPECT_TRUE(std::isinf(menge_mul(Menge(1e200), Menge(1e200)).wert));
}

}  // namespace
}  // namespace veltrino
