// The search of the main window: one keystroke's query over the shipped collection and over a
// generated file of 10,000 entries (50,000 formulas), for queries of the kinds users type.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "formeldatei/formel_datenbank.h"
#include "kern/suche.h"
#include "testdatei.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string>& anfragen() {
  static const std::vector<std::string> liste = {"s",     "si",      "sigma", "brin",    "einschnuerung",
                                                 "zugfe", "torsoin", "N/mm²", "kraft q", "σ"};
  return liste;
}

// Each iteration runs one query and moves on to the next, wrapping after the last, so the reported
// time is a mean over the mix and not the cost of a single query.
void suchen(benchmark::State& state, const veltrino::Suchindex& index) {
  std::size_t i = 0;
  for (auto _ : state) {
    auto treffer = index.suche(anfragen()[i]);
    benchmark::DoNotOptimize(treffer.data());
    i = (i + 1) % anfragen().size();
  }
  state.SetLabel("Anfragen reihum, auch Tippfehler und Wortteile");
}

void SucheAusgeliefert(benchmark::State& state) {
  // The library may call this function several times while it settles the iteration count; as
  // statics, the database and index are built on the first call only, ahead of the timed loop. The
  // index is made from db.formeln, so db has to come first.
  static const veltrino::FormelDB db(fs::path(VELTRINO_QUELL_DATEN) / "formeln.yaml");
  static const veltrino::Suchindex index(db.formeln);
  suchen(state, index);
}
BENCHMARK(SucheAusgeliefert)->Unit(benchmark::kMillisecond);

void SucheGrosseDatei(benchmark::State& state) {
  static const std::unique_ptr<veltrino::FormelDB> db = [] {
    const fs::path pfad =
        fs::temp_directory_path() / ("veltrino_suche_" + std::to_string(getpid()) + ".yaml");
    // The stream is a temporary that ends with this statement, so the text is flushed and the file
    // closed before FormelDB opens it by its path.
    std::ofstream(pfad, std::ios::binary) << veltrino::bench::erzeuge_formeldatei(10000);
    auto geladen = std::make_unique<veltrino::FormelDB>(pfad);
    fs::remove(pfad);
    return geladen;
  }();
  static const veltrino::Suchindex index(db->formeln);
  suchen(state, index);
}
BENCHMARK(SucheGrosseDatei)->Unit(benchmark::kMillisecond);

// Building the index, once after the window is shown.
void IndexAusgeliefert(benchmark::State& state) {
  static const veltrino::FormelDB db(fs::path(VELTRINO_QUELL_DATEN) / "formeln.yaml");
  // The index is built and destroyed within each pass, so its teardown counts in the time as well.
  for (auto _ : state) {
    veltrino::Suchindex index(db.formeln);
    benchmark::DoNotOptimize(&index);
  }
}
BENCHMARK(IndexAusgeliefert)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
