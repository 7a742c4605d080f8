// The names that are never variables in a computable expression of the formula file.
#include "einheiten/einheiten.h"
#include "einheiten/funktionstabelle.h"

namespace veltrino {

namespace {

std::set<std::string> namen_in_formeln() {
  std::set<std::string> namen;
  for (const Funktionseintrag& f : FUNKTIONSTABELLE)
    if (f.in_formeln) namen.emplace(f.name);
  for (const Schreibweise& s : SCHREIBWEISEN) namen.emplace(s.name);
  return namen;
}

}  // namespace

const std::set<std::string> FUNKTIONEN = namen_in_formeln();
const std::set<std::string> KONSTANTEN = {"pi"};

}  // namespace veltrino
