// The symbol column: a read-only text with one line per symbol (symbol, tab, unit, tab,
// description), tab stops at 60 and 130 and continuation lines indented to 130.
#pragma once

#include <QTextEdit>

#include "kern/sammlung.h"

namespace veltrino {

class SymbolListe : public QTextEdit {
  Q_OBJECT
 public:
  explicit SymbolListe(QWidget* parent = nullptr);
  void render(const Sammlung& sammlung);

 signals:
  // A click on a symbol's line: the symbol as shown (σ_z, S₀).
  void symbol_gewaehlt(const QString& symbol);

 protected:
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
};

}  // namespace veltrino
