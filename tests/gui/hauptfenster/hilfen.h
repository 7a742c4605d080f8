// Helpers of the main-window tests: sample data directories and catching modal message boxes.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace veltrino {
class VeltrinoApp;
}
class QMessageBox;

namespace veltrino::test {

// The sample collection that ships with the tests.
std::filesystem::path beispiel_daten();

// A temporary data directory with the given formula file (and empty bilder/ and tabellen/).
class DatenOrdner {
 public:
  explicit DatenOrdner(const std::string& yaml);
  std::filesystem::path pfad() const;
  // Writes a file below the data directory.
  void schreibe(const std::string& relativ, const QByteArray& inhalt) const;

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

// Lets the event loop run until the thumbnails of the category shown are in the strip; false when
// they are not within 10 s.
bool vorschauen_abwarten(const VeltrinoApp& app);

// Runs `aktion`, which opens a modal message box, and returns "title|text" of that box after
// closing it; empty when no box appeared. With `warten_ms`, a box that appears later (from an
// event after `aktion` returned) is waited for that long. `vorher` gets the box before it is closed.
QString fange_box(const std::function<void()>& aktion, int warten_ms = 0,
                  const std::function<void(QMessageBox*)>& vorher = {});

// Watches the whole run: a message box that appears outside fange_box is unexpected. It is closed
// (so that no test hangs on it) and recorded; main fails the run when any was.
class Meldungswache {
 public:
  Meldungswache();
  ~Meldungswache();
  const QStringList& unerwartet() const { return unerwartet_; }

 private:
  QStringList unerwartet_;
  std::unique_ptr<QTimer> timer_;
};

}  // namespace veltrino::test
