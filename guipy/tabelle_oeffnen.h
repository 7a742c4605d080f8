// Handing a table file to the system's default application.
#pragma once

#include <filesystem>
#include <string>

class QWidget;

namespace veltrino {

// Opens `datei` below `tabellen_ordner` with the default application: xdg-open on Linux, the
// shell's open action on Windows, "open" elsewhere, always with an absolute path. A missing file,
// and a name that is absolute or leaves the folder, gets the warning "Datei nicht gefunden:";
// a viewer that cannot be started gets the error "PDF konnte nicht geöffnet werden:".
void tabelle_oeffnen(QWidget* eltern, const std::filesystem::path& tabellen_ordner, const std::string& datei);

}  // namespace veltrino
