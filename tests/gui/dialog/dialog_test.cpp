// The calculation dialog end to end through its widgets, on a small fixture collection.
#include <QAbstractAxis>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "formeldatei/formel_datenbank.h"
#include "gui_veltrino.h"
#include "rechendialog.h"

using namespace veltrino;

namespace {

// Reads the palette's text colour, not painted pixels. QColor::name() gives lower-case "#rrggbb",
// so the expected colours in the tests must be written that way too.
QString farbe(const QLabel* label) { return label->palette().color(QPalette::WindowText).name(); }

// A copy of what a message box showed, kept because the box itself may be gone once it is
// accepted.
struct Box {
  QString titel;
  QString text;
  QMessageBox::Icon symbol;
};

// Closes every message box that opens while `aktion` runs and records them in order.
template <typename F>
std::vector<Box> mit_boxen(F aktion) {
  std::vector<Box> boxen;
  QTimer wache;
  // A modal box blocks `aktion` in its own event loop, and the timer fires inside that loop. If
  // `aktion` runs no event loop, no tick comes and the list stays empty.
  wache.setInterval(5);
  QObject::connect(&wache, &QTimer::timeout, [&boxen] {
    // The cast passes over other modal widgets. The calculation dialog is application modal as
    // well and has to stay open here.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      // Recorded before accept(), which ends the box's event loop and lets the code that opened it
      // go on. A box that follows is met by a later tick.
      boxen.push_back({box->windowTitle(), box->text(), box->icon()});
      box->accept();
    }
  });
  wache.start();
  aktion();
  wache.stop();
  return boxen;
}

}  // namespace

// Runs the dialog as a user would. One main window and one app serve all tests; each test opens a
// formula by its display text, types into widgets found by object name, and compares label texts
// and colours. `oeffnen` must come before any of the widget getters, since they search in
// `dialog_`. `rechnen` bundles opening, choosing, typing and Return, and `cleanup` closes the
// dialog, so that no test starts with another's input.
class DialogTest : public QObject {
  Q_OBJECT

 private:
  // Declared before `app_`, so it is destroyed after it: the app was given a raw pointer to this
  // window.
  std::unique_ptr<QMainWindow> fenster_;
  std::unique_ptr<VeltrinoApp> app_;
  // Not owned. Closing a dialog deletes it, so the pointer holds only from one `oeffnen` to the
  // next `schliessen`.
  RechenDialog* dialog_ = nullptr;

  // Searches the merged collection by the raw display text, as in "sigma = F/A", not the
  // prettified one. The first match is returned as a copy. A missing entry aborts the whole run
  // through qFatal, so callers need not check.
  Knoten formel(const char* display_text) {
    for (const Knoten& f : app_->_selected_formel->formeln) {
      if (f.text_oder("display_text") == display_text) return f;
    }
    qFatal("keine Formel %s in den Testdaten", display_text);
  }

  RechenDialog* oeffnen(const char* display_text) {
    // An earlier dialog must be gone first, or the findChild below could return the old one.
    schliessen();
    // Opening returns while the dialog is still shown, so the test can go on to drive it. The
    // timer is there for message boxes that come up on the way.
    std::vector<Box> boxen = mit_boxen([&] { app_->_berechnung_oeffnen(formel(display_text)); });
    for (const Box& b : boxen) qWarning("unerwartete Meldung: %s", qPrintable(b.text));
    dialog_ = fenster_->findChild<RechenDialog*>();
    if (!boxen.empty()) return nullptr;  // a box nobody expected fails the test that opened it
    if (dialog_) {
      // Focus and key events depend on an active window. A timeout only warns, so that tests which
      // need no focus can still pass.
      if (!QTest::qWaitFor([this] { return dialog_->isActiveWindow(); })) qWarning("Dialog nicht aktiv");
    }
    return dialog_;
  }

  void schliessen() {
    // findChildren returns a list of its own, so closing dialogs does not disturb the loop.
    for (RechenDialog* d : fenster_->findChildren<RechenDialog*>()) d->close();
    // Closing only queues the deletion. Delivering the queued deletes here makes the dialog vanish
    // from findChild before the next line of a test runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Searched anew on each call, because choosing a target changes which fields exist. The current
  // target has none, so null is a normal answer that some tests check for.
  QLineEdit* feld(const char* var) {
    return dialog_->findChild<QLineEdit*>(QStringLiteral("eingabe_") + var);
  }
  QLabel* hinweis(const char* var) { return dialog_->findChild<QLabel*>(QStringLiteral("hinweis_") + var); }
  QLabel* ergebnis() { return dialog_->findChild<QLabel*>(QStringLiteral("ergebnis_label")); }
  QLabel* umgestellt() { return dialog_->findChild<QLabel*>(QStringLiteral("umgestellt_label")); }
  QComboBox* auswahl() { return dialog_->findChild<QComboBox*>(QStringLiteral("var_auswahl")); }
  // Matches the visible text exactly and returns null if no button carries it.
  QPushButton* knopf(const QString& text) {
    for (QPushButton* k : dialog_->findChildren<QPushButton*>()) {
      if (k->text() == text) return k;
    }
    return nullptr;
  }

  // Moving the focus makes the field left behind run its live check, so an empty `text` is a way
  // to trigger that check without typing. Keys are added to what the field holds: callers clear it
  // or select all first to replace a value. A failed check leaves only this helper, not the
  // calling test.
  void tippen(const char* var, const QString& text) {
    QLineEdit* f = feld(var);
    QVERIFY2(f, var);
    f->setFocus();
    QTest::keyClicks(f, text);
  }

  void ziel_waehlen(const QString& var) {
    int index = auswahl()->findData(var);  // the raw name; the item shows it prettified
    QVERIFY(index >= 0);
    auswahl()->setCurrentIndex(index);
    // setCurrentIndex does not emit `activated`, which Qt keeps for a user's choice, so it is sent
    // by hand. This also lets a test choose the present target again, where the index does not
    // change.
    emit auswahl()->activated(index);
  }

  // Opens the dialog, chooses the target, types the values in order and presses Return in the last field.
  void rechnen(const char* display_text, const char* ziel,
               std::vector<std::pair<const char*, QString>> werte) {
    QVERIFY(oeffnen(display_text));
    // The target comes before the values, because a variable that becomes the target loses its
    // field and the text in it. With a null `ziel` the preselected target, the left side of the
    // formula, stays.
    if (ziel) ziel_waehlen(QString::fromUtf8(ziel));
    for (const auto& [var, text] : werte) tippen(var, text);
    // `werte` must hold at least one pair, as back() needs an element. A formula without inputs is
    // run through the button instead, as in `nur_ergebnisvariable`.
    QTest::keyClick(feld(werte.back().first), Qt::Key_Return);
  }

 private slots:
  void initTestCase() {
    // The collection is merged here, so that the dialog is tested on its own fixture whatever the
    // main window shows at start.
    const std::filesystem::path daten = std::filesystem::path(VELTRINO_TEST_DATEN) / "dialog";
    FormelDB db(daten / "formeln.yaml");
    std::vector<Knoten> eintraege;
    // The nodes are copied, so that the list given to `sammle` holds values and not the pointers
    // the local `db` returned.
    for (const Knoten* e : db.formeln_nach_kategorie("Prüfung/Rechnen")) eintraege.push_back(*e);
    fenster_ = std::make_unique<QMainWindow>();
    app_ = std::make_unique<VeltrinoApp>(fenster_.get(), daten);
    // `formel` searches this collection, so it has to be set before the first test runs.
    app_->_selected_formel = sammle(eintraege, "Prüfung/Rechnen");
    fenster_->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster_.get()));
  }

  // Qt Test calls this after each test, failed ones included, so a dialog left open by an early
  // return is closed here. One that survives closing counts as a failure.
  void cleanup() {
    schliessen();
    QVERIFY(fenster_->findChildren<RechenDialog*>().isEmpty());
  }

  void fenster_und_aufbau() {
    QVERIFY(oeffnen("sigma = F/A"));
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Berechnung: σ = F/A"));
    // Our size: room for the worked solution, within the free area of the screen.
    const QRect frei = dialog_->screen()->availableGeometry();
    // With a free area of 1920 x 700 the expected size is 540 x 660: the width keeps its 540, the
    // height gives way to 700 - 40.
    QCOMPARE(dialog_->size(), QSize(std::min(540, frei.width()), std::min(760, frei.height() - 40)));
    QCOMPARE(dialog_->windowModality(), Qt::ApplicationModal);
    QVERIFY(dialog_->isVisible());
    QCOMPARE(dialog_->parentWidget(), fenster_.get());
    QCOMPARE(auswahl()->count(), 3);
    // Our rule: the names as the user reads them, the raw name as the item's data.
    QCOMPARE(auswahl()->itemText(0), QStringLiteral("σ"));
    QCOMPARE(auswahl()->itemData(0).toString(), QStringLiteral("sigma"));
    // the formula's order, not the alphabet's
    QCOMPARE(auswahl()->itemText(1), QStringLiteral("F"));
    QCOMPARE(auswahl()->itemText(2), QStringLiteral("A"));
    QVERIFY(!auswahl()->isEditable());
    QVERIFY(!feld("sigma"));
    QVERIFY(feld("A") && feld("F"));
    QCOMPARE(QApplication::focusWidget(), feld("F"));  // the first input field
    // Both flags stay false if no label has the text, so the checks below cover that the label
    // exists as well as its colour.
    bool markiert = false, einheit = false;
    for (QLabel* l : dialog_->findChildren<QLabel*>()) {
      if (l->text() == QStringLiteral("(wird berechnet)")) markiert = farbe(l) == QStringLiteral("#6d4aff");
      if (l->text() == QStringLiteral("[N/mm^2]")) einheit = farbe(l) == QStringLiteral("#888888");
    }
    QVERIFY(markiert);
    QVERIFY(einheit);
    for (QPushButton* k : dialog_->findChildren<QPushButton*>()) {
      // In a QDialog, Return in a line edit would click a default button. With none set, the key
      // is left to the calculation.
      QVERIFY2(!k->autoDefault() && !k->isDefault(), qPrintable(k->text()));
    }
    QVERIFY(knopf(QStringLiteral("Berechnen")) && knopf(QStringLiteral("Schließen")));
    QVERIFY(ergebnis()->text().isEmpty() && umgestellt()->text().isEmpty());
  }

  void beispiel_spannung() {
    QVERIFY(oeffnen("sigma = F/A"));
    // No unit is typed, so the table's kN applies: 1.5 kN are 1500 N, and over 10 mm^2 that gives
    // the 150 N/mm^2 expected below.
    tippen("F", QStringLiteral("1,5"));
    tippen("A", QStringLiteral("10"));  // F loses the focus: the live check runs
    QCOMPARE(hinweis("F")->text(), QStringLiteral("Einheit [kN] aus der Formelzeichen-Tabelle übernommen."));
    QCOMPARE(farbe(hinweis("F")), QStringLiteral("#2ca444"));
    QTest::keyClick(feld("A"), Qt::Key_Return);
    QCOMPARE(ergebnis()->text(), QStringLiteral("Ergebnis:  σ = 150 N/mm^2   (σ = F/A)"));
    QCOMPARE(farbe(ergebnis()), QStringLiteral("#6d4aff"));
    QCOMPARE(umgestellt()->text(), QStringLiteral("Umgestellt:  σ = F/A"));
    QCOMPARE(farbe(umgestellt()), QStringLiteral("#333333"));
    QCOMPARE(hinweis("A")->text(),
             QStringLiteral("Einheit [mm^2] aus der Formelzeichen-Tabelle übernommen."));
    QVERIFY(ergebnis()->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(dialog_->isVisible());  // Return clicked no button
  }

  void knopf_berechnen_und_neuaufbau() {
    QVERIFY(oeffnen("sigma = F/A"));
    tippen("A", QStringLiteral("10"));
    // A typed unit takes precedence over the table's kN. 1500 N equal the 1,5 of the previous
    // test, so the result must be the same.
    tippen("F", QStringLiteral("1500 N"));
    QTest::mouseClick(knopf(QStringLiteral("Berechnen")), Qt::LeftButton);
    QCOMPARE(ergebnis()->text(), QStringLiteral("Ergebnis:  σ = 150 N/mm^2   (σ = F/A)"));
    // Our rules: choosing a target again keeps what was typed and greys the result as stale.
    ziel_waehlen(QStringLiteral("sigma"));
    QCOMPARE(feld("A")->text(), QStringLiteral("10"));
    QCOMPARE(feld("F")->text(), QStringLiteral("1500 N"));
    QCOMPARE(farbe(ergebnis()), QStringLiteral("#999999"));
    QVERIFY(dialog_->findChild<QLabel*>(QStringLiteral("veraltet_label"))->isVisibleTo(dialog_));
    // another target: F is marked and its text gone, sigma gets an empty field, A keeps its text
    ziel_waehlen(QStringLiteral("F"));
    QVERIFY(!feld("F") && feld("sigma") && feld("A"));
    QVERIFY(feld("sigma")->text().isEmpty());
    QCOMPARE(feld("A")->text(), QStringLiteral("10"));
    // `tippen` adds to the text, so without this the field would read "1010".
    feld("A")->clear();
    tippen("sigma", QStringLiteral("150"));
    tippen("A", QStringLiteral("10"));
    QTest::keyClick(feld("A"), Qt::Key_Return);
    // 150 N/mm^2 times 10 mm^2 are 1500 N, shown in the table's unit as 1.5 kN.
    QVERIFY(ergebnis()->text().startsWith(QStringLiteral("Ergebnis:  F = 1.5 kN   (F = ")));
  }

  void quadratisch_zwei_zeilen() {
    // 8 = 2*x^2 gives x = 2 and x = -2. Both are kept here, unlike in `negative_wurzel_verworfen`,
    // where a range rules out the negative one.
    rechnen("y = a*x^2", "x", {{"y", QStringLiteral("8")}, {"a", QStringLiteral("2")}});
    QStringList zeilen = ergebnis()->text().split(QStringLiteral("\n   oder   "));
    QCOMPARE(zeilen.size(), 2);
    QVERIFY2(zeilen[0].startsWith(QStringLiteral("Ergebnis:  x = 2   (x = ")), qPrintable(zeilen[0]));
    QVERIFY2(zeilen[1].startsWith(QStringLiteral("x = -2   (x = ")), qPrintable(zeilen[1]));
    QVERIFY(umgestellt()->text().contains(QStringLiteral("\n   oder   x = ")));
    QVERIFY(!umgestellt()->text().contains(QStringLiteral("··")));
  }

  void temperatur_im_hinweis() {
    // The value is converted before the product is formed: 100 + 273.15 = 373.15 K, times 2 gives
    // 746.3. The conversion is reported on a second line of the result.
    rechnen("E = k*T", nullptr, {{"T", QStringLiteral("100 °C")}, {"k", QStringLiteral("2")}});
    QStringList zeilen = ergebnis()->text().split(QLatin1Char('\n'));
    QCOMPARE(zeilen.size(), 2);
    QVERIFY2(zeilen[0].startsWith(QStringLiteral("Ergebnis:  E = 746.3 J   (E = ")), qPrintable(zeilen[0]));
    QCOMPARE(zeilen[1], QStringLiteral("T: Absolute Temperatur: 100 °C → 373.15 K umgerechnet."));
  }

  void abs_gibt_ersatzweg() {
    // 10 = |-3| + w gives w = 7. The formula with Abs still yields a number, but the result says
    // in orange that units were not checked.
    rechnen("z = Abs(u) + w", "w", {{"u", QStringLiteral("-3")}, {"z", QStringLiteral("10")}});
    QCOMPARE(ergebnis()->text(), QStringLiteral("Ergebnis (ohne Einheitenpruefung):  w = 7"));
    QCOMPARE(farbe(ergebnis()), QStringLiteral("#cc8800"));
    QVERIFY(umgestellt()->text().startsWith(QStringLiteral("Umgestellt:  w = ")));
  }

  void nur_komplexe_loesungen() {
    // 0 = v^2 + 4 would need v^2 = -4. The rearranged formula is still shown, because it was found
    // before the values ruled out a real solution.
    rechnen("q = v^2 + 4", "v", {{"q", QStringLiteral("0")}});
    QCOMPARE(ergebnis()->text(), QStringLiteral("Fehler: Keine reelle Lösung mit den gegebenen Werten."));
    QCOMPARE(farbe(ergebnis()), QStringLiteral("#cc0000"));
    QVERIFY(umgestellt()->text().startsWith(QStringLiteral("Umgestellt:  v = ")));
  }

  void leeres_feld_und_ungueltige_eingabe() {
    QVERIFY(oeffnen("V = l*b*h"));
    // fields in the formula's order l, b, h; the second is empty, the third is not read
    tippen("l", QStringLiteral("2"));
    tippen("h", QStringLiteral("abc"));
    // The run reads the fields in order and stops at the first problem. The empty `b` is reported,
    // and the bad text in `h` does not yet reach the result.
    QTest::mouseClick(knopf(QStringLiteral("Berechnen")), Qt::LeftButton);
    QCOMPARE(ergebnis()->text(), QStringLiteral("Bitte einen Wert für 'b' eingeben!"));
    QCOMPARE(farbe(ergebnis()), QStringLiteral("#cc0000"));
    QCOMPARE(hinweis("l")->text(), QStringLiteral("Einheit [mm] aus der Formelzeichen-Tabelle übernommen."));
    QCOMPARE(farbe(hinweis("h")), QStringLiteral("#cc0000"));  // from its live check only
    QVERIFY(umgestellt()->text().isEmpty());

    tippen("b", QStringLiteral("3 mm"));
    QTest::keyClick(feld("b"), Qt::Key_Return);
    QCOMPARE(ergebnis()->text(), QStringLiteral("'abc' ist keine gültige Eingabe für 'h'!"));
    // A unit typed by the user leaves nothing to report after a run, so the hint is empty. The
    // live check shows a tick for such a value, see `live_pruefung`.
    QCOMPARE(hinweis("b")->text(), QString());
    QCOMPARE(farbe(hinweis("b")), QStringLiteral("#888888"));

    // an arithmetic error in a typed value: red, in the same places
    feld("h")->clear();
    tippen("h", QStringLiteral("1/0"));
    tippen("b", QString());  // h loses the focus
    QCOMPARE(farbe(hinweis("h")), QStringLiteral("#cc0000"));
    QVERIFY(!hinweis("h")->text().isEmpty());
    QTest::keyClick(feld("b"), Qt::Key_Return);
    QCOMPARE(ergebnis()->text(), QStringLiteral("'1/0' ist keine gültige Eingabe für 'h'!"));
  }

  void live_pruefung() {
    QVERIFY(oeffnen("V = l*b*h"));
    tippen("b", QStringLiteral("5 mm"));
    tippen("h", QString());
    QCOMPARE(hinweis("b")->text(), QStringLiteral("✓"));
    QCOMPARE(farbe(hinweis("b")), QStringLiteral("#888888"));
    feld("b")->clear();
    tippen("b", QString());
    tippen("h", QString());
    // An empty field is no error while typing: its check removes the earlier tick and shows
    // nothing. Only a run asks for the missing value.
    QCOMPARE(hinweis("b")->text(), QString());
  }

  void zieleinheit_eins_und_leer() {
    // The two powers come in different units: 800 W over 1 kW is 0.8, not 800. The result carries
    // no unit.
    rechnen("eta = P_ab/P_zu", nullptr, {{"P_ab", QStringLiteral("800")}, {"P_zu", QStringLiteral("1 kW")}});
    QCOMPARE(ergebnis()->text(), QStringLiteral("Ergebnis:  η = 0.8   (η = P_ab/P_zu)"));

    // Here the metre does not cancel, 3 m / 2 = 1.5 m, and the unit that is left over appears in
    // the result.
    rechnen("i = n_1/n_2", nullptr, {{"n_1", QStringLiteral("3 m")}, {"n_2", QStringLiteral("2")}});
    QCOMPARE(ergebnis()->text(), QStringLiteral("Ergebnis:  i = 1.5 m   (i = n₁/n₂)"));
  }

  void nur_ergebnisvariable() {
    QVERIFY(oeffnen("c_0 = 2*pi"));
    QCOMPARE(auswahl()->count(), 1);
    // The pattern is anchored at the start, so other line edits in the dialog do not count.
    QVERIFY(dialog_->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^eingabe_"))).isEmpty());
    QTest::mouseClick(knopf(QStringLiteral("Berechnen")), Qt::LeftButton);
    QCOMPARE(ergebnis()->text(), QStringLiteral("Ergebnis:  c₀ = 6.283185   (c₀ = 2·π)"));
  }

  void einheit_ueber_verschoenerten_namen() {
    QVERIFY(oeffnen("sigma_z = F_z/A_z"));
    QCOMPARE(auswahl()->itemData(0).toString(), QStringLiteral("sigma_z"));  // raw names as data
    bool zeile = false, einheit = false;
    for (QLabel* l : dialog_->findChildren<QLabel*>()) {
      // The index z stays as "_z" in the label, while digits become subscripts, as in n₁. The unit
      // must be found although the label differs from the raw name.
      zeile = zeile || l->text() == QStringLiteral("σ_z");
      einheit = einheit || l->text() == QStringLiteral("[MPa]");
    }
    QVERIFY(zeile);
    QVERIFY(einheit);
  }

  void reihenfolge_der_variablen() {
    // The names are chosen so that sorting would show: by character code the order would be F, a,
    // p, and without regard to case a, F, p.
    QVERIFY(oeffnen("p = F/a"));
    QStringList namen;
    for (int i = 0; i < auswahl()->count(); ++i) namen << auswahl()->itemText(i);
    QCOMPARE(namen, (QStringList{QStringLiteral("p"), QStringLiteral("F"), QStringLiteral("a")}));
  }

  void esc_und_schliessen() {
    QVERIFY(oeffnen("sigma = F/A"));
    // A QPointer turns null when its object is destroyed, which the raw `dialog_` cannot tell. It
    // proves that the dialog is deleted and not just hidden.
    QPointer<RechenDialog> d = dialog_;
    QTest::keyClick(feld("A"), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(d.isNull());
    QVERIFY(oeffnen("sigma = F/A"));
    d = dialog_;
    QTest::mouseClick(knopf(QStringLiteral("Schließen")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(d.isNull());
  }

  // Our rule: one box that says why, in the user's words (no key of the formula file).
  void nicht_berechenbar() {
    const QString keine = QStringLiteral("Für diese Formel ist keine Berechnung möglich.\n\n");
    // "F/A" has no left side and "_x" is not accepted as a symbol. "r = 2*s" has a proper left
    // side, which leaves the missing expression as the reason.
    for (const char* text : {"F/A", "_x = F/A", "r = 2*s"}) {
      // Called directly and not through `oeffnen`, which treats any box as a failure.
      std::vector<Box> boxen = mit_boxen([&] { app_->_berechnung_oeffnen(formel(text)); });
      QCOMPARE(boxen.size(), std::size_t{1});
      QCOMPARE(boxen[0].titel, QStringLiteral("Hinweis"));
      QCOMPARE(boxen[0].text,
               keine + QStringLiteral("Die Formel hat keinen Rechenausdruck, oder links vom '=' steht kein "
                                      "Formelzeichen."));
      QCOMPARE(boxen[0].symbol, QMessageBox::Warning);
      QVERIFY(!fenster_->findChild<RechenDialog*>());
    }
    std::vector<Box> boxen = mit_boxen([&] { app_->_berechnung_oeffnen(formel("q = F/(A")); });
    QCOMPARE(boxen.size(), std::size_t{1});
    // Only the start is compared, since the reason why the expression cannot be read follows on
    // the next line. `qPrintable` shows the whole text on failure.
    QVERIFY2(
        boxen[0].text.startsWith(keine + QStringLiteral("Ihr Rechenausdruck 'F/(A' ist nicht lesbar:\n")),
        qPrintable(boxen[0].text));
    QVERIFY(!boxen[0].text.contains(QStringLiteral("sympy_expression")));
    QVERIFY(!fenster_->findChild<RechenDialog*>());
  }

  // Our mends, through the widgets: a temperature difference, the dimension stop, a dropped
  // negative root and the stale grey.
  void temperaturdifferenz_ohne_versatz() {
    // A difference takes no offset: 1000 * 0.000012 * 100 = 1.2 mm. Converted to 373.15 K first,
    // it would come out as about 4.48 mm.
    rechnen("Delta_l = l_0*alpha*Delta_T", nullptr,
            {{"l_0", QStringLiteral("1000")},
             {"alpha", QStringLiteral("0,000012")},
             {"Delta_T", QStringLiteral("100 °C")}});
    QVERIFY2(ergebnis()->text().startsWith(QStringLiteral("Ergebnis:  Δl = 1.2 mm   (")),
             qPrintable(ergebnis()->text()));
    QCOMPARE(hinweis("Delta_T")->text(),
             QStringLiteral("100 °C als Temperaturdifferenz übernommen (keine Umrechnung nötig)."));
  }

  void dimension_haelt_an() {
    // A mass where a force is expected stops the run with a message naming both dimensions, so no
    // number with a wrong unit is shown.
    rechnen("sigma = F/A", nullptr, {{"F", QStringLiteral("5 kg")}, {"A", QStringLiteral("10")}});
    QCOMPARE(ergebnis()->text(),
             QStringLiteral("Fehler: '5 kg' für 'F' hat die Dimension kg, erwartet wurde kN (kg·m/s²)."));
    QCOMPARE(farbe(ergebnis()), QStringLiteral("#cc0000"));
  }

  void negative_wurzel_verworfen() {
    // 78.539816 * 4 / pi = 100, so the roots are 10 and -10. The range > 0 removes -10 from the
    // result, and a label of its own names it, so that it does not vanish unnoticed.
    rechnen("S_0 = pi*d_0^2/4", "d_0", {{"S_0", QStringLiteral("78,539816")}});
    QVERIFY2(ergebnis()->text().startsWith(QStringLiteral("Ergebnis:  d₀ = 10 mm   (")),
             qPrintable(ergebnis()->text()));
    QVERIFY(!ergebnis()->text().contains(QStringLiteral("oder")));
    auto* verworfen = dialog_->findChild<QLabel*>(QStringLiteral("verworfen_label"));
    QCOMPARE(verworfen->text(), QStringLiteral("verworfen (außerhalb des Bereichs > 0): d₀ = -10 mm"));
    QCOMPARE(farbe(verworfen), QStringLiteral("#888888"));
  }

  // Tab walks the target, the fields top to bottom, Berechnen, the copy buttons and Schließen.
  void tab_reihenfolge() {
    // A successful run comes first: after a failed one the copy button is disabled, and Tab skips
    // disabled widgets.
    rechnen("V = l*b*h", nullptr,
            {{"l", QStringLiteral("2")}, {"b", QStringLiteral("3")}, {"h", QStringLiteral("4")}});
    feld("l")->setFocus();
    QWidget* erwartet[] = {feld("b"),
                           feld("h"),
                           knopf(QStringLiteral("Berechnen")),
                           knopf(QStringLiteral("Kopieren")),
                           knopf(QStringLiteral("Rechenweg kopieren")),
                           knopf(QStringLiteral("Schließen"))};
    for (QWidget* w : erwartet) {
      // The key goes to whichever widget has the focus, so each step starts where the last one
      // ended and a wrong stop shows at once.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), w);
    }
    feld("l")->setFocus();
    QTest::keyClick(feld("l"), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), auswahl());
  }

  // A value outside what the quantity can be stops the run, red, in the field and the result; one
  // outside its usual range computes with an orange hint. A constant starts filled, grey italic.
  void bereich_und_konstante() {
    QVERIFY(oeffnen("F_G = m*g"));
    QCOMPARE(feld("g")->text(), QStringLiteral("9,80665 m/s^2"));
    QVERIFY(feld("g")->font().italic());
    QCOMPARE(hinweis("g")->text(), QStringLiteral("Konstante"));
    // The check is for > 0, so -2 stops the run. The same message appears at the field and as the
    // result, and there is nothing to copy.
    tippen("m", QStringLiteral("-2"));
    QTest::keyClick(feld("m"), Qt::Key_Return);
    const QString text = QStringLiteral("'-2' liegt außerhalb des möglichen Bereichs > 0 für 'm'.");
    QCOMPARE(ergebnis()->text(), text);
    QCOMPARE(farbe(ergebnis()), QStringLiteral("#cc0000"));
    QCOMPARE(hinweis("m")->text(), text);
    QVERIFY(!dialog_->findChild<QPushButton*>(QStringLiteral("knopf_kopieren"))->isEnabled());
    feld("m")->selectAll();
    // 2000 * 9.80665 = 19613.3. The value passes the hard limit > 0 but lies above the usual 1000,
    // so it is computed and only marked in orange.
    QTest::keyClicks(feld("m"), QStringLiteral("2000"));
    QTest::keyClick(feld("m"), Qt::Key_Return);
    QVERIFY2(ergebnis()->text().startsWith(QStringLiteral("Ergebnis:  F_G = 19 613.3 N")),
             qPrintable(ergebnis()->text()));
    QCOMPARE(farbe(hinweis("m")), QStringLiteral("#cc8800"));
    QVERIFY(hinweis("m")->text().endsWith(QStringLiteral("außerhalb des üblichen Bereichs 0 … 1000")));
    // an edited constant is an ordinary value
    feld("g")->selectAll();
    QTest::keyClicks(feld("g"), QStringLiteral("9,81"));
    // Once edited, the field drops the italics that mark a prefilled constant.
    QVERIFY(!feld("g")->font().italic());
  }

  void veraltet_grau() {
    rechnen("sigma = F/A", nullptr, {{"F", QStringLiteral("1,5")}, {"A", QStringLiteral("10")}});
    QCOMPARE(farbe(ergebnis()), QStringLiteral("#6d4aff"));
    auto* veraltet = dialog_->findChild<QLabel*>(QStringLiteral("veraltet_label"));
    // isVisibleTo asks whether the label is hidden within the dialog, whatever the state of the
    // window on the screen.
    QVERIFY(!veraltet->isVisibleTo(dialog_));
    feld("F")->selectAll();
    // The old result stays readable in grey until Return. Then 3 kN over 10 mm^2 give 300 N/mm^2
    // and the colour comes back.
    QTest::keyClicks(feld("F"), QStringLiteral("3"));
    QCOMPARE(farbe(ergebnis()), QStringLiteral("#999999"));
    QCOMPARE(farbe(umgestellt()), QStringLiteral("#999999"));
    QVERIFY(veraltet->isVisibleTo(dialog_));
    QCOMPARE(veraltet->text(), QStringLiteral("Eingaben geändert – Enter berechnet neu."));
    QTest::keyClick(feld("F"), Qt::Key_Return);
    QCOMPARE(ergebnis()->text(), QStringLiteral("Ergebnis:  σ = 300 N/mm^2   (σ = F/A)"));
    QCOMPARE(farbe(ergebnis()), QStringLiteral("#6d4aff"));
    QVERIFY(!veraltet->isVisibleTo(dialog_));
  }

  // The worked solution below the result, the result in another unit without solving again, and
  // the copies for the report.
  // The diagram over one input: axes labelled with the typeset names and units, one curve, the run's
  // point, the value table, and a hint instead of an empty chart.
  void diagramm() {
    rechnen("sigma = F/A", nullptr, {{"F", QStringLiteral("1,5")}, {"A", QStringLiteral("10")}});
    auto* knopf_diagramm = dialog_->findChild<QPushButton*>(QStringLiteral("knopf_diagramm"));
    QVERIFY(knopf_diagramm->isEnabled());
    QTest::mouseClick(knopf_diagramm, Qt::LeftButton);
    auto* fenster = dialog_->findChild<QDialog*>(QStringLiteral("diagramm"));
    QVERIFY(fenster);
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    auto* x = fenster->findChild<QComboBox*>(QStringLiteral("diagramm_x"));
    QCOMPARE(x->currentData().toString(), QStringLiteral("F"));
    // The proposed range runs from half to twice the value of the run: 1.5 / 2 = 0.75 and 1.5 * 2
    // = 3.
    QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("diagramm_von"))->text(), QStringLiteral("0,75"));
    QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("diagramm_bis"))->text(), QStringLiteral("3"));
    auto* ansicht = fenster->findChild<QChartView*>(QStringLiteral("diagramm_ansicht"));
    QVERIFY(ansicht && ansicht->chart());
    const QList<QAbstractAxis*> achsen = ansicht->chart()->axes();
    QCOMPARE(achsen.size(), 2);
    QCOMPARE(achsen[0]->titleText(), QStringLiteral("F in kN"));
    QCOMPARE(achsen[1]->titleText(), QStringLiteral("σ in N/mm²"));  // an index would be <sub>
    int linien = 0, punkte = 0;
    for (QAbstractSeries* reihe : ansicht->chart()->series()) {
      // The cast alone would also accept a QSplineSeries, which derives from QLineSeries, so the
      // type is compared as well.
      if (auto* l = qobject_cast<QLineSeries*>(reihe);
          l && reihe->type() == QAbstractSeries::SeriesTypeLine) {
        ++linien;
        QCOMPARE(l->count(), 200);
        // The curve starts at the lower end of the range: 0.75 kN over 10 mm^2 give 75 N/mm^2.
        QCOMPARE(l->at(0), QPointF(0.75, 75));
      }
      if (reihe->type() == QAbstractSeries::SeriesTypeScatter)
        punkte += qobject_cast<QScatterSeries*>(reihe)->count();
    }
    QCOMPARE(linien, 1);
    QCOMPARE(punkte, 1);
    auto* tabelle = fenster->findChild<QTableWidget*>(QStringLiteral("wertetabelle"));
    // One row for each point of the curve, so the table and the line show the same 200 values.
    QCOMPARE(tabelle->rowCount(), 200);
    QCOMPARE(tabelle->item(0, 1)->text(), QStringLiteral("75"));
    // a range that holds nothing: a hint, no chart without a word
    auto* bis = fenster->findChild<QLineEdit*>(QStringLiteral("diagramm_bis"));
    // The lower end is still 0,75, so 0,5 turns the range round. The old curve has to go too, or
    // it would stand beside a hint that contradicts it.
    bis->setText(QStringLiteral("0,5"));
    QTest::keyClick(bis, Qt::Key_Return);
    QCOMPARE(fenster->findChild<QLabel*>(QStringLiteral("diagramm_hinweis"))->text(),
             QStringLiteral("Der Bereich ist leer: „von“ muss kleiner sein als „bis“."));
    QVERIFY(ansicht->chart()->series().isEmpty());
    fenster->close();
  }

  void rechenweg_einheit_und_kopie() {
    rechnen("sigma = F/A", nullptr, {{"F", QStringLiteral("1,5")}, {"A", QStringLiteral("10")}});
    auto* weg = dialog_->findChild<QTextBrowser*>(QStringLiteral("rechenweg_text"));
    QVERIFY(weg->isVisibleTo(dialog_));
    // The worked solution repeats the value as typed, with its decimal comma, and adds the unit
    // from the table.
    QVERIFY2(weg->toPlainText().contains(QStringLiteral("σ = (1,5 kN)/(10 mm²)")),
             qPrintable(weg->toPlainText()));
    auto* einheit = dialog_->findChild<QComboBox*>(QStringLiteral("ergebnis_einheit"));
    QCOMPARE(einheit->itemText(0), QStringLiteral("N/mm^2"));
    QVERIFY(einheit->findText(QStringLiteral("MPa")) >= 0);
    // 1 MPa equals 1 N/mm^2, so the number stays 150 and only the unit changes, in the result and
    // in the worked solution.
    einheit->setCurrentText(QStringLiteral("MPa"));
    QCOMPARE(ergebnis()->text(), QStringLiteral("Ergebnis:  σ = 150 MPa   (σ = F/A)"));
    QVERIFY(weg->toPlainText().contains(QStringLiteral("σ = 150 MPa")));
    einheit->setCurrentText(QStringLiteral("mm"));  // another dimension: a red hint, nothing else changes
    QCOMPARE(ergebnis()->text(), QStringLiteral("Ergebnis:  σ = 150 MPa   (σ = F/A)"));
    auto* hinweis_einheit = dialog_->findChild<QLabel*>(QStringLiteral("einheit_hinweis"));
    QVERIFY(!hinweis_einheit->text().isEmpty());
    QCOMPARE(farbe(hinweis_einheit), QStringLiteral("#cc0000"));

    // Emptied before each of the two result copies, so that the comparison cannot pass on text an
    // earlier one left behind.
    QApplication::clipboard()->clear();
    QTest::mouseClick(dialog_->findChild<QPushButton*>(QStringLiteral("knopf_kopieren")), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("σ = 150 MPa"));
    QApplication::clipboard()->clear();
    // The shortcut has to work while an input field has the focus, where a line edit handles
    // copying keys of its own.
    QTest::keyClick(feld("A"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("σ = 150 MPa"));
    QTest::mouseClick(dialog_->findChild<QPushButton*>(QStringLiteral("knopf_rechenweg_kopieren")),
                      Qt::LeftButton);
    // The worked solution is offered in two forms at once, plain text and HTML with a table, and
    // the program pasted into picks one.
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    QVERIFY(daten->text().startsWith(QStringLiteral("σ = F/A\n")));
    QVERIFY(daten->text().endsWith(QStringLiteral("σ = 150 MPa\n")));
    QVERIFY(daten->hasHtml() && daten->html().contains(QStringLiteral("<table")));

    // The toggle hides the pane, and the next dialog keeps it hidden.
    dialog_->findChild<QCheckBox*>(QStringLiteral("rechenweg_schalter"))->setChecked(false);
    QVERIFY(!weg->isVisibleTo(dialog_));
    // This opens a new dialog and deletes the old one, so `weg` and `einheit` must not be used
    // from here on. The widgets are looked up again.
    rechnen("sigma = F/A", nullptr, {{"F", QStringLiteral("1,5")}, {"A", QStringLiteral("10")}});
    QVERIFY(!dialog_->findChild<QCheckBox*>(QStringLiteral("rechenweg_schalter"))->isChecked());
    QVERIFY(!dialog_->findChild<QTextBrowser*>(QStringLiteral("rechenweg_text"))->isVisibleTo(dialog_));
    // The setting outlives the dialog, so it is put back for tests that expect the pane to be
    // visible.
    dialog_->findChild<QCheckBox*>(QStringLiteral("rechenweg_schalter"))->setChecked(true);
  }
};

// Provides main() with a QApplication, which widgets need. The moc file below is included because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(DialogTest)
#include "dialog_test.moc"
