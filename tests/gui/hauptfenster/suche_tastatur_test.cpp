// Finding and reaching formulas without the mouse: the search field and its list, the formula rows
// from the keyboard, Esc in the manual and the enlarged view, the scroll position of a new
// category, and the word an empty formula file gets.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>

#include "bildansicht.h"
#include "formel_spalte.h"
#include "formel_zeile.h"
#include "gui_veltrino.h"
#include "hilfe.h"
#include "hilfen.h"
#include "rechendialog.h"
#include "suchfeld.h"

using namespace veltrino;

namespace {

std::filesystem::path such_daten() { return std::filesystem::path(VELTRINO_TEST_DATEN) / "suche"; }

// Closing a dialog only queues its deletion, and deleteLater waits for an event loop that a test
// slot does not return to by itself. Sending the DeferredDelete events for all receivers (nullptr)
// deletes the dialogs before the next step looks for one.
void schliesse_dialoge(QMainWindow& fenster) {
  for (RechenDialog* d : fenster.findChildren<RechenDialog*>()) d->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// Each slot builds its own window and app, so neither focus, category nor search text carries over
// from one to the next. The app is declared after the window it is given and is therefore
// destroyed first, while that window still exists.
class SucheTastaturTest : public QObject {
  Q_OBJECT
 private slots:
  void suchen_zeigen_und_oeffnen() {
    QMainWindow fenster;
    VeltrinoApp app(&fenster, such_daten());
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    auto* feld = fenster.findChild<Suchfeld*>(QStringLiteral("suchfeld"));
    QVERIFY(feld);
    QTRY_VERIFY(feld->hat_index());  // built once the first frame is painted
    QCOMPARE(feld->placeholderText(), QStringLiteral("Formel suchen … (Strg+F)"));
    // The key goes to the window and not to the field, so it is the shortcut that has to move the
    // focus.
    QTest::keyClick(&fenster, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(feld->hasFocus());
    QVERIFY(!feld->isClearButtonEnabled());  // made with the first text
    QTest::keyClicks(feld, QStringLiteral("brin"));
    QVERIFY(feld->isClearButtonEnabled());
    auto* liste = fenster.findChild<QListWidget*>(QStringLiteral("suchergebnisse"));
    QVERIFY(liste && liste->isVisible());
    QVERIFY(liste->item(0)->text().contains(QStringLiteral("Brinellhärte")));  // the meaning
    QVERIFY(liste->item(0)->text().contains(QStringLiteral("Brinell")));       // and the category
    // Return is sent to the field, which keeps the focus while the list is open. Choosing a hit
    // hides the list, shows the hit's category and moves the focus to the formula's row.
    QTest::keyClick(feld, Qt::Key_Return);
    QVERIFY(!liste->isVisible());
    QCOMPARE(app.lbl_kategorie->text(), QStringLiteral("Brinell"));
    // The cast gives null both when nothing has the focus and when another kind of widget has it,
    // so one check covers both.
    auto* zeile = qobject_cast<FormelZeile*>(QApplication::focusWidget());
    QVERIFY(zeile);
    QCOMPARE(zeile->formel().text_oder("bedeutung"), std::string("Brinellhärte aus dem Eindruckdurchmesser"));

    // Ctrl+Enter opens the dialog at once; ↑/↓ move through the list first.
    feld->setFocus();
    feld->clear();
    // Two letters are swapped on purpose: the search has to reach "Torsion" in spite of the typing
    // error.
    QTest::keyClicks(feld, QStringLiteral("torsoin"));
    QTest::keyClick(feld, Qt::Key_Down);
    QTest::keyClick(feld, Qt::Key_Up);
    QTest::keyClick(feld, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(app.lbl_kategorie->text(), QStringLiteral("Torsion"));
    QVERIFY(fenster.findChild<RechenDialog*>());
    schliesse_dialoge(fenster);

    // Esc closes the list; a click on a symbol searches for it.
    feld->setFocus();
    QTest::keyClicks(feld, QStringLiteral("x"));
    QTest::keyClick(feld, Qt::Key_Escape);
    QVERIFY(!liste->isVisible());
    feld->suchen_nach(QStringLiteral("τ_t"));
    // The count is checked before item(0) is read, because QListWidget::item returns null for a
    // row that does not exist.
    QVERIFY(liste->isVisible() && liste->count() >= 1);
    QVERIFY(liste->item(0)->text().contains(QStringLiteral("Torsionsspannung")));
  }

  void zeilen_mit_der_tastatur() {
    QMainWindow fenster;
    VeltrinoApp app(&fenster, such_daten());
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    auto* erste = fenster.findChild<FormelZeile*>(QStringLiteral("formel_zeile_0"));
    auto* zweite = fenster.findChild<FormelZeile*>(QStringLiteral("formel_zeile_1"));
    QVERIFY(erste && zweite);
    QCOMPARE(erste->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(erste->toolTip(), QStringLiteral("Klicken oder Enter: berechnen"));
    erste->setFocus();
    QTest::keyClick(erste, Qt::Key_Down);
    QVERIFY(zweite->hasFocus());
    QTest::keyClick(zweite, Qt::Key_Up);
    QVERIFY(erste->hasFocus());
    QTest::keyClick(erste, Qt::Key_Return);
    auto* dialog = fenster.findChild<RechenDialog*>();
    QVERIFY(dialog);
    // In the dialog, Return on a focused button clicks it.
    QPushButton* schliessen = nullptr;
    for (QPushButton* k : dialog->findChildren<QPushButton*>())
      if (k->text() == QStringLiteral("Schließen")) schliessen = k;
    QVERIFY(schliessen);
    // A QPointer turns null when its object is deleted, so the last check proves that the dialog
    // is gone and not merely hidden.
    QPointer<RechenDialog> offen = dialog;
    schliessen->setFocus();
    QTest::keyClick(schliessen, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(offen.isNull());
  }

  void anzeige_formeln_sagen_es() {
    test::DatenOrdner ordner(
        "- kategorie: K\n  formeln:\n    - {display_text: a <= b, typ: anzeige, bedeutung: nur Anzeige}\n");
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    // The window is never shown here. The rows exist once the constructor has run, and QTest
    // delivers the key straight to the widget.
    auto* zeile = fenster.findChild<FormelZeile*>(QStringLiteral("formel_zeile_0"));
    QVERIFY(zeile);
    QCOMPARE(zeile->toolTip(), QStringLiteral("Nur zur Anzeige – nicht berechenbar"));
    QCOMPARE(zeile->cursor().shape(), Qt::ArrowCursor);
    QTest::keyClick(zeile, Qt::Key_Return);  // nothing opens, no box
    QVERIFY(!fenster.findChild<RechenDialog*>());
  }

  void esc_schliesst_anleitung_und_grossansicht() {
    QMainWindow fenster;
    VeltrinoApp app(&fenster, test::beispiel_daten());
    QWidget* anleitung = anleitung_zeigen(&fenster);
    QVERIFY(QTest::qWaitForWindowExposed(anleitung));
    QTest::keyClick(anleitung, Qt::Key_Escape);
    QVERIFY(!anleitung->isVisible());
    auto* ansicht = new BildAnsicht(test::beispiel_daten() / "bilder" / "zugprobe.png", "Probe");
    QPointer<BildAnsicht> offen = ansicht;
    ansicht->show();
    QVERIFY(QTest::qWaitForWindowExposed(ansicht));
    QTest::keyClick(ansicht, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Either outcome of Esc is accepted, deleted or just hidden. The null test has to come first,
    // as it keeps a deleted view from being dereferenced.
    QVERIFY(offen.isNull() || !offen->isVisible());
  }

  void neue_kategorie_beginnt_oben() {
    std::string yaml = "- kategorie: Lang\n  formeln:\n";
    // Sixty rows make the list taller than its view. The check on maximum() below confirms it, for
    // without a scroll range the value would be 0 whatever the code did.
    for (int i = 0; i < 60; ++i)
      yaml += "    - {display_text: y" + std::to_string(i) + " = x, sympy_expression: x}\n";
    yaml += "- kategorie: Kurz\n  formeln:\n    - {display_text: y = x, sympy_expression: x}\n";
    test::DatenOrdner ordner(yaml);
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QScrollBar* leiste = app.formel_canvas()->verticalScrollBar();
    QVERIFY(leiste->maximum() > 0);
    leiste->setValue(leiste->maximum());
    // Stopping at "Kurz" would show little, since a single row needs no scrolling. Coming back to
    // "Lang" brings the range back and shows that the old position at the end is not kept.
    app._show_kategorie("Kurz");
    app._show_kategorie("Lang");
    QCOMPARE(leiste->value(), 0);
  }

  void leere_formeldatei_sagt_warum() {
    // An empty list is valid YAML, so reading succeeds and the message is about missing entries,
    // not about a parse error. It names the full path of the file.
    test::DatenOrdner ordner("[]\n");
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    QCOMPARE(app.lbl_name->text(),
             QStringLiteral("Keine Formeln geladen: %1 enthält keine Einträge.")
                 .arg(QString::fromStdString((ordner.pfad() / "formeln.yaml").string())));
  }
};

// qExec returns the number of failed test functions, so 0 means that all passed.
int lauf_suche_tastatur_test(int argc, char** argv) {
  SucheTastaturTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "suche_tastatur_test.moc"
