// Veltrino Werkstofftechnik: the desktop program. It takes no command-line arguments.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  // QApplication reads options such as -platform or -stylesheet from argv; hand it the
  // program name only, so that nothing on the command line can change the program.
  int argc_leer = 1;
  char* argv_leer[] = {argc > 0 ? argv[0] : const_cast<char*>("veltrino"), nullptr};
  QApplication app(argc_leer, argv_leer);
  QLabel fenster("Veltrino Werkstofftechnik");
  fenster.show();
  return app.exec();
}
