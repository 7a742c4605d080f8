// The prettifier on the worked examples and the edge cases of each step, and replace_all.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "text/formatting.h"

namespace veltrino {
namespace {

// Feeds tables of raw formula texts to the prettifier and compares the exact output, blanks
// included. The tables go through one helper that holds two entry points to the same expectation.
// Many rows fix the order of the replacement steps, because one step's output decides whether a
// later one still matches; reordering steps shows up here first. The last test covers replace_all
// directly, where order matters in the same way.
struct Fall {
  const char* eingabe;
  const char* erwartet;
};

// Both functions must give the same text for each row, so a row whose results should differ does
// not belong in these tables.
void pruefe(const std::vector<Fall>& faelle) {
  for (const Fall& f : faelle) {
    EXPECT_EQ(verschoenern_formel(f.eingabe), f.erwartet) << "Eingabe: \"" << f.eingabe << "\"";
    EXPECT_EQ(verschoenern_indizes(f.eingabe), f.erwartet) << "Eingabe: \"" << f.eingabe << "\"";
  }
}

TEST(Verschoenern, BeispielFormeln) {
  pruefe({
      {"W_Pot1 = m * g * h", "W_Pot₁ = m · g · h"},
      {"v = sqrt(2 * g * h)", "v = √(2 · g · h)"},
      {"h_1 = L * (1 - cos(alpha))", "h₁ = L ·(1 - cos(α))"},
      {"h_2 = L * (1 - cos(beta))", "h₂ = L ·(1 - cos(β))"},
      {"K = m * g * (h_1 - h_2)", "K = m · g ·(h₁ - h₂)"},
      {"sigma = F / A", "σ = F / A"},
      {"E = 1/2 * m * v^2", "E = 1/2 · m · v²"},
      {"theta_50 = asin(0.5*c/(D*f))", "ϑ₅₀ = asin(0.5·c/(D·f))"},
      {"sigma_z = F/A", "σ_z = F/A"},
      {"d_12 = (d_1 + d_2)/2", "d₁₂ =(d₁ + d₂)/2"},
      {"h_1 = Fallhöhe", "h₁ = Fallhöhe"},
      {"m * g * h", "m · g · h"},
      {"Delta_l = l_0 * alpha * Delta_T", "Δl = l₀ · α · ΔT"},
      {"f_0 = 1/(2*pi)*sqrt(c/m)", "f₀ = 1/(2·π)·√(c/m)"},
      {"sigma_D = F * 4 / (pi * d^2)", "σ_D = F · 4 /(π · d²)"},
      {"tan(alpha) = F_H / F_N", "tan(α)= F_H / F_N"},
      {"sigma_n = F/(b*h) <= sigma_zul", "σ_n = F/(b·h)≤ σ_zul"},
  });
}

TEST(Verschoenern, UnveraendertUndLeer) {
  pruefe({{"", ""},
          {"m · g · h", "m · g · h"},
          {"Zugfestigkeit des Werkstoffs", "Zugfestigkeit des Werkstoffs"}});
}

// The underscore after Delta goes only if something follows it, so "Delta_" keeps it. The rest is
// then treated as a symbol of its own: "Delta_T1" becomes ΔT1 and then ΔT₁. The small delta has no
// such rule.
TEST(Verschoenern, DeltaMitIndex) {
  pruefe({
      {"Delta_T", "ΔT"},
      {"Delta_T1", "ΔT₁"},
      {"Delta_sigma", "Δσ"},
      {"xDelta_T", "xΔT"},
      {"Delta_T_1", "ΔT₁"},
      {"Delta_1", "Δ₁"},
      {"Delta_", "Δ_"},
      {"delta_T", "δ_T"},
      {"Delta_Tä", "ΔTä"},
  });
}

// A name is replaced only if no ASCII letter touches it, so "lambdas" stays while "etaÄ" and "2pi"
// change. The digit in "sigma1" stays full size because it then follows a Greek letter; "alpha_1"
// is lowered through its underscore.
TEST(Verschoenern, GriechischeNamen) {
  pruefe({
      {"alpha_T", "α_T"},
      {"sigma1", "σ1"},
      {"2pi", "2π"},
      {"Delta T", "Δ T"},
      {"etaÄ", "ηÄ"},
      {"lambdas", "lambdas"},
      {"Deltax", "Deltax"},
      {"asin", "asin"},
      {"MU", "MU"},
      {"pi", "π"},
      {"Pi", "Π"},
      {"Omega = 2*pi*f", "Ω = 2·π·f"},
      {"mu_0", "μ₀"},
      {"theta", "ϑ"},
      {"Alpha Beta Epsilon Mu Nu Rho", "Α Β Ε Μ Ν Ρ"},
      {"omicron Zeta Eta", "omicron Zeta Eta"},
      {"alphabeta", "alphabeta"},
      {"alpha1", "α1"},
      {"alpha_1", "α₁"},
      {"σsigma", "σσ"},
  });
  // The Greek mu, not the micro sign; the theta symbol, not the theta letter; the Greek Delta.
  EXPECT_EQ(verschoenern_formel("mu"), "\u03BC");
  EXPECT_EQ(verschoenern_formel("theta"), "\u03D1");
  EXPECT_EQ(verschoenern_formel("Delta"), "\u0394");
}

// Only one digit is raised after a caret or a minus, so "x^10" gives x¹0. In "s^-2" the minus is
// handled first; the caret then has no digit behind it and stays.
TEST(Verschoenern, Hochzahlen) {
  pruefe({
      {"a-2", "a⁻²"},
      {"n-1", "n⁻¹"},
      {"2.5e-12", "2.5e⁻¹2"},
      {"-2*a", "⁻²·a"},
      {"-20 bis 100", "⁻²0 bis 100"},
      {"a - 2", "a - 2"},
      {"-sqrt(2)", "-√(2)"},
      {"1e-3", "1e⁻³"},
      {"s^-2", "s^⁻²"},
      {"x^10", "x¹0"},
      {"10^12", "10¹2"},
      {"x^2^3", "x²³"},
      {"a^ 2", "a^ 2"},
      {"x^0 x^4 x^5 x^6 x^7 x^8 x^9", "x⁰ x⁴ x⁵ x⁶ x⁷ x⁸ x⁹"},
  });
}

// A negative index is lowered whole, as in "x_-40", unless it starts with -1, which the
// superscript step has already taken: "T_-1" keeps its underscore. "log10" becomes lg only as a
// call with a bracket.
TEST(Verschoenern, Indizes) {
  pruefe({
      {"h_1", "h₁"},
      {"x_-40", "x₋₄₀"},
      {"x_12_3", "x₁₂₃"},
      {"T_-1", "T_⁻¹"},
      {"T_-5", "T₋₅"},
      {"s1", "s₁"},
      {"W_Pot1", "W_Pot₁"},
      {"CO2", "CO₂"},
      {"x2y3", "x₂y₃"},
      {"log10", "log₁₀"},
      {"R_p0,2", "R_p₀,2"},
      {"log10(x)", "lg(x)"},
      {"atan2(y, x)", "atan₂(y, x)"},
      {"S235JR", "S₂₃₅JR"},
      {"HV10", "HV₁₀"},
      {"X5CrNi18-10", "X₅CrNi₁₈⁻¹0"},
      {"x_", "x_"},
      {"x_-", "x_-"},
      {"ä1", "ä1"},
      // Digits of other scripts count as digits: their underscore goes, they stay as they are.
      {"x_٣", "x٣"},
      {"x٣", "x٣"},
      {"x_1٣2", "x₁٣₂"},
  });
}

// The natural logarithm is ln, the one to the base 10 lg: "log" alone is ambiguous in German schools.
TEST(Verschoenern, LnUndLg) {
  // The quotient may become lg only if it stands alone. In a/log(x)/log(10) the second division
  // applies to a/log(x): with a = 1 and x = 100 that is about 0.094, whereas 1/lg(100) is 0.5. The
  // power in the row before likewise belongs to log(10) alone.
  pruefe({
      {"P = T*(C + log(t/t_0)/log(10))", "P = T·(C + lg(t/t₀))"},
      {"x = log(a*(b + c))", "x = ln(a·(b + c))"},
      {"y = log(log(x))", "y = ln(ln(x))"},
      {"y = log(x)/log(10)^2", "y = ln(x)/ln(10)²"},
      {"y = a/log(x)/log(10)", "y = a/ln(x)/ln(10)"},  // a quotient of its own only
      {"y = ln(x) + lg(x)", "y = ln(x)+ lg(x)"},
      {"catalog(x)", "catalog(x)"},
      {"log(", "ln("},
  });
}

// "=>" is replaced before "<=", which leaves "<⇒" from "<=>". In "===" the first two signs become
// one and the result is not read again, so two remain.
TEST(Verschoenern, Operatoren) {
  pruefe({
      {"<=>", "<⇒"},
      {"a === b", "a == b"},
      {"x->1", "x→1"},
      {"a => b", "a ⇒ b"},
      {"a >= b", "a ≥ b"},
      {"a <= b", "a ≤ b"},
      {"a == b", "a = b"},
      {"v**2", "v··2"},
      {"a/b", "a/b"},
  });
}

// The word needs a bracket directly behind it or a blank on both sides. In "a sqrt sqrt b" the
// first match uses up the blank between the two. "sqrt (x)" loses its blank only after this step,
// so the word stays. "pisqrt(x)" shows that the root comes before the Greek names: pi is free once
// √ follows it.
TEST(Verschoenern, Wurzel) {
  pruefe({
      {"sqrt x", "sqrt x"},
      {"y = sqrt x", "y = √ x"},
      {"sqrt (x)", "sqrt(x)"},
      {"xsqrt(y)", "x√(y)"},
      {"pisqrt(x)", "π√(x)"},
      {"a sqrt sqrt b", "a √ sqrt b"},
      {"cbrt(x) + sin(x)", "cbrt(x)+ sin(x)"},
  });
}

TEST(Verschoenern, Leerzeichen) {
  pruefe({
      {"a    b", "a b"},
      {"( a )", "(a)"},
      {"f(x) = ( a + b ) * c", "f(x)=(a + b)· c"},
      {"L * (1 - x)", "L ·(1 - x)"},
      {"(a + b) * c", "(a + b)· c"},
      {"Kraft (in N) auf", "Kraft(in N)auf"},
      {" a ", " a "},
      {"a\t\tb\n\nc", "a\t\tb\n\nc"},
      {"a\u00A0\u00A0b", "a\u00A0\u00A0b"},
  });
}

// The literals are split because the a of "alpha" is a hex digit and would otherwise extend the
// escape.
TEST(Verschoenern, UngueltigeBytesBleibenStehen) {
  pruefe({{"\xff"
           "alpha\xfe",
           "\xff"
           "α\xfe"},
          {"pi\xc3", "π\xc3"},
          {"h_1\x80", "h₁\x80"}});
}

TEST(ReplaceAll, LaengsteSchluesselZuerst) {
  struct RFall {
    const char* text;
    std::vector<std::pair<std::string, std::string>> ersatz;
    const char* erwartet;
  };
  // In "abcσσ" the three-character key goes first and gives "σσσ", then "σσ" turns that into "Sσ".
  // Ordered by bytes, "σσ" would go first and the result would be "σS". An empty key matches at
  // each position, the end included.
  const std::vector<RFall> faelle = {
      {"a->b", {{"-", "minus"}, {"->", "→"}}, "a→b"},
      {"abc", {{"b", "x"}, {"a", "y"}}, "yxc"},
      // Equal lengths in the mapping's order, each in the result of the one before.
      {"ab", {{"a", "b"}, {"b", "c"}}, "cc"},
      {"ab", {{"b", "c"}, {"a", "b"}}, "bc"},
      // Length counts code points: "abc" (3) before "σσ" (2, though 4 bytes).
      {"abcσσ", {{"σσ", "S"}, {"abc", "σ"}}, "Sσ"},
      {"aaa", {{"aa", "b"}}, "ba"},
      {"", {{"a", "b"}}, ""},
      {"abc", {}, "abc"},
      // A key given twice is one key with its last value.
      {"a", {{"a", "x"}, {"a", "y"}}, "y"},
      {"ab", {{"", "-"}}, "-a-b-"},
  };
  for (const RFall& f : faelle)
    EXPECT_EQ(replace_all(f.text, f.ersatz), f.erwartet) << "Text: \"" << f.text << "\"";
}

}  // namespace
}  // namespace veltrino
