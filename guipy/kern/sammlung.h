// The merged view of one category: all entries with the same path, as the main window shows them.
// No Qt: the records are the database's own, shared and never changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formeldatei/knoten.h"

namespace veltrino {

struct Sammlung {
  std::string beschreibung;           // "{n} Formeln zur Kategorie {name}"
  std::vector<Knoten> formeln;        // every entry's formulas, entry after entry
  std::vector<Knoten> formelzeichen;  // one record per distinct `symbol` text, first one wins
  std::vector<Knoten> bilder;         // in file order, not de-duplicated
  std::vector<Knoten> tabellen;       // in file order, not de-duplicated
};

// The display name of a category: the last segment of its path (the whole path without "/").
std::string anzeigename(std::string_view kategorie_key);

// Merges the entries of one category, in the order given.
Sammlung sammle(const std::vector<Knoten>& eintraege, std::string_view kategorie_key);

}  // namespace veltrino
