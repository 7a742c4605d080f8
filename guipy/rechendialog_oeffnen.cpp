// Opening the calculation dialog for one formula: the adapter, the engine, the window.
#include <QMainWindow>
#include <QMessageBox>
#include <exception>

#include "gui_veltrino.h"
#include "rechendialog.h"
#include "text/text.h"

namespace veltrino {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

std::optional<AdapterErgebnis> _berechnung_adapter(QWidget* eltern, const Knoten& frm) {
  std::string display_text = frm.text_oder("display_text");
  std::string expr_str(trimmen(frm.text_oder("sympy_expression")));
  try {
    return berechnung_vorbereiten(display_text, expr_str);
  } catch (const std::exception& e) {
    QMessageBox::warning(eltern, QStringLiteral("Hinweis"),
                         qt("sympy_expression nicht parsebar:\n'" + expr_str + "'\n\n" + e.what()));
    return std::nullopt;
  }
}

std::string _einheit_fuer_symbol(const std::optional<Sammlung>& gezeigt, std::string_view symbol_name) {
  if (!gezeigt) return {};
  return einheit_fuer_symbol(gezeigt->formelzeichen, symbol_name);
}

void VeltrinoApp::_berechnung_oeffnen(const Knoten& formel) {
  std::optional<AdapterErgebnis> adapter = _berechnung_adapter(root, formel);
  if (!adapter) {
    QMessageBox::warning(root, QStringLiteral("Hinweis"),
                         QStringLiteral("Für diese Formel ist keine Berechnung möglich.\n"
                                        "(Fehlende sympy_expression oder kein gültiges '=')"));
    return;
  }
  std::optional<FormelEngine> engine;
  try {
    engine.emplace(adapter->engine_dict);
  } catch (const std::exception& e) {
    QMessageBox::critical(root, QStringLiteral("Fehler"), qt(std::string("Engine-Fehler:\n") + e.what()));
    return;
  }
  auto* dialog = new RechenDialog(
      root, std::move(*engine), std::move(*adapter), formel.text_oder("display_text"),
      [this](std::string_view name) { return _einheit_fuer_symbol(_selected_formel, name); });
  dialog->setWindowModality(Qt::ApplicationModal);  // open() would be modal for the main window only
  dialog->show();
  dialog->activateWindow();  // the focus starts in the dialog's first input field
}

}  // namespace veltrino
