// The data directory as a boundary: symbolic links are followed, and what they reach counts by its
// resolved place, not by the text of its name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "kern/unterpfad.h"

namespace veltrino {
namespace {

namespace fs = std::filesystem;

TEST(Dateiart, DatenverzeichnisIstGrenze) {
  const fs::path wurzel =
      fs::temp_directory_path() / ("veltrino_grenze_" + std::to_string(std::random_device{}()));
  const fs::path daten = wurzel / "daten";
  fs::create_directories(daten / "bilder");
  fs::create_directories(daten / "echt");
  fs::create_directories(wurzel / "daten2");  // shares the beginning of the name, not the folder
  std::ofstream(daten / "echt" / "bild.png") << "x";
  std::ofstream(wurzel / "daten2" / "bild.png") << "x";
  std::ofstream(wurzel / "fremd.png") << "x";
  ASSERT_EQ(::mkfifo((wurzel / "rohr").c_str(), 0600), 0);
  const fs::path b = daten / "bilder";
  fs::create_symlink("../echt/bild.png", b / "innen.png");
  fs::create_symlink("../echt", b / "innen_ordner");
  fs::create_symlink("../../daten2/bild.png", b / "nachbar.png");
  fs::create_symlink(wurzel / "fremd.png", b / "fremd.png");
  fs::create_symlink(wurzel / "rohr", b / "rohr.png");
  fs::create_symlink("/etc", b / "etc");
  fs::create_symlink("b.png", b / "a.png");
  fs::create_symlink("a.png", b / "b.png");
  fs::create_symlink("../fehlt.png", b / "ins_leere.png");
  fs::create_symlink(daten, wurzel / "verweis_auf_daten");

  struct Fall {
    fs::path pfad;
    fs::path grenze;
    Dateiart art;
  };
  const Fall faelle[] = {
      {daten / "echt" / "bild.png", daten, Dateiart::Gewoehnlich},
      {b / "innen.png", daten, Dateiart::Gewoehnlich},
      {b / "innen_ordner" / "bild.png", daten, Dateiart::Gewoehnlich},
      {b / "nachbar.png", daten, Dateiart::Ausserhalb},
      {b / "fremd.png", daten, Dateiart::Ausserhalb},
      {b / "rohr.png", daten, Dateiart::Ausserhalb},
      {b / "etc" / "passwd", daten, Dateiart::Ausserhalb},
      {b / "a.png", daten, Dateiart::Schleife},
      {b / "ins_leere.png", daten, Dateiart::Fehlt},
      {b / "fehlt.png", daten, Dateiart::Fehlt},
      {b, daten, Dateiart::Ungewoehnlich},
      // The data directory reached through a link of its own, or named with "..": the same place.
      {wurzel / "verweis_auf_daten" / "bilder" / "innen.png", wurzel / "verweis_auf_daten",
       Dateiart::Gewoehnlich},
      {b / "innen.png", b / ".." / ".." / "daten", Dateiart::Gewoehnlich},
      {b / "innen.png", daten / "", Dateiart::Gewoehnlich},
  };
  for (const Fall& f : faelle) EXPECT_EQ(dateiart(f.pfad, f.grenze), f.art) << f.pfad << " in " << f.grenze;
  // Without a boundary only the kind counts.
  EXPECT_EQ(dateiart(b / "fremd.png"), Dateiart::Gewoehnlich);
  EXPECT_EQ(dateiart(b / "a.png"), Dateiart::Schleife);
  fs::remove_all(wurzel);
}

}  // namespace
}  // namespace veltrino
