/*
 * Turns one recorded solver step into the short German text of what was done to both sides, and
 * prints an equation by joining its two sides. The kind of step selects the wording, and operands
 * that would read ambiguously after an operator sign are bracketed first. Nothing here changes an
 * expression that the solver holds.
 */
#include "engine/algebra/schritte.h"

#include <cstring>

#include "engine/algebra/drucker.h"

namespace veltrino::algebra {

using namespace GiNaC;

namespace {

std::string faktor(const ex& e) {
  // Sums, products, powers, fractions and negative numbers get brackets, so dividing by a + b
  // shows the whole sum as divisor.
  std::string s = drucke(e);
  bool einfach =
      is_exactly_a<symbol>(e) || is_exactly_a<constant>(e) || is_a<function>(e) ||
      (is_exactly_a<numeric>(e) && ex_to<numeric>(e).is_integer() && !ex_to<numeric>(e).is_negative());
  return einfach ? s : "(" + s + ")";
}

bool kehrwert(const ex& e) {  // 1/A or 1/(2*A): dividing by it is multiplying by its inverse
  // A number passes when its numerator is 1 or -1: 1/2 passes, 2/3 does not.
  if (is_exactly_a<numeric>(e))
    return ex_to<numeric>(e).is_rational() && abs(ex_to<numeric>(e).numer()).is_equal(1);
  if (is_exactly_a<power>(e)) return is_exactly_a<numeric>(e.op(1)) && ex_to<numeric>(e.op(1)).is_negative();
  if (!is_exactly_a<mul>(e)) return false;
  for (const ex& f : e)
    if (!kehrwert(f)) return false;
  return true;
}

// The operand is the exponent being removed, so 2 shows a root and 1/2 shows squaring. Branch 2 is
// the negative root.
std::string wurzel(const Schritt& s) {
  const ex& n = s.operand;
  std::string vorzeichen = s.zweig == 2 ? "−" : "";
  if (n.is_equal(2)) return vorzeichen + "√";
  if (n.is_equal(3)) return vorzeichen + "∛";
  if (n.is_equal(numeric(1, 2))) return "²";
  if (n.is_equal(numeric(1, 3))) return "³";
  if (n.is_equal(-1)) return "Kehrwert";
  // Other exponents appear inverted: removing 2/3 raises to 3/2.
  return vorzeichen + "^(" + drucke(pow(n, -1)) + ")";
}

}  // namespace

std::string operation_text(const Schritt& s) {
  switch (s.art) {
    case Umformung::Seitentausch:
      return "Seiten tauschen";
    case Umformung::Plus:
      return "+ " + faktor(s.operand);
    case Umformung::Minus:
      return "− " + faktor(s.operand);
    case Umformung::Mal:
    case Umformung::NennerWeg:
      return "· " + faktor(s.operand);
    case Umformung::Durch:
      return kehrwert(s.operand) ? "· " + faktor(pow(s.operand, -1)) : ": " + faktor(s.operand);
    case Umformung::Wurzel:
      return wurzel(s);
    case Umformung::Funktion:
      // strcmp compares the characters, since equal names may have different addresses.
      if (s.zweig == 2 && std::strcmp(s.name, "asin") == 0) return "π − asin";
      if (s.zweig == 2 && std::strcmp(s.name, "acos") == 0) return "2π − acos";
      return s.name;
    case Umformung::Logarithmus:
      return "log";
    case Umformung::AufNull:
      return "alles auf eine Seite";
    case Umformung::Polynom:
      return "Lösungsformel für " + drucke(s.operand) + " (" + std::to_string(s.zweig) + ". Lösung)";
    case Umformung::Quadrieren:
      return drucke(s.operand) + " allein stellen, quadrieren";
    case Umformung::Fall:
      return "Fall " + drucke(s.operand) + " = " + drucke(s.operand2);
  }
  return "";
}

std::string gleichung_text(const ex& links, const ex& rechts) {
  return drucke(links) + " = " + drucke(rechts);
}

}  // namespace veltrino::algebra
