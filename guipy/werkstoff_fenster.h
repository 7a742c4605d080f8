// The material window: the material values in a table with a group filter and a search field, and
// the physical constants on a tab of their own. The material files are read off the window's
// thread (WerkstoffQuelle) once the main window has painted its first frame, or when the window
// opens first; until they are there the window says so.
#pragma once

#include <QObject>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "kern/werkstoffliste.h"
#include "werkstoffe/werkstoff.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTableWidget;
class QThread;

namespace veltrino {

class WerkstoffModell;
class WerkstoffFilter;

// The materials as loaded, with their search.
struct GeladeneWerkstoffe {
  Werkstoffkatalog katalog;
  Werkstoffsuche suche;
  explicit GeladeneWerkstoffe(Werkstoffkatalog k) : katalog(std::move(k)), suche(katalog.werkstoffe) {}
};

class WerkstoffFenster : public QWidget {
  Q_OBJECT
 public:
  explicit WerkstoffFenster(QWidget* parent = nullptr);
  ~WerkstoffFenster() override;

  // The materials, once loaded; the table fills and the filter applies.
  void werkstoffe_setzen(std::shared_ptr<const GeladeneWerkstoffe> werkstoffe);
  // Shows the materials that `text` finds.
  void suchen_nach(const QString& text);

  QTableView* tabelle() const { return tabelle_; }
  QLineEdit* suche() const { return suche_; }
  QComboBox* gruppe() const { return gruppe_; }
  // The text of the row shown at `zeile` (a material with all its values).
  QString zeilen_text(int zeile) const;

 private:
  QWidget* werkstoff_seite();
  QWidget* konstanten_seite();
  void filtern();
  void kopieren();

  std::shared_ptr<const GeladeneWerkstoffe> werkstoffe_;
  WerkstoffModell* modell_ = nullptr;
  WerkstoffFilter* filter_ = nullptr;
  QTableView* tabelle_ = nullptr;
  QLineEdit* suche_ = nullptr;
  QComboBox* gruppe_ = nullptr;
  QLabel* status_ = nullptr;
  QTableWidget* konstanten_ = nullptr;
};

// Loads the material files of a folder on a thread of its own, once, and owns the window.
class WerkstoffQuelle : public QObject {
  Q_OBJECT
 public:
  WerkstoffQuelle(std::filesystem::path ordner, QObject* parent = nullptr);
  ~WerkstoffQuelle() override;

  // Starts reading, unless it has started already.
  void laden();
  // Opens the window (made at its first call), its search field set to `suche` when given.
  WerkstoffFenster* fenster_zeigen(const QString& suche = {});
  WerkstoffFenster* fenster() const { return fenster_; }
  // nullptr while they are read.
  std::shared_ptr<const GeladeneWerkstoffe> werkstoffe() const { return werkstoffe_; }

 signals:
  void geladen(std::shared_ptr<const GeladeneWerkstoffe> werkstoffe);

 private:
  std::filesystem::path ordner_;
  std::unique_ptr<QThread> arbeiter_;
  std::shared_ptr<const GeladeneWerkstoffe> neu_;  // the worker's result, handed over when it ends
  std::shared_ptr<const GeladeneWerkstoffe> werkstoffe_;
  WerkstoffFenster* fenster_ = nullptr;
};

}  // namespace veltrino
