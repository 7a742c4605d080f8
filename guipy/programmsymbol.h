// The program's icon, compiled into gui_veltrino as a Qt resource (veltrino.qrc).
#pragma once

#include <QIcon>

namespace veltrino {

// The icon in its sizes 48 and 256 px: the windows carry it, and the about box shows it.
QIcon programmsymbol();

}  // namespace veltrino
