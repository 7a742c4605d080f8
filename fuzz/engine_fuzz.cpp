// Fuzz target of the formula engine. The input bytes are split at the first newline into the
// expression and the name of the target; without a newline the target is the first variable. Only
// the engine's documented error kinds may leave it, and no solve may run past its bound.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "engine/formel_engine.h"
#include "fehler.h"

namespace {

// Of the process's own CPU time, so that a loaded machine does not trip the bound: generous for
// sanitizer builds; a release build stays under 20 ms.
constexpr double MAX_SEKUNDEN = 0.5;

double cpu_sekunden() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <typename F>
void nur_eigene_fehler(F&& f) {
  try {
    f();
  } catch (const veltrino::WertFehler&) {
  } catch (const veltrino::RechenFehler&) {
  } catch (const veltrino::SuchFehler&) {
  } catch (const veltrino::TypFehler&) {
  }
}

}  // namespace

// CLN, under GiNaC, keeps a few process-wide allocations until exit; they are not leaks of ours.
//
// The fuzzer's memory grows over a run (654 MB to 1023 MB in 12 minutes once), and it is no cache of
// ours or GiNaC's: the engine sets no precision and registers no remembering function, and the
// replay program (no sanitizer) plays the 1602 files of the corpus four times over at a flat 9.5 MB
// (9520 KB after one pass, 9660 KB after four). Under ASan the same replay takes 674 MB after one
// pass and 809 MB after three; without ASan's quarantine of freed memory (256 MB by default) 160 MB
// and 193 MB: ASan's quarantine and allocator, which keep what was freed, and libFuzzer's own
// corpus make the growth. ASAN_OPTIONS=quarantine_size_mb=... bounds it where memory is short.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcln.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view alles(reinterpret_cast<const char*>(data), size);
  const std::size_t trenner = alles.find('\n');
  const std::string_view ausdruck = alles.substr(0, trenner);
  std::string ziel(trenner == std::string_view::npos ? std::string_view{} : alles.substr(trenner + 1));

  nur_eigene_fehler([&] {
    auto a = veltrino::berechnung_vorbereiten("y = " + std::string(ausdruck), ausdruck);
    if (!a) return;
    const veltrino::FormelEngine engine(a->engine_dict);
    if (ziel.empty()) ziel = a->alle.size() > 1 ? a->alle[1] : a->alle[0];
    std::map<std::string, double> werte;
    double w = 0.7;
    for (const auto& n : a->alle) werte[n] = (w *= 1.9);

    const double start = cpu_sekunden();
    nur_eigene_fehler([&] {
      for (const auto& l : engine.symbolisch_loesen_alle(ziel)) {
        (void)l.text();
        (void)l.schritte();
      }
    });
    const double sekunden = cpu_sekunden() - start;
    if (sekunden > MAX_SEKUNDEN) {
      std::fprintf(stderr, "Lösen dauerte %g s\n", sekunden);
      std::abort();
    }
    nur_eigene_fehler([&] {
      for (double v : engine.berechne_alle(ziel, werte)) (void)engine.erfuellt(ziel, v, werte);
    });
    nur_eigene_fehler([&] { (void)engine.berechne(ziel, {werte.begin(), werte.end()}); });
    (void)engine.fehlende_variablen(ziel, {});
  });
  return 0;
}
