// How YAML reads a plain scalar, as far as the formula file needs it: inside records every
// scalar is its text, only a null counts as absent; at the top level a document that reads as
// empty or false stands for an empty collection.
#pragma once

#include <string_view>

namespace veltrino {

// "", "~", "null", "Null", "NULL": the plain scalars that YAML reads as null.
bool ist_null_wort(std::string_view wert);

// Whether a scalar reads as an empty or false value: null, a YAML 1.1 false (false, no, off in
// their three spellings), an integer or decimal zero, or the empty text. `schlicht`: plain and
// untagged; `tag`: the full tag of a tagged scalar.
bool ist_falsch_wort(std::string_view wert, bool schlicht, std::string_view tag);

}  // namespace veltrino
