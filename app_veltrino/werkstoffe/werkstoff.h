// Material values as data: the materials of the files in daten/werkstoffe/, the quantities their
// values may give, and the reading of those files.
//
// A material file is a YAML list of materials, read by the formula file's reader (yaml_lesen.h)
// with its bounds and messages:
//
//   - name: S235JR
//     nummer: "1.0038"
//     gruppe: Baustahl
//     quelle: DIN EN 10025-2          # the source of every value that names none
//     werte:
//       - groesse: Streckgrenze
//         wert: 235                   # or a range "360 .. 510"
//         einheit: N/mm^2
//         bedingung: "Mindestwert, t ≤ 16 mm"
//       - groesse: Elastizitätsmodul
//         wert: 210000
//         einheit: N/mm^2
//         quelle: DIN EN 1993-1-1
//
// Reading is lenient: what cannot be read (a material without a name, a value without a quantity
// or number) is left out. The checker (validierung/werkstoffpruefung.h) names every such fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formeldatei/knoten.h"
#include "formeldatei/yaml_lesen.h"

namespace veltrino {

// A quantity that material values give: its name as files write it (`groesse`), its formula sign,
// the unit that tables show it in, and the values it can physically take, in that unit.
struct Werkstoffgroesse {
  std::string_view name;
  std::string_view zeichen;  // formula sign as formula files write it ("R_e", "rho")
  std::string_view anzeige;  // as tables show it ("Rₑ", "ρ")
  std::string_view einheit;  // the reference unit, as the unit parser reads it
  double kleinster, groesster;
  // A hardness scale: its unit only carries a name and must be written as `einheit` exactly.
  bool skala = false;
};

// Every quantity a material file may name, in the order tables show them.
std::span<const Werkstoffgroesse> werkstoffgroessen();
// nullptr: no such quantity.
const Werkstoffgroesse* werkstoffgroesse(std::string_view name);

struct Werkstoffwert {
  std::string groesse;      // the quantity's name
  double von = 0, bis = 0;  // a single value has von == bis
  bool bereich = false;     // written as "min .. max"
  std::string einheit;      // as written, trimmed
  std::string bedingung;    // empty where the file names none
  std::string quelle;       // the value's own source, else the material's
};

struct Werkstoff {
  std::string name;
  std::string nummer;  // the material number ("1.0038"); may be empty
  std::string gruppe;
  std::string bemerkung;
  std::string datei;  // the file's name, for messages
  std::vector<Werkstoffwert> werte;
};

// A number as material files write it: digits with a point or a comma, optionally an exponent
// ("12e-6"), a minus in front; nothing else around it but blanks.
std::optional<double> werkstoff_zahl(std::string_view text);
// A value's text: one number, or a range "min .. max" with min ≤ max.
std::optional<Werkstoffwert> werkstoff_wert_lesen(std::string_view text);

// The materials of the records of one file, in file order. `datei` names the file.
std::vector<Werkstoff> werkstoffe_aus_knoten(std::span<const Knoten> saetze, std::string_view datei);

// The largest material file that is read; far above any real one.
inline constexpr std::uintmax_t MAX_WERKSTOFFDATEI_BYTES = std::uintmax_t{16} << 20;
// At most this many files of a folder are read.
inline constexpr std::size_t MAX_WERKSTOFFDATEIEN = 256;

// One material file as read: its records, or why it could not be read.
struct Werkstoffdatei {
  std::filesystem::path pfad;
  std::string name;            // the file's name, as messages give it
  std::vector<Knoten> saetze;  // the top-level list
  std::vector<DoppelterSchluessel> doppelte_schluessel;
  std::string fehler;  // empty when read
};

// The *.yaml files of `ordner` in code-point order of their names (a folder that is missing gives
// none); each read, or with the reason it could not be: no regular file, too big, not UTF-8, no
// YAML list. Never throws for a file; a folder with more than MAX_WERKSTOFFDATEIEN files gives the
// first ones and a last item that says so.
std::vector<Werkstoffdatei> werkstoffdateien_lesen(const std::filesystem::path& ordner);
// One file, as above.
Werkstoffdatei werkstoffdatei_lesen(const std::filesystem::path& pfad);
// The bytes of a file named `name`, as above (UTF-8, YAML, a list at the top).
Werkstoffdatei werkstoffdatei_aus_text(std::string_view inhalt, std::string name);

// What the program shows: every material of every file that could be read, and a message per file
// that could not.
struct Werkstoffkatalog {
  std::vector<Werkstoff> werkstoffe;
  std::vector<std::string> fehler;
};
Werkstoffkatalog werkstoffe_laden(const std::filesystem::path& ordner);

}  // namespace veltrino
