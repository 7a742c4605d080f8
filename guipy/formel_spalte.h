// The formula column: a white scroll area whose inner frame (`formeln_container`) holds the rows
// of the main formulas, then the block "Weitere Formeln" with the additional ones.
#pragma once

#include <QScrollArea>
#include <vector>

#include "formel_zeile.h"
#include "kern/sammlung.h"

namespace veltrino {

class FormelSpalte : public QScrollArea {
  Q_OBJECT
 public:
  explicit FormelSpalte(FormelKlick klick, QWidget* parent = nullptr);
  QWidget* container() const { return container_; }

  // Rebuilds the column from the collection.
  void render(const Sammlung& sammlung);
  // Adds one row at the bottom, followed by its separator line.
  void zeile_hinzufuegen(const Knoten& formel, bool even_row, bool is_zusatz = false);
  // The row of a formula record (the same record, not an equal one); nullptr when none shows it.
  FormelZeile* zeile_fuer(const Knoten& formel) const;

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  void zusatz_hinzufuegen(const std::vector<const Knoten*>& zusatz);
  void groesse_neu_berechnen();

  FormelKlick klick_;
  QWidget* container_ = nullptr;
  int zeilen_ = 0;  // rows so far, for their object names formel_zeile_<n>
};

}  // namespace veltrino
