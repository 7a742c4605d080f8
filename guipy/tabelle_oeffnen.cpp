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

void startfehler(QWidget* eltern, const QString& datei, const QString& text) {
  QMessageBox::critical(
      eltern, QStringLiteral("Fehler"),
      QStringLiteral("Die Tabelle '%1' konnte nicht geöffnet werden: kein Programm zum Anzeigen "
                     "von PDF-Dateien gefunden.\n\n%2")
          .arg(datei, text));
}

#ifndef Q_OS_WIN
// The viewer runs on its own; the process object only watches whether it could be started and
// removes itself when the program it started has finished.
void starte_betrachter(QWidget* eltern, const QString& programm, const QString& pfad, const QString& datei) {
  auto* prozess = new QProcess;
  prozess->setProgram(programm);
  prozess->setArguments({pfad});
  prozess->setStandardOutputFile(QProcess::nullDevice());
  QPointer<QWidget> fenster(eltern);
  // An opener that ends with an error (xdg-open finds no viewer) says so on its error output.
  QObject::connect(prozess, &QProcess::finished, prozess,
                   [prozess, fenster, programm, datei](int code, QProcess::ExitStatus art) {
                     prozess->deleteLater();
                     if (art == QProcess::NormalExit && code == 0) return;
                     QString text = QString::fromLocal8Bit(prozess->readAllStandardError()).trimmed();
                     if (text.isEmpty())
                       text = QStringLiteral("%1 endete mit dem Code %2.").arg(programm).arg(code);
                     startfehler(fenster.data(), datei, text);
                   });
  QObject::connect(prozess, &QProcess::errorOccurred, prozess,
                   [prozess, fenster, datei](QProcess::ProcessError art) {
                     if (art != QProcess::FailedToStart) return;
                     const QString text = prozess->errorString();
                     prozess->deleteLater();
                     startfehler(fenster.data(), datei, text);
                   });
  prozess->start();
}
#endif

}  // namespace

void tabelle_oeffnen(QWidget* eltern, const std::filesystem::path& tabellen_ordner,
                     const std::string& datei) {
  const auto pfad = unterpfad(tabellen_ordner, datei);
  std::error_code fehler;
  // Only a regular file is handed on: a viewer given a pipe would wait on it for good. Its size
  // is not bounded: the program never reads a table, and material tables as PDF documents run to
  // many megabytes.
  const Dateiart art = pfad ? dateiart(*pfad) : Dateiart::Fehlt;
  if (art != Dateiart::Gewoehnlich) {
    const std::filesystem::path gezeigt = tabellen_ordner / text_als_pfad(datei);
    QString text = QStringLiteral("Datei nicht gefunden:\n") + pfad_qt(gezeigt);
    if (art == Dateiart::Ungewoehnlich) text += QStringLiteral("\n(keine gewöhnliche Datei)");
    QMessageBox::warning(eltern, QStringLiteral("Hinweis"), text);
    return;
  }
  // Absolute, so that no file name can be read as an option of the viewer.
  const std::filesystem::path absolut = std::filesystem::absolute(*pfad, fehler);
  if (fehler) {
    startfehler(eltern, QString::fromStdString(datei), QString::fromStdString(fehler.message()));
    return;
  }
  const QString text = pfad_qt(absolut);
#if defined(Q_OS_WIN)
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(text)))
    startfehler(eltern, QString::fromStdString(datei),
                QStringLiteral("Keine Anwendung zum Öffnen dieser Datei gefunden."));
#elif defined(Q_OS_LINUX)
  starte_betrachter(eltern, QStringLiteral("xdg-open"), text, QString::fromStdString(datei));
#else
  starte_betrachter(eltern, QStringLiteral("open"), text, QString::fromStdString(datei));
#endif
}

}  // namespace veltrino
