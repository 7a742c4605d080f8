// Veltrino Werkstofftechnik: the desktop program. It takes no command-line arguments.
#include <QApplication>
#include <QMainWindow>
#include <cstdlib>

#include "gui_veltrino.h"
#include "uebersetzung.h"

int main(int argc, char** argv) {
  // QApplication reads options such as -platform or -stylesheet from argv; hand it the
  // program name only, so that nothing on the command line can change the program.
  int argc_leer = 1;
  char programm[] = "veltrino";
  char* argv_leer[] = {argc > 0 && argv[0] ? argv[0] : programm, nullptr};
  QApplication app(argc_leer, argv_leer);
  // The settings (favourites, recent formulas) live under these names: ~/.config/Veltrino/veltrino.conf.
  QCoreApplication::setOrganizationName(QStringLiteral("Veltrino"));
  QCoreApplication::setApplicationName(QStringLiteral("veltrino"));
  // Every window carries the program's icon (VeltrinoApp sets it); the desktop finds the menu entry
  // (and its icon) by this name under Wayland.
  QGuiApplication::setDesktopFileName(QStringLiteral("de.veltrino.Werkstofftechnik"));
  veltrino::deutsche_uebersetzung_laden(app);

  QMainWindow fenster;
  veltrino::VeltrinoApp veltrino(&fenster);
  if (!veltrino.geladen()) return EXIT_FAILURE;  // the error box has been shown and dismissed
  fenster.show();
  return app.exec();
}
