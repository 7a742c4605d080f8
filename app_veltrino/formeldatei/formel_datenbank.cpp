/*
 * Loads the formula file in the constructor and answers lookups by scanning the entries in file
 * order. The path is kept as text and turned back into a path for loading; without one, the
 * built-in source path is used. Lookups return pointers into `formeln`, which stay valid only
 * while that vector is unchanged.
 */
#include "formeldatei/formel_datenbank.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "text/text.h"

namespace veltrino {

FormelDB::FormelDB(std::optional<std::filesystem::path> pfad)
    : dateipfad(pfad_als_text(pfad ? *pfad : text_als_pfad(VELTRINO_QUELL_FORMELDATEI))) {
  _laden();
}

FormelDB::FormelDB(const std::filesystem::path& pfad, const Fortschritt& fortschritt)
    : dateipfad(pfad_als_text(pfad)) {
  _laden(fortschritt);
}

void FormelDB::_laden(const Fortschritt& fortschritt) {
  // Emptied before reading, so a failed read leaves no old entries.
  formeln.clear();
  doppelte_schluessel.clear();
  formeln = formeldatei_lesen(formeldatei_einlesen(text_als_pfad(dateipfad), dateipfad), &doppelte_schluessel,
                              fortschritt);
}

const Knoten* FormelDB::suche_nach_id(std::string_view formel_id) const {
  for (const auto& e : formeln) {
    const Knoten* id = e.finde("id");
    // An id that is not text never matches; of several equal ids the first entry wins.
    if (id != nullptr && id->ist_text() && id->text() == formel_id) return &e;
  }
  return nullptr;
}

std::vector<std::string> FormelDB::alle_kategorien() const {
  // Views avoid copying every entry's category; strings are made only for the distinct ones.
  std::vector<std::string_view> kategorien;
  for (const auto& e : formeln) {
    const Knoten* k = e.finde("kategorie");
    if (k != nullptr && k->ist_text()) kategorien.push_back(k->text());
  }
  // Texts compare their bytes as unsigned char, which for UTF-8 is code-point order.
  std::sort(kategorien.begin(), kategorien.end());
  kategorien.erase(std::unique(kategorien.begin(), kategorien.end()), kategorien.end());
  return {kategorien.begin(), kategorien.end()};
}

std::vector<const Knoten*> FormelDB::formeln_nach_kategorie(std::string_view kategorie) const {
  std::vector<const Knoten*> treffer;
  for (const auto& e : formeln) {
    const Knoten* k = e.finde("kategorie");
    if (k != nullptr && k->ist_text() && k->text() == kategorie) treffer.push_back(&e);
  }
  return treffer;
}

std::size_t FormelDB::anzahl() const { return formeln.size(); }

}  // namespace veltrino
