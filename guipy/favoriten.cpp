/*
 * Keeps two lists of text keys and turns them back into places among the formula entries on
 * demand. The constructor loads both lists from the settings; toggling a favourite or opening a
 * formula changes one of them, writes both back and then emits geaendert. Resolved places are not
 * cached, so resolving a list walks the entries again.
 */
#include "favoriten.h"

#include <QSettings>

namespace veltrino {

namespace {

const QString FAVORITEN = QStringLiteral("favoriten");
const QString ZULETZT = QStringLiteral("zuletzt");

}  // namespace

Favoriten::Favoriten(const std::vector<Knoten>& eintraege, QObject* eltern)
    : QObject(eltern), eintraege_(eintraege) {
  const QSettings einstellungen;
  favoriten_ = einstellungen.value(FAVORITEN).toStringList();
  zuletzt_ = einstellungen.value(ZULETZT).toStringList();
  while (zuletzt_.size() > ZULETZT_HOECHSTENS) zuletzt_.removeLast();
}

std::optional<Favoriten::Ort> Favoriten::ort_von(const Knoten& formel) const {
  for (std::size_t e = 0; e < eintraege_.size(); ++e) {
    const Knoten::Elemente liste = eintraege_[e].liste_oder_leer("formeln");
    for (std::size_t f = 0; f < liste.size(); ++f)
      if (liste[f].teilt_mit(formel)) return Ort{e, f};
  }
  return std::nullopt;
}

QString Favoriten::schluessel(const Ort& ort) const {
  // Neither index is checked: the place must come from these same entries.
  const Knoten& eintrag = eintraege_[ort.eintrag];
  const Knoten& formel = eintrag.liste_oder_leer("formeln")[ort.formel];
  // Parts joined by a character that no line of the file holds.
  return QString::fromStdString(eintrag.text_oder("kategorie") + '\x1f' + eintrag.text_oder("id") + '\x1f' +
                                formel.text_oder("display_text"));
}

std::vector<Favoriten::Ort> Favoriten::aufloesen(const QStringList& liste) const {
  std::vector<Ort> orte;
  if (liste.isEmpty()) return orte;
  // One slot per key keeps the list's order although the walk follows the file: for keys {A, B}
  // with B at (0,0) and A at (2,1), the result is (2,1), (0,0). If two formulas share a key, the
  // first fills the slot.
  std::vector<std::optional<Ort>> gefunden(static_cast<std::size_t>(liste.size()));
  for (std::size_t e = 0; e < eintraege_.size(); ++e) {
    const std::size_t n = eintraege_[e].liste_oder_leer("formeln").size();
    for (std::size_t f = 0; f < n; ++f) {
      const qsizetype i = liste.indexOf(schluessel({e, f}));
      if (i >= 0 && !gefunden[static_cast<std::size_t>(i)]) gefunden[static_cast<std::size_t>(i)] = Ort{e, f};
    }
  }
  for (const auto& o : gefunden)
    if (o) orte.push_back(*o);
  return orte;
}

bool Favoriten::ist_favorit(const Ort& ort) const { return favoriten_.contains(schluessel(ort)); }

void Favoriten::umschalten(const Ort& ort) {
  const QString s = schluessel(ort);
  if (!favoriten_.removeOne(s)) favoriten_.append(s);
  speichern();
  emit geaendert();
}

void Favoriten::geoeffnet(const Ort& ort) {
  const QString s = schluessel(ort);
  // Removing first makes a reopened formula move to the top instead of appearing twice.
  zuletzt_.removeAll(s);
  zuletzt_.prepend(s);
  while (zuletzt_.size() > ZULETZT_HOECHSTENS) zuletzt_.removeLast();
  speichern();
  emit geaendert();
}

void Favoriten::speichern() const {
  QSettings einstellungen;
  einstellungen.setValue(FAVORITEN, favoriten_);
  einstellungen.setValue(ZULETZT, zuletzt_);
}

}  // namespace veltrino
