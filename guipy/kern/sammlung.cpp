#include "kern/sammlung.h"

#include "formeldatei/eintrag.h"
#include "text/text.h"

#include <charconv>
#include <set>

namespace veltrino {

std::string anzeigename(std::string_view kategorie_key) {
  const auto pos = kategorie_key.rfind('/');
  if (pos == std::string_view::npos) return std::string(kategorie_key);
  return std::string(kategorie_key.substr(pos + 1));
}

Sammlung sammle(const std::vector<Knoten>& eintraege, std::string_view kategorie_key) {
  Sammlung s;
  Symbolverzeichnis symbole;
  // Items that are no records (null, a bare text, a list) are passed over, as the checker says.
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
  s.beschreibung = ganzzahl_text(s.formeln.size()) + " Formeln zur Kategorie " + anzeigename(kategorie_key);
  return s;
}

}  // namespace veltrino
