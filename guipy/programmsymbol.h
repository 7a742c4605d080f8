// The program's icon, compiled into gui_veltrino as a Qt resource (veltrino.qrc).
#pragma once

#include <QIcon>

namespace veltrino {

// The icon in its sizes 48 and 256 px: the windows carry it, and the about box shows it.
QIcon programmsymbol();

// Gives every window of the program the icon, once: it becomes the application's icon unless one is
// set. Reading the icon takes a few milliseconds, so the main window does it after its first frame.
void programmsymbol_setzen();

}  // namespace veltrino
