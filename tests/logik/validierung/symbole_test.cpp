// Comparison forms, expression identifiers and result variables of the entry check.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "validierung/intern.h"

namespace veltrino {
namespace {

// Input and expected output for the two tests whose function turns one text into another.
struct Textfall {
  std::string eingabe;
  std::string erwartet;
};

// Greek letters are first replaced by their computing names, then underscores and blanks are
// dropped: σ_z becomes sigma_z and then sigmaz. Since ε becomes eps, epsilon stays a different
// symbol. A lone "_" leaves the empty form.
TEST(NormalisiereSymbol, VergleichsformAusRechnameOhneUnterstriche) {
  const Textfall faelle[] = {
      {"σ", "sigma"},
      {"sigma", "sigma"},
      {"s_igma", "sigma"},
      {"σ_z", "sigmaz"},
      {"sigma_z", "sigmaz"},
      {"ΔT", "dT"},
      {"dT", "dT"},
      {"F_1", "F1"},
      {"F1", "F1"},
      {"ε", "eps"},
      {"epsilon", "epsilon"},
      {"Δl", "dl"},
      {"Delta_l", "Deltal"},
      {" _ x ", "x"},
      {"_", ""},
      {"", ""},
      {"ϑ_50", "theta50"},
  };
  for (const auto& f : faelle) EXPECT_EQ(_normalisiere_symbol(f.eingabe), f.erwartet) << f.eingabe;
}

// Other characters may follow the first one, as in a² or x_٣, but cannot start a name, so Δl
// yields l. Known functions and constants such as sin, pi, Abs and Max are left out; the match is
// case-sensitive, so abs counts as a symbol.
TEST(SymboleImAusdruck, BezeichnerBeginnenNurMitAsciiBuchstabeOderUnterstrich) {
  struct Fall {
    std::string ausdruck;
    std::set<std::string> erwartet;
  };
  const Fall faelle[] = {
      {"F/A", {"A", "F"}},
      {"σ_z*2", {"_z"}},
      {"Δl/l0", {"l", "l0"}},
      // Our rule, as the expression reader reads numbers: an exponent names no symbol.
      {"2.5e-3*x", {"x"}},
      {"1e5", {}},
      {"1e999999 + y", {"y"}},
      {"2e + 2e-x + 3E+2", {"e", "x"}},
      {"sin(x) + pi*cos(y) + sqrt(z) + atan2(a, b)", {"a", "b", "x", "y", "z"}},
      {"Abs(x) + abs(x) + Max(a, b) + E*e", {"E", "a", "abs", "b", "e", "x"}},
      {"a²·b₁ + x_٣", {"a²", "b₁", "x_٣"}},
      {"aσ + aσ + _q", {"_q", "aσ"}},
      {"ΔT*σ", {"T"}},
      {"x⁻¹", {"x"}},
      {"", {}},
  };
  for (const auto& f : faelle) EXPECT_EQ(_symbole_im_ausdruck(f.ausdruck), f.erwartet) << f.ausdruck;
}

TEST(SymboleImAusdruck, UngueltigeBytesBeendenKeinenScan) {
  // The bytes 0xff and 0xfe separate names like an operator does. The literal is split before b
  // because a hex escape would otherwise swallow the b as a further digit.
  EXPECT_EQ(_symbole_im_ausdruck("a\xff\xfe"
                                 "b"),
            (std::set<std::string>{"a", "b"}));
}

// Everything before the first '=' must, once trimmed, be a single identifier; otherwise the result
// is empty. So "a = b = c" gives a, while "x y = 1" fails on the inner blank.
TEST(ErgebnisVar, NurEinBezeichnerVorDemErstenGleichheitszeichen) {
  const Textfall faelle[] = {
      {"K_P = m*g", "K_P"},
      {"W_Pot1=2", "W_Pot1"},
      {"  h_1 = ", "h_1"},
      {"_x = y", ""},  // the dialog computes no such formula: one rule for both
      {"a = b = c", "a"},
      {"aσ = 1", "aσ"},
      {"sin(a)/sin(b) = c", ""},
      {"σ = F/A", ""},
      {"2*x = y", ""},
      {"x y = 1", ""},
      {" = x", ""},
      {"F/A", ""},
      {"", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(_ergebnis_var(f.eingabe), f.erwartet) << f.eingabe;
}

}  // namespace
}  // namespace veltrino
