// The fast YAML reader against libyaml on the same bytes. Where the fast reader reads a text, libyaml
// must read it too, into the same tree, with the same keys written twice and the same emptiness;
// where the fast reader's builder refuses a text, libyaml must refuse it with the same message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fehler.h"
#include "formeldatei/knoten.h"
#include "formeldatei/yaml_aufbau.h"

namespace {

using veltrino::Knoten;

bool gleich(const Knoten& a, const Knoten& b) {
  if (a.art() != b.art() || a.text() != b.text()) return false;
  const auto ea = a.elemente();
  const auto eb = b.elemente();
  if (ea.size() != eb.size()) return false;
  for (std::size_t i = 0; i < ea.size(); ++i) {
    if (!gleich(ea[i], eb[i])) return false;
  }
  const auto pa = a.eintraege();
  const auto pb = b.eintraege();
  if (pa.size() != pb.size()) return false;
  for (std::size_t i = 0; i < pa.size(); ++i) {
    if (pa[i].first != pb[i].first || !gleich(pa[i].second, pb[i].second)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<veltrino::YamlDokument> schnell;
  std::string schnell_fehler;
  try {
    schnell = veltrino::yaml_intern::schnell(text, {});
    if (!schnell) return 0;  // left to libyaml
  } catch (const veltrino::WertFehler& e) {
    schnell_fehler = e.what();
  }
  std::optional<veltrino::YamlDokument> libyaml;
  std::string libyaml_fehler;
  try {
    libyaml = veltrino::yaml_intern::mit_libyaml(text, {});
  } catch (const veltrino::WertFehler& e) {
    libyaml_fehler = e.what();
  }
  if (schnell_fehler != libyaml_fehler) std::abort();
  if (!schnell) return 0;
  if (!libyaml || !gleich(schnell->wurzel, libyaml->wurzel) || schnell->leer != libyaml->leer ||
      schnell->doppelte_schluessel != libyaml->doppelte_schluessel) {
    std::abort();
  }
  return 0;
}
