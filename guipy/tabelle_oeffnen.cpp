#include "tabelle_oeffnen.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <system_error>

#include "kern/unterpfad.h"
#include "text/text.h"
#include "widget_hilfen.h"

namespace veltrino {

namespace {

// No viewer: the user learns where the file lies and can copy its path to open it by other means.
// What the opener itself said goes to the terminal only.
void kein_betrachter(QWidget* eltern, const QString& pfad) {
  QMessageBox box(
      QMessageBox::Warning, QStringLiteral("Fehler"),
      QStringLiteral("Kein Programm zum Öffnen von PDF-Dateien gefunden. Die Datei liegt unter: ") + pfad,
      QMessageBox::Ok, eltern);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  QPushButton* kopieren = box.addButton(QStringLiteral("Pfad kopieren"), QMessageBox::ActionRole);
  kopieren->setObjectName(QStringLiteral("pfad_kopieren"));
  // The box stays open after copying, so that the user sees that it worked.
  kopieren->disconnect();
  QObject::connect(kopieren, &QPushButton::clicked, &box, [kopieren, pfad] {
    QGuiApplication::clipboard()->setText(pfad);
    kopieren->setText(QStringLiteral("Pfad kopiert"));
  });
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

void auf_das_terminal(const QString& text) {
  const QByteArray zeile = text.toLocal8Bit() + '\n';
  std::fwrite(zeile.constData(), 1, static_cast<std::size_t>(zeile.size()), stderr);
}

#ifndef Q_OS_WIN
// The viewer runs on its own; the process object only watches whether it could be started and
// removes itself when the program it started has finished. The opener's error output (xdg-open
// finding no viewer says so there) goes straight to the program's.
void starte_betrachter(QWidget* eltern, const QString& programm, const QString& pfad) {
  auto* prozess = new QProcess;
  prozess->setProgram(programm);
  prozess->setArguments({pfad});
  prozess->setStandardOutputFile(QProcess::nullDevice());
  prozess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QPointer<QWidget> fenster(eltern);
  QObject::connect(prozess, &QProcess::finished, prozess,
                   [prozess, fenster, pfad](int code, QProcess::ExitStatus art) {
                     prozess->deleteLater();
                     if (art == QProcess::NormalExit && code == 0) return;
                     kein_betrachter(fenster.data(), pfad);
                   });
  QObject::connect(prozess, &QProcess::errorOccurred, prozess,
                   [prozess, fenster, programm, pfad](QProcess::ProcessError art) {
                     if (art != QProcess::FailedToStart) return;
                     auf_das_terminal(programm + QStringLiteral(": ") + prozess->errorString());
                     prozess->deleteLater();
                     kein_betrachter(fenster.data(), pfad);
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
    auf_das_terminal(QString::fromStdString(fehler.message()));
    kein_betrachter(eltern, pfad_qt(*pfad));
    return;
  }
  const QString text = pfad_qt(absolut);
#if defined(Q_OS_WIN)
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(text))) kein_betrachter(eltern, text);
#elif defined(Q_OS_LINUX)
  starte_betrachter(eltern, QStringLiteral("xdg-open"), text);
#else
  starte_betrachter(eltern, QStringLiteral("open"), text);
#endif
}

}  // namespace veltrino
