// The in-memory formula database: the formula file loaded once, read-only afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fehler.h"
#include "formeldatei/knoten.h"
#include "formeldatei/yaml_lesen.h"

namespace veltrino {

// The largest formula file that is read: far above any real collection (10,000 entries take about
// 11 MB), low enough that holding it in memory stays harmless.
inline constexpr std::uintmax_t MAX_FORMELDATEI_BYTES = std::uintmax_t{256} << 20;

class FormelDB {
 public:
  // Loads the file at once: `dateipfad`, or, when none is given, the collection of the source tree
  // this library was built from (the logic's own fallback; the program and the tools pass the
  // data directory's formeln.yaml in).
  // A missing file, and one that is no regular file (a directory, a pipe, a device):
  // DateiNichtGefunden "Formeldatei nicht gefunden: {dateipfad}", in the second case with the
  // line "(keine gewöhnliche Datei)"; YAML that is not plain data of one document: WertFehler
  // "Fehler beim Parsen der YAML-Datei: {detail}"; any other failure of reading, and a file of
  // more than MAX_FORMELDATEI_BYTES: LeseFehler.
  explicit FormelDB(std::optional<std::filesystem::path> dateipfad = std::nullopt);
  // The same, telling `fortschritt` how far reading has come.
  FormelDB(const std::filesystem::path& dateipfad, const Fortschritt& fortschritt);
  std::string dateipfad;
  std::vector<Knoten> formeln;  // the entries, in file order
  // Keys written twice in one mapping; the records hold the last value. Nothing in the window
  // reads this; the checker warns about them.
  std::vector<DoppelterSchluessel> doppelte_schluessel;
  // The first entry whose text `id` equals `formel_id`; nullptr: none.
  const Knoten* suche_nach_id(std::string_view formel_id) const;
  // The distinct text `kategorie` values in code-point order; entries without one are left out.
  std::vector<std::string> alle_kategorien() const;
  // The entries whose text `kategorie` equals `kategorie` exactly, in file order.
  std::vector<const Knoten*> formeln_nach_kategorie(std::string_view kategorie) const;
  std::size_t anzahl() const;  // entries, not formulas

 private:
  void _laden(const Fortschritt& fortschritt = {});
};

// The entries of a formula file given as its bytes: checked to be UTF-8, read as YAML, and
// the top level taken as the list of entries. A document that reads as empty or false gives no
// entries; any other top level that is not a list is the parse message. Items that are not
// mappings stay in the list. Throws WertFehler (YAML) or LeseFehler (not UTF-8). Keys written
// twice in one mapping go to `doppelte_schluessel` when it is given; `fortschritt` hears how far
// reading has come.
std::vector<Knoten> formeldatei_lesen(std::string_view inhalt,
                                      std::vector<DoppelterSchluessel>* doppelte_schluessel = nullptr,
                                      const Fortschritt& fortschritt = {});

// The bytes of a file. Missing, or no regular file: DateiNichtGefunden "Formeldatei nicht
// gefunden: {anzeige}" (for the latter with the line "(keine gewöhnliche Datei)"); more than
// `hoechstens` bytes: LeseFehler "Formeldatei zu groß ({n} MB, höchstens {m} MB): {anzeige}",
// refused before the file is opened; no permission or another failure of reading: LeseFehler
// naming `anzeige`.
std::string formeldatei_einlesen(const std::filesystem::path& pfad, std::string_view anzeige,
                                 std::uintmax_t hoechstens = MAX_FORMELDATEI_BYTES);

}  // namespace veltrino
