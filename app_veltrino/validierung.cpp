/*
 * Both functions ignore the entries passed in and return empty results.
 */
#include "app_veltrino/validierung.h"

namespace veltrino {

std::vector<Meldung> pruefe_stufe0(const Knoten&) { return {}; }
Pruefbericht pruefe_alle(const std::vector<Knoten>&) { return {}; }

}  // namespace veltrino
