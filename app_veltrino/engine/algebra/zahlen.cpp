#include "engine/algebra/zahlen.h"

#include <algorithm>
#include <cmath>

namespace veltrino::algebra {

using namespace GiNaC;

namespace {

// The longer of numerator and denominator counts: 3/8 gives 4 bits, from the 8.
double teil_bits(const numeric& q) {
  if (!q.is_rational()) return 0;
  return static_cast<double>(std::max(q.numer().int_length(), q.denom().int_length()));
}

}  // namespace

double zahlbits(const numeric& z) {
  if (!z.is_crational()) return 0;
  return std::max(teil_bits(z.real()), teil_bits(z.imag()));
}

namespace {

// Bits of b**n; 0, 1 and -1 stay small.
double erhoben(const numeric& b, const numeric& n) {
  if (b.is_zero() || abs(b).is_equal(numeric(1))) return 0;
  // An estimate from above: 10**100 gives 4 * 100 = 400.
  return zahlbits(b) * std::abs(n.to_double());
}

}  // namespace

double potenz_zahlbits(const ex& basis, const ex& exponent, const exmap& vertreter) {
  if (!is_exactly_a<numeric>(exponent) || !ex_to<numeric>(exponent).is_rational()) return 0;
  const numeric& n = ex_to<numeric>(exponent);
  if (is_exactly_a<numeric>(basis)) return erhoben(ex_to<numeric>(basis), n);
  if (is_exactly_a<symbol>(basis)) {
    const auto it = vertreter.find(basis);
    // The table must not lead a symbol back to itself, or this recursion would not end.
    return it == vertreter.end() ? 0 : potenz_zahlbits(it->second, n, vertreter);
  }
  // Nested exponents multiply: (2**x)**3 has the symbolic exponent 3*x and yields 0.
  if (is_exactly_a<power>(basis)) return potenz_zahlbits(basis.op(0), basis.op(1) * n, vertreter);
  // A sum to a positive integer power gives its integer content up: (2*x + 4)**n is 2**n*(x + 2)**n.
  if (is_exactly_a<add>(basis) && n.is_pos_integer()) return erhoben(basis.integer_content(), n);
  double bits = 0;
  if (is_exactly_a<mul>(basis))
    for (const ex& f : basis) bits = std::max(bits, potenz_zahlbits(f, n, vertreter));
  return bits;
}

// True for 2**(1/3), false for square roots and symbolic bases.
bool ist_zahlwurzel(const ex& e) {
  if (!is_exactly_a<power>(e) || !is_exactly_a<numeric>(e.op(0)) || !is_exactly_a<numeric>(e.op(1)))
    return false;
  const numeric& n = ex_to<numeric>(e.op(1));
  return n.is_rational() && !n.is_integer() && !n.denom().is_equal(numeric(2));
}

}  // namespace veltrino::algebra
