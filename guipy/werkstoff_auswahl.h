// The material values offered to one input field of the calculation dialog, as the menu that its
// source button opens: one entry per fitting value, "S235JR: Rₑ = 235 N/mm² (DIN EN 10025-2; …)";
// a range asks which end to take, or the mean.
#pragma once

#include <QMenu>
#include <memory>
#include <vector>

#include "kern/werkstoffliste.h"

namespace veltrino {

struct GeladeneWerkstoffe;

class WerkstoffAuswahl : public QMenu {
  Q_OBJECT
 public:
  // `angebote` as werte_fuer_formelzeichen() gives them for the field's symbol, over `werkstoffe`.
  WerkstoffAuswahl(std::shared_ptr<const GeladeneWerkstoffe> werkstoffe,
                   const std::vector<Werkstoffangebot>& angebote, QWidget* parent = nullptr);

 signals:
  // A value chosen: the text for the field (number and unit, "235 N/mm^2"), and what the worked
  // solution says about it (material, source, condition, and for a range which end was taken).
  void gewaehlt(const QString& eingabe, const QString& herkunft);

 private:
  void anbieten(const Werkstoffangebot& angebot);
  std::shared_ptr<const GeladeneWerkstoffe> werkstoffe_;
};

}  // namespace veltrino
