// The functions of a formula beyond GiNaC's own: Max and Min of two arguments (more arguments
// nest), and tests for the function kinds the solver and the printer tell apart.
#pragma once

#include <ginac/ginac.h>

#include <optional>

#include "einheiten/funktionstabelle.h"

namespace veltrino::algebra {

DECLARE_FUNCTION_2P(groesstes)              // written and read as Max
DECLARE_FUNCTION_2P(kleinstes)              // written and read as Min
DECLARE_FUNCTION_1P(fehlerfunktion)         // written and read as erf
DECLARE_FUNCTION_1P(umkehr_fehlerfunktion)  // written and read as erfinv

// The kind of a GiNaC function among those of the function table; nullopt for any other.
std::optional<Funktion> funktionsart(const GiNaC::ex& f);
// The name under which a GiNaC function appears in the text form ("Abs", "Max", "sin", ...);
// nullptr for a function outside the table.
const char* funktionsname(const GiNaC::ex& f);

}  // namespace veltrino::algebra
