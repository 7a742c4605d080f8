// What the GUI benches share: the moment a window first paints, and a main that runs the benches
// offscreen on one QApplication.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <chrono>
#include <optional>

namespace veltrino::bench {

using Uhr = std::chrono::steady_clock;

// Installed as an event filter on a window: the time of its first paint.
class Malzeit : public QObject {
 public:
  std::optional<Uhr::time_point> erste;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !erste) erste = Uhr::now();
    return false;
  }
};

// The benches, offscreen unless QT_QPA_PLATFORM says otherwise (Qt reads no option of ours).
inline int gui_benches(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace veltrino::bench
