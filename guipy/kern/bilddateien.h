// The sketches an entry names, checked as the program will read them from the data directory. For
// veltrino-pruefen; the texts after the name are the program's own. No Qt.
#pragma once

#include <filesystem>
#include <vector>

#include "formeldatei/knoten.h"
#include "validierung/validierung.h"

namespace veltrino {

// A warning per sketch of `eintrag` (by its `dateiname` below the folder `bilder` of the data
// directory) that the program will not show: a name that is absolute or leaves the folder, a
// symbolic link out of the data directory or in a circle, a file that is no regular file (a
// directory, a pipe), is empty, lies above 40 megapixels, whose header and data disagree
// (bildkopf.h), or a PNG whose data do not decode (bilddaten.h). The same for the tables of the
// entry (by their `datei` below the folder `tabellen` beside `bilder`), by name, kind and place.
// Missing files are left to other checks.
std::vector<Meldung> pruefe_bilddateien(const Knoten& eintrag, const std::filesystem::path& bilder);

}  // namespace veltrino
