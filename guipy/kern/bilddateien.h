// The sketches an entry names, checked as the program will read them from the data directory. For
// veltrino-pruefen; the texts after the name are the program's own. No Qt.
#pragma once

#include <filesystem>
#include <vector>

#include "formeldatei/knoten.h"
#include "validierung/validierung.h"

namespace veltrino {

// A warning per sketch of `eintrag` (by its `dateiname` below the folder `bilder`) that the program
// will not show: one that is no regular file (a directory, a pipe), one above 40 megapixels, and
// one whose header and data disagree (bildkopf.h). Names that are missing or leave the folder are
// left to other checks.
std::vector<Meldung> pruefe_bilddateien(const Knoten& eintrag, const std::filesystem::path& bilder);

}  // namespace veltrino
