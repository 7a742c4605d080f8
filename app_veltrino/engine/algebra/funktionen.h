// The functions of a formula beyond GiNaC's own: Max and Min of two arguments (more arguments
// nest), and tests for the function kinds the solver and the printer tell apart.
#pragma once

#include <ginac/ginac.h>

namespace veltrino::algebra {

DECLARE_FUNCTION_2P(groesstes)  // written and read as Max
DECLARE_FUNCTION_2P(kleinstes)  // written and read as Min

// The name under which a GiNaC function appears in the text form ("Abs", "Max", "sin", ...).
const char* funktionsname(const GiNaC::ex& f);

}  // namespace veltrino::algebra
