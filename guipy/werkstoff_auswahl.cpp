/*
 * Builds a menu from a list of offers and emits the chosen value as two finished texts. A single
 * value becomes one action; a range becomes a submenu with three. The offers hold only indices
 * into the loaded catalogue, which the menu therefore shares for as long as it exists.
 */
#include "werkstoff_auswahl.h"

#include <string_view>

#include "werkstoff_fenster.h"

namespace veltrino {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

WerkstoffAuswahl::WerkstoffAuswahl(std::shared_ptr<const GeladeneWerkstoffe> werkstoffe,
                                   const std::vector<Werkstoffangebot>& angebote, QWidget* parent)
    : QMenu(parent), werkstoffe_(std::move(werkstoffe)) {
  setObjectName(QStringLiteral("werkstoff_auswahl"));
  if (angebote.empty()) {
    // The disabled entry tells the user why there is nothing to choose.
    addAction(QStringLiteral("Keine passenden Werkstoffwerte"))->setEnabled(false);
    return;
  }
  for (const Werkstoffangebot& a : angebote) anbieten(a);
}

void WerkstoffAuswahl::anbieten(const Werkstoffangebot& angebot) {
  const Werkstoff& w = werkstoffe_->katalog.werkstoffe[angebot.werkstoff];
  const Werkstoffwert& v = w.werte[angebot.wert];
  // `w` and `v` refer into the catalogue, not to locals, so they remain valid when an action fires
  // long after anbieten() has returned; werkstoffe_ keeps them alive.
  const auto waehlen = [this, &w, &v](Bereichswahl wahl) {
    emit gewaehlt(qt(eingabe_text(v, wahl)), qt(herkunft_text(w, v, wahl)));
  };
  if (!v.bereich) {
    connect(addAction(qt(angebot.text)), &QAction::triggered, this,
            [waehlen] { waehlen(Bereichswahl::Mitte); });
    return;
  }
  // A range: which end, or the mean, with the number each gives.
  QMenu* ende = addMenu(qt(angebot.text));
  struct Wahl {
    std::string_view name;
    Bereichswahl wahl;
  };
  static constexpr Wahl WAHLEN[] = {{"unteres Ende", Bereichswahl::Unten},
                                    {"Mittelwert", Bereichswahl::Mitte},
                                    {"oberes Ende", Bereichswahl::Oben}};
  for (const Wahl& z : WAHLEN) {
    // A copy with both ends set to the chosen number and the range mark removed makes
    // wert_anzeige() print one value: for 200 to 240, the lower entry has von = bis = 200.
    Werkstoffwert genommen = v;
    genommen.von = genommen.bis = gewaehlter_wert(v, z.wahl);
    genommen.bereich = false;
    const std::string text = std::string(z.name) + ": " + wert_anzeige(genommen);
    connect(ende->addAction(qt(text)), &QAction::triggered, this, [waehlen, z] { waehlen(z.wahl); });
  }
}

}  // namespace veltrino
