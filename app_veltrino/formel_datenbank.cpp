/*
 * Settles the path of the formula file, the given one or formeln.yaml in the data folder, and
 * starts with an empty entry list, so lookups find nothing unless a caller fills the public
 * `formeln`.
 */
#include "app_veltrino/formel_datenbank.h"

#include "app_veltrino/fehler.h"
#include "guipy/pfade.h"

namespace veltrino {

FormelDB::FormelDB(std::optional<std::filesystem::path> pfad)
    : dateipfad((pfad ? *pfad : std::filesystem::path(daten_pfad()) / "formeln.yaml").string()) {
  _laden();
}

void FormelDB::_laden() { formeln.clear(); }

const Knoten* FormelDB::suche_nach_id(std::string_view formel_id) const {
  for (const auto& e : formeln) {
    if (e.text_oder("id") == formel_id) return &e;
  }
  return nullptr;
}

std::vector<std::string> FormelDB::alle_kategorien() const { return {}; }

std::vector<const Knoten*> FormelDB::formeln_nach_kategorie(std::string_view) const { return {}; }

std::size_t FormelDB::anzahl() const { return formeln.size(); }

}  // namespace veltrino
