// The favourites in the main window: the menu "Favoriten", the stars of the formula rows, Ctrl+D.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolTip>

#include "favoriten.h"
#include "formel_spalte.h"
#include "formel_zeile.h"
#include "gui_veltrino.h"
#include "kern/sammlung.h"
#include "text/formatting.h"

namespace veltrino {

namespace {

// A formula as a menu item: typeset, with its category; "&" shown as written.
QString menuetext(const Knoten& eintrag, const Knoten& formel) {
  const std::string text = verschoenern_formel(formel.text_oder("display_text")) + "   (" +
                           anzeigename(eintrag.text_oder("kategorie")) + ")";
  // Replaced after joining, so an ampersand in the category is covered too; a single one would be
  // taken as a mnemonic marker.
  return QString::fromStdString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

void VeltrinoApp::_build_favoriten(QMenuBar* leiste) {
  // Must run before _sterne_verbinden, whose callbacks use favoriten_ without a null check. The
  // object holds a reference to db->formeln.
  if (favoriten_ == nullptr) favoriten_ = new Favoriten(db->formeln, this);
  QMenu* menue = leiste->addMenu(QStringLiteral("Favoriten"));
  menue->setObjectName(QStringLiteral("favoriten_menue"));
  menue->setTearOffEnabled(false);
  // Filled each time it opens: the lists change while the program runs.
  connect(menue, &QMenu::aboutToShow, this, [this, menue] {
    // Also deletes the old actions the menu owns, and their connections with them.
    menue->clear();
    const auto abschnitt = [&](const QString& titel, const std::vector<Favoriten::Ort>& orte,
                               const QString& leer) {
      menue->addSection(titel);
      if (orte.empty()) menue->addAction(leer)->setEnabled(false);
      for (const Favoriten::Ort& o : orte) {
        const Knoten& eintrag = db->formeln[o.eintrag];
        QAction* a = menue->addAction(menuetext(eintrag, eintrag.liste_oder_leer("formeln")[o.formel]));
        // The place is captured by value: the vector it comes from is gone by the time the item is
        // chosen.
        connect(a, &QAction::triggered, this, [this, o] { _formel_zeigen(o.eintrag, o.formel, true); });
      }
    };
    abschnitt(QStringLiteral("Favoriten"), favoriten_->favoriten(),
              QStringLiteral("Noch keine – der Stern an einer Formel oder Strg+D merkt sie"));
    abschnitt(QStringLiteral("Zuletzt berechnet"), favoriten_->zuletzt(), QStringLiteral("Noch keine"));
  });
  menue->addAction(QStringLiteral("Noch keine"))->setEnabled(false);  // replaced when it opens
}

void VeltrinoApp::_sterne_verbinden() {
  // Needed before the column makes its rows, since a row gets a star button only if the favourite
  // test is already set.
  formel_spalte_->sterne_setzen(
      [this](const Knoten& formel) {
        const auto ort = favoriten_->ort_von(formel);
        return ort && favoriten_->ist_favorit(*ort);
      },
      [this](const Knoten& formel) { _favorit_umschalten(formel); });
  // One signal refreshes the stars wherever the change came from: a star, the shortcut here or the
  // one in a dialog.
  connect(favoriten_, &Favoriten::geaendert, formel_spalte_, &FormelSpalte::sterne_aktualisieren);
  // Ctrl+D on the formula row that has the focus.
  auto* merken = new QShortcut(QKeySequence(QStringLiteral("Ctrl+D")), root);
  connect(merken, &QShortcut::activated, this, [this] {
    if (auto* zeile = qobject_cast<FormelZeile*>(QApplication::focusWidget()))
      _favorit_umschalten(zeile->formel());
  });
}

void VeltrinoApp::_favorit_umschalten(const Knoten& formel) {
  const auto ort = favoriten_->ort_von(formel);
  // A formula that is not among the entries has no key, so nothing changes.
  if (!ort) return;
  favoriten_->umschalten(*ort);
}

void VeltrinoApp::_formel_oeffnen(const Knoten& formel) {
  const auto ort = favoriten_->ort_von(formel);
  if (ort) favoriten_->geoeffnet(*ort);
  // The modal widget before and after the call tells whether a new dialog opened. This relies on
  // _berechnung_oeffnen returning while the dialog is still up; if none appeared, or the same one
  // is on top, no shortcut is added. The formula counts as recently opened either way.
  QWidget* vorher = QApplication::activeModalWidget();
  _berechnung_oeffnen(formel);
  QWidget* dialog = QApplication::activeModalWidget();
  if (!ort || dialog == nullptr || dialog == vorher) return;
  // Ctrl+D in the dialog marks its formula; a short note says which way.
  auto* merken = new QShortcut(QKeySequence(QStringLiteral("Ctrl+D")), dialog);
  // With the dialog as context, the connection ends when the dialog is destroyed.
  connect(merken, &QShortcut::activated, dialog, [this, dialog, o = *ort] {
    favoriten_->umschalten(o);
    // Asked after the toggle, so the note names the new state; it stays for up to 2000 ms.
    QToolTip::showText(dialog->mapToGlobal(QPoint(20, 20)),
                       favoriten_->ist_favorit(o) ? QStringLiteral("Als Favorit gemerkt")
                                                  : QStringLiteral("Aus den Favoriten entfernt"),
                       dialog, QRect(), 2000);
  });
}

}  // namespace veltrino
