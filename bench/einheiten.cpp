// Speed of the quantity parser: unit texts of the formula file and solution texts of the engine
// with bound input quantities, as the calculation run evaluates them.
#include <benchmark/benchmark.h>

#include "einheiten/einheiten.h"

namespace {

using veltrino::Menge;

// One iteration parses one text, so the items per second reported here and below are texts per
// second.
void einheit_n_mm2(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veltrino::einheit_menge("N/mm^2"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(einheit_n_mm2);

void einheit_unicode(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veltrino::einheit_menge("J/(kg\u00B7K)"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(einheit_unicode);

// Built on the first call and then shared. The benches fetch it ahead of their loops, so building
// the map is not timed. The third argument scales a value to the base units: h_2 is 4500 * 0.001 =
// 4.5 m and alpha is 30 degrees in radians.
const veltrino::VarMengen& eingaben() {
  static const veltrino::VarMengen vars = {
      {"E", Menge(500, {{"kg", 1}, {"m", 2}, {"s", -2}}, 1000)},
      {"m", Menge(2, {{"kg", 1}})},
      {"alpha", Menge(30, {{"rad", 1}}, 0.017453292519943295)},
      {"g", Menge(9.81, {{"m", 1}, {"s", -2}})},
      {"h_1", Menge(12, {{"m", 1}})},
      {"h_2", Menge(4500, {{"m", 1}}, 0.001)},
      {"A", Menge(100, {{"m", 2}}, 1e-6)},
  };
  return vars;
}

void loesung_wurzel_kosinus(benchmark::State& state) {
  const auto& vars = eingaben();
  for (auto _ : state) benchmark::DoNotOptimize(veltrino::menge_aus_string("sqrt(2*E/m)*cos(alpha)", vars));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(loesung_wurzel_kosinus);

// The difference mixes two scales, 12 m - 4500 mm = 7.5 m, so the operands must be brought
// together before subtracting.
void loesung_differenz(benchmark::State& state) {
  const auto& vars = eingaben();
  for (auto _ : state) benchmark::DoNotOptimize(veltrino::menge_aus_string("m*g*(h_1 - h_2)/A", vars));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(loesung_differenz);

// Units must survive squares, a root and a fractional power: both the quotient by g and A**(1/2)
// come out as lengths, about 3.87 m + 0.01 m.
void loesung_potenz(benchmark::State& state) {
  const auto& vars = eingaben();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        veltrino::menge_aus_string("(sqrt(g**2*h_1**2 + 2*g*h_2*g*h_1) - g*h_1)/g + A**(1/2)", vars));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(loesung_potenz);

// Number and unit arrive as separate texts, with a decimal comma and a superscript two.
void eingabe_mit_ziel(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veltrino::menge_aus_eingabe("12,5", "N/mm\u00B2"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(eingabe_mit_ziel);

}  // namespace

BENCHMARK_MAIN();
