// The checker's look at the sketches of an entry: what the program would not show (names out of the
// folder, no regular file, too large, header and data at odds, data that do not decode, empty
// files) gets a warning with the program's own text; missing names are left to other checks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "feindliche_daten.h"
#include "kern/bilddateien.h"

namespace veltrino {
namespace {

namespace fs = std::filesystem;

}  // namespace

void PrintTo(const Meldung& m, std::ostream* aus) { *aus << text(m.level) << ": " << m.meldung; }

namespace {

std::string be(unsigned long long wert, int bytes) {
  std::string s;
  for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>((wert >> (8 * i)) & 0xFF);
  return s;
}

std::string png_kopf(unsigned b, unsigned h, std::size_t idat) {
  return "\x89PNG\r\n\x1a\n" + be(13, 4) + "IHDR" + be(b, 4) + be(h, 4) + "\x08\x02" + std::string(3, '\0') +
         be(0, 4) + be(idat, 4) + "IDAT" + std::string(idat, 'x') + be(0, 4) + be(0, 4) + "IEND" + be(0, 4);
}

// SOI, a baseline SOF of one component, one scan with `daten` bytes, EOI.
std::string jpeg(unsigned b, unsigned h, std::size_t daten) {
  return std::string("\xff\xd8\xff\xc0", 4) + be(11, 2) + char(8) + be(h, 2) + be(b, 2) +
         std::string("\x01\x01\x11\x00", 4) + std::string("\xff\xda", 2) + be(8, 2) +
         std::string("\x01\x01\x00\x00\x3f\x00", 6) + std::string(daten, 'U') + "\xff\xd9";
}

TEST(Bilddateien, WarntVorDemWasDasProgrammNichtZeigt) {
  const fs::path ordner =
      fs::temp_directory_path() / ("veltrino_bilddateien_" + std::to_string(std::random_device{}()));
  fs::create_directories(ordner / "verzeichnis.png");
  const auto schreibe = [&](const std::string& name, const std::string& inhalt) {
    std::ofstream(ordner / name, std::ios::binary) << inhalt;
  };
  schreibe("gut.png", test::png_leer(600, 280));
  schreibe("kaputt.png", png_kopf(600, 280, 500));  // a header that fits its data, which are none
  schreibe("leer.png", "");
  schreibe("riese.png", png_kopf(30000, 30000, 2));
  schreibe("luege.jpg", jpeg(6000, 6000, 177));
  schreibe("gut.jpg", jpeg(64, 64, 8));
  schreibe("kein_bild.png", "Text");
  ASSERT_EQ(::mkfifo((ordner / "rohr.png").c_str(), 0600), 0);

  Knoten::Liste bilder;
  for (const char* name : {"gut.png", "riese.png", "fehlt.png", "../gut.png", "luege.jpg", "verzeichnis.png",
                           "rohr.png", "gut.jpg", "kein_bild.png", "kaputt.png", "leer.png", "/etc/passwd"})
    bilder.push_back(Knoten::aus_abbildung({{"dateiname", Knoten::aus_text(name)}}));
  bilder.push_back(Knoten::aus_abbildung({}));  // no name: the folder itself, left alone
  const Knoten eintrag = Knoten::aus_abbildung({{"bilder", Knoten::aus_liste(std::move(bilder))}});

  const std::vector<Meldung> erwartet = {
      {Stufe::Warnung, "Bild 'riese.png': Bild zu groß: 30000×30000 Pixel (höchstens 40 Megapixel)"},
      {Stufe::Warnung,
       "Bild '../gut.png': der Name verlässt den Ordner bilder/ – das Programm liest ihn nicht."},
      {Stufe::Warnung,
       "Bild 'luege.jpg': Bild unstimmig: der Dateikopf nennt 6000×6000 Pixel, die Datei enthält dafür zu "
       "wenige "
       "Bilddaten (177 Byte)."},
      {Stufe::Warnung,
       "Bild 'verzeichnis.png': keine gewöhnliche Datei (etwa ein Verzeichnis oder eine Pipe) – das Programm "
       "zeigt "
       "sie nicht."},
      {Stufe::Warnung,
       "Bild 'rohr.png': keine gewöhnliche Datei (etwa ein Verzeichnis oder eine Pipe) – das Programm zeigt "
       "sie "
       "nicht."},
      {Stufe::Warnung,
       "Bild 'kein_bild.png': Bilddaten beschädigt (keine PNG-Datei) – das Programm zeigt es nicht."},
      {Stufe::Warnung,
       "Bild 'kaputt.png': Bilddaten beschädigt (Prüfsumme falsch) – das Programm zeigt es nicht."},
      {Stufe::Warnung, "Bild 'leer.png': leere Datei – das Programm zeigt sie nicht."},
      {Stufe::Warnung, "Bild '/etc/passwd': absoluter Pfad – das Programm liest nur Dateien aus bilder/."},
  };
  EXPECT_EQ(pruefe_bilddateien(eintrag, ordner), erwartet);
  EXPECT_TRUE(pruefe_bilddateien(Knoten::aus_abbildung({}), ordner).empty());
  fs::remove_all(ordner);
}

}  // namespace
}  // namespace veltrino
