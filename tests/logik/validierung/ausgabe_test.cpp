// What the checker prints from the data, and the powers it reads in unit texts.
#include <gtest/gtest.h>

#include <string>

#include "validierung/dateipruefung.h"
#include "validierung/intern.h"

namespace veltrino {
namespace {

// Control characters, DEL, C1 controls and the bidirectional controls are escaped; every other
// character, umlauts and Greek and emoji included, stays; bytes that are no UTF-8 are escaped too.
TEST(Maskiert, SteuerzeichenUndRichtungswechselSichtbar) {
  struct Fall {
    std::string roh;
    std::string gezeigt;
  };
  const Fall faelle[] = {
      {"Härte σ_z ≤ 5 😀", "Härte σ_z ≤ 5 😀"},
      {"\x1b[2J\x1b]0;Titel\a", "\\x1b[2J\\x1b]0;Titel\\x07"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"Zeile\nneu\tTab\r", "Zeile\\x0aneu\\x09Tab\\x0d"},
      {"\x7f\u0085\u009b", "\\x7f\\u0085\\u009b"},
      {"abc\u202edef\u2066\u2069\u200e\u200f\u061c", "abc\\u202edef\\u2066\\u2069\\u200e\\u200f\\u061c"},
      {"\xff\xc3", "\\xff\\xc3"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(maskiert(f.roh), f.gezeigt) << f.gezeigt;
}

TEST(GroessterExponent, HochzahlenInAllenSchreibweisen) {
  struct Fall {
    const char* einheit;
    int exponent;
  };
  const Fall faelle[] = {
      {"N/mm^2", 2},
      {"N/mm^999", 999},
      {"mm**4", 4},
      {"m^(-3)", 3},
      {"kg*m^2/s^3", 3},
      {"mm²", 2},
      {"m⁻¹²", 12},
      {"10^-30 m", 30},
      {"m^(1/3)", 1},
      {"N", 0},
      {"", 0},
      {"m^ 31", 31},
      {"mm^99999999999999999999", 2147483647},
      {"m⁹⁹⁹", 999},
      {"m^", 0},
  };
  for (const Fall& f : faelle) EXPECT_EQ(_groesster_exponent(f.einheit), f.exponent) << f.einheit;
}

}  // namespace
}  // namespace veltrino
