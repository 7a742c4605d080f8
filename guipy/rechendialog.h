// The calculation dialog: picks the wanted quantity, takes the other values, runs a calculation and
// shows its labels. The logic of a run lives in guipy/berechnung.h; this class only shows it.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formel_engine.h"
#include "formeldatei/knoten.h"
#include "kern/berechnung.h"
#include "kern/sammlung.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace veltrino {

class RechenDialog : public QDialog {
  Q_OBJECT

 public:
  // The unit text that the symbol list shown gives for a variable, or empty text.
  using EinheitSuche = std::function<std::string(std::string_view)>;

  RechenDialog(QWidget* eltern, FormelEngine engine, AdapterErgebnis adapter, std::string_view display_text,
               EinheitSuche einheit_fuer_symbol);

  // Rebuilds the input rows for the target chosen; clears everything typed and both labels.
  void felder_aufbauen();
  // The live check of one input field: updates its hint label.
  void _pruefe_eingabe(const std::string& var);
  // One calculation run with the values typed.
  void berechnen();

  QComboBox* var_auswahl = nullptr;
  QLabel* ergebnis_label = nullptr;
  QLabel* umgestellt_label = nullptr;

 private:
  // One input row: the variable's field, its hint label and its unit (`_calc_entries`,
  // `_calc_hints` and `_calc_einheiten` together, in field order).
  struct Feld {
    std::string var;
    QLineEdit* eingabe;
    QLabel* hinweis;
    std::string einheit;
  };

  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void zeile_anlegen(const std::string& var, const std::string& ziel);

  FormelEngine engine_;
  std::vector<std::string> alle_;
  EinheitSuche einheit_fuer_symbol_;
  std::vector<Feld> felder_;
  QWidget* feldbereich_ = nullptr;
  QVBoxLayout* zeilen_ = nullptr;
};

// Shows a label text in a colour ("#rrggbb").
void zeige(QLabel* label, const Anzeige& anzeige);

// The adapter of the dialog: whether the formula record can be calculated, with which variables.
// An unreadable expression shows the warning box "Hinweis" over `eltern` and gives nothing.
std::optional<AdapterErgebnis> _berechnung_adapter(QWidget* eltern, const Knoten& frm);

// The unit text of a variable in the symbol list of the collection shown, or empty text.
std::string _einheit_fuer_symbol(const std::optional<Sammlung>& gezeigt, std::string_view symbol_name);

}  // namespace veltrino
