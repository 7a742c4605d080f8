/*
 * Returns the data path that the build sets through VELTRINO_QUELL_DATEN.
 */
#include "guipy/pfade.h"

namespace veltrino {

std::string daten_pfad() { return VELTRINO_QUELL_DATEN; }

}  // namespace veltrino
