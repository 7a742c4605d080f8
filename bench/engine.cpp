// Solve times of the formula engine on the formula corpus (tools/engine_korpus.txt): every pair of
// formula and variable. `bench_engine --werte` prints each pair's results and time instead, for
// tools/sympy_vergleich.py.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/formel_engine.h"
#include "logik/engine/korpus.h"

namespace {

using namespace veltrino;

struct Paar {
  korpus::Formel formel;
  FormelEngine engine;
  std::string ziel;
  std::map<std::string, double> werte;  // the others' values
};

std::vector<Paar> paare() {
  std::vector<Paar> liste;
  for (const auto& f : korpus::lies()) {
    auto a = berechnung_vorbereiten(f.ergebnis + " = " + f.ausdruck, f.ausdruck);
    if (!a) continue;
    FormelEngine e(a->engine_dict);
    std::map<std::string, double> alle = f.werte;
    try {
      alle[f.ergebnis] = e.berechne_alle(f.ergebnis, f.werte).front();
    } catch (const std::exception&) {
      continue;
    }
    for (const auto& v : a->alle) {
      auto andere = alle;
      andere.erase(v);
      liste.push_back({f, e, v, andere});
    }
  }
  return liste;
}

double loesezeit_us(const Paar& p, int wiederholungen) {
  std::vector<double> zeiten;
  for (int i = 0; i < wiederholungen; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    try {
      benchmark::DoNotOptimize(p.engine.symbolisch_loesen_alle(p.ziel));
    } catch (const std::exception&) {
    }
    zeiten.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::nth_element(zeiten.begin(), zeiten.begin() + wiederholungen / 2, zeiten.end());
  return zeiten[static_cast<std::size_t>(wiederholungen / 2)];
}

std::string zahl(double w) {
  char puffer[64];
  auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, w);
  return fehler == std::errc() ? std::string(puffer, ende) : "nan";
}

int werte_ausgeben() {
  for (const auto& p : paare()) {
    std::string status = "ok", werte, texte;
    try {
      for (const auto& a : p.engine.symbolisch_loesen_alle(p.ziel))
        texte += (texte.empty() ? "" : " ; ") + a.text();
      for (double w : p.engine.berechne_alle(p.ziel, p.werte)) werte += (werte.empty() ? "" : ",") + zahl(w);
    } catch (const std::exception& e) {
      status = texte.empty() ? std::string("fehler: ") + e.what() : std::string("keine_werte: ") + e.what();
    }
    std::string eingaben;
    for (const auto& [n, w] : p.werte) eingaben += (eingaben.empty() ? "" : " ") + n + "=" + zahl(w);
    std::printf("%d\t%s = %s\t%s\t%s\t%s\t%s\t%s\t%s\n", p.formel.zeile, p.formel.ergebnis.c_str(),
                p.formel.ausdruck.c_str(), p.ziel.c_str(), eingaben.c_str(), status.c_str(), werte.c_str(),
                zahl(loesezeit_us(p, 21)).c_str(), texte.c_str());
  }
  return 0;
}

// Median and worst over all pairs of each pair's median solve time.
void BM_Korpus_Verteilung(benchmark::State& state) {
  auto liste = paare();
  std::vector<double> zeiten;
  for (auto _ : state) {
    zeiten.clear();
    for (const auto& p : liste) zeiten.push_back(loesezeit_us(p, 11));
  }
  std::sort(zeiten.begin(), zeiten.end());
  state.counters["paare"] = static_cast<double>(zeiten.size());
  state.counters["median_us"] = zeiten[zeiten.size() / 2];
  state.counters["schlechtester_us"] = zeiten.back();
}
BENCHMARK(BM_Korpus_Verteilung)->Iterations(1)->Unit(benchmark::kMillisecond);

// All pairs once per iteration: the mean solve time per pair.
void BM_Korpus_Alle(benchmark::State& state) {
  auto liste = paare();
  for (auto _ : state) {
    for (const auto& p : liste) {
      try {
        benchmark::DoNotOptimize(p.engine.symbolisch_loesen_alle(p.ziel));
      } catch (const std::exception&) {
      }
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * liste.size()));
}
BENCHMARK(BM_Korpus_Alle)->Unit(benchmark::kMillisecond);

void einzeln(benchmark::State& state, const char* ergebnis, const char* ausdruck, const char* ziel) {
  auto a = berechnung_vorbereiten(std::string(ergebnis) + " = " + ausdruck, ausdruck);
  FormelEngine e(a->engine_dict);
  for (auto _ : state) benchmark::DoNotOptimize(e.symbolisch_loesen_alle(ziel));
}
BENCHMARK_CAPTURE(einzeln, Spannung_A, "sigma", "F/A", "A")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(einzeln, Pendel_alpha, "h", "L*(1 - cos(alpha))", "alpha")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(einzeln, Weg_t, "s", "v*t + a*t**2/2", "t")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(einzeln, Brinell_D, "HB", "0.102*2*F/(pi*D*(D - sqrt(D**2 - d**2)))", "D")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(einzeln, Tresca_sigma1, "tau", "Abs(sigma_1 - sigma_2)/2", "sigma_1")
    ->Unit(benchmark::kMicrosecond);

// Inputs meant to be hard: many roots, cases, nested fractions, large powers. Reports the slowest;
// every solve, whether it succeeds or ends at a bound, must stay far below 100 ms.
void BM_Grenzfaelle(benchmark::State& state) {
  const char* faelle[] = {
      "sqrt(x+a)+sqrt(x+b)+sqrt(x+c)",
      "sqrt(x+a)+sqrt(x+b)+sqrt(x+c)+sqrt(x+d)",
      "1/(1/(1/(x+a)+b)+c) + x",
      "(a+b+c+d+x)**5 + x",
      "(a+b+c+d+x)**8 + x",
      "(x**2+a*x+b)/(x**2+c*x+d) + (x+e)/(x+f)",
      "Abs(x-a)+Abs(x-b)+Abs(x-c)+Abs(x-d)+Abs(x-e)",
      "Max(x,a)*Min(x,b)+Abs(x)*Max(x,c)",
      "(a*x+b)**2*(c*x+d)**2 + e",
      "exp(x)+exp(2*x)+exp(-x)",
      "x**2**3**4 + x",
      "sqrt(sqrt(sqrt(x+a)+b)+c)+x",
      "1/(x-a)+1/(x-b)+1/(x-c)+1/(x-d)",
  };
  std::vector<std::pair<std::string, FormelEngine>> engines;
  for (const char* f : faelle) {
    auto a = berechnung_vorbereiten(std::string("y = ") + f, f);
    engines.emplace_back(f, FormelEngine(a->engine_dict));
  }
  double schlechtester = 0;
  for (auto _ : state) {
    for (const auto& [f, e] : engines) {
      auto t0 = std::chrono::steady_clock::now();
      try {
        benchmark::DoNotOptimize(e.symbolisch_loesen_alle("x"));
      } catch (const std::exception&) {
      }
      schlechtester =
          std::max(schlechtester,
                   std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
  }
  state.counters["schlechtester_us"] = schlechtester;
}
BENCHMARK(BM_Grenzfaelle)->Unit(benchmark::kMillisecond);

// The family of large powers the fuzzer found, each as the calculation dialog meets it: read,
// solved, and its texts and steps written. GiNaC raises the numbers inside a power at once and
// checks a root of a number in long-float arithmetic at every evaluation; the work bounds keep each
// far below 20 ms.
void riesenpotenz(benchmark::State& state, const char* ausdruck, const char* ziel) {
  for (auto _ : state) {
    try {
      auto a = berechnung_vorbereiten(std::string("y = ") + ausdruck, ausdruck);
      FormelEngine e(a->engine_dict);
      for (const auto& l : e.symbolisch_loesen_alle(ziel)) {
        benchmark::DoNotOptimize(l.text());
        benchmark::DoNotOptimize(l.schritte());
      }
    } catch (const std::exception&) {
    }
  }
}
// The root's coefficient would print as a number of ten thousand digits.
BENCHMARK_CAPTURE(riesenpotenz, Koeffizient_vor_Wurzel, "(N+(D*i - sqrt(D*F/d)/d))**33372*0.5", "D")
    ->Unit(benchmark::kMillisecond);
// Roots of numbers such as 3**(6337/6338) through squaring and the quadratic formula.
BENCHMARK_CAPTURE(riesenpotenz, Zahlwurzeln, "m**dT+(N+(D*i-j - sqrt(D* -8*F/d**d*F3)/dN))**6338*F/d**d*3",
                  "D")
    ->Unit(benchmark::kMillisecond);
// 3**30000000 inside the power, before any bound on the solve could look at it.
BENCHMARK_CAPTURE(riesenpotenz, Produkt_hoch_n, "(3*a)**30000000*x", "x")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--werte") == 0) return werte_ausgeben();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
