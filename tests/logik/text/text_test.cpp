// The small text helpers every module shares: trimming, numbers as text, paths as UTF-8.
#include "text/text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace veltrino {
namespace {

TEST(Trimmen, EntferntUnicodeLeerraumAnBeidenEnden) {
  struct Fall {
    std::string eingabe, erwartet;
  };
  const Fall faelle[] = {
      {"  a b  ", "a b"},
      {"\t\n a\r\v\f", "a"},
      {"\u00A0a\u3000", "a"},
      {"\u2003\u202Fa\u205F\u2028", "a"},
      {"   ", ""},
      {"", ""},
      {"\u200Ba", "\u200Ba"},  // zero width space is no White_Space
  };
  for (const auto& f : faelle) EXPECT_EQ(std::string(trimmen(f.eingabe)), f.erwartet) << f.eingabe;
}

TEST(ZahlText, UnabhaengigVomGebietsschemaUndOhneAbbruch) {
  struct Fall {
    double x;
    std::chars_format format;
    int genauigkeit;
    std::string erwartet;
  };
  const Fall faelle[] = {
      {1.5, std::chars_format::fixed, -1, "1.5"},
      {1.5, std::chars_format::fixed, 3, "1.500"},
      {123456.0, std::chars_format::general, 3, "1.23e+05"},
      {0.1, std::chars_format::general, -1, "0.1"},
      {-2.0, std::chars_format::fixed, 0, "-2"},
  };
  for (const auto& f : faelle) EXPECT_EQ(zahl_text(f.x, f.format, f.genauigkeit), f.erwartet) << f.erwartet;
  // The largest double in fixed notation with many decimals still fits.
  EXPECT_EQ(zahl_text(1.7976931348623157e308, std::chars_format::fixed, 700).size(), 309u + 1 + 700);
  EXPECT_EQ(ganzzahl_text(0), "0");
  EXPECT_EQ(ganzzahl_text(18446744073709551615u), "18446744073709551615");
}

TEST(Gekuerzt, NachZeichenNichtNachBytes) {
  EXPECT_EQ(gekuerzt("abc", 3), "abc");
  EXPECT_EQ(gekuerzt("abcd", 3), "abc…");
  EXPECT_EQ(gekuerzt("äöüß", 2), "äö…");  // two-byte characters are never split
  EXPECT_EQ(zeichenzahl("σ₀ = 1"), 6u);
  EXPECT_EQ(zeichenzahl(gekuerzt(std::string(100000, 'x'))), MAX_ANZEIGE_ZEICHEN + 1);
}

TEST(PfadText, Utf8HinUndZurueck) {
  const std::string text = "/tmp/Prüfung/σ_z.yaml";
  EXPECT_EQ(pfad_als_text(text_als_pfad(text)), text);
}

}  // namespace
}  // namespace veltrino
