// The recorded way from the equation to each solution: the operations, and that every equation on
// the way holds for the true values (each side evaluated by the quantity parser).
#include <gtest/gtest.h>

#include <cmath>

#include "einheiten/einheiten.h"
#include "engine/formel_engine.h"

namespace veltrino {
namespace {

struct Fall {
  const char* ergebnis;
  const char* ausdruck;
  const char* ziel;
  std::map<std::string, double> werte;   // every variable, the target included
  std::vector<std::string> operationen;  // of the solution that gives the target's value; empty: any
};

double wert(const std::string& seite, const std::map<std::string, double>& werte) {
  VarMengen mengen;
  for (const auto& [n, w] : werte) mengen.emplace(n, Menge(w));
  return menge_aus_string(seite, mengen).basiswert();
}

// The terms of a sum at bracket depth 0, each with its sign.
std::vector<std::string> terme(const std::string& summe) {
  std::vector<std::string> liste;
  int tiefe = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < summe.size(); ++i) {
    tiefe += summe[i] == '(' ? 1 : summe[i] == ')' ? -1 : 0;
    if (tiefe == 0 && i > 0 && summe[i] == ' ' && i + 1 < summe.size() &&
        (summe[i + 1] == '+' || summe[i + 1] == '-')) {
      liste.push_back(summe.substr(start, i - start));
      start = i + 1;
    }
  }
  liste.push_back(summe.substr(start));
  return liste;
}

TEST(Schritte, FuehrenVonDerGleichungZurLoesung) {
  const Fall faelle[] = {
      {"sigma",
       "F/A",
       "A",
       {{"sigma", 2e8}, {"F", 1000}, {"A", 5e-6}},
       {"Seiten tauschen", "· A", "Seiten tauschen", ": sigma"}},
      {"h",
       "L*(1 - cos(alpha))",
       "alpha",
       {{"h", 0.4}, {"L", 0.8}, {"alpha", 1.0471975511965979}},
       {"Seiten tauschen", ": (-L)", "+ 1", "acos"}},
      {"f",
       "1/(2*pi)*sqrt(c/m)",
       "c",
       {{"f", 3.183098861837907}, {"c", 2000}, {"m", 5}},
       {"Seiten tauschen", "· (2*pi)", "²", "· m"}},
      {"y", "a*x**2", "x", {{"y", 8}, {"a", 2}, {"x", -2}}, {"Seiten tauschen", ": a", "−√"}},
      {"D",
       "D_0*exp(-Q/(R*T))",
       "T",
       {{"D", 1e-11},
        {"D_0", 2e-5},
        {"Q", 142000},
        {"R", 8.314},
        {"T", 142000 / (8.314 * std::log(2e5 / 1e-1))}},
       {"Seiten tauschen", ": D_0", "log", "· T", "Seiten tauschen", ": log(D/D_0)"}},
      {"s",
       "v*t + a*t**2/2",
       "t",
       {{"s", 32}, {"v", 2}, {"a", 3}, {"t", 4}},
       {"Seiten tauschen", "alles auf eine Seite", "Lösungsformel für t (1. Lösung)"}},
      // Brinell for the ball diameter: the root is isolated and squared on the way.
      {"HB",
       "0.102*2*F/(pi*D*(D - sqrt(D**2 - d**2)))",
       "D",
       {{"HB", 228.8311982108263}, {"F", 29420}, {"d", 4}, {"D", 10}},
       {}},
      {"tau",
       "Abs(s_1 - s_2)/2",
       "s_1",
       {{"tau", 80}, {"s_2", -40}, {"s_1", -200}},
       {"Seiten tauschen", "· 2", "Fall Abs(s_1 - s_2) = s_2 - s_1", "+ s_2"}},
  };
  for (const auto& f : faelle) {
    std::string name = std::string(f.ergebnis) + " = " + f.ausdruck + " nach " + f.ziel;
    auto a = berechnung_vorbereiten(std::string(f.ergebnis) + " = " + f.ausdruck, f.ausdruck);
    ASSERT_TRUE(a) << name;
    FormelEngine e(a->engine_dict);
    bool gefunden = false;
    for (const auto& l : e.symbolisch_loesen_alle(f.ziel)) {
      if (std::abs(wert(l.text(), f.werte) - f.werte.at(f.ziel)) > 1e-9 * std::abs(f.werte.at(f.ziel)))
        continue;
      gefunden = true;
      EXPECT_EQ(l.ausgangsgleichung().substr(0, std::string(f.ergebnis).size() + 3),
                std::string(f.ergebnis) + " = ")
          << name;
      auto schritte = l.schritte();
      ASSERT_FALSE(schritte.empty()) << name;
      EXPECT_EQ(schritte.back().gleichung, std::string(f.ziel) + " = " + l.text()) << name;
      std::vector<std::string> operationen;
      for (const auto& s : schritte) {
        operationen.push_back(s.operation);
        auto gleich = s.gleichung.find(" = ");
        double links = 0, rechts = 0, skala = 0;
        try {
          links = wert(s.gleichung.substr(0, gleich), f.werte);
          rechts = wert(s.gleichung.substr(gleich + 3), f.werte);
          skala = std::abs(links) + std::abs(rechts);
          // "... = 0": the scale is that of the left side's terms.
          for (const auto& term : terme(s.gleichung.substr(0, gleich)))
            skala += std::abs(wert(term, f.werte));
        } catch (const std::exception&) {
          continue;  // Abs, Max and Min are not in the quantity parser's notation
        }
        EXPECT_NEAR(links, rechts, 1e-9 * skala) << name << ": " << s.gleichung;
      }
      if (!f.operationen.empty()) {
        EXPECT_EQ(operationen, f.operationen) << name;
      }
    }
    EXPECT_TRUE(gefunden) << name;
  }
}

}  // namespace
}  // namespace veltrino
