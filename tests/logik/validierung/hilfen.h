// Shared pieces of the check's tests: entries written as YAML, as the formula file holds them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formeldatei/knoten.h"
#include "formeldatei/yaml_lesen.h"
#include "validierung/validierung.h"

namespace veltrino::test {

inline Knoten yaml(std::string_view text) { return yaml_lesen(text).wurzel; }

inline std::string als_text(const std::vector<Meldung>& meldungen) {
  std::string text;
  for (const auto& m : meldungen) text += "\n  (" + std::string(veltrino::text(m.level)) + ") " + m.meldung;
  return text.empty() ? "\n  (keine Meldungen)" : text;
}

}  // namespace veltrino::test
