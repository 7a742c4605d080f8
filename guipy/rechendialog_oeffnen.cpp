// Opening the calculation dialog for one formula: the adapter, the engine, the window.
#include <QMainWindow>
#include <QMessageBox>

#include "fehler.h"
#include "gui_veltrino.h"
#include "rechendialog.h"
#include "text/text.h"
#include "werkstoff_fenster.h"

namespace veltrino {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

std::optional<AdapterErgebnis> _berechnung_adapter(QWidget* eltern, const Knoten& frm) {
  const std::string display_text = frm.text_oder("display_text");
  const std::string ausdruck(trimmen(frm.text_oder("sympy_expression")));
  std::optional<AdapterErgebnis> adapter;
  QString grund;
  // Both ways to fail leave `adapter` empty and only differ in the reason: an empty return gives
  // the fixed sentence, a Fehler gives its own message. Other exceptions pass through to the
  // caller.
  try {
    adapter = berechnung_vorbereiten(display_text, ausdruck);
    if (!adapter) {
      grund = QStringLiteral(
          "Die Formel hat keinen Rechenausdruck, oder links vom '=' steht kein Formelzeichen.");
    }
  } catch (const Fehler& e) {
    grund = qt("Ihr Rechenausdruck '" + ausdruck + "' ist nicht lesbar:\n" + e.what());
  }
  if (!adapter) {
    QMessageBox::warning(eltern, QStringLiteral("Hinweis"),
                         QStringLiteral("Für diese Formel ist keine Berechnung möglich.\n\n") + grund);
  }
  return adapter;
}

bool ist_zahlenwertgleichung(const Knoten& formel) {
  // The comparison is exact apart from outer blanks: " true " counts, "True" or "1" does not.
  return trimmen(formel.text_oder("zahlenwertgleichung")) == "true";
}

std::string _einheit_fuer_symbol(const std::optional<Sammlung>& gezeigt, std::string_view symbol_name) {
  if (!gezeigt) return {};
  return einheit_fuer_symbol(gezeigt->formelzeichen, symbol_name);
}

Symbolangaben _symbol_angaben(const std::optional<Sammlung>& gezeigt, std::string_view symbol_name) {
  if (!gezeigt) return {};
  return symbol_angaben(gezeigt->formelzeichen, symbol_name);
}

void VeltrinoApp::_berechnung_oeffnen(const Knoten& formel) {
  std::optional<AdapterErgebnis> adapter = _berechnung_adapter(root, formel);
  if (!adapter) return;  // the adapter has said why
  // The optional lets the engine be built inside the try block and still exist after it. The
  // adapter must stay intact until then, because the engine is built from its `engine_dict`; both
  // are moved into the dialog only afterwards.
  std::optional<FormelEngine> engine;
  try {
    engine.emplace(adapter->engine_dict);
  } catch (const Fehler& e) {
    QMessageBox::critical(root, QStringLiteral("Fehler"), qt(std::string("Engine-Fehler:\n") + e.what()));
    return;
  }
  // `root` is the parent and so owns the dialog. The lambda keeps `this` and reads
  // `_selected_formel` at each call, so a lookup uses the collection shown at that moment, and the
  // app object must outlive the dialog. Without loaded materials the dialog gets a null pointer.
  auto* dialog = new RechenDialog(
      root, std::move(*engine), std::move(*adapter), formel.text_oder("display_text"),
      [this](std::string_view name) { return _symbol_angaben(_selected_formel, name); }, rechenweg_zeigen_,
      ist_zahlenwertgleichung(formel), werkstoffe_ ? werkstoffe_->werkstoffe() : nullptr);
  dialog->setWindowModality(Qt::ApplicationModal);  // open() would be modal for the main window only
  // show() returns at once, so this method ends while the dialog is still open.
  dialog->show();
  dialog->activateWindow();  // the focus starts in the dialog's first input field
}

}  // namespace veltrino
