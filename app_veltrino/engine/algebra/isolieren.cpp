// Isolating the target where it occurs once: undo sums, products and powers from the outside in.
#include "engine/algebra/loeser.h"

namespace veltrino::algebra {

using namespace GiNaC;

namespace {

// GiNaC stores 1/u as u**-1, so this recognises a denominator. A symbolic exponent such as -n does
// not count.
bool negativer_exponent(const ex& e) {
  return is_exactly_a<power>(e) && is_exactly_a<numeric>(e.op(1)) && ex_to<numeric>(e.op(1)).is_real() &&
         ex_to<numeric>(e.op(1)).is_negative();
}

// GiNaC keeps the numeric factor of a product as its last operand: for -2*a that is -2. A sum
// counts as not negative, whatever its terms.
bool negativ(const ex& e) {
  if (is_exactly_a<numeric>(e)) return ex_to<numeric>(e).is_real() && ex_to<numeric>(e).is_negative();
  if (is_exactly_a<mul>(e)) return negativ(e.op(e.nops() - 1));
  return false;
}

}  // namespace

// Each call strips the outermost operation from links, applies its inverse to rechts and comes
// back here with the rest, until links is the bare target. rechts must be free of the target
// throughout.
void Loeser::isoliere(const ex& links, const ex& rechts, Weg weg) {
  arbeit();
  if (links.is_equal(x_)) {
    pruefe_groesse(rechts, false);
    loesungen_.push_back({rechts, std::move(weg)});
    return;
  }
  if (is_exactly_a<add>(links)) return isoliere_summe(links, rechts, std::move(weg));
  if (is_exactly_a<mul>(links)) return isoliere_produkt(links, rechts, std::move(weg));
  if (is_exactly_a<power>(links)) return isoliere_potenz(links, rechts, std::move(weg));
  if (is_a<function>(links)) return isoliere_funktion(links, rechts, std::move(weg));
  keine_geschlossene_loesung("die gesuchte Größe steht in einem Ausdruck, der sich nicht umkehren lässt");
}

// For 3*x + a = b, mit is 3*x, ohne is a, and the recursion goes on with 3*x = b - a.
void Loeser::isoliere_summe(const ex& links, const ex& rechts, Weg weg) {
  ex mit = 0, ohne = 0;
  int anzahl = 0;
  for (const ex& t : links) {
    if (t.has(x_)) {
      mit += t;
      ++anzahl;
    } else {
      ohne += t;
    }
  }
  // With the target in several terms, as in x**2 + x = a, no single term can be isolated, so
  // mehrfach() takes over.
  if (anzahl != 1) {
    ex null = links - rechts;
    schritt(weg, {Umformung::AufNull, 0, 0, "", 1, null, 0});
    return mehrfach(null, std::move(weg));
  }
  ex neu = rechts - ohne;
  // This changes just the recorded step: x - 2*a = b is shown as adding 2*a, not as subtracting
  // -2*a.
  if (negativ(ohne))
    schritt(weg, {Umformung::Plus, -ohne, 0, "", 1, mit, neu});
  else
    schritt(weg, {Umformung::Minus, ohne, 0, "", 1, mit, neu});
  isoliere(mit, neu, std::move(weg));
}

void Loeser::isoliere_produkt(const ex& links, const ex& rechts, Weg weg) {
  ex mit = 1, ohne = 1;
  int anzahl = 0;
  for (const ex& f : links) {
    if (f.has(x_)) {
      mit *= f;
      ++anzahl;
    } else {
      ohne *= f;
    }
  }
  if (anzahl != 1) {
    ex null = links - rechts;
    schritt(weg, {Umformung::AufNull, 0, 0, "", 1, null, 0});
    return mehrfach(null, std::move(weg));
  }
  if (negativer_exponent(mit)) {
    // The target stands in a denominator: multiply by it, then it stands on the other side.
    if (rechts.is_zero()) return;  // a fraction is never zero through its denominator
    // For a/x = b, mit is x**-1 and nenner is x; the steps read a = b*x, then b*x = a, and the
    // next round divides by b. The swap is needed because isoliere() expects the target on the
    // left.
    ex nenner = pow(mit.op(0), -mit.op(1));
    ex neu = rechts * nenner;
    schritt(weg, {Umformung::Mal, nenner, 0, "", 1, ohne, neu});
    schritt(weg, {Umformung::Seitentausch, 0, 0, "", 1, neu, ohne});
    return isoliere(neu, ohne, std::move(weg));
  }
  ex neu = rechts / ohne;
  schritt(weg, {Umformung::Durch, ohne, 0, "", 1, mit, neu});
  isoliere(mit, neu, std::move(weg));
}

void Loeser::isoliere_potenz(const ex& links, const ex& rechts, Weg weg) {
  const ex basis = links.op(0), exponent = links.op(1);
  if (!exponent.has(x_)) {
    // Undoing the exponent means raising to its reciprocal: x**2 = r gives r**(1/2).
    ex kehr = pow(exponent, -1);
    // An even numerator loses the sign of the base, so both roots count: exponents 2 and 2/3 give
    // two branches, 3 and 1/2 give one.
    bool gerade = is_exactly_a<numeric>(exponent) && ex_to<numeric>(exponent).is_rational() &&
                  ex_to<numeric>(exponent).numer().is_even();
    // potenz() instead of pow(), since the reciprocal can be huge: x**(1/100000) = 2 asks for
    // 2**100000.
    ex wurzel = potenz(rechts, kehr);
    // Copied before the first branch adds its step and moves weg away, so that the second starts
    // from the same history.
    Weg zweiter = gerade ? weg : Weg{};
    schritt(weg, {Umformung::Wurzel, exponent, 0, "", 1, basis, wurzel});
    isoliere(basis, wurzel, std::move(weg));
    if (gerade) {
      schritt(zweiter, {Umformung::Wurzel, exponent, 0, "", 2, basis, -wurzel});
      isoliere(basis, -wurzel, std::move(zweiter));
    }
    return;
  }
  if (!basis.has(x_)) {
    if (basis.is_zero() || basis.is_equal(1)) return;  // 0**u and 1**u take no other value
    // 2**u = 8 gives log(8)/log(2). The bases 0 and 1 had to go first, as log(0) is a pole and
    // log(1) = 0 would be the divisor.
    ex neu = log(rechts) / log(basis);
    schritt(weg, {Umformung::Logarithmus, basis, 0, "log", 1, exponent, neu});
    return isoliere(exponent, neu, std::move(weg));
  }
  keine_geschlossene_loesung("die gesuchte Größe steht in Basis und Exponent einer Potenz");
}

}  // namespace veltrino::algebra
