// The exact numbers GiNaC builds on its own. Evaluating a power raises the numbers in it at once:
// (3*a)**N holds 3**N, (2**(1/3))**N holds 2**(N/3), and a root such as 3**(2/3) is checked for an
// exact value in long-float arithmetic every time an expression holding it is built or taken apart.
// These helpers let the reader and the solver refuse or avoid such work before it starts.
#pragma once

#include <ginac/ginac.h>

namespace veltrino::algebra {

// The largest exact number an expression may hold, in bits of numerator or denominator.
constexpr double MAX_ZAHLBITS = 4096;

// Bits of the larger of numerator and denominator of an exact number (real and imaginary part);
// 0 for a floating-point number.
double zahlbits(const GiNaC::numeric& z);

// Bits of the largest number that evaluating basis**exponent builds: a number raised, a product's
// numeric factors raised, a power of a number raised again, the integer content of a sum raised.
// 0 for a symbolic exponent. `vertreter`
// maps stand-in symbols to the numbers they stand for, which count as those numbers.
double potenz_zahlbits(const GiNaC::ex& basis, const GiNaC::ex& exponent, const GiNaC::exmap& vertreter = {});

// A root of a number that is no square root (3**(2/3), 2**(1/5)): costly in every evaluation.
bool ist_zahlwurzel(const GiNaC::ex& e);

}  // namespace veltrino::algebra
