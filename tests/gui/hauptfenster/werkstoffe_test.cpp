// The material window on the shipped data: opened with Ctrl+M, the group filter and the search
// (folded as the formula search folds), sorting by a value, the tooltips with source and condition,
// copying a row, the constants; and the formula search offering materials.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <memory>

#include "gui_veltrino.h"
#include "rechendialog.h"
#include "suchfeld.h"
#include "werkstoff_auswahl.h"
#include "werkstoff_fenster.h"

using namespace veltrino;

namespace {

// Reads the first column in the order of the view's own model, that is after filter and sort.
// Comparing the result with a list therefore checks which rows are left and their order at once.
QStringList namen(const QTableView* t) {
  QStringList n;
  for (int z = 0; z < t->model()->rowCount(); ++z) n << t->model()->index(z, 0).data().toString();
  return n;
}

// Finds a column by its exact header text, so the tests do not depend on column positions. Without
// a match it returns -1, and a model index built with that column is invalid and reads as empty.
int spalte(const QTableView* t, const QString& titel) {
  for (int s = 0; s < t->model()->columnCount(); ++s)
    if (t->model()->headerData(s, Qt::Horizontal).toString() == titel) return s;
  return -1;
}

}  // namespace

// The slots reach the materials in three ways. Three go through VeltrinoApp on the shipped data,
// wert_in_ein_feld loads the same folder itself and drives only the menu, and fehlerhafte_dateien
// gives a WerkstoffQuelle a folder of its own. Names, counts and values expected in the first two
// ways come from the shipped files, so a change to that data can call for a change here.
class WerkstoffeTest : public QObject {
  Q_OBJECT
 private slots:
  void fenster_filter_suche_und_kopie() {
    QMainWindow haupt;
    VeltrinoApp app(&haupt, std::filesystem::path(VELTRINO_QUELL_DATEN));
    haupt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    QTest::keyClick(&haupt, Qt::Key_M, Qt::ControlModifier);
    auto* fenster = app.werkstoffe()->fenster();
    QVERIFY(fenster && fenster->isVisible());
    QCOMPARE(fenster->objectName(), QStringLiteral("werkstoffe"));
    auto* tabelle = fenster->findChild<QTableView*>(QStringLiteral("werkstoff_tabelle"));
    auto* suche = fenster->findChild<QLineEdit*>(QStringLiteral("werkstoff_suche"));
    auto* gruppe = fenster->findChild<QComboBox*>(QStringLiteral("werkstoff_gruppe"));
    QVERIFY(tabelle && suche && gruppe);
    // The rows may arrive after the window is up, so the count is polled. The lower bound leaves
    // room for new materials, and the exact number is kept in alle for the checks that lift the
    // filters again.
    QTRY_VERIFY(tabelle->model()->rowCount() >= 80);
    const int alle = tabelle->model()->rowCount();

    // "S235" finds S235JR and its siblings, and nothing else.
    QTest::keyClicks(suche, QStringLiteral("S235"));
    QCOMPARE(namen(tabelle), (QStringList{"S235JR", "S235J0", "S235J2"}));
    // Case, umlauts and their spellings do not matter; the number finds the material too.
    for (const QString& anfrage : {QStringLiteral("s235jr"), QStringLiteral("1.0038")}) {
      // setText emits textChanged but not textEdited. The table is compared right after it, so the
      // filter has to react to the former and without delay.
      suche->setText(anfrage);
      QCOMPARE(namen(tabelle), QStringList{"S235JR"});
    }
    suche->setText(QStringLiteral("Vergütungsstahl"));
    const int verguetet = tabelle->model()->rowCount();
    // The count for the umlaut spelling is the yardstick for "ue" below. Without this bound, two
    // searches that both find nothing would count as equal.
    QVERIFY(verguetet > 5);
    suche->setText(QStringLiteral("verguetungsstahl"));
    QCOMPARE(tabelle->model()->rowCount(), verguetet);
    suche->setText(QStringLiteral("kein solcher Werkstoff"));
    QCOMPARE(tabelle->model()->rowCount(), 0);
    QCOMPARE(fenster->findChild<QLabel*>(QStringLiteral("werkstoff_status"))->text(),
             QStringLiteral("Kein Werkstoff gefunden."));

    // The group narrows the search; "Alle Gruppen" lifts it.
    suche->clear();
    gruppe->setCurrentIndex(gruppe->findText(QStringLiteral("Kunststoff")));
    QCOMPARE(tabelle->model()->rowCount(), 16);
    // Group and search text apply together. "pa6" also brings PA66 and PA66-GF30, because their
    // names begin with the same three characters.
    suche->setText(QStringLiteral("pa6"));
    QCOMPARE(namen(tabelle), (QStringList{"PA6", "PA6-GF30", "PA66", "PA66-GF30"}));
    suche->clear();
    gruppe->setCurrentIndex(0);
    QCOMPARE(tabelle->model()->rowCount(), alle);

    // Sorting by a value: by its size across units, materials without it last in either order.
    const int lambda = spalte(tabelle, QStringLiteral("λ"));
    QVERIFY(lambda >= 0);
    tabelle->sortByColumn(lambda, Qt::AscendingOrder);
    QCOMPARE(tabelle->model()->index(0, 0).data().toString(), QStringLiteral("PVC-U"));
    QVERIFY(tabelle->model()->index(alle - 1, lambda).data().toString().isEmpty());
    // Simply reversing the ascending order would bring the materials without a value to the top.
    // Checking both the first and the last row rules that out.
    tabelle->sortByColumn(lambda, Qt::DescendingOrder);
    QCOMPARE(tabelle->model()->index(0, 0).data().toString(), QStringLiteral("Cu-ETP R220"));
    QVERIFY(tabelle->model()->index(alle - 1, lambda).data().toString().isEmpty());
    // Densities have to be put on one scale before they are compared: 7850 kg/m³ is 7.85 g/cm³,
    // though its bare number is a thousand times larger.
    tabelle->sortByColumn(spalte(tabelle, QStringLiteral("ρ")), Qt::AscendingOrder);  // g/cm³ before kg/m³
    QCOMPARE(tabelle->model()->index(0, 0).data().toString(), QStringLiteral("PP"));

    // A value's tooltip names its source and condition.
    suche->setText(QStringLiteral("S235JR"));
    const int re = spalte(tabelle, QStringLiteral("Rₑ / R_p0,2"));
    // The cell shows the first value, and the dots mark that there are more. The tooltip lists
    // those too, such as the one for 16 mm < t ≤ 40 mm checked below.
    QCOMPARE(tabelle->model()->index(0, re).data().toString(), QStringLiteral("235 N/mm² …"));
    const QString tipp = tabelle->model()->index(0, re).data(Qt::ToolTipRole).toString();
    QVERIFY2(tipp.contains(QStringLiteral("Streckgrenze: Rₑ = 235 N/mm² (R_eH, Mindestwert, t ≤ 16 mm; "
                                          "DIN EN 10025-2)")),
             qPrintable(tipp));
    QVERIFY(tipp.contains(QStringLiteral("16 mm < t ≤ 40 mm")));
    const int e = spalte(tabelle, QStringLiteral("E"));
    // The thousands separator is a narrow no-break space, written as an escape because it cannot
    // be told from a plain blank in the source.
    QCOMPARE(tabelle->model()->index(0, e).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Elastizitätsmodul: E = 210\u202F000 N/mm² (DIN EN 1993-1-1)"));

    // Ctrl+C copies the row as text.
    QApplication::clipboard()->clear();
    tabelle->setFocus();
    tabelle->selectRow(0);
    QTest::keyClick(tabelle, Qt::Key_C, Qt::ControlModifier);
    const QString kopie = QApplication::clipboard()->text();
    // The copy starts with a line of name, number and group, then gives each value on an indented
    // line with its source.
    QVERIFY2(kopie.startsWith(QStringLiteral("S235JR (1.0038), Baustahl\n  Rₑ = 235 N/mm² (")),
             qPrintable(kopie));
    QVERIFY(kopie.contains(QStringLiteral("ρ = 7850 kg/m³ (DIN EN 1993-1-2)\n")));

    // The constants on their own tab.
    auto* konstanten = fenster->findChild<QTableWidget*>(QStringLiteral("konstanten_tabelle"));
    QVERIFY(konstanten);
    QCOMPARE(konstanten->rowCount(), 9);
    QStringList zeichen;
    // Column 1 holds the symbols and column 2 the values, so row 8 below is the value of h, the
    // last of the nine.
    for (int z = 0; z < konstanten->rowCount(); ++z) zeichen << konstanten->item(z, 1)->text();
    QCOMPARE(zeichen, (QStringList{"gₙ", "R", "N_A", "k_B", "F", "ε₀", "μ₀", "c", "h"}));
    QCOMPARE(konstanten->item(8, 2)->text(), QStringLiteral("6,626 070 15 · 10⁻³⁴"));
    fenster->close();
  }

  // The formula search offers the materials it finds; choosing one opens the window on it.
  void formelsuche_findet_werkstoffe() {
    QMainWindow haupt;
    VeltrinoApp app(&haupt, std::filesystem::path(VELTRINO_QUELL_DATEN));
    haupt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    QTRY_VERIFY(app.werkstoffe()->werkstoffe() != nullptr);  // read after the first frame
    QTRY_VERIFY(app.suchfeld()->hat_index());
    app.suchfeld()->suchen_nach(QStringLiteral("42CrMo4"));
    auto* liste = app.suchfeld()->ergebnisliste();
    QVERIFY(liste->isVisible());
    int zeile = -1;
    // The hit is looked up by its text because formulas can stand in the same list. zeile stays -1
    // if no entry begins this way.
    for (int i = 0; i < liste->count(); ++i)
      if (liste->item(i)->text().startsWith(
              QStringLiteral("Werkstoff 42CrMo4 (1.7225)   —   Vergütungsstahl")))
        zeile = i;
    QVERIFY(zeile >= 0);
    liste->setCurrentRow(zeile);
    QTest::keyClick(app.suchfeld(), Qt::Key_Return);
    auto* fenster = app.werkstoffe()->fenster();
    QVERIFY(fenster && fenster->isVisible());
    // Choosing the hit puts the material's name into the window's own search, and that filter is
    // what leaves the single row.
    QCOMPARE(fenster->suche()->text(), QStringLiteral("42CrMo4"));
    QCOMPARE(namen(fenster->tabelle()), QStringList{"42CrMo4"});
    fenster->close();
  }

  // The menu of a field's source button: a value goes into the field with its unit, and what the
  // worked solution says names material and source; a range asks for its end or the mean.
  void wert_in_ein_feld() {
    const auto werkstoffe = std::make_shared<const GeladeneWerkstoffe>(
        werkstoffe_laden(std::filesystem::path(VELTRINO_QUELL_DATEN) / "werkstoffe"));
    QLineEdit feld;
    QString herkunft;
    // Builds a menu of the values found for a quantity and wires it to the two locals: choosing an
    // entry puts the input text into feld and its origin into herkunft. With feld as context
    // object, the connection ends when the field does.
    const auto menue_fuer = [&](const char* groesse) {
      auto* m = new WerkstoffAuswahl(
          werkstoffe, werte_fuer_symbol(werkstoffe->katalog.werkstoffe, groesse, "N/mm^2"), &feld);
      connect(m, &WerkstoffAuswahl::gewaehlt, &feld, [&](const QString& eingabe, const QString& woher) {
        feld.setText(eingabe);
        herkunft = woher;
      });
      return m;
    };
    const auto finde = [](const QMenu* m, const QString& anfang) -> QAction* {
      for (QAction* a : m->actions())
        if (a->text().startsWith(anfang)) return a;
      return nullptr;
    };

    WerkstoffAuswahl* re = menue_fuer("Streckgrenze");
    QAction* s235 =
        finde(re, QStringLiteral("S235JR: Rₑ = 235 N/mm² (DIN EN 10025-2; R_eH, Mindestwert, t ≤ 16 mm)"));
    // A single value is an action without a submenu, so triggering it fills the field at once. The
    // label writes N/mm², while the field receives N/mm^2, the spelling also passed to
    // werte_fuer_symbol.
    QVERIFY(s235 && !s235->menu());
    s235->trigger();
    QCOMPARE(feld.text(), QStringLiteral("235 N/mm^2"));
    QCOMPARE(herkunft,
             QStringLiteral("Rₑ von S235JR = 235 N/mm² (DIN EN 10025-2, R_eH, Mindestwert, t ≤ 16 mm)"));

    WerkstoffAuswahl* rm = menue_fuer("Zugfestigkeit");
    QAction* bereich = finde(rm, QStringLiteral("S235JR: Rₘ = 360 … 510 N/mm²"));
    QVERIFY(bereich && bereich->menu());
    QStringList enden;
    for (const QAction* a : bereich->menu()->actions()) enden << a->text();
    QCOMPARE(enden,
             (QStringList{"unteres Ende: 360 N/mm²", "Mittelwert: 435 N/mm²", "oberes Ende: 510 N/mm²"}));
    // Entry 1 is the mean, (360 + 510) / 2 = 435. The origin text has to say that it is a mean and
    // of which range, since 435 itself is not a value from the standard.
    bereich->menu()->actions().at(1)->trigger();
    QCOMPARE(feld.text(), QStringLiteral("435 N/mm^2"));
    QCOMPARE(herkunft,
             QStringLiteral("Rₘ von S235JR = 435 N/mm², Mittelwert von 360 … 510 N/mm² (DIN EN 10025-2, "
                            "3 mm ≤ t ≤ 100 mm)"));

    // A quantity without values still gives a menu with one entry, but a disabled one, so nothing
    // can be chosen from it.
    WerkstoffAuswahl* nichts = menue_fuer("Farbe");
    QCOMPARE(nichts->actions().size(), 1);
    QVERIFY(!nichts->actions().front()->isEnabled());
  }

  // The safety factor from R_e of S235JR, taken through the field's source button: the value goes
  // in with its unit and the worked solution names material and source.
  void wert_durch_den_dialog() {
    QMainWindow haupt;
    VeltrinoApp app(&haupt, std::filesystem::path(VELTRINO_QUELL_DATEN));
    // The main window is never shown in this test, so there is no first frame to set off the
    // reading and it is started by hand. The wait below allows ten seconds instead of the default
    // five.
    app.werkstoffe()->laden();
    QTRY_VERIFY_WITH_TIMEOUT(app.werkstoffe()->werkstoffe() != nullptr, 10000);
    app._show_kategorie("Festigkeitslehre");
    const Knoten* formel = nullptr;
    // The loop binds by reference, so formel points into the selected category's own list. A copy
    // here would leave the pointer dangling after the loop.
    for (const Knoten& f : app._selected_formel->formeln)
      if (f.text_oder("display_text") == "sigma_zul = R_e/S_F") formel = &f;
    QVERIFY(formel);
    app._berechnung_oeffnen(*formel);
    auto* dialog = haupt.findChild<RechenDialog*>();
    QVERIFY(dialog);
    auto* ziel = dialog->findChild<QComboBox*>(QStringLiteral("var_auswahl"));
    ziel->setCurrentIndex(ziel->findData(QStringLiteral("S_F")));
    // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the signal is
    // sent by hand. With S_F as the unknown, R_e and sigma_zul become the inputs.
    emit ziel->activated(ziel->currentIndex());
    QVERIFY(!dialog->findChild<QToolButton*>(QStringLiteral("quelle_sigma_zul")));  // no material value fits
    auto* quelle = dialog->findChild<QToolButton*>(QStringLiteral("quelle_R_e"));
    QVERIFY(quelle);
    // The test goes on while the menu is open, so the button has to show it without waiting for a
    // choice.
    QTest::mouseClick(quelle, Qt::LeftButton);
    auto* menue = dialog->findChild<WerkstoffAuswahl*>();
    QVERIFY(menue);
    QAction* s235 = nullptr;
    for (QAction* a : menue->actions())
      if (a->text().startsWith(QStringLiteral("S235JR: Rₑ = 235 N/mm²"))) s235 = a;
    QVERIFY(s235);
    s235->trigger();
    auto* re = dialog->findChild<QLineEdit*>(QStringLiteral("eingabe_R_e"));
    QCOMPARE(re->text(), QStringLiteral("235 N/mm^2"));
    auto* sigma = dialog->findChild<QLineEdit*>(QStringLiteral("eingabe_sigma_zul"));
    // 235 / 100 = 2.35 is the expected safety factor. Only the start of the result is compared, so
    // further text after the digits does not matter.
    sigma->setText(QStringLiteral("100"));
    QTest::keyClick(sigma, Qt::Key_Return);
    const QString ergebnis = dialog->findChild<QLabel*>(QStringLiteral("ergebnis_label"))->text();
    QVERIFY2(ergebnis.startsWith(QStringLiteral("Ergebnis:  S_F = 2.35")), qPrintable(ergebnis));
    const QString weg = dialog->findChild<QTextBrowser*>(QStringLiteral("rechenweg_text"))->toPlainText();
    QVERIFY2(weg.contains(QStringLiteral("Rₑ von S235JR = 235 N/mm² (DIN EN 10025-2")), qPrintable(weg));
    dialog->close();
  }

  // A material folder with faults: the window shows what reads and names the rest in red.
  void fehlerhafte_dateien() {
    QTemporaryDir dir;
    const std::filesystem::path ordner = dir.path().toStdString();
    {
      // The block ends the QFile's life, which flushes and closes it before the folder is read.
      QFile f(dir.filePath(QStringLiteral("gut.yaml")));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("- {name: W, gruppe: G, quelle: Q, werte: [{groesse: Dichte, wert: 7, einheit: g/cm^3}]}\n");
    }
    {
      QFile f(dir.filePath(QStringLiteral("tief.yaml")));
      QVERIFY(f.open(QIODevice::WriteOnly));
      // A hundred thousand open brackets are as many nested lists, none of them closed. The reader
      // has to answer with an error for this file while the material from gut.yaml still appears.
      f.write(QByteArray(100000, '['));
    }
    WerkstoffQuelle quelle(ordner);
    // The window is opened before the materials are there, so the table has to fill by itself once
    // they are read.
    WerkstoffFenster* fenster = quelle.fenster_zeigen();
    QTRY_VERIFY(quelle.werkstoffe() != nullptr);
    QCOMPARE(namen(fenster->tabelle()), QStringList{"W"});
    const QString status = fenster->findChild<QLabel*>(QStringLiteral("werkstoff_status"))->text();
    // The count comes first, then the faulty file by name. The comparison stops at the colon,
    // which leaves the parser's own wording open.
    QVERIFY2(status.startsWith(QStringLiteral("1 Werkstoff\nWerkstoffdatei tief.yaml: Fehler beim Parsen der "
                                              "YAML-Datei: ")),
             qPrintable(status));
    fenster->close();
  }
};

// Runs all slots and returns the number of failed ones, 0 when all pass.
int lauf_werkstoffe_test(int argc, char** argv) {
  WerkstoffeTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "werkstoffe_test.moc"
