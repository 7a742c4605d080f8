// Window geometry, thumbnail and enlarged-view sizes, and the confinement of data file names.
#include <QTest>

#include "kern/bildmasse.h"
#include "kern/unterpfad.h"

using namespace veltrino;

// A failing QVERIFY2 leaves its slot at once, so the remaining rows of that table are not run and
// the message has to identify the failing row.
class GeometrieTest : public QObject {
  Q_OBJECT
 private slots:
  void fenster_nach_bildschirm() {
    struct Fall {
      int sw, sh;
      Fenstergeometrie erwartet;
    };
    // The sizes fit 80 % of the screen width held to 1000..1280 and 75 % of the height held to
    // 700..820, fractions cut: 1366 gives 1092, and 768 gives 576, raised to 700. Centring yields
    // negative offsets on screens below the minimum. The 999 row pins the rounding: (999 - 1000) /
    // 2 must come out as -1, where plain integer division gives 0.
    const Fall faelle[] = {
        {1920, 1080, {1280, 810, 320, 135}}, {1366, 768, {1092, 700, 137, 34}},
        {2560, 1440, {1280, 820, 640, 310}}, {1280, 1024, {1024, 768, 128, 128}},
        {800, 600, {1000, 700, -100, -50}},  {999, 600, {1000, 700, -1, -50}},
    };
    for (const Fall& f : faelle) {
      const Fenstergeometrie g = fenster_geometrie(f.sw, f.sh);
      QVERIFY2(g == f.erwartet, qPrintable(QStringLiteral("%1 x %2 gives %3 x %4 at %5, %6")
                                               .arg(f.sw)
                                               .arg(f.sh)
                                               .arg(g.breite)
                                               .arg(g.hoehe)
                                               .arg(g.x)
                                               .arg(g.y)));
    }
  }

  // Thumbnails fit the 300 x 140 box both ways; the enlarged view on a 1920 x 1080 screen
  // (limits 1820 x 880) is only ever reduced.
  void bildgroessen() {
    struct Fall {
      bool vorschau;
      int b, h;
      Groesse erwartet;
    };
    // The tighter of the two ratios decides and fractions are cut: 1200 x 900 becomes 1200 * 140 /
    // 900 = 186.67, hence 186. Small thumbnails grow, and 3000 x 1 keeps a height of 1 although
    // 0.1 would be cut to 0.
    const Fall faelle[] = {
        {true, 600, 280, {300, 140}},     {true, 1200, 900, {186, 140}},   {true, 140, 300, {65, 140}},
        {true, 100, 50, {280, 140}},      {true, 50, 50, {140, 140}},      {true, 1000, 100, {300, 30}},
        {true, 3000, 1, {300, 1}},        {true, 4000, 3000, {186, 140}},  {false, 1000, 800, {1000, 800}},
        {false, 4000, 3000, {1173, 880}}, {false, 1900, 500, {1820, 478}}, {false, 800, 900, {782, 880}}};
    for (const Fall& f : faelle) {
      const Groesse g =
          f.vorschau ? vorschau_groesse(f.b, f.h, 300, 140) : ansicht_groesse(f.b, f.h, 1820, 880);
      QVERIFY2(g == f.erwartet, qPrintable(QStringLiteral("%1 %2 x %3 gives %4 x %5")
                                               .arg(f.vorschau ? "thumbnail" : "view")
                                               .arg(f.b)
                                               .arg(f.h)
                                               .arg(g.breite)
                                               .arg(g.hoehe)));
    }
  }

  void dateinamen_bleiben_im_ordner() {
    struct Fall {
      const char* name;
      bool erlaubt;
    };
    // The place a name resolves to decides, not the mere presence of `..`. Names that resolve to
    // the folder itself, such as `unter/..`, are refused as well.
    const Fall faelle[] = {{"zug.png", true},
                           {"unter/zug.png", true},
                           {"a/../zug.png", true},
                           {"../formeln.yaml", false},
                           {"a/../../x.png", false},
                           {"/etc/passwd", false},
                           {"", false},
                           {".", false},
                           {"unter/..", false}};
    for (const Fall& f : faelle) {
      const auto p = unterpfad("/daten/bilder", f.name);
      QVERIFY2(p.has_value() == f.erlaubt, f.name);
      // An accepted name is appended as written, so a/../zug.png keeps its `a/..` in the result.
      if (p) QCOMPARE(QString::fromStdString(p->string()), QStringLiteral("/daten/bilder/") + f.name);
    }
  }
};

int lauf_geometrie_test(int argc, char** argv) {
  GeometrieTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "geometrie_test.moc"
