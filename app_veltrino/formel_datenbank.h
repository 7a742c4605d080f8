// The in-memory formula database: the formula file loaded once, read-only afterwards.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_veltrino/daten.h"

namespace veltrino {

class FormelDB {
 public:
  explicit FormelDB(std::optional<std::filesystem::path> dateipfad = std::nullopt);
  std::string dateipfad;
  std::vector<Knoten> formeln;  // the entries, in file order
  const Knoten* suche_nach_id(std::string_view formel_id) const;  // nullptr: none
  std::vector<std::string> alle_kategorien() const;
  std::vector<const Knoten*> formeln_nach_kategorie(std::string_view kategorie) const;
  std::size_t anzahl() const;

 private:
  void _laden();
};

}  // namespace veltrino
