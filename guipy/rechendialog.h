// The calculation dialog: picks the wanted quantity, takes the other values, runs a calculation and
// shows its labels. The logic of a run lives in kern/berechnung.h; this class only shows it.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formel_engine.h"
#include "formeldatei/knoten.h"
#include "kern/berechnung.h"
#include "kern/sammlung.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTextBrowser;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

namespace veltrino {

class DiagrammFenster;
struct GeladeneWerkstoffe;

class RechenDialog : public QDialog {
  Q_OBJECT

 public:
  // What the symbol list shown gives for a variable: its unit and its range, as written.
  using SymbolSuche = std::function<Symbolangaben(std::string_view)>;

  // `rechenweg_zeigen` is shared by the dialogs of one program run: the toggle keeps the worked
  // solution open or closed from one dialog to the next.
  // `zahlenwertgleichung`: the formula holds for numbers in its symbols' units.
  RechenDialog(QWidget* eltern, FormelEngine engine, AdapterErgebnis adapter, std::string_view display_text,
               SymbolSuche symbol_angaben,
               std::shared_ptr<bool> rechenweg_zeigen = std::make_shared<bool>(true),
               bool zahlenwertgleichung = false,
               std::shared_ptr<const GeladeneWerkstoffe> werkstoffe = nullptr);

  // Rebuilds the input rows for the target chosen. The texts typed into fields that still exist
  // are kept; a result shown so far turns stale.
  void felder_aufbauen();
  // The live check of one input field: updates its hint label.
  void _pruefe_eingabe(const std::string& var);
  // One calculation run with the values typed.
  void berechnen();
  // The target chosen: the raw name of the variable (the combo box shows it prettified).
  std::string ziel() const;

  QComboBox* var_auswahl = nullptr;
  QLabel* ergebnis_label = nullptr;
  QLabel* ergebnis_warnung = nullptr;  // orange lines that must not be missed ("'1.500' als 1,5 gelesen …")
  QLabel* verworfen_label = nullptr;   // results outside the target's range, grey
  QLabel* veraltet_label = nullptr;    // "Eingaben geändert – Enter berechnet neu." while stale
  QLabel* umgestellt_label = nullptr;
  QComboBox* ergebnis_einheit = nullptr;  // the unit the result is shown in; editable
  QLabel* einheit_hinweis = nullptr;      // red when the unit typed does not fit the result
  QCheckBox* rechenweg_schalter = nullptr;
  QTextBrowser* rechenweg_text = nullptr;
  QPushButton* knopf_kopieren = nullptr;
  QPushButton* knopf_rechenweg_kopieren = nullptr;
  QPushButton* knopf_diagramm = nullptr;  // the diagram over one input, once a run has succeeded

  // The result line ("σ_z = 150 N/mm²") and the worked solution (plain text and HTML) to the clipboard.
  void ergebnis_kopieren();
  // The diagram window over the last run; nullptr without a result.
  DiagrammFenster* diagramm_oeffnen();
  void rechenweg_kopieren();

 private:
  // One input row: the variable's field, its hint label and its symbol's unit and range
  // (`_calc_entries`, `_calc_hints` and `_calc_einheiten` together, in field order).
  struct Feld {
    std::string var;
    QLineEdit* eingabe;
    QLabel* hinweis;
    Symbolangaben angaben;
    std::string herkunft = {};  // of a value taken from the material list, until it is edited
  };

  void kopf_aufbauen(QVBoxLayout* layout, const std::string& formel);
  void feldbereich_aufbauen(QVBoxLayout* layout);
  void ergebnisse_aufbauen(QVBoxLayout* layout);
  void knoepfe_aufbauen(QVBoxLayout* layout);
  // Tab walks: target, fields top to bottom, Berechnen, the copy buttons, Schließen, then the rest.
  void tab_reihenfolge();
  void rechenweg_aufbauen(QVBoxLayout* layout);
  // Shows the result and the worked solution of the last run in the unit of the unit box.
  void in_einheit_zeigen(const QString& einheit);
  void rechenweg_zeigen();
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void zeile_anlegen(const std::string& var, const std::string& ziel, const std::string& text);
  // The source button of a field (`quelle_<v>`) where material values fit its symbol; nullptr else.
  QToolButton* quelle_knopf(const std::string& var, const Symbolangaben& angaben);
  // The menu of the fitting material values under the button `an`; a value chosen fills the field.
  void quelle_anbieten(const std::string& var, QWidget* an);
  // After a run, a change of an input or of the target greys the results until the next run.
  void veraltet();

  FormelEngine engine_;
  std::vector<std::string> alle_;
  SymbolSuche symbol_angaben_;
  std::vector<Feld> felder_;
  QWidget* feldbereich_ = nullptr;
  QVBoxLayout* zeilen_ = nullptr;
  bool ergebnis_gezeigt_ = false;
  bool zahlenwertgleichung_ = false;
  QPushButton* knopf_berechnen_ = nullptr;
  QPushButton* knopf_schliessen_ = nullptr;
  std::optional<Auswertung> auswertung_;  // the last run's values, while they are not stale
  std::string gezeigte_einheit_;          // the unit they are shown in (empty: the symbol's unit)
  std::shared_ptr<bool> rechenweg_zeigen_;
  std::shared_ptr<const GeladeneWerkstoffe> werkstoffe_;
};

// Shows a label text in a colour ("#rrggbb").
void zeige(QLabel* label, const Anzeige& anzeige);

// The adapter of the dialog: whether the formula record can be calculated, with which variables.
// A formula that cannot be calculated (no expression, no result variable, an unreadable expression)
// shows one warning box "Hinweis" over `eltern` that says why, and gives nothing.
std::optional<AdapterErgebnis> _berechnung_adapter(QWidget* eltern, const Knoten& frm);

// Does the formula record carry `zahlenwertgleichung: true`?
bool ist_zahlenwertgleichung(const Knoten& formel);

// The unit text of a variable in the symbol list of the collection shown, or empty text.
std::string _einheit_fuer_symbol(const std::optional<Sammlung>& gezeigt, std::string_view symbol_name);
// The unit and the range of a variable in the symbol list of the collection shown.
Symbolangaben _symbol_angaben(const std::optional<Sammlung>& gezeigt, std::string_view symbol_name);

}  // namespace veltrino
