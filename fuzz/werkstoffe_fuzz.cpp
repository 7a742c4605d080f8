// Bytes read as a material file, then taken by the reader and checked. Nothing may leave either:
// a file that does not read is a message, and every material the reader takes has a name and
// values whose range is in order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "validierung/werkstoffpruefung.h"
#include "werkstoffe/werkstoff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<veltrino::Werkstoffdatei> dateien{veltrino::werkstoffdatei_aus_text(text, "fuzz.yaml")};
  const veltrino::Werkstoffdatei& datei = dateien.front();
  if (!datei.fehler.empty() && !datei.saetze.empty()) std::abort();
  for (const veltrino::Werkstoff& w : veltrino::werkstoffe_aus_knoten(datei.saetze, datei.name)) {
    if (w.name.empty()) std::abort();
    for (const veltrino::Werkstoffwert& v : w.werte) {
      if (!(v.von <= v.bis) || veltrino::werkstoffgroesse(v.groesse) == nullptr) std::abort();
    }
  }
  for (const veltrino::Werkstoffbefund& b : veltrino::pruefe_werkstoffe(dateien)) {
    if (b.meldungen.empty() || b.ort.empty()) std::abort();
    for (const veltrino::Meldung& m : b.meldungen)
      if (m.meldung.empty()) std::abort();
  }
  return 0;
}
