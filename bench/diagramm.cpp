// The value table of the diagram: every point of every solution evaluated directly, for 200 points
// (the default) and 10,000, on Hall–Petch (a root) and on a quadratic with two solutions.
#include <benchmark/benchmark.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/formel_engine.h"
#include "kern/berechnung.h"
#include "kern/diagramm.h"

namespace {

using namespace veltrino;

// Keeps the engine next to the evaluation it produced, because `wertetabelle` takes both and they
// must come from the same calculation.
struct Rechnung {
  FormelEngine engine;
  Auswertung auswertung;
};

// Runs one whole calculation before the timed loop starts. Either step may yield nothing, and then
// it throws, so no bench measures a table without a result. `ausdruck` repeats the right side of
// `display_text` with `**` for powers.
Rechnung rechnen(const std::string& display_text, const std::string& ausdruck, const std::string& ziel,
                 const std::vector<Eingabefeld>& felder, const std::string& ziel_einheit) {
  const std::optional<AdapterErgebnis> adapter = berechnung_vorbereiten(display_text, ausdruck);
  if (!adapter) throw std::runtime_error("nicht berechenbar");
  FormelEngine engine(adapter->engine_dict);
  Laufergebnis lauf = berechnen(engine, ziel, felder, ziel_einheit);
  if (!lauf.auswertung) throw std::runtime_error("kein Ergebnis");
  return {std::move(engine), std::move(*lauf.auswertung)};
}

// With d = 25 µm the root is 0.005 in m^(1/2), so the grain term is 0.74 / 0.005 = 148 MPa and R_e
// = 70 + 148 = 218 N/mm^2.
void HallPetch(benchmark::State& state) {
  const Rechnung r =
      rechnen("R_e = sigma_0 + k_y/sqrt(d)", "sigma_0 + k_y/sqrt(d)", "R_e",
              {{"sigma_0", "70", "N/mm^2"}, {"k_y", "0,74", "MPa*m^(1/2)"}, {"d", "25", "µm"}}, "N/mm^2");
  const Diagrammwunsch w{"d", 1, 1000, true, static_cast<int>(state.range(0))};
  for (auto _ : state) benchmark::DoNotOptimize(wertetabelle(r.engine, r.auswertung, w));
}
BENCHMARK(HallPetch)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);

void ZweiLoesungen(benchmark::State& state) {
  const Rechnung r = rechnen("a = x^2 + b", "x**2 + b", "x", {{"a", "4", ""}, {"b", "1", ""}}, "");
  // With b = 1 the solutions are ±sqrt(a - 1): about ±1.73 for a = 4, but not real for a below 1.
  // The range from -10 to 10 therefore crosses a long stretch without real values as well as the
  // two branches.
  const Diagrammwunsch w{"a", -10, 10, false, static_cast<int>(state.range(0))};
  for (auto _ : state) benchmark::DoNotOptimize(wertetabelle(r.engine, r.auswertung, w));
}
BENCHMARK(ZweiLoesungen)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
