// The stage-0 check of a whole generated formula file: 10,000 entries, 50,000 formulas.
// Target: pruefe_alle takes at most 500 ms. The file is read once, outside the measurement.
#include <benchmark/benchmark.h>

#include <vector>

#include "formeldatei/yaml_lesen.h"
#include "testdatei.h"
#include "validierung/validierung.h"

namespace {

std::vector<veltrino::Knoten> eintraege(int anzahl) {
  return veltrino::Knoten::Liste(
      veltrino::yaml_lesen(veltrino::bench::erzeuge_formeldatei(anzahl)).wurzel.elemente());
}

void PruefeAlle(benchmark::State& state) {
  const std::vector<veltrino::Knoten> liste = eintraege(static_cast<int>(state.range(0)));
  int betroffen = 0;
  for (auto _ : state) {
    veltrino::Pruefbericht bericht = veltrino::pruefe_alle(liste);
    betroffen = bericht.betroffen;
    benchmark::DoNotOptimize(bericht);
  }
  state.counters["betroffen"] = betroffen;
}
BENCHMARK(PruefeAlle)->Arg(10000)->Unit(benchmark::kMillisecond);

// For comparison: every entry on its own, so that no unit text is remembered between entries.
void PruefeStufe0JeEintrag(benchmark::State& state) {
  const std::vector<veltrino::Knoten> liste = eintraege(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (const auto& e : liste) benchmark::DoNotOptimize(veltrino::pruefe_stufe0(e));
  }
}
BENCHMARK(PruefeStufe0JeEintrag)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
