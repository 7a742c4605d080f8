// The check of a whole formula file as veltrino-pruefen runs it: load the file, check every entry,
// and write the report, grouped by entry, with a summary line.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formeldatei/yaml_lesen.h"
#include "validierung/validierung.h"

namespace veltrino {

struct Dateipruefung {
  // 0 without messages, 1 with warnings or hints only, 2 when the file cannot be loaded, 3 with a
  // message of level "fehler" (an arithmetic error in a unit, say).
  int rueckgabe = 0;
  std::string bericht;  // the report; empty after an error
  std::string fehler;   // what went wrong, one message without the program's name; empty without
};

// A further check of one entry that needs more than the logic has (the sketches' files, say).
using Eintragspruefung = std::function<std::vector<Meldung>(const Knoten& eintrag)>;

// `text` as a terminal shows it: control characters, DEL and the bidirectional controls of the
// data escaped (\x1b, \u202e), and bytes that are no UTF-8 as \xff. The report and the error are
// made of such text.
std::string maskiert(std::string_view text);

// Loads `pfad` and checks each entry: keys written twice in one of its mappings, the stage-0
// check, with `loesbar` the solvability for every variable, and `weitere` when given.
Dateipruefung pruefe_formeldatei(const std::filesystem::path& pfad, bool loesbar,
                                 const Eintragspruefung& weitere = {});

// The warning for a key written more than once in one mapping, naming its lines and the one
// whose value counts: "Schlüssel 'einheit' doppelt (Zeilen 5 und 7) – es gilt der Wert aus
// Zeile 7, der frühere wird übergangen."
Meldung doppelter_schluessel_meldung(const DoppelterSchluessel& doppelt);

}  // namespace veltrino
