// Loading a realistic formula file of 10,000 entries (50,000 formulas, 1,000 categories), and one
// of about 50 MB, and building the sorted category list that the menu is made from.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <yaml.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "formeldatei/formel_datenbank.h"
#include "formeldatei/yaml_lesen.h"
#include "testdatei.h"

namespace {

namespace fs = std::filesystem;

class Formeldatei {
 public:
  explicit Formeldatei(int eintraege)
      : pfad_(fs::temp_directory_path() / ("veltrino_bench_" + std::to_string(getpid()) + ".yaml")) {
    inhalt_ = veltrino::bench::erzeuge_formeldatei(eintraege);
    std::ofstream(pfad_, std::ios::binary) << inhalt_;
  }
  ~Formeldatei() { fs::remove(pfad_); }
  Formeldatei(const Formeldatei&) = delete;
  Formeldatei& operator=(const Formeldatei&) = delete;
  const fs::path& pfad() const { return pfad_; }
  const std::string& inhalt() const { return inhalt_; }

 private:
  fs::path pfad_;
  std::string inhalt_;
};

void LadenUndKategorien(benchmark::State& state) {
  Formeldatei datei(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::optional<veltrino::FormelDB> db;
    db.emplace(datei.pfad());
    auto kategorien = db->alle_kategorien();
    benchmark::DoNotOptimize(kategorien.data());
    // Freeing the tree is no part of the start-up that this measures.
    state.PauseTiming();
    db.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(datei.inhalt().size()));
  state.counters["MB"] = static_cast<double>(datei.inhalt().size()) / (1 << 20);
}
// 45,000 entries are about 50 MB: far beyond any real collection, well within the file limit.
BENCHMARK(LadenUndKategorien)->Arg(10000)->Arg(45000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The parts: reading the YAML alone, and the category list on a loaded database.
void NurYaml(benchmark::State& state) {
  Formeldatei datei(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::optional<veltrino::YamlDokument> dok;
    dok.emplace(veltrino::yaml_lesen(datei.inhalt()));
    benchmark::DoNotOptimize(dok->wurzel.elemente().data());
    state.PauseTiming();
    dok.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(NurYaml)->Arg(10000)->Unit(benchmark::kMillisecond);

// For comparison: libyaml's events alone, the floor under any reader built on them.
void NurLibyamlEreignisse(benchmark::State& state) {
  Formeldatei datei(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(datei.inhalt().data()),
                                 datei.inhalt().size());
    yaml_event_t ereignis;
    bool weiter = true;
    while (weiter && yaml_parser_parse(&parser, &ereignis) != 0) {
      weiter = ereignis.type != YAML_STREAM_END_EVENT;
      yaml_event_delete(&ereignis);
    }
    yaml_parser_delete(&parser);
  }
}
BENCHMARK(NurLibyamlEreignisse)->Arg(10000)->Unit(benchmark::kMillisecond);

void NurKategorien(benchmark::State& state) {
  Formeldatei datei(static_cast<int>(state.range(0)));
  veltrino::FormelDB db(datei.pfad());
  for (auto _ : state) benchmark::DoNotOptimize(db.alle_kategorien());
}
BENCHMARK(NurKategorien)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
