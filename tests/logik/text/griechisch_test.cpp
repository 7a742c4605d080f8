// Calculation names: rechname for one symbol, transliteriere for a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/formatting.h"

namespace veltrino {
namespace {

// Sends each row of one table through both rechname and transliteriere, so that the places where
// they differ stand side by side. They share the letter names but treat Δ and white space
// differently: a symbol loses its outer blanks, a text keeps them. A second test covers the length
// of input that a single symbol may have.
struct Fall {
  const char* eingabe;
  const char* rechname;
  const char* transliteriert;
};

// In a symbol, leading Δ become d as long as something follows, even a digit, and blanks after
// them go. In a text, Δ becomes d wherever a letter follows directly, and that letter is used up:
// in "ΔΔT" the second Δ is the letter of the first, hence "dDeltaT".
TEST(Griechisch, RechnameUndTransliteriere) {
  const std::vector<Fall> faelle = {
      {"ΔT", "dT", "dT"},
      {"Δσ", "dsigma", "dsigma"},
      {"ΔΔT", "ddT", "dDeltaT"},
      {"Δ T", "dT", "Delta T"},
      {"Δ1", "d1", "Delta1"},
      {"Δ_1", "d_1", "Delta_1"},
      {"Δ", "Delta", "Delta"},
      {" σ ", "sigma", " sigma "},
      {"xΔ", "xDelta", "xDelta"},
      {"ϑ_50", "theta_50", "theta_50"},
      {"θ", "theta", "theta"},
      {"ε", "eps", "eps"},
      {"μ", "mu", "mu"},
      {"σ_z", "sigma_z", "sigma_z"},
      {"λ_w", "lambda_w", "lambda_w"},
      {"αβ", "alphabeta", "alphabeta"},
      {"T_1", "T_1", "T_1"},
      {"Δl", "dl", "dl"},
      {"Δä", "dä", "dä"},
      {"Δµm", "dµm", "dµm"},
      {"Δ²", "d²", "Delta²"},
      {"Δ_x", "d_x", "Delta_x"},
      {"ΔΔ", "dDelta", "dDelta"},
      {"Δ\u00A0\u2003T\u3000", "dT", "Delta\u00A0\u2003T\u3000"},
      {"ΔT/Δt", "dT/Deltat", "dT/dt"},
      {"σ_z·ε", "sigma_z·eps", "sigma_z·eps"},
      {"Δσ + β", "dsigma + beta", "dsigma + beta"},
      {"", "", ""},
      {"   ", "", "   "},
      {"\t\n", "", "\t\n"},
      // Outside the table: iota, upsilon, capital Pi and Psi, the micro sign, final sigma, omicron.
      {"ι", "ι", "ι"},
      {"υ", "υ", "υ"},
      {"Π", "Π", "Π"},
      {"Ψ", "Ψ", "Ψ"},
      {"µ", "µ", "µ"},
      {"ς", "ς", "ς"},
      {"ο", "ο", "ο"},
      {"Α", "Α", "Α"},
      {"ΓΘΛΣΦΩ", "GammaThetaLambdaSigmaPhiOmega", "GammaThetaLambdaSigmaPhiOmega"},
      {"αβγδεζηϑκλμνξπρστφχψωθ",
       "alphabetagammadeltaepszetaetathetakappalambdamunuxipirhosigmatauphichipsiomegatheta",
       "alphabetagammadeltaepszetaetathetakappalambdamunuxipirhosigmatauphichipsiomegatheta"},
      {"x² + 3·y", "x² + 3·y", "x² + 3·y"},
      {"\xff"
       "σ",
       "\xff"
       "sigma",
       "\xff"
       "sigma"},
      {"Δ\xff", "d\xff", "Delta\xff"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(rechname(f.eingabe), f.rechname) << "rechname(\"" << f.eingabe << "\")";
    EXPECT_EQ(transliteriere(f.eingabe), f.transliteriert) << "transliteriere(\"" << f.eingabe << "\")";
  }
}

TEST(Griechisch, LangeDeltaFolgeOhneTiefeRekursion) {
  std::string symbol;
  for (int i = 0; i < 200000; ++i) symbol += "Δ ";
  // The T gives the last Δ something to stand before; alone it would become "Delta". One nested
  // call per Δ would go 200000 deep here and could exhaust the stack.
  symbol += "T";
  std::string erwartet(200000, 'd');
  erwartet += 'T';
  EXPECT_EQ(rechname(symbol), erwartet);
}

}  // namespace
}  // namespace veltrino
