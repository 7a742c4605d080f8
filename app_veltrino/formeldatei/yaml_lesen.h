// Reading YAML text into the generic tree (`Knoten`), safely: plain data only.
//
// The tree is built from libyaml's events, so tags, documents and aliases are handled here:
// - Tags of the YAML core schema only (str, int, float, bool, null, seq, map, and the
//   non-specific "!"); any other tag is refused.
// - One document at most; a second one is refused.
// - An alias shares the anchored node (no copy). A document whose aliases would unroll into far
//   more nodes than the text holds, or that nests absurdly deep, is refused.
// - Plain scalars are their text; a plain null ("", "~", "null", "Null", "NULL") or a !!null is
//   a null node. Quoted and block scalars are always text.
// - Keys are the text of a scalar; a key given twice keeps its first place and its last value
//   (and is recorded, see `DoppelterSchluessel`), and the merge key "<<" merges mappings as YAML
//   1.1 loaders do.
// Every refusal and every syntax error is a WertFehler "Fehler beim Parsen der YAML-Datei: ..."
// with a German detail that names line and column.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formeldatei/knoten.h"

namespace veltrino {

// A key that the text of one mapping writes more than once; the mapping holds its last value.
// Keys that a merge key "<<" brings in are no duplicates: overriding them is what merging is for.
struct DoppelterSchluessel {
  std::string schluessel;
  std::vector<std::size_t> zeilen;  // every line (from 1) that writes the key, in file order
  // The item (from 0) of the top-level list that holds the mapping; none when the top level is
  // no list.
  std::optional<std::size_t> oberster_platz;
  bool operator==(const DoppelterSchluessel&) const = default;
};

struct YamlDokument {
  Knoten wurzel;      // the document's root; a null node when the text holds no document
  bool leer = false;  // no document, or a root that reads as empty or false (null, false, 0,
                      // an empty text, an empty list or mapping)
  // In the order of their first line.
  std::vector<DoppelterSchluessel> doppelte_schluessel;
};

// Told now and then (every few thousand YAML events) how far reading has come: bytes of the text
// read so far, and its size. Called on the reading thread.
using Fortschritt = std::function<void(std::size_t gelesen, std::size_t gesamt)>;

YamlDokument yaml_lesen(std::string_view text, const Fortschritt& fortschritt = {});

// The message of a parse failure: "Fehler beim Parsen der YAML-Datei: " followed by `detail`.
std::string yaml_fehlertext(std::string_view detail);

// German text for a problem or context text of libyaml; the English text itself when there is
// no translation.
std::string yaml_problem_deutsch(std::string_view problem);

}  // namespace veltrino
