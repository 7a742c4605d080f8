#include "formeldatei_laden.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <system_error>

#include "programmsymbol.h"

namespace veltrino {

namespace {

constexpr std::uintmax_t kGrosseDatei = 10u * 1024 * 1024;  // bytes from which progress shows at once
constexpr int kVerzoegerungMs = 300;                        // otherwise after this long

}  // namespace

FormelDB formeldatei_laden(QWidget* eltern, const std::filesystem::path& pfad) {
  std::optional<FormelDB> db;
  std::exception_ptr fehler;
  std::atomic<int> promille{0};  // of the file read; written by the worker, read by the window

  std::unique_ptr<QThread> arbeiter(QThread::create([&] {
    try {
      db.emplace(pfad, [&](std::size_t gelesen, std::size_t gesamt) {
        if (gesamt > 0) promille.store(static_cast<int>(gelesen * 1000 / gesamt), std::memory_order_relaxed);
      });
    } catch (...) {
      fehler = std::current_exception();
    }
  }));

  std::error_code ec;
  const std::uintmax_t groesse = std::filesystem::file_size(pfad, ec);
  const bool gross = !ec && groesse >= kGrosseDatei;

  // The progress window is made only when it is due: at once for a big file, else when loading
  // has taken kVerzoegerungMs. A small file is loaded before that.
  std::unique_ptr<QProgressDialog> anzeige;
  auto zeigen = [&] {
    if (anzeige) return;
    programmsymbol_setzen();
    anzeige = std::make_unique<QProgressDialog>(eltern);
    anzeige->setWindowTitle(QStringLiteral("Veltrino Werkstofftechnik"));
    anzeige->setLabelText(gross ? QStringLiteral("Die Formeldatei wird geladen (%1 MB) …")
                                      .arg(static_cast<qulonglong>(groesse / (1024 * 1024)))
                                : QStringLiteral("Die Formeldatei wird geladen …"));
    anzeige->setCancelButton(nullptr);
    anzeige->setRange(0, 1000);
    anzeige->setAutoClose(false);
    anzeige->setAutoReset(false);
    anzeige->setWindowModality(Qt::ApplicationModal);
    anzeige->setMinimumDuration(0);
    anzeige->setValue(promille.load(std::memory_order_relaxed));
  };
  if (gross) zeigen();
  QTimer verzoegerung;
  verzoegerung.setSingleShot(true);
  QObject::connect(&verzoegerung, &QTimer::timeout, zeigen);
  if (!gross) verzoegerung.start(kVerzoegerungMs);

  QTimer takt;
  QObject::connect(&takt, &QTimer::timeout, [&] {
    if (anzeige) anzeige->setValue(promille.load(std::memory_order_relaxed));
  });
  takt.start(50);

  // `finished` comes from the worker thread and is queued: it ends the loop even when the worker
  // is done before the loop runs.
  QEventLoop schleife;
  QObject::connect(arbeiter.get(), &QThread::finished, &schleife, &QEventLoop::quit);
  arbeiter->start();
  schleife.exec(QEventLoop::ExcludeUserInputEvents);
  arbeiter->wait();
  takt.stop();
  verzoegerung.stop();
  if (anzeige) anzeige->hide();

  if (fehler) std::rethrow_exception(fehler);
  return std::move(*db);
}

}  // namespace veltrino
