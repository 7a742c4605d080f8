// Checks a data directory: every sketch and table that formeln.yaml names must exist below
// bilder/ or tabellen/, stay inside that folder, and be a file of the kind its name promises
// (PNG, JPEG or PDF by its first bytes). One line per fault on standard output.
// Usage: daten_vollstaendig [DATENVERZEICHNIS]   (default: the program's data directory)
// Exit code: 0 complete, 1 faults found, 2 formula file not loadable.
#include <array>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "formeldatei/formel_datenbank.h"
#include "kern/pfade.h"

namespace fs = std::filesystem;

namespace {

struct Art {
  std::string_view endung;
  std::string_view signatur;
  std::string_view name;
};

constexpr std::array<Art, 4> ARTEN{{
    {".png", "\x89PNG\r\n\x1a\n", "PNG"},
    {".jpg", "\xff\xd8\xff", "JPEG"},
    {".jpeg", "\xff\xd8\xff", "JPEG"},
    {".pdf", "%PDF-", "PDF"},
}};

std::string klein(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Empty when the file `name` below daten/`ordner` is fine; otherwise the fault in words.
std::string pruefe_datei(const fs::path& daten, const std::string& ordner, const std::string& name) {
  const fs::path relativ = fs::path(name).lexically_normal();
  if (relativ.is_absolute() || relativ.empty() || *relativ.begin() == "..") {
    return "'" + name + "' liegt außerhalb von " + ordner + "/";
  }
  const std::string anzeige = ordner + "/" + relativ.generic_string();
  std::error_code fehler;
  if (!fs::is_regular_file(daten / ordner / relativ, fehler)) return anzeige + " fehlt";
  const std::string endung = klein(relativ.extension().string());
  for (const Art& art : ARTEN) {
    if (endung != art.endung) continue;
    std::ifstream datei(daten / ordner / relativ, std::ios::binary);
    std::string anfang(art.signatur.size(), '\0');
    datei.read(anfang.data(), static_cast<std::streamsize>(anfang.size()));
    if (!datei || anfang != art.signatur) return anzeige + " ist keine " + std::string(art.name) + "-Datei";
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path daten = argc > 1 ? fs::path(argv[1]) : fs::path(veltrino::daten_pfad());
  try {
    const veltrino::FormelDB db(daten / "formeln.yaml");
    std::size_t bilder = 0;
    std::size_t tabellen = 0;
    std::size_t fehler = 0;
    std::size_t nummer = 0;
    for (const veltrino::Knoten& eintrag : db.formeln) {
      ++nummer;
      const std::string wo =
          "Eintrag " + std::to_string(nummer) + " (id: " + eintrag.text_oder("id", "?") + ")";
      const auto melde = [&](const std::string& was, const std::string& fehlertext) {
        std::fputs((wo + ": " + was + " " + fehlertext + "\n").c_str(), stdout);
        ++fehler;
      };
      for (const veltrino::Knoten& bild : eintrag.liste_oder_leer("bilder")) {
        ++bilder;
        const std::string name = bild.text_oder("dateiname");
        if (name.empty()) {
          melde("Bild", "ohne dateiname");
        } else if (const std::string f = pruefe_datei(daten, "bilder", name); !f.empty()) {
          melde("Bild", f);
        }
      }
      for (const veltrino::Knoten& tabelle : eintrag.liste_oder_leer("tabellen")) {
        ++tabellen;
        const std::string name = tabelle.text_oder("datei");
        if (name.empty()) {
          melde("Tabelle", "ohne datei");
        } else if (const std::string f = pruefe_datei(daten, "tabellen", name); !f.empty()) {
          melde("Tabelle", f);
        }
      }
    }
    std::fputs(("Einträge: " + std::to_string(db.anzahl()) + ", Bilder: " + std::to_string(bilder) +
                ", Tabellen: " + std::to_string(tabellen) + ", Fehler: " + std::to_string(fehler) + "\n")
                   .c_str(),
               stdout);
    return fehler == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fputs(("daten_vollstaendig: " + std::string(e.what()) + "\n").c_str(), stderr);
    return 2;
  }
}
