// The keyboard alone: where the focus is after start and after a category, ↑/↓ through the rows,
// the Tab cycle of the main window and of the calculation dialog with every stop visible; the
// favourites (star, Ctrl+D, menu) and their keeping in the settings.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include "favoriten.h"
#include "fokusrahmen.h"
#include "formel_zeile.h"
#include "formeldatei/formel_datenbank.h"
#include "gui_veltrino.h"
#include "hilfen.h"
#include "kern/thema.h"
#include "rechendialog.h"

using namespace veltrino;

namespace {

std::filesystem::path dialog_daten() { return std::filesystem::path(VELTRINO_TEST_DATEN) / "dialog"; }

FormelZeile* fokus_zeile() { return qobject_cast<FormelZeile*>(QApplication::focusWidget()); }

QString fokus_name() {
  QWidget* w = QApplication::focusWidget();
  return w ? QStringLiteral("%1 '%2'").arg(QLatin1String(w->metaObject()->className()), w->objectName())
           : QStringLiteral("(keins)");
}

// The focus is seen: a formula row draws its accent frame (its left edge in accent violet); any
// other widget lies in view under the focus frame of the theme.
bool fokus_sichtbar() {
  QWidget* w = QApplication::focusWidget();
  if (w == nullptr || !w->isVisible() || w->visibleRegion().isEmpty()) return false;
  if (auto* zeile = qobject_cast<FormelZeile*>(w)) {
    const QImage bild = zeile->grab().toImage();
    return bild.pixelColor(1, bild.height() / 2) == QColor(QLatin1String(FARBE_AKZENT.data()));
  }
  if (Fokusrahmen::umrahmt() != w) return false;
  const QWidget* rahmen = w->window()->findChild<QWidget*>(QStringLiteral("fokusrahmen"));
  if (rahmen == nullptr || !rahmen->isVisible()) return false;
  const QRect r(rahmen->mapTo(w->window(), QPoint(0, 0)), rahmen->size());
  const QRect ziel(w->mapTo(w->window(), QPoint(0, 0)), w->size());
  return r.intersects(ziel) && ziel.intersected(r).width() * 2 >= std::min(ziel.width(), r.width());
}

// Presses Tab until the focus comes back where it started (at most `hoechstens` times); every stop
// must show the focus. Returns the stops in order.
QStringList tab_runde(int hoechstens) {
  QStringList stopps;
  QWidget* anfang = QApplication::focusWidget();
  for (int i = 0; i < hoechstens; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    stopps << fokus_name();
    if (!fokus_sichtbar()) {
      stopps << QStringLiteral("UNSICHTBAR");
      return stopps;
    }
    if (QApplication::focusWidget() == anfang) break;
  }
  return stopps;
}

}  // namespace

class FokusTest : public QObject {
  Q_OBJECT
 private slots:
  void fokus_nach_start_und_kategorie() {
    QMainWindow fenster;
    VeltrinoApp app(&fenster, test::beispiel_daten());
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    // At start: the first formula row, framed.
    QTRY_VERIFY(fokus_zeile() != nullptr);
    QCOMPARE(fokus_zeile()->objectName(), QStringLiteral("formel_zeile_0"));
    QVERIFY(fokus_sichtbar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(fokus_zeile()->objectName(), QStringLiteral("formel_zeile_1"));
    QVERIFY(fokus_sichtbar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(fokus_zeile()->objectName(), QStringLiteral("formel_zeile_0"));

    // A category from the menu: its first row has the focus, and ↓ goes on from there.
    QAction* physik = nullptr;
    for (QAction* a : fenster.menuBar()->actions())
      if (a->text().remove(QLatin1Char('&')) == QStringLiteral("Physik")) physik = a;
    QVERIFY(physik && physik->menu());
    QAction* energie = physik->menu()->actions().first()->menu()->actions().first();
    energie->trigger();
    QCOMPARE(app.lbl_kategorie->text(), QStringLiteral("Energie"));
    QTRY_VERIFY(fokus_zeile() != nullptr);
    QCOMPARE(fokus_zeile()->formel().text_oder("display_text"), "W_Pot1 = m * g * h");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(fokus_zeile()->formel().text_oder("display_text"), "E = 1/2 * m * v^2");
    QVERIFY(fokus_sichtbar());
  }

  // Tab from the first row goes through the rows and every other widget of the window and back,
  // and each stop shows where it is: no scroll area or container takes the focus unseen.
  void tab_runde_im_hauptfenster() {
    QMainWindow fenster;
    VeltrinoApp app(&fenster, test::beispiel_daten());
    fenster.resize(1100, 800);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QTRY_VERIFY(fokus_zeile() != nullptr);
    const QStringList stopps = tab_runde(80);
    QVERIFY2(!stopps.contains(QStringLiteral("UNSICHTBAR")), qPrintable(stopps.join(QStringLiteral(", "))));
    QVERIFY2(QApplication::focusWidget() == fenster.findChild<QWidget*>(QStringLiteral("formel_zeile_0")),
             qPrintable(stopps.join(QStringLiteral(", "))));
    QVERIFY2(stopps.join(QString()).contains(QStringLiteral("suchfeld")),
             qPrintable(stopps.join(QStringLiteral(", "))));
    for (QScrollArea* flaeche : fenster.findChildren<QScrollArea*>())
      if (flaeche->widget() != nullptr) QCOMPARE(flaeche->focusPolicy(), Qt::NoFocus);
  }

  // In the dialog, before and after the target changes (which rebuilds the input rows), every Tab
  // stop shows the focus and the cycle comes round.
  void tab_runde_im_dialog() {
    QMainWindow fenster;
    VeltrinoApp app(&fenster, dialog_daten());
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QTRY_VERIFY(fokus_zeile() != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // sigma = F/A
    auto* dialog = fenster.findChild<RechenDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isActiveWindow());
    QTRY_VERIFY(QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(fokus_sichtbar());
    QStringList stopps = tab_runde(30);
    QVERIFY2(!stopps.contains(QStringLiteral("UNSICHTBAR")), qPrintable(stopps.join(QStringLiteral(", "))));

    auto* auswahl = dialog->findChild<QComboBox*>(QStringLiteral("var_auswahl"));
    auswahl->setFocus(Qt::TabFocusReason);
    QVERIFY(fokus_sichtbar());
    QTest::keyClick(auswahl, Qt::Key_Down);  // another target: the input rows are built anew
    QCOMPARE(auswahl->currentIndex(), 1);
    QTest::qWait(100);  // the new rows are shown
    stopps = tab_runde(30);
    QVERIFY2(!stopps.contains(QStringLiteral("UNSICHTBAR")), qPrintable(stopps.join(QStringLiteral(", "))));
    QVERIFY2(stopps.first().contains(QStringLiteral("eingabe_")),
             qPrintable(stopps.join(QStringLiteral(", "))));
    dialog->close();
  }

  // In a bar too narrow for the menus and the whole field, the field shrinks to its icon and every
  // menu stays in view; with the focus (Ctrl+F) it widens, and narrows again when left empty.
  void suchfeld_weicht_den_menues() {
    QMainWindow fenster;
    VeltrinoApp app(&fenster, test::beispiel_daten());
    auto* feld = fenster.findChild<QLineEdit*>(QStringLiteral("suchfeld"));
    QVERIFY(feld);
    for (const int breite : {1200, 560}) {
      fenster.resize(breite, 600);
      fenster.show();
      QVERIFY(QTest::qWaitForWindowActive(&fenster));
      QCoreApplication::processEvents();
      const bool schmal = breite < 700;
      QCOMPARE(feld->width() < 50, schmal);
      QMenuBar* leiste = fenster.menuBar();
      for (QAction* a : leiste->actions()) {
        const QRect r = leiste->actionGeometry(a);
        QVERIFY2(r.isValid() && r.right() < feld->parentWidget()->x(), qPrintable(a->text()));
      }
      if (!schmal) continue;
      QTest::keySequence(&fenster, QKeySequence(QStringLiteral("Ctrl+F")));
      QTRY_VERIFY(feld->hasFocus());
      QVERIFY(feld->width() > 150);
      QTest::keyClick(feld, Qt::Key_Tab);
      QTRY_VERIFY(feld->width() < 50);
    }
  }

  // The star and Ctrl+D mark a favourite; the menu "Favoriten" lists favourites and the formulas
  // last opened, each opening its dialog; a new start (a new object reading the settings) has them.
  void favoriten_und_zuletzt() {
    QSettings().clear();
    QMainWindow fenster;
    VeltrinoApp app(&fenster, dialog_daten());
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QTRY_VERIFY(fokus_zeile() != nullptr);
    FormelZeile* erste = fokus_zeile();
    auto* stern = erste->findChild<QToolButton*>(QStringLiteral("favorit_stern"));
    QVERIFY(stern && stern->isVisible());
    QCOMPARE(stern->text(), QStringLiteral("☆"));
    QTest::keySequence(&fenster, QKeySequence(QStringLiteral("Ctrl+D")));
    QCOMPARE(stern->text(), QStringLiteral("★"));
    // The second row by its star.
    QTest::keyClick(erste, Qt::Key_Down);
    FormelZeile* zweite = fokus_zeile();
    QTest::mouseClick(zweite->findChild<QToolButton*>(QStringLiteral("favorit_stern")), Qt::LeftButton);
    QCOMPARE(app.favoriten()->favoriten().size(), std::size_t{2});

    // Opened from the keyboard: recently used, and Ctrl+D in the dialog takes it out again.
    QTest::keyClick(zweite, Qt::Key_Return);
    auto* dialog = fenster.findChild<RechenDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isActiveWindow());
    QTest::keySequence(dialog, QKeySequence(QStringLiteral("Ctrl+D")));
    QCOMPARE(app.favoriten()->favoriten().size(), std::size_t{1});
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(app.favoriten()->zuletzt().size(), std::size_t{1});

    // The menu: the favourite, then the recent one; its item opens the dialog at once.
    QMenu* menue = fenster.findChild<QMenu*>(QStringLiteral("favoriten_menue"));
    QVERIFY(menue);
    emit menue->aboutToShow();
    QStringList texte;
    QList<QAction*> eintraege;
    for (QAction* a : menue->actions()) {
      if (a->isSeparator() || !a->isEnabled()) continue;
      texte << a->text();
      eintraege << a;
    }
    QCOMPARE(texte, (QStringList{"σ = F/A   (Rechnen)", "y = a·x²   (Rechnen)"}));
    eintraege.first()->trigger();
    dialog = fenster.findChild<RechenDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(dialog->windowTitle().contains(QStringLiteral("σ = F/A")));
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // What a new start reads: σ = F/A a favourite; recently opened σ = F/A, then y = a·x².
    FormelDB db(dialog_daten() / "formeln.yaml");
    const Favoriten neu(db.formeln);
    const auto text = [&](const Favoriten::Ort& o) {
      return db.formeln[o.eintrag].liste_oder_leer("formeln")[o.formel].text_oder("display_text");
    };
    QCOMPARE(neu.favoriten().size(), std::size_t{1});
    QCOMPARE(text(neu.favoriten()[0]), "sigma = F/A");
    QCOMPARE(neu.zuletzt().size(), std::size_t{2});
    QCOMPARE(text(neu.zuletzt()[0]), "sigma = F/A");
    QCOMPARE(text(neu.zuletzt()[1]), "y = a*x^2");
    // Ten at most, the most recent first, none twice.
    Favoriten viele(db.formeln);
    for (std::size_t f = 0; f < 11; ++f) viele.geoeffnet({0, f});
    viele.geoeffnet({0, 3});
    QCOMPARE(viele.zuletzt().size(), std::size_t{10});
    QCOMPARE(viele.zuletzt()[0], (Favoriten::Ort{0, 3}));
    QCOMPARE(viele.zuletzt()[1], (Favoriten::Ort{0, 10}));
    QSettings().clear();
  }
};

int lauf_fokus_test(int argc, char** argv) {
  FokusTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "fokus_test.moc"
