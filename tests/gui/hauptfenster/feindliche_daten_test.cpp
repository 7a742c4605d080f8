// The program on hostile data directories (pipes, huge image headers, deep categories, long texts,
// other encodings, keys written twice, values of the wrong kind, oversized formula files): either
// its load error box with the right text, or the main window, shown within a generous bound, with
// the category, the description and the red tiles the row expects. The checker runs the same table.
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "feindliche_daten.h"
#include "gui_veltrino.h"
#include "hilfen.h"
#include "werkstoff_fenster.h"

using namespace veltrino;

namespace {

// A bound against hanging (a pipe read, a decoder at work on a giant), not a measure of speed.
constexpr int kGrosszuegig = 20000;

QString q(const std::string& text, const std::filesystem::path& daten) {
  return QString::fromStdString(test::mit_daten(text, daten));
}

QStringList bild_fehler(const VeltrinoApp& app) {
  QStringList texte;
  for (const QLabel* l : app.thumb_inner->findChildren<QLabel*>(QStringLiteral("bild_fehler")))
    texte << l->text();
  return texte;
}

}  // namespace

class FeindlicheDatenTest : public QObject {
  Q_OBJECT
 private slots:
  void laden_data() {
    QTest::addColumn<int>("fall");
    const auto& faelle = test::feindliche_daten();
    for (int i = 0; i < static_cast<int>(faelle.size()); ++i) QTest::newRow(faelle[i].name.c_str()) << i;
  }

  void laden() {
    QFETCH(int, fall);
    const test::FeindlicheDaten& f = test::feindliche_daten()[fall];
    const test::FeindlicherOrdner ordner(f);
    const std::filesystem::path& daten = ordner.pfad();

    QElapsedTimer uhr;
    uhr.start();
    QMainWindow fenster;
    std::unique_ptr<VeltrinoApp> app;
    const QString box = test::fange_box([&] { app = std::make_unique<VeltrinoApp>(&fenster, daten); });
    if (!f.ladefehler.empty()) {
      QCOMPARE(box,
               QStringLiteral("Fehler|Datenbank konnte nicht geladen werden:\n") + q(f.ladefehler, daten));
      QVERIFY(!app->geladen());
      return;
    }
    QCOMPARE(box, QString());
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster, kGrosszuegig));
    QVERIFY2(uhr.elapsed() < kGrosszuegig, qPrintable(QStringLiteral("%1 ms").arg(uhr.elapsed())));

    QCOMPARE(app->lbl_kategorie->text(), QString::fromStdString(f.kopf));
    if (f.beschreibung) {
      auto* zeile = app->formeln_container->findChild<QWidget*>(QStringLiteral("formel_zeile_0"));
      QVERIFY(zeile);
      auto* text = zeile->findChild<QLabel*>(QStringLiteral("formel_beschreibung"));
      QVERIFY(text);
      QCOMPARE(text->text(), QString::fromStdString(*f.beschreibung));
    }
    // Thumbnails may be decoded after the window shows: wait for the tiles.
    QStringList erwartet;
    for (const std::string& t : f.bild_fehler) erwartet << q(t, daten);
    QTRY_COMPARE_WITH_TIMEOUT(bild_fehler(*app), erwartet, kGrosszuegig);

    const auto knoepfe = app->tbl_bar->findChildren<QPushButton*>();
    QCOMPARE(knoepfe.size(), f.tabelle.empty() ? 0 : 1);
    if (!f.tabelle.empty()) {
      QCOMPARE(test::fange_box([&] { knoepfe[0]->click(); }), q(f.tabelle, daten));
    }

    // The material window opens at once, and names the files it could not read once it has read
    // the others.
    app->_werkstoffe_zeigen();
    WerkstoffFenster* werkstoffe = app->werkstoffe()->fenster();
    QVERIFY(werkstoffe && werkstoffe->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(app->werkstoffe()->werkstoffe() != nullptr, kGrosszuegig);
    QStringList status =
        werkstoffe->findChild<QLabel*>(QStringLiteral("werkstoff_status"))->text().split(u'\n');
    status.removeFirst();  // the count
    QStringList erwartet_status;
    for (const std::string& t : f.werkstoff_fehler) erwartet_status << q(t, daten);
    QCOMPARE(status, erwartet_status);
    werkstoffe->close();
  }
};

int lauf_feindliche_daten_test(int argc, char** argv) {
  FeindlicheDatenTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "feindliche_daten_test.moc"
