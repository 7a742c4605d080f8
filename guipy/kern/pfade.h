// Where the data directory lies. No Qt: the logic library and the tools use it too.
#pragma once

#include <string>

namespace veltrino {

// The absolute path of the data directory `daten`: inside the resource directory of an
// installed build, otherwise `guipy/daten` of the source tree. Decided anew on every call.
std::string daten_pfad();

}  // namespace veltrino
