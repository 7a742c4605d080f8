// The formula column: a white scroll area whose inner frame (`formeln_container`) holds the rows
// of the main formulas, in an overview each subcategory's under its title, then the block
// "Weitere Formeln" with the additional ones.
//
// Only the rows in view, and a margin of one view's height above and below, exist as widgets: a
// category of 20,000 formulas costs as much to show as one of 20. Rows not yet laid out count with
// the mean height of those that were; the scroll range follows as rows are measured, and the row at
// the top of the view keeps its place while it does.
#pragma once

#include <QScrollArea>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "formel_zeile.h"
#include "kern/sammlung.h"

namespace veltrino {

class FormelSpalte : public QScrollArea {
  Q_OBJECT
 public:
  explicit FormelSpalte(FormelKlick klick, QWidget* parent = nullptr);
  QWidget* container() const { return container_; }

  // Rebuilds the column from the collection and shows its first formula.
  void render(const Sammlung& sammlung);
  // The row of a formula record (the same record, not an equal one), scrolled into view;
  // nullptr when the column does not hold it.
  FormelZeile* zeigen(const Knoten& formel);
  // The star at the right end of each row: `ist_favorit` tells whether it is filled, a click calls
  // `umschalten`. Without these, rows have no star.
  void sterne_setzen(std::function<bool(const Knoten&)> ist_favorit,
                     std::function<void(const Knoten&)> umschalten);
  // Shows every star as the favourites stand now.
  void sterne_aktualisieren();
  // Gives the first formula row the keyboard focus (its frame shows it); false without rows.
  bool erste_fokussieren();
  // The number of formula rows of the category, shown or not.
  std::size_t zeilen() const;

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;
  void scrollContentsBy(int dx, int dy) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  // One item of the column: a formula row with its separator line, or a heading (bar and title):
  // that of a subcategory, or that of the additional formulas.
  struct Posten {
    std::optional<Knoten> formel;  // none: a heading
    QString titel;                 // of a subcategory's heading; empty: "Weitere Formeln"
    bool gerade = false;
    bool zusatz = false;
    int nummer = 0;               // of a row: its object name formel_zeile_<n>
    int hoehe = -1;               // measured at the current width; -1: not yet
    std::vector<QWidget*> teile;  // its widgets, top to bottom, while it exists
    std::vector<int> hoehen;      // theirs, as measured
  };

  void anlegen(Posten& p);
  void entfernen(Posten& p);
  int messen(Posten& p, int breite);
  int geschaetzt() const;
  void oben_berechnen();
  std::size_t posten_bei(int y) const;
  // Creates the items in view (plus the margin), removes the rest, places them and sets the range.
  void anordnen();
  // Scrolls so that item `i` lies in view with `rand` pixels to spare.
  void sichtbar_machen(std::size_t i, int rand);
  std::optional<std::size_t> posten_von(const QObject* objekt) const;
  void fokus_auf(std::size_t i);

  void stern_zeigen(QWidget* zeile);
  FormelKlick klick_;
  std::function<bool(const Knoten&)> ist_favorit_;
  std::function<void(const Knoten&)> umschalten_;
  QWidget* container_ = nullptr;
  std::vector<Posten> posten_;
  std::vector<long long> oben_;   // top of every item, and the total height at the end
  int breite_ = -1;               // the width the heights were measured at
  int mindestbreite_ = 0;         // the widest minimum width of the rows made so far
  bool groesse_bekannt_ = false;  // the column has been given its size (a resize event)
  long long gemessen_summe_ = 0;
  long long gemessen_anzahl_ = 0;
  bool beim_anordnen_ = false;
};

}  // namespace veltrino
