// Uses the logic through its public headers only, with a C++20 feature of its own.
#include <cstdio>
#include <string_view>

#include "einheiten/einheiten.h"
#include "engine/formel_engine.h"
#include "text/formatting.h"

int main() {
  const veltrino::Menge m = veltrino::menge_aus_string("1.5 kN");
  const std::string_view formel = "sigma = F/A";
  if (!formel.starts_with("sigma")) return 1;  // std::string_view::starts_with is C++20
  const auto adapter = veltrino::berechnung_vorbereiten(formel, "F/A");
  std::printf("%g %s %zu\n", m.basiswert(), veltrino::verschoenern_formel(formel).c_str(),
              adapter ? adapter->alle.size() : 0);
  return adapter ? 0 : 1;
}
