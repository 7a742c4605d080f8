// The check of a worked solution that the run tests and the textbook examples share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "einheiten/einheiten.h"
#include "kern/rechenweg.h"

namespace veltrino::test {

// Every line that is an equation holds at the inputs and the result it belongs to.
inline void pruefe_zeilen(const Auswertung& a, const std::vector<Rechenweg>& wege) {
  ASSERT_EQ(wege.size(), a.gezeigt.size());
  for (std::size_t k = 0; k < wege.size(); ++k) {
    VarMengen mengen = a.eingaben;
    mengen.insert_or_assign(a.ziel, a.gezeigt[k].menge);
    // A Zahlenwertgleichung holds for bare numbers: the target as the number of its result line,
    // which the line itself shows in the target's unit.
    if (a.zahlenwertgleichung && !wege[k].empty())
      mengen.insert_or_assign(a.ziel, menge_aus_string(wege[k].back().pruef_rechts, {}));
    for (const Rechenzeile& z : wege[k]) {
      if (z.pruef_links.empty()) continue;
      // The quantity parser evaluates no case functions; those lines hold by the engine's own check.
      if ((z.pruef_links + z.pruef_rechts).find("Abs(") != std::string::npos) continue;
      SCOPED_TRACE(z.gleichung + "   [" + z.pruef_links + " = " + z.pruef_rechts + "]");
      const Menge links = menge_aus_string(z.pruef_links, mengen);
      const Menge rechts = menge_aus_string(z.pruef_rechts, z.nur_werte ? VarMengen{} : mengen);
      const bool null = links.basiswert() == 0 || rechts.basiswert() == 0;  // a bare 0 has no dimension
      EXPECT_TRUE(null || dims_equal(links.dim, rechts.dim));
      const double l = links.basiswert(), r = rechts.basiswert();
      EXPECT_NEAR(l, r, 1e-7 * std::max({std::fabs(l), std::fabs(r), 1e-12}));
    }
  }
}

}  // namespace veltrino::test
