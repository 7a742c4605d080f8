// German texts on Qt's own standard buttons and dialogs.
#pragma once

class QCoreApplication;

namespace veltrino {

// Installs Qt's German translation (qtbase_de) on the application; false when it is not installed.
bool deutsche_uebersetzung_laden(QCoreApplication& app);

}  // namespace veltrino
