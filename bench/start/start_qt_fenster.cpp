// The peer of start_veltrino: a bare Qt main window with a menu bar and a label, of the size the
// program's window takes on this screen, ended when it is mapped (gezeigt) or when its first frame
// is painted (gemalt, also for fertig).
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kern/bildmasse.h"

namespace {

// The moment is reached: one round trip to the display server (asking for the pointer), so that
// all drawing sent before is done there too, and the process ends at once, so that what is timed
// is the start alone and not the tearing down of the window and its data.
void ende() {
  (void)QCursor::pos();
  std::fflush(nullptr);
  std::_Exit(0);
}

class Beobachter : public QObject {
 public:
  explicit Beobachter(QEvent::Type art) : art_(art) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == art_) QTimer::singleShot(0, qApp, ende);
    return false;
  }

 private:
  QEvent::Type art_;
};

}  // namespace

int main(int argc, char** argv) {
  const bool gezeigt = argc > 1 && std::strcmp(argv[1], "gezeigt") == 0;
  int argc_leer = 1;
  QApplication app(argc_leer, argv);
  QMainWindow fenster;
  fenster.menuBar()->addMenu(QStringLiteral("Datei"));
  fenster.setCentralWidget(new QLabel(QStringLiteral("Werkstofftechnik")));
  const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize s = QGuiApplication::primaryScreen()->geometry().size();
  const auto g = veltrino::auf_flaeche(veltrino::fenster_geometrie(s.width(), s.height()), frei.x(), frei.y(),
                                       frei.width(), frei.height());
  fenster.resize(g.breite, g.hoehe);
  fenster.move(g.x, g.y);
  Beobachter beobachter(gezeigt ? QEvent::Expose : QEvent::Paint);
  fenster.installEventFilter(&beobachter);
  fenster.show();
  if (gezeigt) fenster.windowHandle()->installEventFilter(&beobachter);
  return app.exec();
}
