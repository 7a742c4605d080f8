// The diagram of a calculation: one input varied over a range, the target plotted over it, every
// solution its own curve, with the value table beside it. The values come from kern/diagramm.h.
#pragma once

#include <QDialog>
#include <optional>

#include "engine/formel_engine.h"
#include "kern/berechnung.h"
#include "kern/diagramm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QChartView;

namespace veltrino {

class DiagrammFenster : public QDialog {
  Q_OBJECT

 public:
  // `a`: the last run, whose other inputs keep their values.
  DiagrammFenster(QWidget* eltern, FormelEngine engine, Auswertung a);

  // Computes and draws the values for the choice in the window; false with a hint when none.
  bool zeichnen();
  // The table to the clipboard: as text (tab, decimal comma) and as CSV (semicolons).
  void tabelle_kopieren();
  // The diagram as PNG or SVG (by the name's ending), written atomically; false with a message.
  bool speichern(const QString& pfad);
  const std::optional<Wertetabelle>& tabelle() const { return tabelle_; }

 private:
  void x_gewaehlt();
  void diagramm_bauen(const Wertetabelle& t);
  void tabelle_fuellen(const Wertetabelle& t);

  FormelEngine engine_;
  Auswertung a_;
  std::optional<Wertetabelle> tabelle_;
  QComboBox* x_ = nullptr;
  QLineEdit* von_ = nullptr;
  QLineEdit* bis_ = nullptr;
  QCheckBox* log_x_ = nullptr;
  QCheckBox* log_y_ = nullptr;
  QSpinBox* punkte_ = nullptr;
  QLabel* hinweis_ = nullptr;
  QLabel* zeiger_ = nullptr;
  QChartView* ansicht_ = nullptr;
  QTableWidget* wertetabelle_ = nullptr;
};

}  // namespace veltrino
