// The main window on every screen, and the share of the formula column on a short one.
#include <gtest/gtest.h>

#include "kern/bildmasse.h"

namespace veltrino {
namespace {

// Every screen shows the whole window: the preferred size where it fits, else the free area
// (with room for the title bar), and the sketch strip gives way to the formula column.
TEST(Bildschirm, FensterPasstAufDieFreieFlaeche) {
  struct Fall {
    const char* name;
    int sw, sh, fx, fy, fb, fh;
    Fenstergeometrie erwartet;
  };
  const Fall faelle[] = {
      {"1920 x 1080, Leiste oben", 1920, 1080, 0, 40, 1920, 1040, {1280, 810, 320, 135}},
      {"1366 x 768, Leiste unten", 1366, 768, 0, 0, 1366, 728, {1092, 688, 137, 0}},
      {"QT_SCALE_FACTOR=2 auf 1920 x 1080", 960, 540, 0, 20, 960, 520, {960, 480, 0, 20}},
      {"800 x 600", 800, 600, 0, 0, 800, 600, {800, 560, 0, 0}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Fenstergeometrie g = auf_flaeche(fenster_geometrie(f.sw, f.sh), f.fx, f.fy, f.fb, f.fh);
    EXPECT_EQ(g, f.erwartet) << g.breite << "x" << g.hoehe << "+" << g.x << "+" << g.y;
    EXPECT_GE(g.x, f.fx);
    EXPECT_GE(g.y, f.fy);
    EXPECT_LE(g.x + g.breite, f.fx + f.fb);
    EXPECT_LE(g.y + g.hoehe + 40, f.fy + f.fh);
  }
  EXPECT_EQ(streifen_hoehe(1000, 190, 80), 190);  // room enough: the full strip
  EXPECT_EQ(streifen_hoehe(400, 190, 80), 92);    // 43 % of 400 less the rest
  EXPECT_EQ(streifen_hoehe(200, 190, 80), 60);    // never below the minimum
}

}  // namespace
}  // namespace veltrino
