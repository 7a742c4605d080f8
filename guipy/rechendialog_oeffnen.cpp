// Opening the calculation dialog for one formula. Until the dialog exists, a click on a computable
// formula only says which formula it would calculate.
#include <QMainWindow>
#include <QMessageBox>

#include "guipy/gui_veltrino.h"

namespace veltrino {

void VeltrinoApp::_berechnung_oeffnen(const Knoten& formel) {
  QMessageBox::information(
      root, QStringLiteral("Hinweis"),
      QStringLiteral("Berechnung: ") + QString::fromStdString(formel.text_oder("display_text")));
}

}  // namespace veltrino
