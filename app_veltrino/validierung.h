// Stage-0 check of formula entries: structural completeness, with German warnings and hints,
// for the people who maintain formula files.
#pragma once

#include <string>
#include <vector>

#include "app_veltrino/daten.h"

namespace veltrino {

struct Meldung {
  std::string level;  // "warnung", "hinweis" or "fehler"
  std::string meldung;
};

struct BetroffenerEintrag {
  std::string kategorie;
  std::vector<Meldung> meldungen;
};

struct Pruefbericht {
  int betroffen = 0;
  std::vector<BetroffenerEintrag> liste;
};

std::vector<Meldung> pruefe_stufe0(const Knoten& eintrag);
Pruefbericht pruefe_alle(const std::vector<Knoten>& eintraege);

}  // namespace veltrino
