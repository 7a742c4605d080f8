// The footer "Skizze / Bilder": a horizontally scrolling strip of thumbnails (`thumb_canvas` with
// `thumb_inner`), the table bar (`tbl_bar`) and, at the very bottom, the strip's scrollbar.
#pragma once

#include <QGroupBox>
#include <QPixmap>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kern/sammlung.h"

class QScrollArea;
class QScrollBar;

namespace veltrino {

struct FussAktionen {
  std::function<void(const std::filesystem::path& pfad, const std::string& titel)> bild_gross;
  std::function<void(const std::string& datei)> tabelle_oeffnen;
};

// The caption of an image: `beschreibung` when present (even empty), else the `dateiname`.
std::string bild_beschriftung(const Knoten& bild);
// The label of a table button: `titel` when present, else the `datei`, else "Tabelle".
std::string tabellen_beschriftung(const Knoten& tabelle);

class Fusszeile : public QGroupBox {
  Q_OBJECT
 public:
  Fusszeile(FussAktionen aktionen, QWidget* parent = nullptr);
  QScrollArea* thumb_canvas() const { return thumb_canvas_; }
  QWidget* thumb_inner() const { return thumb_inner_; }
  QWidget* tbl_bar() const { return tbl_bar_; }
  QScrollBar* rollbalken() const { return rollbalken_; }

  // Rebuilds thumbnails and table buttons; returns the thumbnails now shown.
  std::vector<QPixmap> render(const Sammlung& sammlung, const std::filesystem::path& daten, int box_breite,
                              int box_hoehe);
  // Fits the footer into `mitte` pixels together with the columns above it: the sketch strip
  // shrinks (and scrolls) first, so that the formula column keeps at least 55 % of that height.
  void einpassen(int mitte);

 private:
  int rest() const;
  void thumbnails(const Sammlung& sammlung, const std::filesystem::path& daten, int box_breite, int box_hoehe,
                  std::vector<QPixmap>& fotos);
  QWidget* kachel(const Knoten& bild, const std::filesystem::path& pfad, int box_breite, int box_hoehe,
                  std::vector<QPixmap>& fotos);
  void tabellen(const Sammlung& sammlung);

  FussAktionen aktionen_;
  QScrollArea* thumb_canvas_ = nullptr;
  QWidget* thumb_inner_ = nullptr;
  QWidget* tbl_bar_ = nullptr;
  QScrollBar* rollbalken_ = nullptr;
  int mitte_ = 0;  // the height shared with the columns, once known
};

}  // namespace veltrino
