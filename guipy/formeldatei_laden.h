// Loading the formula file without freezing the program: the file is read on a worker thread while
// the window thread keeps running. From 10 MB on, or once loading has taken 300 ms, a progress
// window shows how far it has come.
#pragma once

#include <filesystem>

#include "formeldatei/formel_datenbank.h"

class QWidget;

namespace veltrino {

// The database of the file at `pfad`; the errors of FormelDB. `eltern` is the window the progress
// window belongs to.
FormelDB formeldatei_laden(QWidget* eltern, const std::filesystem::path& pfad);

}  // namespace veltrino
