// The enlarged view of one sketch: its own window, reduced to the screen when too large. The image
// is read off the window's thread; until it is there the window says so.
#pragma once

#include <QWidget>
#include <filesystem>
#include <string>

class QVBoxLayout;

namespace veltrino {

struct GeladenesBild;

class BildAnsicht : public QWidget {
  Q_OBJECT
 public:
  // A window of its own (not transient, not modal), titled `titel` or "Bildansicht". It may be closed
  // before its image is read; the result is then dropped.
  BildAnsicht(const std::filesystem::path& pfad, const std::string& titel, QWidget* parent = nullptr);

  // Whether the image (or its error) is shown.
  bool geladen() const { return geladen_; }

 signals:
  // The image or its error is now shown.
  void bild_da();

 private:
  void zeigen(GeladenesBild& bild);
  void leeren();

  QVBoxLayout* layout_ = nullptr;
  QRect flaeche_;
  bool geladen_ = false;
};

}  // namespace veltrino
