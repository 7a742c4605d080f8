// The material values: reading the shipped files, and one keystroke's filter over 1,000 materials
// (the shipped ones repeated under new names), as the material window runs it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kern/werkstoffliste.h"
#include "werkstoffe/werkstoff.h"

namespace {

namespace fs = std::filesystem;

const fs::path& ordner() {
  static const fs::path pfad = fs::path(VELTRINO_QUELL_DATEN) / "werkstoffe";
  return pfad;
}

// At least `anzahl` materials: the shipped ones, again and again with a number on the name.
std::vector<veltrino::Werkstoff> viele(std::size_t anzahl) {
  const std::vector<veltrino::Werkstoff> vorlage = veltrino::werkstoffe_laden(ordner()).werkstoffe;
  std::vector<veltrino::Werkstoff> liste;
  for (std::size_t runde = 0; liste.size() < anzahl; ++runde) {
    for (veltrino::Werkstoff w : vorlage) {
      if (liste.size() == anzahl) break;
      if (runde > 0) w.name += "-" + std::to_string(runde);
      liste.push_back(std::move(w));
    }
  }
  return liste;
}

void LadenAusgeliefert(benchmark::State& state) {
  std::size_t n = 0;
  for (auto _ : state) {
    const veltrino::Werkstoffkatalog k = veltrino::werkstoffe_laden(ordner());
    n = k.werkstoffe.size();
    benchmark::DoNotOptimize(k.werkstoffe.data());
  }
  state.counters["werkstoffe"] = static_cast<double>(n);
}
BENCHMARK(LadenAusgeliefert)->Unit(benchmark::kMillisecond);

// What a user types, one keystroke after the other, and a group chosen.
void Filtern1000(benchmark::State& state) {
  static const std::vector<veltrino::Werkstoff> liste = viele(1000);
  static const veltrino::Werkstoffsuche suche(liste);
  static const std::vector<std::string> anfragen = {"s",  "s2",  "s23",     "s235", "s235j",     "s235jr",
                                                    "v",  "ver", "vergue",  "1.",   "1.00",      "1.0038",
                                                    "pa", "pa6", "pa66 gf", "alu",  "zähigkeit", "x5crni18"};
  std::size_t i = 0;
  for (auto _ : state) {
    auto treffer = suche.filtern(anfragen[i], state.range(0) ? "Kunststoff" : "");
    benchmark::DoNotOptimize(treffer.data());
    i = (i + 1) % anfragen.size();
  }
  state.counters["werkstoffe"] = static_cast<double>(liste.size());
}
BENCHMARK(Filtern1000)->ArgName("mit_gruppe")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
