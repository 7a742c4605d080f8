// Any bytes through the formula text functions. None may fail; valid UTF-8 stays valid UTF-8;
// the prettifier's two entry points agree; and no letter of GRIECHISCH survives transliteration
// (rechname keeps none either: a Δ that is not first becomes Delta).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/formatting.h"
#include "text/formatting_tabellen.h"
#include "text/unicode.h"

namespace {

bool gueltig(std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    veltrino::unicode::Zeichen z = veltrino::unicode::lies(t, i);
    if (z.cp == veltrino::unicode::UNGUELTIG) return false;
    i += z.laenge;
  }
  return true;
}

bool ohne_griechisch(std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    veltrino::unicode::Zeichen z = veltrino::unicode::lies(t, i);
    for (const auto& [buchstabe, name] : veltrino::GRIECHISCH) {
      if (z.cp == buchstabe) return false;
    }
    i += z.laenge;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string schoen = veltrino::verschoenern_formel(text);
  if (veltrino::verschoenern_indizes(text) != schoen) std::abort();
  std::string name = veltrino::rechname(text);
  std::string trans = veltrino::transliteriere(text);
  if (gueltig(text)) {
    if (!gueltig(schoen) || !gueltig(name) || !gueltig(trans)) std::abort();
    if (!ohne_griechisch(trans) || !ohne_griechisch(name)) std::abort();
  }
  return 0;
}
