// Handing a table file to the system's default application.
#pragma once

#include <filesystem>
#include <string>

class QWidget;

namespace veltrino {

// Opens `datei` below `tabellen_ordner` with the default application: xdg-open on Linux, the
// shell's open action on Windows, "open" elsewhere, always with an absolute path. A missing file,
// and a name that is absolute or leaves the folder, gets the warning "Datei nicht gefunden:";
// when no viewer can be started, or the opener ends with an error, a box says where the file lies
// and offers to copy its path; what the opener wrote goes to the terminal (standard error) only.
void tabelle_oeffnen(QWidget* eltern, const std::filesystem::path& tabellen_ordner, const std::string& datei);

}  // namespace veltrino
