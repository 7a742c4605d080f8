// The program on hostile data directories (pipes, huge image headers, deep categories, long texts,
// other encodings, keys written twice, values of the wrong kind, oversized formula files, symbolic
// links out of the data directory): either its load error box with the right text, or the main
// window, shown within a generous bound and no wider than the screen, with the category, the
// description and the red tiles the row expects. Each row prints the longest stall of the window's
// thread after it showed. The checker runs the same table.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "feindliche_daten.h"
#include "formel_zeile.h"
#include "gui_veltrino.h"
#include "hilfen.h"
#include "text/grenzen.h"
#include "werkstoff_fenster.h"

using namespace veltrino;

namespace {

// A bound against hanging (a pipe read, a decoder at work on a giant), not a measure of speed.
constexpr int kGrosszuegig = 20000;

// The longest time the window's thread gave no turn to its event loop, while it runs: a timer of
// 0 ms notes the gap between each two of its turns. A measure to report, not a test of speed.
class Stockungsmesser {
 public:
  Stockungsmesser() {
    QObject::connect(&takt_, &QTimer::timeout, [this] { laengste_ = std::max(laengste_, uhr_.restart()); });
    uhr_.start();
    takt_.start(0);
  }
  qint64 laengste_ms() const { return std::max(laengste_, uhr_.elapsed()); }

 private:
  QTimer takt_;
  QElapsedTimer uhr_;
  qint64 laengste_ = 0;
};

// The width of the window with a short category name on this screen: a name must not add to it.
int gewoehnliche_breite() {
  static const int breite = [] {
    const test::DatenOrdner ordner("- kategorie: K\n  formeln: [{display_text: y = x, bedeutung: Gerade}]\n");
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster, kGrosszuegig)) return 0;
    return fenster.frameGeometry().width();
  }();
  return breite;
}

// The header's text as it reads: its line breaks as blanks.
QString gelesen(const QLabel* kopf) { return kopf->text().replace(QLatin1Char('\n'), QLatin1Char(' ')); }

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
    const Stockungsmesser stockung;

    // No name widens the window (beyond the screen, or beyond what the rest of it needs), and the
    // menus show long names cut.
    const QScreen* schirm = fenster.screen();
    QVERIFY2(fenster.frameGeometry().width() <=
                 std::max(schirm->availableGeometry().width(), gewoehnliche_breite()),
             qPrintable(QStringLiteral("%1 px").arg(fenster.frameGeometry().width())));
    for (const QAction* a : fenster.menuBar()->actions())
      QVERIFY2(a->text().size() <= static_cast<qsizetype>(MAX_KATEGORIE_EBENE_ZEICHEN) + 2,
               qPrintable(a->text().left(80)));
    const qint64 gezeigt_nach = uhr.elapsed();

    const QString kopf = QString::fromStdString(f.kopf);
    if (kopf.endsWith(
            QString::fromUtf8(test::GEKUERZT.data(), static_cast<qsizetype>(test::GEKUERZT.size())))) {
      const QString gezeigt = gelesen(app->lbl_kategorie);
      QVERIFY2(gezeigt.startsWith(kopf.chopped(1)) && gezeigt.endsWith(kopf.back()),
               qPrintable(gezeigt.left(200)));
      QVERIFY(app->lbl_kategorie->text().count(QLatin1Char('\n')) <= 1);
      QVERIFY(app->lbl_kategorie->toolTip().startsWith(kopf.chopped(1)));
      // Its menu entry is cut too, the name in its tooltip.
      const auto eintraege = fenster.menuBar()->actions();
      QVERIFY(std::any_of(eintraege.begin(), eintraege.end(), [&](const QAction* a) {
        return a->text().endsWith(QChar(0x2026)) && a->toolTip().startsWith(kopf.chopped(1));
      }));
    } else {
      QCOMPARE(gelesen(app->lbl_kategorie), kopf);
    }
    if (f.beschreibung) {
      auto* zeile = app->formeln_container->findChild<QWidget*>(QStringLiteral("formel_zeile_0"));
      QVERIFY(zeile);
      auto* text = zeile->findChild<QLabel*>(QStringLiteral("formel_beschreibung"));
      QVERIFY(text);
      QCOMPARE(text->text(), QString::fromStdString(*f.beschreibung));
      // A formula wider than the screen is cut, the tooltip holding more of it.
      const auto* formel = zeile->findChild<FormelText*>(QStringLiteral("formel_text"));
      QVERIFY(formel);
      const QString gezeigt = formel->toPlainText();
      QCOMPARE(gezeigt.endsWith(QChar(0x2026)), f.formel_gekuerzt);
      if (f.formel_gekuerzt) {
        QVERIFY(formel->width() <= schirm->availableGeometry().width());
        QVERIFY(formel->toolTip().startsWith(gezeigt.chopped(1)));
        QVERIFY(formel->toolTip().size() > gezeigt.size());
      }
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
    // The first menu opens and closes, or its command shows its category (a menu of a huge title
    // once froze the first click).
    if (QMenu* menue = fenster.menuBar()->actions().constFirst()->menu()) {
      menue->popup(fenster.mapToGlobal(QPoint(0, 0)));
      QVERIFY(QTest::qWaitForWindowExposed(menue, kGrosszuegig));
      menue->close();
    } else {
      fenster.menuBar()->actions().constFirst()->trigger();
    }
    fenster.repaint();
    QTest::qWait(20);
    qInfo("%s: gezeigt nach %lld ms, längste Stockung danach %lld ms", QTest::currentDataTag(),
          static_cast<long long>(gezeigt_nach), static_cast<long long>(stockung.laengste_ms()));
    QVERIFY(stockung.laengste_ms() < kGrosszuegig);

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
