/*
 * Loads Qt's German catalogue into a translator that the application owns, and deletes it again at
 * once if loading fails.
 */
#include "uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace veltrino {

bool deutsche_uebersetzung_laden(QCoreApplication& app) {
  auto* uebersetzer = new QTranslator(&app);
  if (!uebersetzer->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete uebersetzer;
    return false;
  }
  return QCoreApplication::installTranslator(uebersetzer);
}

}  // namespace veltrino
