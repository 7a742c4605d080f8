// The enlarged view of one sketch: its own window, reduced to the screen when too large.
#pragma once

#include <QWidget>
#include <filesystem>
#include <string>

namespace veltrino {

class BildAnsicht : public QWidget {
  Q_OBJECT
 public:
  // A window of its own (not transient, not modal), titled `titel` or "Bildansicht".
  BildAnsicht(const std::filesystem::path& pfad, const std::string& titel, QWidget* parent = nullptr);
};

}  // namespace veltrino
