// The check of the material files (daten/werkstoffe/*.yaml): every value with a quantity the
// program knows, a readable number or range inside the quantity's range, a unit that reads and
// fits the quantity, and a source; no material (by name or number) twice; keys written twice.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "validierung/dateipruefung.h"
#include "validierung/validierung.h"
#include "werkstoffe/werkstoff.h"

namespace veltrino {

// The messages about one place: a file ("stahl.yaml") or one of its materials
// ("stahl.yaml, Werkstoff 3: S235JR").
struct Werkstoffbefund {
  std::string ort;
  std::vector<Meldung> meldungen;
};

// Every file in the order given, each material in file order; places without messages are left
// out. A file that could not be read gives its reason as a "fehler". Never throws.
std::vector<Werkstoffbefund> pruefe_werkstoffe(std::span<const Werkstoffdatei> dateien);

// The check as veltrino-pruefen runs it on `pfad`, a folder of material files or one file: the
// report grouped by place with a summary line, exit code 0 without messages, 1 with messages (an
// unreadable file among them), 2 when `pfad` is neither a folder nor a file.
Dateipruefung pruefe_werkstoffdateien(const std::filesystem::path& pfad);

}  // namespace veltrino
