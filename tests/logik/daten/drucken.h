// Readable failure messages for the records of the formula file's reader.
#pragma once

#include <ostream>
#include <string>

#include "formeldatei/yaml_lesen.h"

namespace veltrino {

// A compact picture of a tree: 'text', ~ for null, [a, b] and {k: v}.
inline std::string bild(const Knoten& k) {
  std::string s;
  switch (k.art()) {
    case Knoten::Art::Null:
      return "~";
    case Knoten::Art::Text:
      return "'" + std::string(k.text()) + "'";
    case Knoten::Art::Liste:
      for (const Knoten& e : k.elemente()) s += (s.empty() ? "" : ", ") + bild(e);
      return "[" + s + "]";
    case Knoten::Art::Abbildung:
      for (const auto& [schluessel, wert] : k.eintraege()) {
        s += (s.empty() ? "" : ", ") + std::string(schluessel) + ": " + bild(wert);
      }
      return "{" + s + "}";
  }
  return "?";
}

inline void PrintTo(const DoppelterSchluessel& d, std::ostream* os) {
  *os << "'" << d.schluessel << "' Zeilen";
  for (const std::size_t z : d.zeilen) *os << ' ' << z;
  if (d.oberster_platz) *os << ", Eintrag " << *d.oberster_platz;
}

}  // namespace veltrino
