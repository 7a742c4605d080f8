// The text form of an expression: the notation that the quantity parser reads and a student can
// follow, such as sqrt(c/m)/(2*pi), (sqrt(v**2 + 2*a*s) - v)/a or 2*pi - acos(1 - h/L).
#pragma once

#include <ginac/ginac.h>

#include <string>

namespace veltrino::algebra {

std::string drucke(const GiNaC::ex& e);

// A number in positional notation, never with an exponent part ("0.000015", "1500000").
std::string drucke_dezimal(double wert);

}  // namespace veltrino::algebra
