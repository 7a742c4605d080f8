// The application-wide wheel: where a turn of the wheel scrolls the formula list.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

#include "gui_veltrino.h"
#include "hilfen.h"

using namespace veltrino;

class MausradTest : public QObject {
  Q_OBJECT
 private slots:
  void rad_lenkt_die_formelliste() {
    // 60 formulas and 80 symbols make both lists longer than the window, as the test needs room to
    // scroll in each.
    std::string yaml = "- kategorie: Viele\n  formeln:\n";
    for (int i = 0; i < 60; ++i) yaml += "    - {display_text: x = y, bedeutung: Zeile}\n";
    yaml += "  formelzeichen:\n";
    for (int i = 0; i < 80; ++i)
      yaml += "    - {symbol: s" + std::to_string(i) + ", beschreibung: Zeichen}\n";
    test::DatenOrdner ordner(yaml);
    QMainWindow fenster;
    // Locals are destroyed in reverse order: the app goes before its window, and both before the
    // data directory.
    VeltrinoApp app(&fenster, ordner.pfad());
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QScrollBar* formeln = app.formel_canvas()->verticalScrollBar();
    QScrollBar* symbole = app.symbol_list->verticalScrollBar();
    // The scroll range is set once the layout has run, so this retries while events are processed.
    // The margin of 20 steps keeps the moves below from stopping at the end of the list, which
    // would falsify the differences.
    QTRY_VERIFY2(formeln->maximum() > 20 * formeln->singleStep(),
                 qPrintable(QStringLiteral("%1 / %2").arg(formeln->maximum()).arg(formeln->singleStep())));
    QVERIFY(symbole->maximum() > 0);
    const int schritt = formeln->singleStep();

    struct Fall {
      const char* name;
      QWidget* ziel;
      QPoint delta;
      int formel_aenderung;  // in scroll units
      bool symbole_bewegt;
    };
    // One notch of the wheel is an angle delta of 120, negative for down, and moves the list by
    // one singleStep. The order of rows matters: from the top, the list goes 0, 3, 2, 4 and then
    // stays, so the step up has room only because the first row went down.
    const Fall faelle[] = {
        {"footer, three steps down", app.thumb_canvas->viewport(), {0, -360}, 3, false},
        {"header, one step up", app.lbl_kategorie, {0, 120}, -1, false},
        {"formula list, two steps down, once", app.formel_canvas()->viewport(), {0, -240}, 2, false},
        {"half a step", app.tbl_bar, {0, -60}, 0, false},
        {"horizontal wheel", app.thumb_canvas->viewport(), {-240, 0}, 0, false},
        {"symbol list scrolls only itself", app.symbol_list->viewport(), {0, -240}, 0, true},
    };
    quint64 zeit = 1000;
    for (const Fall& f : faelle) {
      const int vorher = formeln->value();
      const int symbole_vorher = symbole->value();
      const QPointF ort(5, 5);
      QWheelEvent rad(ort, f.ziel->mapToGlobal(ort), QPoint(), f.delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
      // Each turn gets a timestamp of its own, so that it is not taken for a repeat of the one
      // before; the copy further down shares its original's timestamp.
      rad.setTimestamp(++zeit);
      // sendEvent delivers synchronously, so the scroll bars can be read right after it.
      QApplication::sendEvent(f.ziel, &rad);
      QVERIFY2(formeln->value() - vorher == f.formel_aenderung * schritt,
               qPrintable(QStringLiteral("%1: %2 -> %3").arg(f.name).arg(vorher).arg(formeln->value())));
      QVERIFY2((symbole->value() != symbole_vorher) == f.symbole_bewegt, f.name);
    }

    // The copy that Qt offers to the parent of a widget that ignored the event counts once only.
    const int vorher = formeln->value();
    const QPointF ort(5, 5);
    QWheelEvent rad(ort, app.tbl_bar->mapToGlobal(ort), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    rad.setTimestamp(++zeit);
    QApplication::sendEvent(app.tbl_bar, &rad);
    QWheelEvent kopie(ort, app.tbl_bar->mapToGlobal(ort), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // No increment here: the same timestamp marks this event as the same turn of the wheel.
    kopie.setTimestamp(zeit);
    QApplication::sendEvent(app.tbl_bar->parentWidget(), &kopie);
    // Counting both events would give two steps instead of one.
    QCOMPARE(formeln->value() - vorher, schritt);
  }
};

int lauf_mausrad_test(int argc, char** argv) {
  MausradTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "mausrad_test.moc"
