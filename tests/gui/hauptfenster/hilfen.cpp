/*
 * Builds throwaway data directories and deals with modal message boxes while tests run. A modal
 * box blocks its caller in a nested event loop, but timers still fire there, so both the run-wide
 * watch and fange_box poll for the active box every 10 ms and close it from inside. The flag
 * box_erwartet decides which of the two handles a box. Both timers run on the GUI thread, so the
 * flag needs no lock.
 */
#include "hilfen.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "gui_veltrino.h"

namespace veltrino::test {

std::filesystem::path beispiel_daten() { return std::filesystem::path(VELTRINO_TEST_DATEN) / "beispiel"; }

DatenOrdner::DatenOrdner(const std::string& yaml) : dir_(std::make_unique<QTemporaryDir>()) {
  std::filesystem::create_directories(pfad() / "bilder");
  std::filesystem::create_directories(pfad() / "tabellen");
  schreibe("formeln.yaml", QByteArray::fromStdString(yaml));
}

std::filesystem::path DatenOrdner::pfad() const { return std::filesystem::path(dir_->path().toStdString()); }

void DatenOrdner::schreibe(const std::string& relativ, const QByteArray& inhalt) const {
  // QFile::open creates no directories, so the parent of `relativ` must already exist; an existing
  // file is overwritten.
  QFile f(QString::fromStdString((pfad() / relativ).string()));
  if (f.open(QIODevice::WriteOnly)) f.write(inhalt);
}

bool vorschauen_abwarten(const VeltrinoApp& app) {
  return QTest::qWaitFor([&] { return !app.vorschauen_ausstehend(); }, 10000);
}

namespace {
bool box_erwartet = false;  // fange_box is waiting for a box
}  // namespace

Meldungswache::Meldungswache() : timer_(std::make_unique<QTimer>()) {
  timer_->setInterval(10);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] {
    // Without this return the watch could close and record a box before fange_box has read it.
    if (box_erwartet) return;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      unerwartet_ << box->windowTitle() + QStringLiteral("|") + box->text();
      box->done(0);
    }
  });
  timer_->start();
}

Meldungswache::~Meldungswache() = default;

QString fange_box(const std::function<void()>& aktion, int warten_ms,
                  const std::function<void(QMessageBox*)>& vorher) {
  box_erwartet = true;
  QString gefangen;
  QTimer wache;
  wache.setInterval(10);
  QObject::connect(&wache, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (!gefangen.isEmpty()) return;  // `vorher` runs the event loop
      // Set before `vorher` runs, since the check above relies on it; the "|" makes it non-empty
      // even for a box without title and text.
      gefangen = box->windowTitle() + QStringLiteral("|") + box->text();
      if (vorher) vorher(box);
      box->done(0);
    }
  });
  wache.start();
  aktion();
  // The wait starts only after `aktion` has returned; with 0 ms the loop below is not entered.
  QDeadlineTimer frist(warten_ms);
  while (gefangen.isEmpty() && !frist.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  wache.stop();
  box_erwartet = false;
  return gefangen;
}

}  // namespace veltrino::test
