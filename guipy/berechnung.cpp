/*
 * Turns every number it is given into an empty text.
 */
#include "guipy/berechnung.h"

namespace veltrino {

std::string _zahl_schoen(double) { return {}; }

}  // namespace veltrino
