// The merged view of one category: all entries with the same path, as the main window shows them.
// No Qt: the records are the database's own, shared and never changed.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formeldatei/knoten.h"

namespace veltrino {

struct Sammlung {
  // A subcategory's formulas in an overview: from `anfang` in `formeln` to the next group's start.
  struct Gruppe {
    std::size_t anfang;
    std::string titel;  // the path below the category shown, its segments joined by " / "
  };
  std::string beschreibung;           // "{n} Formeln zur Kategorie {name}"
  std::vector<Knoten> formeln;        // every entry's formulas, entry after entry
  std::vector<Knoten> formelzeichen;  // one record per distinct `symbol` text, first one wins
  std::vector<Knoten> bilder;         // in file order, not de-duplicated
  std::vector<Knoten> tabellen;       // in file order, not de-duplicated
  std::vector<Gruppe> gruppen;        // empty unless subcategories were merged in
};

// The display name of a category: the last segment of its path (the whole path without "/").
std::string anzeigename(std::string_view kategorie_key);

// Merges the entries of one category, in the order given.
Sammlung sammle(const std::vector<Knoten>& eintraege, std::string_view kategorie_key);

// The overview of a category: its own entries first, then those of every category beneath it
// (paths that continue with "/"), each subcategory a group of its own, in the order of the menu
// (segment by segment, by code point). Without subcategories the same as sammle().
Sammlung sammle_uebersicht(const std::vector<std::pair<std::string, std::vector<Knoten>>>& kategorien,
                           std::string_view kategorie_key);

}  // namespace veltrino
