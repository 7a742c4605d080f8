#include "kern/bilddateien.h"

#include <optional>
#include <string>

#include "kern/bildkopf.h"
#include "kern/unterpfad.h"

namespace veltrino {

std::vector<Meldung> pruefe_bilddateien(const Knoten& eintrag, const std::filesystem::path& bilder) {
  std::vector<Meldung> meldungen;
  for (const Knoten& b : eintrag.liste_oder_leer("bilder")) {
    const std::string name = b.text_oder("dateiname");
    const std::optional<std::filesystem::path> pfad = unterpfad(bilder, name);
    if (!pfad) continue;
    const Dateiart art = dateiart(*pfad);
    std::string grund;
    if (art == Dateiart::Ungewoehnlich) {
      grund = "keine gewöhnliche Datei (etwa ein Verzeichnis oder eine Pipe) – das Programm zeigt sie nicht.";
    } else if (art == Dateiart::Gewoehnlich) {
      grund = bild_ablehnung(lies_bildkopf(*pfad));
    }
    if (!grund.empty()) meldungen.push_back({Stufe::Warnung, "Bild '" + name + "': " + grund});
  }
  return meldungen;
}

}  // namespace veltrino
