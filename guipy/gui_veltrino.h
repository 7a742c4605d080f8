// The main window controller: start-up, menu bar, header, the two columns, the footer, and showing
// one category. The panes are widgets of their own; this class only orchestrates them.
#pragma once

#include <QObject>
#include <QPixmap>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "formeldatei/formel_datenbank.h"
#include "formeldatei/knoten.h"
#include "kern/sammlung.h"
#include "kern/suche.h"
#include "kern/vorschau.h"
#include "version.h"

class QLabel;
class QMenuBar;
class QMainWindow;
class QScrollArea;
class QThread;
class QTextEdit;
class QWidget;

namespace veltrino {

class Favoriten;
class Fusszeile;
class FormelSpalte;
class SymbolListe;
class MausradFilter;
class Suchfeld;
class Suchindex;
class WerkstoffQuelle;

class VeltrinoApp : public QObject {
  Q_OBJECT

 public:
  static constexpr int THUMB_BREITE = VORSCHAU_BREITE;
  static constexpr int THUMB_HOEHE = VORSCHAU_HOEHE;

  // The program passes no data directory and always uses daten_pfad(); tests pass their own.
  explicit VeltrinoApp(QMainWindow* root,
                       std::optional<std::filesystem::path> daten_verzeichnis = std::nullopt);
  ~VeltrinoApp() override;

  // False when the formula database could not be loaded: the main window is then gone.
  bool geladen() const { return db.has_value(); }

  // The data directory: the one given at construction, else daten_pfad() anew on every call.
  std::filesystem::path daten() const;

  QMainWindow* root;
  std::optional<FormelDB> db;
  // Every category path with its entries in file order; paths in order of first appearance.
  std::vector<std::pair<std::string, std::vector<Knoten>>> kategorien_map;
  // The collection shown; nothing until the first category is shown.
  std::optional<Sammlung> _selected_formel;
  // Whether the calculation dialogs show the worked solution; kept while the program runs.
  std::shared_ptr<bool> rechenweg_zeigen_ = std::make_shared<bool>(true);

  QLabel* lbl_kategorie = nullptr;
  QLabel* lbl_name = nullptr;
  QWidget* formeln_container = nullptr;
  QTextEdit* symbol_list = nullptr;
  QScrollArea* thumb_canvas = nullptr;
  QWidget* thumb_inner = nullptr;
  QWidget* tbl_bar = nullptr;
  // The thumbnails shown; filled once all of the category are read (vorschauen_fertig).
  std::vector<QPixmap> _thumb_photos;

  void _show_kategorie(const std::string& kategorie_key);
  void _render_formeln_left(const Sammlung& formel);
  void _render_symbols_right(const Sammlung& formel);
  void _render_images(const Sammlung& formel);
  void _bild_gross_ansicht(const std::filesystem::path& pfad, const std::string& titel = "");
  void _pdf_oeffnen(const std::string& datei);
  void _on_about();
  void _anleitung_zeigen();

  // Opens the calculation dialog for one formula record (a copy made when its row was built).
  void _berechnung_oeffnen(const Knoten& formel);
  // Shows the formula `formel` of the entry `eintrag` in its category, scrolled into view and
  // highlighted for a moment; with `oeffnen` its calculation dialog opens at once.
  void _formel_zeigen(std::size_t eintrag, std::size_t formel, bool oeffnen);
  // Opens the calculation dialog of a formula the user chose, and remembers it as recently used.
  void _formel_oeffnen(const Knoten& formel);
  // Marks the formula as a favourite, or no longer.
  void _favorit_umschalten(const Knoten& formel);
  Favoriten* favoriten() const { return favoriten_; }
  // The search field of the menu bar; its index is built once the window is shown.
  Suchfeld* suchfeld() const { return suchfeld_; }

  // The material values: read after the first frame; their window opens with "Werkstoffe" (Ctrl+M).
  WerkstoffQuelle* werkstoffe() const { return werkstoffe_; }
  void _werkstoffe_zeigen(const QString& suche = {});

  // The scroll area of the formula column (the canvas that the wheel handler scrolls).
  QScrollArea* formel_canvas() const;

  // Whether the thumbnails of the category shown are still being read off the window's thread.
  bool vorschauen_ausstehend() const;

 signals:
  // The thumbnails of the category shown are in the strip and in _thumb_photos. Not sent for a
  // category without images, nor for one that was left before its thumbnails were read.
  void vorschauen_fertig();

 private:
  void _build_menu();
  void _build_header();
  void _build_two_column_layout();
  void _build_footer();
  void _build_suche();
  void _build_favoriten(QMenuBar* leiste);
  void _sterne_verbinden();
  void _suchindex_bauen();
  void _nach_dem_ersten_bild();
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  std::optional<std::filesystem::path> daten_verzeichnis_;
  std::unordered_map<std::string, std::size_t> kategorie_index_;  // path -> place in kategorien_map
  FormelSpalte* formel_spalte_ = nullptr;
  SymbolListe* symbol_liste_ = nullptr;
  Fusszeile* fusszeile_ = nullptr;
  MausradFilter* mausrad_ = nullptr;
  Suchfeld* suchfeld_ = nullptr;
  WerkstoffQuelle* werkstoffe_ = nullptr;
  Favoriten* favoriten_ = nullptr;
  bool erstes_bild_ = false;  // the main window has painted its first frame
  std::shared_ptr<const Suchindex> suchindex_;
  std::unique_ptr<QThread> suchindex_bau_;            // builds the index, while it runs
  std::shared_ptr<const Suchindex> neuer_suchindex_;  // its result, handed over when it ends
};

}  // namespace veltrino
