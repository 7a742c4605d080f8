// The solver: rearranges an equation for one symbol and keeps the way there as data.
//
// The techniques live in files of their own: isolating the target through sums, products, powers
// and functions (isolieren*.cpp), case splits for Abs, Max and Min (faelle.cpp), polynomials of
// degree at most 2 after clearing denominators, also in a power or function of the target
// (polynom.cpp), and squaring out square roots (radikale.cpp). The bounds on size and work are in
// schranken.cpp; roots of numbers stand in as symbols while the target occurs several times
// (loeser.cpp). What the solver cannot do, or what passes a bound, is a WertFehler in German.
#pragma once

#include <ginac/ginac.h>

#include <string>
#include <utility>
#include <vector>

namespace veltrino::algebra {

// What one step did to both sides of the equation.
enum class Umformung {
  Seitentausch,  // the sides swapped
  Plus,          // + operand
  Minus,         // − operand
  Mal,           // · operand
  Durch,         // : operand
  Wurzel,        // the inverse of the power `operand` (√ for 2, ± when `zweig` is 2)
  Funktion,      // the inverse function `name`; `zweig` 2 for the second family (π − asin, 2π − acos)
  Logarithmus,   // log on both sides of b**u = r
  AufNull,       // everything to one side
  NennerWeg,     // multiplied by the denominator `operand`
  Polynom,       // a polynomial in `operand` of degree ≤ 2 solved (`zweig` numbers the root)
  Quadrieren,    // the root `operand` isolated and both sides squared
  Fall,          // case: `operand` (Abs, Max or Min) taken as `operand2`
};

struct Schritt {
  Umformung art;
  GiNaC::ex operand;
  GiNaC::ex operand2;
  const char* name = "";
  int zweig = 1;
  GiNaC::ex links, rechts;  // the equation this step leads to
};

using Weg = std::vector<Schritt>;

struct Loesung {
  GiNaC::ex wert;
  Weg weg;
};

// Replaces basis**r by t**(r*q) and basis by t**q (polynom.cpp).
GiNaC::ex ersetze_basis(const GiNaC::ex& e, const GiNaC::ex& basis, const GiNaC::symbol& t,
                        const GiNaC::numeric& q);

// e as numerator/denominator, without gcds; the numerator is not expanded (bruch.cpp).
std::pair<GiNaC::ex, GiNaC::ex> ueber_einen_nenner(const GiNaC::ex& e);

class Loeser {
 public:
  explicit Loeser(const GiNaC::symbol& ziel) : x_(ziel) {}

  // Every solution of links = rechts for the target, in the order found, without repeats.
  std::vector<Loesung> loese(const GiNaC::ex& links, const GiNaC::ex& rechts);
  // The stand-in symbols that the steps may hold, with the roots of numbers they stand for.
  const GiNaC::exmap& vertreter() const { return vertreter_; }

 private:
  // links = rechts, the target on either side or both.
  void gleichung(const GiNaC::ex& links, const GiNaC::ex& rechts, Weg weg);
  // links = rechts with rechts free of the target (isolieren.cpp, isolieren_funktionen.cpp).
  void isoliere(const GiNaC::ex& links, const GiNaC::ex& rechts, Weg weg);
  void isoliere_summe(const GiNaC::ex& links, const GiNaC::ex& rechts, Weg weg);
  void isoliere_produkt(const GiNaC::ex& links, const GiNaC::ex& rechts, Weg weg);
  void isoliere_potenz(const GiNaC::ex& links, const GiNaC::ex& rechts, Weg weg);
  void isoliere_funktion(const GiNaC::ex& links, const GiNaC::ex& rechts, Weg weg);
  // null = 0 with the target in several places: tries the techniques in turn.
  void mehrfach(const GiNaC::ex& null, Weg weg);
  // mehrfach() with every root of a number (3**(2/3)) replaced by a stand-in symbol, put back into
  // each solution; false when null holds none.
  bool zahlwurzeln_vertreten(const GiNaC::ex& null, const Weg& weg);
  bool fallunterscheidung(const GiNaC::ex& null, const Weg& weg);  // faelle.cpp
  bool polynom(const GiNaC::ex& null, const Weg& weg);             // polynom.cpp
  bool radikal(const GiNaC::ex& null, const Weg& weg);             // radikale.cpp

  // Bounds (schranken.cpp).
  void arbeit();
  // One more case split (Abs, Max, Min), counted once however many cases it opens.
  void fallunterscheidung_zaehlen();
  // Node count always; with `ausmultiplizieren` also the size that normal() and expand() would reach.
  void pruefe_groesse(const GiNaC::ex& e, bool ausmultiplizieren = true) const;
  // basis**exponent, refused before GiNaC would raise a number in it past MAX_ZAHLBITS bits.
  GiNaC::ex potenz(const GiNaC::ex& basis, const GiNaC::ex& exponent) const;
  [[noreturn]] void keine_geschlossene_loesung(const std::string& grund) const;
  // GiNaC refused a value on the way (a pole, a division by zero).
  [[noreturn]] void undefiniert(const std::exception& e) const;

  void schritt(Weg& weg, Schritt s) const { weg.push_back(std::move(s)); }

  GiNaC::symbol x_;
  std::vector<Loesung> loesungen_;
  GiNaC::exmap vertreter_;  // the stand-in symbols in use, with the roots of numbers they stand for
  int arbeit_ = 0;
  int quadrierungen_ = 0;
  int faelle_ = 0;
};

}  // namespace veltrino::algebra
