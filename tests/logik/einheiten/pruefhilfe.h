// Shared checks of the unit tests: a quantity compared by value, dimension text and factor.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "einheiten/einheiten.h"

namespace veltrino::test {

// Relative closeness to 6 significant digits, as the tables give the numbers.
inline ::testing::AssertionResult nahe(double ist, double soll, double rel = 5e-6) {
  if (ist == soll || std::fabs(ist - soll) <= rel * std::fabs(soll)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << zahl_allgemein(ist, 17) << " statt " << zahl_allgemein(soll, 17);
}

inline ::testing::AssertionResult gleiche_menge(const Menge& m, double wert, const std::string& dim,
                                                double faktor) {
  if (!nahe(m.wert, wert) || dim_str(m.dim) != dim || !nahe(m.faktor, faktor))
    return ::testing::AssertionFailure() << to_string(m) << " statt Menge(" << zahl_allgemein(wert) << ", "
                                         << dim << ", f=" << zahl_allgemein(faktor) << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace veltrino::test

namespace veltrino::test {

// The text parsed with the bound quantities gives the quantity; an error fails only this case.
inline ::testing::AssertionResult ergibt(const char* text, const VarMengen& vars, double wert,
                                         const std::string& dim, double faktor) {
  try {
    return gleiche_menge(menge_aus_string(text, vars), wert, dim, faktor);
  } catch (const std::exception& e) {
    return ::testing::AssertionFailure() << "Fehler: " << e.what();
  }
}

}  // namespace veltrino::test
