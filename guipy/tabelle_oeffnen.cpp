#include "tabelle_oeffnen.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QUrl>
#include <QWidget>
#include <system_error>

#include "kern/unterpfad.h"
#include "text/text.h"
#include "widget_hilfen.h"

namespace veltrino {

namespace {

void startfehler(QWidget* eltern, const QString& text) {
  QMessageBox::critical(eltern, QStringLiteral("Fehler"),
                        QStringLiteral("PDF konnte nicht geöffnet werden:\n") + text);
}

#ifndef Q_OS_WIN
// The viewer runs on its own; the process object only watches whether it could be started and
// removes itself when the program it started has finished.
void starte_betrachter(QWidget* eltern, const QString& programm, const QString& pfad) {
  auto* prozess = new QProcess;
  prozess->setProgram(programm);
  prozess->setArguments({pfad});
  prozess->setStandardOutputFile(QProcess::nullDevice());
  prozess->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(prozess, &QProcess::finished, prozess, &QObject::deleteLater);
  QPointer<QWidget> fenster(eltern);
  QObject::connect(prozess, &QProcess::errorOccurred, prozess,
                   [prozess, fenster](QProcess::ProcessError art) {
                     if (art != QProcess::FailedToStart) return;
                     const QString text = prozess->errorString();
                     prozess->deleteLater();
                     startfehler(fenster.data(), text);
                   });
  prozess->start();
}
#endif

}  // namespace

void tabelle_oeffnen(QWidget* eltern, const std::filesystem::path& tabellen_ordner,
                     const std::string& datei) {
  const auto pfad = unterpfad(tabellen_ordner, datei);
  std::error_code fehler;
  if (!pfad || !std::filesystem::exists(*pfad, fehler)) {
    const std::filesystem::path gezeigt = tabellen_ordner / text_als_pfad(datei);
    QMessageBox::warning(eltern, QStringLiteral("Hinweis"),
                         QStringLiteral("Datei nicht gefunden:\n") + pfad_qt(gezeigt));
    return;
  }
  // Absolute, so that no file name can be read as an option of the viewer.
  const std::filesystem::path absolut = std::filesystem::absolute(*pfad, fehler);
  if (fehler) {
    startfehler(eltern, QString::fromStdString(fehler.message()));
    return;
  }
  const QString text = pfad_qt(absolut);
#if defined(Q_OS_WIN)
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(text)))
    startfehler(eltern, QStringLiteral("Keine Anwendung zum Öffnen dieser Datei gefunden."));
#elif defined(Q_OS_LINUX)
  starte_betrachter(eltern, QStringLiteral("xdg-open"), text);
#else
  starte_betrachter(eltern, QStringLiteral("open"), text);
#endif
}

}  // namespace veltrino
