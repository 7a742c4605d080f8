#include "kern/bilddateien.h"

#include <optional>
#include <string>
#include <system_error>

#include "kern/bilddaten.h"
#include "kern/bildkopf.h"
#include "kern/unterpfad.h"
#include "text/text.h"

namespace veltrino {

namespace {

// Why the name itself keeps the program from the file; empty when it names a file below `ordner`.
std::string name_fehler(std::string_view name, std::string_view ordner) {
  const std::filesystem::path rel = text_als_pfad(name);
  if (rel.has_root_name() || rel.has_root_directory())
    return "absoluter Pfad – das Programm liest nur Dateien aus " + std::string(ordner) + "/.";
  return "der Name verlässt den Ordner " + std::string(ordner) + "/ – das Programm liest ihn nicht.";
}

// Why the program will not open the file (by its kind and place); empty when it will, or when the
// file is missing (left to other checks).
std::string art_fehler(Dateiart art, std::string_view folge) {
  switch (art) {
    case Dateiart::Ungewoehnlich:
      return "keine gewöhnliche Datei (etwa ein Verzeichnis oder eine Pipe) – " + std::string(folge);
    case Dateiart::Ausserhalb:
      return "außerhalb des Datenverzeichnisses (über einen symbolischen Verweis) – " + std::string(folge);
    case Dateiart::Schleife:
      return "nicht gefunden (Verweisschleife) – " + std::string(folge);
    case Dateiart::Fehlt:
    case Dateiart::Gewoehnlich:
      break;
  }
  return {};
}

// Why the sketch at `pfad`, a regular file, will not show: empty, refused by its header, or PNG data
// that do not decode.
std::string bild_fehler(const std::filesystem::path& pfad) {
  std::error_code fehler;
  if (std::filesystem::file_size(pfad, fehler) == 0 && !fehler)
    return "leere Datei – das Programm zeigt sie nicht.";
  const Bildkopf kopf = lies_bildkopf(pfad);
  if (std::string nein = bild_ablehnung(kopf); !nein.empty()) return nein;
  std::string endung = pfad.extension().string();
  for (char& c : endung) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  // What claims to be a PNG by its name and is of no format the header reading knows cannot be one.
  if (kopf.format == Bildformat::Unbekannt && endung == ".png")
    return "Bilddaten beschädigt (keine PNG-Datei) – das Programm zeigt es nicht.";
  if (kopf.format == Bildformat::Png) {
    if (std::string nein = png_daten_fehler(pfad); !nein.empty())
      return nein + " – das Programm zeigt es nicht.";
  }
  return {};
}

}  // namespace

std::vector<Meldung> pruefe_bilddateien(const Knoten& eintrag, const std::filesystem::path& bilder) {
  const std::filesystem::path daten = bilder.parent_path();
  std::vector<Meldung> meldungen;
  for (const Knoten& b : eintrag.liste_oder_leer("bilder")) {
    const std::string name = b.text_oder("dateiname");
    if (name.empty()) continue;
    const std::optional<std::filesystem::path> pfad = unterpfad(bilder, name);
    std::string grund;
    if (!pfad) {
      grund = name_fehler(name, "bilder");
    } else if (const Dateiart art = dateiart(*pfad, daten); art != Dateiart::Gewoehnlich) {
      grund = art_fehler(art, art == Dateiart::Ungewoehnlich ? "das Programm zeigt sie nicht."
                                                             : "das Programm zeigt es nicht.");
    } else {
      grund = bild_fehler(*pfad);
    }
    if (!grund.empty()) meldungen.push_back({Stufe::Warnung, "Bild '" + name + "': " + grund});
  }
  for (const Knoten& t : eintrag.liste_oder_leer("tabellen")) {
    const std::string name = t.text_oder("datei");
    if (name.empty()) continue;
    const std::optional<std::filesystem::path> pfad = unterpfad(daten / "tabellen", name);
    const std::string grund = pfad ? art_fehler(dateiart(*pfad, daten), "das Programm öffnet sie nicht.")
                                   : name_fehler(name, "tabellen");
    if (!grund.empty()) meldungen.push_back({Stufe::Warnung, "Tabelle '" + name + "': " + grund});
  }
  return meldungen;
}

}  // namespace veltrino
