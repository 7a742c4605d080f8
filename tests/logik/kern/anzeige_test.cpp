// The pieces a run shows besides numbers: the rearranged formula, the unit of a variable from the
// symbol list, and the live check of one field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kern/berechnung.h"

namespace veltrino {
namespace {

struct FormelFall {
  const char* ziel;
  const char* loesung;
  const char* anzeige;
};

TEST(UmgestellteFormel, PotenzenHochgestelltUndMinusLesbar) {
  const FormelFall faelle[] = {
      {"sigma", "F/A", "σ = F/A"},
      {"v", "sqrt(2*g*h)", "v = √(2·g·h)"},
      {"E", "m*v**2/2", "E = m·v²/2"},
      {"F", "k*x**-2", "F = k·x⁻²"},
      {"y", "x**10", "y = x¹⁰"},
      {"V", "x**(1/3)", "V = x^(1/3)"},
      {"V", "x**(-1/3)", "V = x^(−1/3)"},
      {"V", "x**-(1/3)", "V = x^(−1/3)"},
      {"V", "x**(3/2)*a", "V = x^(3/2)·a"},
      {"y", "x**0.5", "y = x^(0.5)"},
      {"y", "-2*a", "y = −2·a"},
      {"y", "-sqrt(c/m)", "y = -√(c/m)"},
      {"h_1", "L - L*cos(alpha)", "h₁ = L - L·cos(α)"},
      {"v", "(sqrt(v_0**2 + 2*a*s) - v_0)/a", "v =(√(v₀² + 2·a·s)- v₀)/a"},
      {"f", "sqrt(c/m)/(2*pi)", "f = √(c/m)/(2·π)"},
  };
  for (const FormelFall& f : faelle) {
    EXPECT_EQ(umgestellte_formel(f.ziel, f.loesung), f.anzeige) << f.ziel << " = " << f.loesung;
  }
}

Knoten zeichen(const char* symbol, const char* einheit) {
  Knoten::Abbildung eintraege{{"symbol", Knoten::aus_text(symbol)}};
  if (einheit) eintraege.emplace_back("einheit", Knoten::aus_text(einheit));
  return Knoten::aus_abbildung(std::move(eintraege));
}

struct EinheitFall {
  const char* name;
  const char* einheit;
};

// One rule for the window, the dialog and the entry check: symbols whose calculation names agree
// are one symbol, and its first record defines it.
TEST(EinheitFuerSymbol, ErsterSatzDesSymbols) {
  const std::vector<Knoten> liste = {
      zeichen("σ_z", "MPa"), zeichen("sigma_z", "N/mm^2"), zeichen(" F ", "kN"),    zeichen("ε", " % "),
      zeichen("A", nullptr), zeichen("d_1", "mm"),         zeichen("Delta_T", "K"), zeichen("sigma_b", ""),
  };
  const EinheitFall faelle[] = {
      {"sigma_z", "MPa"},  // σ_z comes first
      {"F", "kN"},         // the list symbol is trimmed
      {"eps", " % "},      // the calculation name of ε
      {"epsilon", ""},     // no calculation name of ε: the expression would bind another symbol
      {"A", ""},           // no unit
      {"d_1", "mm"},      {"Delta_T", "K"}, {"sigma_b", ""}, {"x", ""},
  };
  for (const EinheitFall& f : faelle) {
    EXPECT_EQ(einheit_fuer_symbol(liste, f.name), f.einheit) << f.name;
  }
  EXPECT_EQ(einheit_fuer_symbol({}, "F"), "");
}

struct PruefFall {
  const char* text;
  const char* einheit;
  const char* anzeige;  // nullptr: only the colour is compared
  const char* farbe;
};

TEST(PruefeEingabe, HinweisHakenOderFehler) {
  const PruefFall faelle[] = {
      {"", "mm", "", "#888888"},
      {"   ", "mm", "", "#888888"},
      {"5 kN", "N", "✓", "#888888"},
      {"9,81", "", "✓", "#888888"},
      {"4", "mm", "Einheit [mm] aus der Formelzeichen-Tabelle übernommen.", "#2ca444"},
      {" 100 °C ", "K", "Absolute Temperatur: 100 °C → 373.15 K umgerechnet.", "#2ca444"},
      {"abc", "mm", "Unbekanntes Formelzeichen oder Einheit: 'abc'", "#cc0000"},
      {"1/0", "mm", nullptr, "#cc0000"},     // arithmetic error: shown, never thrown
      {"10^400", "mm", nullptr, "#cc0000"},  // overflow
      {"1e300*1e300", "", nullptr, "#cc0000"},
  };
  for (const PruefFall& f : faelle) {
    Anzeige a = pruefe_eingabe(f.text, f.einheit);
    if (f.anzeige) {
      EXPECT_EQ(a.text, f.anzeige) << "'" << f.text << "' für [" << f.einheit << "]";
    }
    EXPECT_FALSE(a.text.empty() && f.farbe == std::string("#cc0000")) << f.text;
    EXPECT_EQ(a.farbe, f.farbe) << "'" << f.text << "' für [" << f.einheit << "]";
  }
}

}  // namespace
}  // namespace veltrino
