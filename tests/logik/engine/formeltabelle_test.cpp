// Realistic formulas of materials engineering and mechanics, each solved for every variable.
// The corpus (tools/engine_korpus.txt) gives one consistent set of values per formula: solving for
// any variable with the others given must give its value back, and nothing that fails the equation.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "einheiten/einheiten.h"
#include "engine/formel_engine.h"
#include "fehler.h"
#include "logik/engine/korpus.h"

namespace veltrino {
namespace {

bool enthaelt(const std::vector<double>& werte, double w) {
  for (double v : werte)
    if (std::abs(v - w) <= 1e-7 * std::max(std::abs(w), 1e-300)) return true;
  return false;
}

std::string eingabe_text(const korpus::Formel& f, const std::string& ziel) {
  return "Zeile " + std::to_string(f.zeile) + ": " + f.ergebnis + " = " + f.ausdruck + " nach " + ziel;
}

TEST(Formeltabelle, JedeVariableGibtIhrenWertZurueck) {
  auto formeln = korpus::lies();
  ASSERT_GE(formeln.size(), 50u);
  for (const auto& f : formeln) {
    auto a = berechnung_vorbereiten(f.ergebnis + " = " + f.ausdruck, f.ausdruck);
    ASSERT_TRUE(a) << f.zeile;
    FormelEngine e(a->engine_dict);
    std::map<std::string, double> alle = f.werte;
    auto ergebnis = e.berechne_alle(f.ergebnis, f.werte);
    ASSERT_EQ(ergebnis.size(), 1u) << eingabe_text(f, f.ergebnis);
    alle[f.ergebnis] = ergebnis[0];
    for (const auto& ziel : a->alle) {
      auto andere = alle;
      andere.erase(ziel);
      std::vector<double> werte;
      try {
        werte = e.berechne_alle(ziel, andere);
      } catch (const WertFehler& fehler) {
        // Only a cubic has no closed form here.
        EXPECT_NE(std::string(fehler.what()).find("Polynom 3. Grades"), std::string::npos)
            << eingabe_text(f, ziel) << ": " << fehler.what();
        continue;
      }
      if (f.unbestimmt.count(ziel) == 0) {
        EXPECT_TRUE(enthaelt(werte, alle[ziel])) << eingabe_text(f, ziel) << " erwartet " << alle[ziel];
      }
      for (double w : werte)
        EXPECT_TRUE(e.erfuellt(ziel, w, andere)) << eingabe_text(f, ziel) << " Wert " << w;
    }
  }
}

// Hand-checked values and text forms of the cases the engine must get right.
struct Fall {
  const char* ergebnis;
  const char* ausdruck;
  const char* ziel;
  std::map<std::string, double> werte;
  std::vector<double> erwartet;
  std::vector<std::string> texte;  // empty: not checked
};

TEST(Formeltabelle, ErwarteteWerteUndTextformen) {
  const double pi = 3.141592653589793;
  const Fall faelle[] = {
      // Brinell for the ball diameter: squaring brings in -D, which the check drops.
      {"HB",
       "0.102*2*F/(pi*D*(D - sqrt(D**2 - d**2)))",
       "D",
       {{"HB", 228.8311982108263}, {"F", 29420}, {"d", 4}},
       {10},
       {}},
      // Brinell for the indentation: both signs solve the equation.
      {"HB",
       "0.102*2*F/(pi*D*(D - sqrt(D**2 - d**2)))",
       "d",
       {{"HB", 228.8311982108263}, {"F", 29420}, {"D", 10}},
       {4, -4},
       {}},
      {"HV", "0.1891*F/d**2", "F", {{"HV", 200}, {"d", 0.5}}, {264.41036488630356}, {"10000*HV*d**2/1891"}},
      // Pendulum rise angle: both families of acos.
      {"h",
       "L*(1 - cos(alpha))",
       "alpha",
       {{"h", 0.8}, {"L", 0.8}},
       {3 * pi / 2, pi / 2},
       {"acos(1 - h/L)", "2*pi - acos(1 - h/L)"}},
      {"K",
       "m*g*(h_1 - h_2)",
       "h_2",
       {{"K", 176.58}, {"m", 20}, {"g", 9.81}, {"h_1", 1.5}},
       {0.6},
       {"h_1 - K/(g*m)"}},
      {"f", "1/(2*pi)*sqrt(c/m)", "f", {{"c", 2000}, {"m", 5}}, {3.183098861837907}, {"sqrt(c/m)/(2*pi)"}},
      {"f", "1/(2*pi)*sqrt(c/m)", "m", {{"c", 2000}, {"f", 3.183098861837907}}, {5}, {"c/(4*f**2*pi**2)"}},
      {"s",
       "v*t + a*t**2/2",
       "t",
       {{"s", 32}, {"v", 2}, {"a", 3}},
       {4, -16.0 / 3},
       {"(sqrt(2*a*s + v**2) - v)/a", "-(sqrt(2*a*s + v**2) + v)/a"}},
      {"D",
       "D_0*exp(-Q/(R*T))",
       "T",
       {{"D", 1e-11}, {"D_0", 2e-5}, {"Q", 142000}, {"R", 8.314}},
       {142000 / (8.314 * std::log(2e-5 / 1e-11))},
       {"-Q/(R*log(D/D_0))"}},
      {"x", "sqrt(D*t)", "t", {{"x", 0.001}, {"D", 1e-11}}, {1e5}, {"x**2/D"}},
      {"K_I",
       "Y*sigma*sqrt(pi*a)",
       "a",
       {{"K_I", 30e6}, {"Y", 1.12}, {"sigma", 200e6}},
       {std::pow(30e6 / (1.12 * 200e6), 2) / pi},
       {"K_I**2/(Y**2*pi*sigma**2)"}},
      {"sigma_a",
       "sigma_f*(2*N)**b",
       "N",
       {{"sigma_a", 300e6}, {"sigma_f", 900e6}, {"b", -0.09}},
       {std::pow(1.0 / 3, 1 / -0.09) / 2},
       {"exp(log(sigma_a/sigma_f)/b)/2"}},
      {"P", "T*(C + log(t)/log(10))", "t", {{"P", 20700}, {"T", 900}, {"C", 20}}, {1000}, {}},
      {"sigma_b", "32*M_b/(pi*d**3)", "d", {{"sigma_b", 188628080.7015056}, {"M_b", 500}}, {0.03}, {}},
      {"tau",
       "Abs(sigma_1 - sigma_2)/2",
       "sigma_1",
       {{"tau", 80}, {"sigma_2", -40}},
       {120, -200},
       {"2*tau + sigma_2", "sigma_2 - 2*tau"}},
      {"S", "Min(R_e, R_m/1.5)/sigma", "R_e", {{"S", 2.35}, {"R_m", 360}, {"sigma", 100}}, {235}, {}},
      {"y", "Abs(x)*x + x", "x", {{"y", 6}}, {2}, {}},
      // exp(x) and exp(-x) share the kernel exp(x): a quadratic in it.
      {"y",
       "(exp(x) + exp(-x))/2",
       "x",
       {{"y", std::cosh(1.0)}},
       {1, -1},
       {"log(sqrt(y**2 - 1) + y)", "log(y - sqrt(y**2 - 1))"}},
      {"U", "R*I", "I", {{"U", 11}, {"R", 220}}, {0.05}, {"U/R"}},
      {"E", "e*E_0", "e", {{"E", 6}, {"E_0", 3}}, {2}, {"E/E_0"}},
  };
  for (const auto& f : faelle) {
    std::string name = std::string(f.ergebnis) + " = " + f.ausdruck + " nach " + f.ziel;
    auto a = berechnung_vorbereiten(name.substr(0, name.find(" nach ")), f.ausdruck);
    ASSERT_TRUE(a) << name;
    FormelEngine e(a->engine_dict);
    auto werte = e.berechne_alle(f.ziel, f.werte);
    ASSERT_EQ(werte.size(), f.erwartet.size()) << name;
    for (std::size_t i = 0; i < werte.size(); ++i)
      EXPECT_NEAR(werte[i], f.erwartet[i], 1e-9 * std::abs(f.erwartet[i])) << name;
    if (f.texte.empty()) continue;
    std::vector<std::string> texte;
    for (const auto& l : e.symbolisch_loesen_alle(f.ziel)) texte.push_back(l.text());
    EXPECT_EQ(texte, f.texte) << name;
  }
}

// Random positive inputs: every value of berechne_alle satisfies the equation, and each solution's
// text form, evaluated by the quantity parser, gives one of the engine's values or a root that the
// equation rejects (brought in by squaring or a case split).
TEST(Formeltabelle, EigenschaftZufaelligePositiveWerte) {
  std::mt19937 zufall(20261215);
  std::uniform_real_distribution<double> faktor(-0.4, 0.4);
  for (const auto& f : korpus::lies()) {
    auto a = berechnung_vorbereiten(f.ergebnis + " = " + f.ausdruck, f.ausdruck);
    FormelEngine e(a->engine_dict);
    for (int runde = 0; runde < 5; ++runde) {
      std::map<std::string, double> alle;
      for (const auto& [n, w] : f.werte) alle[n] = std::abs(w) * std::exp(faktor(zufall)) + 1e-300;
      try {
        alle[f.ergebnis] = e.berechne_alle(f.ergebnis, alle).front();
      } catch (const WertFehler&) {
        continue;
      }
      for (const auto& ziel : a->alle) {
        auto andere = alle;
        andere.erase(ziel);
        std::vector<double> werte;
        std::vector<Ausdruck> loesungen;
        try {
          loesungen = e.symbolisch_loesen_alle(ziel);
          werte = e.berechne_alle(ziel, andere);
        } catch (const WertFehler&) {
          continue;
        }
        for (double w : werte) EXPECT_TRUE(e.erfuellt(ziel, w, andere)) << eingabe_text(f, ziel) << " " << w;
        VarMengen mengen;
        for (const auto& [n, w] : andere) mengen.emplace(n, Menge(w));
        for (const auto& l : loesungen) {
          double v = 0;
          try {
            v = menge_aus_string(l.text(), mengen).basiswert();
          } catch (const std::exception&) {
            continue;  // Abs, Max, Min or a root of a negative value: the parser refuses
          }
          if (!std::isfinite(v)) continue;
          EXPECT_TRUE(enthaelt(werte, v) || !e.erfuellt(ziel, v, andere))
              << eingabe_text(f, ziel) << ": " << l.text() << " gibt " << v;
        }
      }
    }
  }
}

}  // namespace
}  // namespace veltrino
