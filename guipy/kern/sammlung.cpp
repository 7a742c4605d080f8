/*
 * Merges the records of database entries into one Sammlung, either for a single category or for a
 * category with everything beneath it. Both entry points run their entries through hinzufuegen,
 * which appends to the lists in call order. One Symbolverzeichnis lives for the whole merge, so a
 * symbol met in an earlier entry keeps its record and later ones are dropped.
 */
#include "kern/sammlung.h"

#include "formeldatei/eintrag.h"
#include "text/text.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace veltrino {

std::string anzeigename(std::string_view kategorie_key) {
  const auto pos = kategorie_key.rfind('/');
  if (pos == std::string_view::npos) return std::string(kategorie_key);
  return std::string(kategorie_key.substr(pos + 1));
}

namespace {

// Items that are no records (null, a bare text, a list) are passed over, as the checker says.
void hinzufuegen(Sammlung& s, Symbolverzeichnis& symbole, const std::vector<Knoten>& eintraege) {
  for (const Knoten& eintrag : eintraege) {
    for (const Knoten& f : eintrag.liste_oder_leer("formeln"))
      if (f.ist_abbildung()) s.formeln.push_back(f);
    for (const Knoten& z : eintrag.liste_oder_leer("formelzeichen")) {
      if (z.ist_abbildung() && symbole.aufnehmen(symbolschluessel(z.text_oder("symbol")), z))
        s.formelzeichen.push_back(z);
    }
    for (const Knoten& b : eintrag.liste_oder_leer("bilder"))
      if (b.ist_abbildung()) s.bilder.push_back(b);
    for (const Knoten& t : eintrag.liste_oder_leer("tabellen"))
      if (t.ist_abbildung()) s.tabellen.push_back(t);
  }
}

std::vector<std::string_view> segmente(std::string_view pfad) {
  std::vector<std::string_view> teile;
  // Empty segments are kept: "a//b" gives "a", "" and "b". The views point into the caller's text,
  // which must outlive them.
  for (std::size_t pos; (pos = pfad.find('/')) != std::string_view::npos; pfad.remove_prefix(pos + 1))
    teile.push_back(pfad.substr(0, pos));
  teile.push_back(pfad);
  return teile;
}

}  // namespace

Sammlung sammle(const std::vector<Knoten>& eintraege, std::string_view kategorie_key) {
  Sammlung s;
  Symbolverzeichnis symbole;
  hinzufuegen(s, symbole, eintraege);
  s.beschreibung = ganzzahl_text(s.formeln.size()) + " Formeln zur Kategorie " + anzeigename(kategorie_key);
  return s;
}

Sammlung sammle_uebersicht(const std::vector<std::pair<std::string, std::vector<Knoten>>>& kategorien,
                           std::string_view kategorie_key) {
  Sammlung s;
  Symbolverzeichnis symbole;
  std::vector<std::pair<std::vector<std::string_view>, const std::pair<std::string, std::vector<Knoten>>*>>
      unter;
  for (const auto& k : kategorien) {
    if (k.first == kategorie_key) {
      // Own entries are merged at once, while subcategories wait in `unter`, so the own ones come
      // first wherever their key stands in `kategorien`.
      hinzufuegen(s, symbole, k.second);
    } else if (k.first.size() > kategorie_key.size() && k.first.starts_with(kategorie_key) &&
               k.first[kategorie_key.size()] == '/') {
      unter.emplace_back(segmente(std::string_view(k.first).substr(kategorie_key.size() + 1)), &k);
    }
  }
  // Comparing whole paths would put "a-b" between "a" and "a/b", since '-' sorts before '/';
  // comparing segments keeps "a/b" right behind "a".
  std::stable_sort(unter.begin(), unter.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [teile, k] : unter) {
    std::string titel;
    for (std::size_t i = 0; i < teile.size(); ++i) titel += (i > 0 ? " / " : "") + std::string(teile[i]);
    // The start must be read before the group's formulas are appended: with 3 own formulas and a
    // first subcategory of 2, the groups start at 3 and 5.
    s.gruppen.push_back({s.formeln.size(), std::move(titel)});
    hinzufuegen(s, symbole, k->second);
  }
  s.beschreibung = ganzzahl_text(s.formeln.size()) + " Formeln zur Kategorie " + anzeigename(kategorie_key);
  return s;
}

}  // namespace veltrino
