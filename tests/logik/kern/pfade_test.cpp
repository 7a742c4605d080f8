// daten_pfad from the build tree: no installed data lies beside the test program, so the
// source tree's data directory is found, as an absolute path, on every call anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kern/pfade.h"

namespace veltrino {
namespace {

TEST(DatenPfad, ImBaumDasDatenverzeichnisDerQuellen) {
  std::string pfad = daten_pfad();
  EXPECT_EQ(pfad, VELTRINO_QUELL_DATEN);
  EXPECT_TRUE(std::filesystem::path(pfad).is_absolute()) << pfad;
  EXPECT_TRUE(std::filesystem::is_directory(pfad)) << pfad;
  EXPECT_EQ(daten_pfad(), pfad);
}

}  // namespace
}  // namespace veltrino
