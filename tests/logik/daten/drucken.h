// Readable failure messages for the records of the formula file's reader.
#pragma once

#include <ostream>

#include "formeldatei/yaml_lesen.h"

namespace veltrino {

inline void PrintTo(const DoppelterSchluessel& d, std::ostream* os) {
  *os << "'" << d.schluessel << "' Zeilen";
  for (const std::size_t z : d.zeilen) *os << ' ' << z;
  if (d.oberster_platz) *os << ", Eintrag " << *d.oberster_platz;
}

}  // namespace veltrino
