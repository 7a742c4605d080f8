// The material window, offscreen: opening it on the loaded shipped materials until it is painted;
// one keystroke in its search field over 1,000 materials, the table's filter included; and the
// main window's start until its first paint with and without material files in the data directory
// (they are read after the first frame, on a thread of their own).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui_bench.h"
#include "gui_veltrino.h"
#include "werkstoff_fenster.h"

using namespace veltrino;

namespace {

namespace fs = std::filesystem;
using Uhr = bench::Uhr;
using bench::Malzeit;

double sekunden_seit(Uhr::time_point t0) { return std::chrono::duration<double>(Uhr::now() - t0).count(); }

std::shared_ptr<const GeladeneWerkstoffe> ausgeliefert() {
  static const auto w = std::make_shared<const GeladeneWerkstoffe>(
      werkstoffe_laden(fs::path(VELTRINO_QUELL_DATEN) / "werkstoffe"));
  return w;
}

std::shared_ptr<const GeladeneWerkstoffe> tausend() {
  static const auto w = [] {
    Werkstoffkatalog k;
    for (std::size_t runde = 0; k.werkstoffe.size() < 1000; ++runde) {
      for (Werkstoff m : ausgeliefert()->katalog.werkstoffe) {
        if (k.werkstoffe.size() == 1000) break;
        if (runde > 0) m.name += "-" + std::to_string(runde);
        k.werkstoffe.push_back(std::move(m));
      }
    }
    return std::make_shared<const GeladeneWerkstoffe>(std::move(k));
  }();
  return w;
}

// From the command until the window has painted its first frame, the materials in it.
void BM_Fenster_oeffnen_bis_gemalt(benchmark::State& state) {
  const auto werkstoffe = ausgeliefert();
  for (auto _ : state) {
    const auto t0 = Uhr::now();
    WerkstoffFenster fenster;
    Malzeit malzeit;
    fenster.installEventFilter(&malzeit);
    fenster.werkstoffe_setzen(werkstoffe);
    fenster.show();
    while (!malzeit.erste) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.SetIterationTime(std::chrono::duration<double>(*malzeit.erste - t0).count());
  }
  state.counters["werkstoffe"] = static_cast<double>(werkstoffe->katalog.werkstoffe.size());
}
BENCHMARK(BM_Fenster_oeffnen_bis_gemalt)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One keystroke: the text changes, the table filters, and the window is painted again.
void BM_Tastendruck_1000_Werkstoffe(benchmark::State& state) {
  WerkstoffFenster fenster;
  fenster.werkstoffe_setzen(tausend());
  fenster.show();
  QApplication::processEvents();
  const std::vector<QString> anfragen = {"s",  "s2",  "s23",     "s235", "s235j", "s235jr",
                                         "v",  "ver", "vergue",  "1.",   "1.00",  "1.0038",
                                         "pa", "pa6", "pa66 gf", "alu"};
  std::size_t i = 0;
  for (auto _ : state) {
    const auto t0 = Uhr::now();
    fenster.suche()->setText(anfragen[i]);
    if (state.range(0)) fenster.repaint();
    state.SetIterationTime(sekunden_seit(t0));
    i = (i + 1) % anfragen.size();
  }
}
BENCHMARK(BM_Tastendruck_1000_Werkstoffe)
    ->ArgName("mit_malen")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The main window's start until its first paint, on the shipped data with its material files, and
// on the same data without them.
void BM_Start_bis_erste_Malung(benchmark::State& state) {
  QTemporaryDir ohne;
  fs::path daten = fs::path(VELTRINO_QUELL_DATEN);
  if (!state.range(0)) {
    daten = fs::path(ohne.path().toStdString());
    for (const char* teil : {"formeln.yaml", "bilder", "tabellen"})
      fs::create_symlink(fs::path(VELTRINO_QUELL_DATEN) / teil, daten / teil);
  }
  for (auto _ : state) {
    const auto t0 = Uhr::now();
    QMainWindow haupt;
    haupt.resize(1280, 820);
    Malzeit malzeit;
    haupt.installEventFilter(&malzeit);
    VeltrinoApp app(&haupt, daten);
    haupt.show();
    while (!malzeit.erste) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.SetIterationTime(std::chrono::duration<double>(*malzeit.erste - t0).count());
    // The materials (and the search index) are read before the next round starts.
    while (!app.werkstoffe()->werkstoffe()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}
BENCHMARK(BM_Start_bis_erste_Malung)
    ->ArgName("mit_werkstoffen")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) { return veltrino::bench::gui_benches(argc, argv); }
