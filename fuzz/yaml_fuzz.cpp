// Bytes read as a formula file. Only the documented failures may leave the reader: the parse
// message (WertFehler) and bytes that are not UTF-8 (LeseFehler). Whatever loads is walked in
// full, aliases unrolled, so that a document past the reader's bounds shows up as a timeout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fehler.h"
#include "formeldatei/formel_datenbank.h"
#include "formeldatei/knoten.h"

namespace {

std::size_t ablaufen(const veltrino::Knoten& k) {
  std::size_t n = 1 + k.text().size();
  for (const auto& e : k.elemente()) n += ablaufen(e);
  for (const auto& [schluessel, wert] : k.eintraege()) n += schluessel.size() + ablaufen(wert);
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    std::size_t summe = 0;
    // Progress only goes forward and never past the end; every key written twice names a line.
    std::size_t zuletzt = 0;
    const auto fortschritt = [&](std::size_t gelesen, std::size_t gesamt) {
      if (gelesen < zuletzt || gelesen > gesamt || gesamt != text.size()) std::abort();
      zuletzt = gelesen;
    };
    std::vector<veltrino::DoppelterSchluessel> doppelt;
    const auto eintraege = veltrino::formeldatei_lesen(text, &doppelt, fortschritt);
    for (const auto& d : doppelt) {
      if (d.zeilen.size() < 2) std::abort();
      summe += d.schluessel.size();
    }
    for (const auto& eintrag : eintraege) {
      summe += ablaufen(eintrag) + eintrag.text_oder("kategorie").size();
      for (const auto& formel : eintrag.liste_oder_leer("formeln"))
        summe += formel.hat("display_text") ? 1 : 0;
    }
    if (summe == static_cast<std::size_t>(-1)) std::abort();
  } catch (const veltrino::WertFehler& e) {
    if (std::string_view(e.what()).rfind("Fehler beim Parsen der YAML-Datei: ", 0) != 0) std::abort();
  } catch (const veltrino::LeseFehler&) {
  }
  return 0;
}
