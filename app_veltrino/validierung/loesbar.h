// The solvability check that goes beyond stage 0: every computable formula of an entry is set up
// as the calculation dialog sets it up and solved for each of its variables.
#pragma once

#include <vector>

#include "formeldatei/knoten.h"
#include "validierung/validierung.h"

namespace veltrino {

// Hints, formula by formula in list order ("Formel {i}" counts from 1 in the file's list):
// an expression the algebra system cannot read, a formula with "=" whose left side is no
// variable name, a failed engine, and every variable the engine cannot solve for, with the
// engine's message. Formulas without an expression are not looked at; a display text without
// "=" is already a stage-0 warning.
std::vector<Meldung> pruefe_loesbarkeit(const Knoten& eintrag);

}  // namespace veltrino
