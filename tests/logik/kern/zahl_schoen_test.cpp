// The number format of results, on every sample value of its table and the edges around it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "kern/berechnung.h"

namespace veltrino {
namespace {

struct ZahlFall {
  double wert;
  const char* text;
};

TEST(ZahlSchoen, Beispielwerte) {
  const ZahlFall faelle[] = {
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {100, "100"},
      {150.00000000000003, "150"},
      {2e6, "2 000 000"},
      {1234567.891234, "1 234 567.891234"},
      {-1234.5, "-1 234.5"},
      {1.0 / 3, "0.333333"},
      {2.0 / 3, "0.666667"},
      {std::numbers::pi, "3.141593"},
      {1e-4, "0.0001"},
      {0.00012345678, "0.000123"},
      {0.00009999, "0.0001"},
      {2e-5, "2e-05"},
      {-1e-5, "-1e-05"},
      {2.5e-10, "2.5e-10"},
      {1e15, "1 000 000 000 000 000"},
      {1e16, "1e+16"},
      {-1e16, "-1e+16"},
      {1.5e16, "1.5e+16"},
      {12345678901234567.0, "1.23e+16"},
      // around the bounds and the grouping
      {999, "999"},
      {1000, "1 000"},
      {-100000, "-100 000"},
      {0.1, "0.1"},
      {-0.0001, "-0.0001"},
      {9.9999999e15, "9 999 999 900 000 000"},
      {1.0000004, "1"},
      {1e-300, "1e-300"},
      {-1.5e300, "-1.5e+300"},
      {std::numeric_limits<double>::infinity(), "inf"},
  };
  for (const ZahlFall& f : faelle) {
    EXPECT_EQ(_zahl_schoen(f.wert), f.text) << "Wert " << f.text;
  }
}

TEST(ZahlSchoen, UnabhaengigVomGebietsschema) {
  // the test program runs under LANG=C and de_DE.UTF-8: never a decimal comma
  EXPECT_EQ(_zahl_schoen(1234.25), "1 234.25");
  EXPECT_EQ(_zahl_schoen(2.5e-7), "2.5e-07");
}

}  // namespace
}  // namespace veltrino
