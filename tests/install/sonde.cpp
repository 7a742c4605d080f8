// Prints the data directory that daten_pfad() finds from where this program lies, then loads
// the formula file from there. Exit code 0 only when the file loads.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "formeldatei/formel_datenbank.h"
#include "kern/pfade.h"

int main() {
  std::printf("%s\n", veltrino::daten_pfad().c_str());
  try {
    veltrino::FormelDB db(std::filesystem::path(veltrino::daten_pfad()) / "formeln.yaml");
    std::printf("%zu\n", db.anzahl());
  } catch (const std::exception& e) {
    std::printf("%s\n", e.what());
    return 1;
  }
  return 0;
}
