// The program's start, as main() makes it, ended at a chosen moment, so that the whole process
// can be timed from outside against a bare Qt window (start_qt_fenster):
//   gezeigt  the main window is mapped (its first expose)
//   gemalt   its first frame, with the first category, is painted
//   fertig   the search index is built and the sketches of the first category are in
// The formula file is the shipped one, or the one named by VELTRINO_START_DATEN (a data folder).
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "gui_veltrino.h"
#include "suchfeld.h"
#include "uebersetzung.h"

namespace {

// The moment is reached: one round trip to the display server (asking for the pointer), so that
// all drawing sent before is done there too, and the process ends at once, so that what is timed
// is the start alone and not the tearing down of the window and its data.
void ende() {
  (void)QCursor::pos();
  std::fflush(nullptr);
  std::_Exit(0);
}

enum class Bis { gezeigt, gemalt, fertig };

class Beobachter : public QObject {
 public:
  explicit Beobachter(Bis bis) : bis_(bis) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if ((bis_ == Bis::gezeigt && e->type() == QEvent::Expose) ||
        (bis_ == Bis::gemalt && e->type() == QEvent::Paint)) {
      QTimer::singleShot(0, qApp, ende);
    }
    return false;
  }

 private:
  Bis bis_;
};

}  // namespace

int main(int argc, char** argv) {
  Bis bis = Bis::gemalt;
  if (argc > 1 && std::strcmp(argv[1], "gezeigt") == 0) bis = Bis::gezeigt;
  if (argc > 1 && std::strcmp(argv[1], "fertig") == 0) bis = Bis::fertig;
  int argc_leer = 1;
  QApplication app(argc_leer, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("de.veltrino.Werkstofftechnik"));
  veltrino::deutsche_uebersetzung_laden(app);

  const char* daten = std::getenv("VELTRINO_START_DATEN");
  QMainWindow fenster;
  veltrino::VeltrinoApp veltrino(&fenster, std::filesystem::path(daten ? daten : VELTRINO_QUELL_DATEN));
  if (!veltrino.geladen()) return EXIT_FAILURE;
  Beobachter beobachter(bis);
  fenster.installEventFilter(&beobachter);
  fenster.show();
  if (bis == Bis::gezeigt) fenster.windowHandle()->installEventFilter(&beobachter);
  QTimer fertig;
  if (bis == Bis::fertig) {
    QObject::connect(&fertig, &QTimer::timeout, [&] {
      if (veltrino.suchfeld()->hat_index() && !veltrino.vorschauen_ausstehend()) ende();
    });
    fertig.start(5);
  }
  return app.exec();
}
