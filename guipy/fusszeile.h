// The footer "Skizze / Bilder": a horizontally scrolling strip of thumbnails (`thumb_canvas` with
// `thumb_inner`), the table bar (`tbl_bar`) and, at the very bottom, the strip's scrollbar.
// The thumbnails are read and resampled off the window's thread; the tiles of a category go into
// the strip together once all are ready.
#pragma once

#include <QGroupBox>
#include <QPixmap>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kern/sammlung.h"

class QLabel;
class QScrollArea;
class QScrollBar;
class QTimer;

namespace veltrino {

struct FussAktionen {
  std::function<void(const std::filesystem::path& pfad, const std::string& titel)> bild_gross;
  std::function<void(const std::string& datei)> tabelle_oeffnen;
};

// The caption of an image: `beschreibung` when present (even empty), else the `dateiname`.
std::string bild_beschriftung(const Knoten& bild);
// The label of a table button: `titel` when present, else the `datei`, else "Tabelle".
std::string tabellen_beschriftung(const Knoten& tabelle);

struct KachelInhalt;

class Fusszeile : public QGroupBox {
  Q_OBJECT
 public:
  Fusszeile(FussAktionen aktionen, QWidget* parent = nullptr);
  ~Fusszeile() override;
  QScrollArea* thumb_canvas() const { return thumb_canvas_; }
  QWidget* thumb_inner() const { return thumb_inner_; }
  QWidget* tbl_bar() const { return tbl_bar_; }
  QScrollBar* rollbalken() const { return rollbalken_; }

  // Rebuilds the table buttons and starts reading the thumbnails (unless held back, see
  // zurueckhalten()); the strip keeps its height meanwhile. A batch still running for the
  // previous category is dropped with its results.
  void render(const Sammlung& sammlung, const std::filesystem::path& daten, int box_breite, int box_hoehe);
  // Whether thumbnails of the category shown are still being read (or held back).
  bool vorschauen_ausstehend() const { return stapel_ != nullptr; }
  // Until freigeben(), thumbnails to be read wait: the window holds back what its first frame does
  // not need, so that the threads reading them do not compete with it for the processor.
  void zurueckhalten() { zurueckhalten_ = true; }
  void freigeben();
  // Fits the footer into `mitte` pixels together with the columns above it: the sketch strip
  // shrinks (and scrolls) first, so that the formula column keeps at least 55 % of that height.
  void einpassen(int mitte);

 signals:
  // The thumbnails of the category shown are in the strip (not sent for a category without images).
  void vorschauen_fertig(const std::vector<QPixmap>& fotos);

 private:
  struct Stapel;
  struct Vorrat;
  int rest() const;
  void thumbnails(const Sammlung& sammlung, const std::filesystem::path& daten, int box_breite,
                  int box_hoehe);
  void einsetzen();
  // Puts every tile of a category in: per file read its result and thumbnail (null on failure), per
  // sketch the place of its file and its caption.
  void kacheln_einsetzen(const std::vector<const KachelInhalt*>& inhalte,
                         const std::vector<QPixmap>& je_datei, const std::vector<std::size_t>& platz,
                         const std::vector<std::string>& titel);
  void tabellen(const Sammlung& sammlung);

  FussAktionen aktionen_;
  QScrollArea* thumb_canvas_ = nullptr;
  QWidget* thumb_inner_ = nullptr;
  QWidget* tbl_bar_ = nullptr;
  QScrollBar* rollbalken_ = nullptr;
  int mitte_ = 0;                   // the height shared with the columns, once known
  bool zurueckhalten_ = false;      // see zurueckhalten()
  std::unique_ptr<Stapel> stapel_;  // the batch of thumbnails being read, if any
  std::unique_ptr<Vorrat> vorrat_;  // thumbnails made before
  QLabel* warten_ = nullptr;        // "Skizzen werden geladen …", shown when a batch takes a while
  QTimer* warten_zeit_ = nullptr;
};

}  // namespace veltrino
