// The text form of an expression: the notation that the quantity parser reads and a student can
// follow, such as sqrt(c/m)/(2*pi), (sqrt(v**2 + 2*a*s) - v)/a or 2*pi - acos(1 - h/L).
#pragma once

#include <ginac/ginac.h>

#include <memory>
#include <string>

namespace veltrino::algebra {

std::string drucke(const GiNaC::ex& e);

// While one lives on this thread, drucke() keeps the text of every sum, product and power it
// printed and prints a repeated one once: the steps of a solution repeat large parts of each other.
// Stand-in symbols of `vertreter` print as the numbers they stand for.
class Druckgedaechtnis {
 public:
  explicit Druckgedaechtnis(const GiNaC::exmap* vertreter = nullptr);
  ~Druckgedaechtnis();
  Druckgedaechtnis(const Druckgedaechtnis&) = delete;
  Druckgedaechtnis& operator=(const Druckgedaechtnis&) = delete;

 private:
  struct Daten;
  std::unique_ptr<Daten> d_;  // empty when an outer memory serves
};

// A number in positional notation, never with an exponent part ("0.000015", "1500000").
std::string drucke_dezimal(double wert);

}  // namespace veltrino::algebra
