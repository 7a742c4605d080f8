// Main-window tests, offscreen. Each test class runs in turn on one QApplication.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "hilfen.h"
#include "uebersetzung.h"

// A new test class needs its declaration here and its entry in the list in main; all share one
// signature so that the loop can call them.
int lauf_geometrie_test(int argc, char** argv);
int lauf_menue_test(int argc, char** argv);
int lauf_spalten_test(int argc, char** argv);
int lauf_fuss_test(int argc, char** argv);
int lauf_mausrad_test(int argc, char** argv);
int lauf_lanczos_test(int argc, char** argv);
int lauf_suche_tastatur_test(int argc, char** argv);
int lauf_feindliche_daten_test(int argc, char** argv);
int lauf_werkstoffe_test(int argc, char** argv);
int lauf_fokus_test(int argc, char** argv);

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Settings (favourites) go to a directory of this run, never to the user's.
  QTemporaryDir einstellungen;
  // Must run before the first QSettings object is created, as the path does not affect existing
  // ones.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
  QCoreApplication::setOrganizationName(QStringLiteral("VeltrinoTest"));
  veltrino::deutsche_uebersetzung_laden(app);
  // Needs the QApplication for its timer and must outlive all the runs below.
  veltrino::test::Meldungswache wache;
  int fehler = 0;
  for (auto* lauf : {lauf_geometrie_test, lauf_menue_test, lauf_spalten_test, lauf_fuss_test,
                     lauf_mausrad_test, lauf_lanczos_test, lauf_suche_tastatur_test,
                     lauf_feindliche_daten_test, lauf_werkstoffe_test, lauf_fokus_test})
    fehler += lauf(argc, argv);
  // These boxes fail no test function by themselves, so each adds to the count here.
  for (const QString& meldung : wache.unerwartet()) {
    qWarning("FAIL: unerwartete Meldung: %s", qPrintable(meldung));
    ++fehler;
  }
  // The sum is not returned directly: where exit codes keep only 8 bits, 256 failures would read
  // as success.
  return fehler == 0 ? 0 : 1;
}
