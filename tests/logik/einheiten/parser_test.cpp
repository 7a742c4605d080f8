// The quantity parser: normalisation, tokens, the grammar with its evaluation, and its messages.
#include <gtest/gtest.h>

#include <iterator>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "einheiten/einheiten.h"
#include "fehler.h"
#include "pruefhilfe.h"
#include "text/formatting.h"

namespace veltrino {
namespace {

using test::gleiche_menge;

// Tables of input texts follow a quantity through the parser's stages. normalisiere rewrites
// typographic characters, tokenisiere cuts the result into tokens, and menge_aus_string evaluates
// these to a Menge or throws WertFehler or RechenFehler. Expected quantities are given as value,
// dimension text and factor, because the parser keeps the factor apart: 12.5 mm stays 12.5 with
// factor 0.001 and is not turned into 0.0125. Bound quantities travel along as VarMengen and take
// precedence over units of the same name. The loops stream the input text into the failure
// message, so a failing row can be found by its text.
constexpr double PI = std::numbers::pi;
// In the form dim_str writes, everything after the slash belongs to the denominator, so this means
// kg/(m*s^2). The grammar reads the same characters from left to right as kg*s^2/m, so this
// constant serves as an expected dimension and not as parser input.
const char* const PA = "kg/m*s^2";

TEST(Normalisierung, UnicodeSchreibweisen) {
  struct Fall {
    const char* text;
    const char* normal;
  };
  const Fall faelle[] = {
      {"N/mm\u00B2", "N/mm^2"},
      {"m\u00B3", "m^3"},
      {"s\u207B\u00B9", "s^-1"},
      {"m\u207B\u00B2", "m^-2"},
      {"m\u207B(1/2)", "m^-(1/2)"},
      {"m\u2075", "m^5"},
      {"m\u00B9\u00B2", "m^12"},
      {"s\u207B\u00B9\u00B2", "s^-12"},
      {"x\u2070", "x^0"},
      {"\u221A(2)", "sqrt(2)"},
      {"\u221B(8)", "cbrt(8)"},
      {"k\u03A9", "kOmega"},
      {"\u03BCm", "\u00B5m"},
      {"MPa\u00B7m", "MPa*m"},
      {"a\u2219b\u00D7c", "a*b*c"},
      {"x**2", "x^2"},
      {"2\u00B7*3", "2^3"},
      {"x***2", "x^*2"},
      {"100 \u00B0C", "100  gradC "},
      {"30\u00B0", "30 grad "},
      {"\u00B0 C", " grad  C"},
      {"5%", "5 percent"},
      {"5\u22123", "5-3"},
      {"", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(normalisiere(f.text), f.normal) << f.text;
}

// Every occurrence of `alt` replaced by `neu`, from left to right, as one row of the table does it.
std::string ersetze_alle(const std::string& text, const std::string& alt, const std::string& neu) {
  std::string aus;
  std::size_t i = 0;
  // The search resumes behind the match in the source text, so inserted text is not searched
  // again: *** with ** replaced by ^ gives ^*. `alt` must not be empty, because an empty match
  // would leave i where it is and the loop would not end.
  for (std::size_t j; (j = text.find(alt, i)) != std::string::npos; i = j + alt.size())
    aus += text.substr(i, j - i) + neu;
  return aus + text.substr(i);
}

// The one-pass normalisation gives what the rows of ERSATZ give when each runs over the whole text
// in turn (after the Greek mu and the transliteration, and before the typographic minus). Superscript
// digits come only after a letter here, so that no superscript minus or digit run precedes them.
TEST(Normalisierung, GleichDenErsatzzeilenNacheinander) {
  // The degree sign and C occur both singly and joined, as do the delta and the delta with T, and
  // a lone * can land beside a middle dot. Replacements that reach across two pieces are therefore
  // exercised too.
  const char* const teile[] = {"x\u00B2", "x\u00B3", "x\u2074", "x\u00B9", "x\u2070", "\u207B", "\u221A",
                               "\u221B",  "\u03A9",  "\u03BC",  "\u00B7",  "\u2219",  "\u00D7", "*",
                               "\u00B0",  "C",       "\u00B0C", "%",       "\u2212",  "m",      " ",
                               "2",       "\u03C3",  "\u0394",  "\u0394T", "\u00B5",  "-",      "("};
  // The fixed seed and the plain remainder, instead of a library distribution, give the same texts
  // on each run, so a failure can be repeated.
  std::mt19937 zufall(20240611);
  for (int runde = 0; runde < 20000; ++runde) {
    std::string text;
    // Zero to nine pieces are joined; zero leaves the empty text, which must pass as well.
    for (int n = static_cast<int>(zufall() % 10); n > 0; --n) text += teile[zufall() % std::size(teile)];
    std::string soll = transliteriere(ersetze_alle(text, "\u03BC", "\u00B5"));
    // The order of the rows counts, since a later row sees what an earlier one wrote.
    for (const auto& [alt, neu] : ERSATZ) soll = ersetze_alle(soll, alt, neu);
    soll = ersetze_alle(soll, "\u2212", "-");
    // ASSERT stops at the first differing text instead of reporting up to 20000 of them.
    ASSERT_EQ(normalisiere(text), soll) << text;
  }
}

// A dot belongs to a number only between digits, so ".5 3." gives 5 and 3, and a comma separates:
// 9,81 becomes two numbers. An exponent needs digits behind the e; otherwise e is a name of its
// own, as in 2e-x. A token that begins with a letter keeps its ASCII digits, so x2e3 stays whole,
// while a digit of another script starts a new token.
TEST(Tokens, ZeichenOhneRegelWerdenUebersprungen) {
  struct Fall {
    const char* text;
    std::vector<std::string> tokens;
  };
  const Fall faelle[] = {
      {"h_1 - sigma_z", {"h_1", "-", "sigma_z"}},
      {"\u00B5m", {"\u00B5m"}},
      {"9,81", {"9", "81"}},
      {"1.000,5", {"1.000", "5"}},
      {".5 3.", {"5", "3"}},
      {"a = b; \u00E4\u00DF \u2126 \u2013", {"a", "b"}},
      {"1e-3 2.5E+6 2e 2e-x 1e3m", {"1e-3", "2.5E+6", "2", "e", "2", "e", "-", "x", "1e3", "m"}},
      {"x2e3", {"x2e3"}},
      {"\u0661\u0662.\u0665", {"\u0661\u0662.\u0665"}},
      {"m\u0663", {"m", "\u0663"}},
      {"2(3+4)^x/y", {"2", "(", "3", "+", "4", ")", "^", "x", "/", "y"}},
  };
  for (const auto& f : faelle) EXPECT_EQ(tokenisiere(normalisiere(f.text)), f.tokens) << f.text;
  // The constructor already fills the tokens; parse is not needed for that.
  EXPECT_EQ(MengenParser("3 m").tokens, (std::vector<std::string>{"3", "m"}));
}

struct Beispiel {
  const char* text;
  // Names bound for this row; empty if the text uses only units, constants and numbers.
  VarMengen vars;
  // The value before the factor is applied; the quantity in base units is wert * faktor.
  double wert;
  // Dimension as dim_str writes it; the empty text means dimensionless.
  const char* dim;
  double faktor;
};

TEST(Parser, RechenbeispieleDerEinheitentexteUndLoesungen) {
  const Menge v(3, {{"m", 1}, {"s", -1}});
  const Beispiel faelle[] = {
      {"4 m", {}, 4, "m", 1},
      {"9.81 m/s^2", {}, 9.81, "m/s^2", 1},
      {"9,81 m/s^2", {}, 729, "m/s^2", 1},
      {"1.5 kN", {}, 1.5, "kg*m/s^2", 1000},
      {"12.5 mm", {}, 12.5, "m", 0.001},
      {"100 \u00B0C", {}, 100, "K", 1},
      {"5 %", {}, 5, "", 0.01},
      {"30 \u00B0", {}, 30, "rad", PI / 180},
      {"sin(30 \u00B0)", {}, 0.5, "", 1},
      {"sin(30)", {}, -0.988032, "", 1},
      {"asin(0.5)", {}, 0.523599, "rad", 1},
      {"2(3+4)", {}, 14, "", 1},
      // double-struck digits: the second of five runs of ten in a row
      {"\U0001D7D9\U0001D7DB", {}, 13, "", 1},
      {"-2^2", {}, -4, "", 1},
      {"8^(1/3)", {}, 2, "", 1},
      {"8^1/3", {}, 8.0 / 3, "", 1},
      {"8^-(1/3)", {}, 0.5, "", 1},
      {"N/mm\u00B2", {}, 1, PA, 1e6},
      {"N/mm^2", {}, 1, PA, 1e6},
      {"kg/m*s^2", {}, 1, "kg*s^2/m", 1},
      {"3 m / 2 s", {}, 1.5, "m*s", 1},
      {"s\u207B\u00B9", {}, 1, "1/s", 1},
      {"k\u03A9", {}, 1, "kg*m^2/A^2*s^3", 1000},
      {"\u03BCm", {}, 1, "m", 1e-6},
      {"MPa\u00B7\u221A(m)", {}, 1, "kg/m^1/2*s^2", 1e6},
      {"1 m + 50 cm", {}, 1.5, "m", 1},
      {"2*pi - acos(0.5)", {}, 5.23599, "rad", 1},
      {"v^2/2", {{"v", v}}, 4.5, "m^2/s^2", 1},
      {"sqrt(F/A)",
       {{"F", Menge(1000, {{"kg", 1}, {"m", 1}, {"s", -2}})}, {"A", Menge(100, {{"m", 2}}, 1e-6)}},
       3.16228,
       "kg^1/2/m^1/2*s",
       1000},
      {"m g h",
       {{"m", Menge(2, {{"kg", 1}})},
        {"g", Menge(9.81, {{"m", 1}, {"s", -2}})},
        {"h", Menge(10, {{"m", 1}})}},
       196.2,
       "kg*m^2/s^2",
       1},
      {"x**(1/3)", {{"x", Menge(27, {{"m", 3}})}}, 3, "m", 1},
      {"sigma", {{"sigma", Menge(7)}}, 7, "", 1},
      // unit texts of the formula file
      {"J/(kg\u00B7K)", {}, 1, "m^2/K*s^2", 1},
      {"kg/m\u00B3", {}, 1, "kg/m^3", 1},
      {"\u00B0", {}, 1, "rad", PI / 180},
      {"%", {}, 1, "", 0.01},
      {"1/K", {}, 1, "1/K", 1},
      {"1", {}, 1, "", 1},
      {"1000 mm", {}, 1000, "m", 0.001},
      {"dT", {}, 1, "kg/A*s^2", 0.1},
      {"m\u2075", {}, 1, "m^5", 1},
      {"m\u00B9\u00B2", {}, 1, "m^12", 1},
      {"s\u207B\u00B9\u00B2", {}, 1, "1/s^12", 1},
  };
  for (const auto& f : faelle) EXPECT_TRUE(test::ergibt(f.text, f.vars, f.wert, f.dim, f.faktor)) << f.text;
}

// Greek letters reach the grammar as calculation names.
TEST(Parser, GriechischeBuchstabenAlsRechennamen) {
  // The delta turns into d, so its names can coincide with a prefixed unit. Without a binding dT
  // is the decitesla of the table above; here the bound 5 K wins.
  const Beispiel faelle[] = {
      {"2\u03C0", {}, 6.28319, "", 1},
      {"\u03C3/2", {{"sigma", Menge(200, {{"kg", 1}, {"m", -1}, {"s", -2}}, 1e6)}}, 100, PA, 1e6},
      {"\u0394T", {{"dT", Menge(5, {{"K", 1}})}}, 5, "K", 1},
      {"\u0394l", {{"dl", Menge(2, {{"m", 1}})}}, 2, "m", 1},
  };
  for (const auto& f : faelle) EXPECT_TRUE(test::ergibt(f.text, f.vars, f.wert, f.dim, f.faktor)) << f.text;
}

// A sign takes a whole power as its operand, and the signed result may take one more exponent:
// -2^3^2 is (-(2^3))^2 = (-8)^2 = 64. Without the sign a second caret is an error, as the table of
// messages shows. A minus after a value subtracts and does not start a factor, so "2 -3" is -1. In
// "10 % + 5" the sum keeps the factor of the left operand: 10 + 5/0.01 = 510.
TEST(Parser, GrammatikRandfaelle) {
  const Beispiel faelle[] = {
      {"2 3", {}, 6, "", 1},
      {"2 sqrt(4)", {}, 4, "", 1},
      {"sin(30\u00B0)cos(60\u00B0)", {}, 0.25, "", 1},
      {"m(2)", {}, 2, "m", 1},
      {"1/2 m", {}, 0.5, "m", 1},
      {"2*-3", {}, -6, "", 1},
      {"2--2", {}, 4, "", 1},
      {"2 -3", {}, -1, "", 1},
      {"-m", {}, -1, "m", 1},
      {"+m", {}, 1, "m", 1},
      {"-2^3^2", {}, 64, "", 1},
      {"2 e", {{"e", Menge(7)}}, 14, "", 1},
      {"e", {}, std::numbers::e, "", 1},
      {"m", {{"m", Menge(2, {{"kg", 1}})}}, 2, "kg", 1},
      {"T", {}, 1, "kg/A*s^2", 1},
      {"t", {}, 1, "kg", 1000},
      {"x**2", {{"x", Menge(3)}}, 9, "", 1},
      {"x**-2", {{"x", Menge(2)}}, 0.25, "", 1},
      {"100 \u00B0C - 20 \u00B0C", {}, 80, "K", 1},
      {"20 \u00B0C + 273.15 K", {}, 293.15, "K", 1},
      {"(-2)^2", {}, 4, "", 1},
      {"m^0", {}, 1, "", 1},
      {"exp(0)", {}, 1, "", 1},
      {"log(e)", {}, 1, "", 1},
      {"atan(1)", {}, PI / 4, "rad", 1},
      {"cos(pi)", {}, -1, "", 1},
      {"tan(45\u00B0)", {}, 1, "", 1},
      {"cbrt(27 m^3)", {}, 3, "m", 1},
      {"10 % + 5", {}, 510, "", 0.01},
  };
  for (const auto& f : faelle) EXPECT_TRUE(test::ergibt(f.text, f.vars, f.wert, f.dim, f.faktor)) << f.text;
}

// Deliberate deviations from a literal reading: exponent notation, the typographic minus and
// superscript runs give the values a reader expects.
TEST(Parser, ZahlenMitExponentUndTypografischesMinus) {
  // The tokens are cut before names are looked up, so 2e3 is 2000 even with e3 bound. A number too
  // small for a double becomes 0 without an error, whereas 1e400 further down is a RechenFehler.
  const Beispiel faelle[] = {
      {"1e-3", {}, 0.001, "", 1},
      {"2.5E6", {}, 2.5e6, "", 1},
      {"2.5e-3 m", {}, 0.0025, "m", 1},
      {"1e3m", {}, 1000, "m", 1},
      {"1E+2", {}, 100, "", 1},
      {"2e3", {{"e3", Menge(5)}}, 2000, "", 1},
      {"2e", {}, 2 * std::numbers::e, "", 1},
      {"2e-x", {{"x", Menge(1)}}, 2 * std::numbers::e - 1, "", 1},
      {"m^1e1", {}, 1, "m^10", 1},
      {"1e-400", {}, 0, "", 1},
      {"5 \u2212 3", {}, 2, "", 1},
      {"\u2212m", {}, -1, "m", 1},
      {"\u0661\u0662.\u0665", {}, 12.5, "", 1},
      {"\u0968\u0966 mm", {}, 20, "m", 0.001},
      {"\U0001D7D0\U0001D7E2", {}, 20, "", 1},  // bold 2, sans-serif 0
  };
  for (const auto& f : faelle) EXPECT_TRUE(test::ergibt(f.text, f.vars, f.wert, f.dim, f.faktor)) << f.text;
}

struct Fehlerfall {
  const char* text;
  VarMengen vars;
  // The whole message is compared, so rewording one in the parser means changing its rows here.
  std::string meldung;
};

// Names are not split: Nm is unknown instead of N times m, and 5%m fails because it normalises to
// the single name percentm. A minus inside an exponent's parentheses is refused; the accepted
// spelling is m^-(1/2). sin takes an angle or a plain number, but exp, log and asin refuse rad. If
// the right operand of a sum is dimensionless, the text after "vs. " is empty.
TEST(Parser, FehlerMitIhrenMeldungen) {
  // The text x**(-2) appears with and without this binding. Unbound, the error names x, which
  // shows that the base is resolved before the exponent is read.
  const VarMengen x_gebunden = {{"x", Menge(2)}};
  const Fehlerfall faelle[] = {
      {"", {}, "Ausdruck endet unerwartet"},
      {"-", {}, "Ausdruck endet unerwartet"},
      {"   ", {}, "Ausdruck endet unerwartet"},
      {"2*", {}, "Ausdruck endet unerwartet"},
      {"Nm", {}, "Unbekanntes Formelzeichen oder Einheit: 'Nm'"},
      {"\u221A2", {}, "Unbekanntes Formelzeichen oder Einheit: 'sqrt2'"},
      {"2*/3", {}, "Unbekanntes Formelzeichen oder Einheit: '/'"},
      {"()", {}, "Unbekanntes Formelzeichen oder Einheit: ')'"},
      {"5%m", {}, "Unbekanntes Formelzeichen oder Einheit: 'percentm'"},
      {"Abs(2)", {}, "Unbekanntes Formelzeichen oder Einheit: 'Abs'"},
      {"2 m)", {}, "Unerwartetes Token ')'"},
      {"2^2^2", {}, "Unerwartetes Token '^'"},
      {"sin 30", {}, "'(' erwartet, '30' gefunden"},
      {"sqrt", {}, "'(' erwartet, '(Ende des Ausdrucks)' gefunden"},
      {"(2", {}, "')' erwartet, '(Ende des Ausdrucks)' gefunden"},
      {"m^x",
       {},
       "Nach '^' erwartete Zahl oder Klammer, gefunden: 'x'. Brüche müssen geklammert werden: ^(1/3) statt "
       "^1/3."},
      {"m^",
       {},
       "Nach '^' erwartete Zahl oder Klammer, gefunden: '(Ende des Ausdrucks)'. Brüche müssen geklammert "
       "werden: "
       "^(1/3) statt ^1/3."},
      {"m^(x)", {}, "Ungültiger Exponent in Klammer: 'x'"},
      {"m^(1/x)", {}, "Ungültiger Exponent in Klammer: 'x'"},
      {"x**(-2)", x_gebunden, "Ungültiger Exponent in Klammer: '-'"},
      {"x**(-2)", {}, "Unbekanntes Formelzeichen oder Einheit: 'x'"},
      {"m^(-1/2)", {}, "Ungültiger Exponent in Klammer: '-'"},
      {"m^(1/2", {}, "')' erwartet, '(Ende des Ausdrucks)' gefunden"},
      {"m^(1/0)", {}, "Exponent-Nenner darf nicht 0 sein"},
      {"sqrt(-4)", {}, "Wurzel aus negativem Wert nicht definiert"},
      {"(-8)^(1/3)", {}, "Wurzel aus negativem Wert nicht definiert"},
      {"cbrt(-8)", {}, "Wurzel aus negativem Wert nicht definiert"},
      {"exp(2 m)", {}, "Argument von exp() muss dimensionslos sein, ist aber m"},
      {"log(30\u00B0)", {}, "Argument von log() muss dimensionslos sein, ist aber rad"},
      {"asin(30 \u00B0)", {}, "Argument von asin() muss dimensionslos sein, ist aber rad"},
      {"sin(2 m)", {}, "Argument von sin() muss dimensionslos oder ein Winkel sein, ist aber m"},
      {"1 m + 1 s", {}, "Nicht addierbar: m vs. s"},
      {"2 m - 3", {}, "Nicht addierbar: m vs. "},
      {"log(0)", {}, "Logarithmus nur für positive Werte definiert, Argument ist 0"},
      {"log(-1)", {}, "Logarithmus nur für positive Werte definiert, Argument ist -1"},
      {"asin(2)", {}, "Argument von asin() muss zwischen -1 und 1 liegen, ist aber 2"},
      {"acos(-1.5)", {}, "Argument von acos() muss zwischen -1 und 1 liegen, ist aber -1.5"},
      {"sin(x)", {{"x", Menge(INFINITY)}}, "Argument von sin() darf nicht unendlich sein"},
  };
  for (const auto& f : faelle) {
    try {
      const Menge m = menge_aus_string(f.text, f.vars);
      // Reached only if nothing was thrown. ADD_FAILURE does not leave the test, so the remaining
      // rows still run.
      ADD_FAILURE() << f.text << ": kein Fehler, sondern " << to_string(m);
    } catch (const WertFehler& e) {
      EXPECT_EQ(e.what(), f.meldung) << f.text;
    }
  }
}

// These texts are well formed, but the numbers leave the range or a divisor is 0. (nm)^40 has the
// factor 1e-360, which underflows to 0, so both the quotient and the conversion inside the sum
// divide by zero. In (m^1e300)^1e300 the value and factor stay 1 and the exponent of the dimension
// overflows.
TEST(Parser, RechenfehlerSindKeineWertfehler) {
  const char* const faelle[] = {
      "1/0",     "1 m / (2 - 2)",   "0^-1",      "(0 m)^-(1/2)",     "10^400", "exp(1000)", "1e400",
      "2^1e400", "(m^1e300)^1e300", "1/(nm)^40", "(nm)^40 + (nm)^40"};
  for (const char* text : faelle) EXPECT_THROW(menge_aus_string(text), RechenFehler) << text;
}

// Signs and parentheses count towards the same limit of 200 levels: 200 signs pass and 201 fail.
TEST(Parser, TiefeVerschachtelungEndetMitWertfehler) {
  const std::string tief_ok = std::string(199, '(') + "2" + std::string(199, ')');
  EXPECT_TRUE(gleiche_menge(menge_aus_string(tief_ok), 2, "", 1));
  // An even number of signs cancels out, so the value stays +2.
  const std::string minus_ok = std::string(200, '-') + "2";
  EXPECT_TRUE(gleiche_menge(menge_aus_string(minus_ok), 2, "", 1));
  for (const std::string& text :
       {std::string(100000, '(') + "2", std::string(201, '-') + "2", std::string(5000, '+') + "1", [] {
          std::string s;
          // The parenthesis of a function call uses up levels as well.
          for (int i = 0; i < 300; ++i) s += "sqrt(";
          return s + "4";
        }()}) {
    try {
      menge_aus_string(text);
      ADD_FAILURE() << "kein Fehler bei " << text.substr(0, 20);
    } catch (const WertFehler& e) {
      // Wrapping the message in a std::string makes EXPECT_EQ compare characters and not two
      // pointers.
      EXPECT_EQ(std::string(e.what()),
                "Ausdruck zu tief verschachtelt: höchstens 200 Ebenen aus Klammern und Vorzeichen");
    }
  }
}

TEST(Parser, GebundeneMengenBleibenUnveraendert) {
  // x is negated, multiplied, divided and added in one expression, so an operation that changed
  // its operand in place would show in the checks below.
  VarMengen vars = {{"x", Menge(2, {{"m", 1}}, 0.001)}};
  MengenParser p("-x + x*x/x", vars);
  EXPECT_EQ(p.pos, 0u);
  const Menge m = p.parse();
  // parse has to use up the tokens; pos then stands one behind the last of them.
  EXPECT_EQ(p.pos, p.tokens.size());
  EXPECT_EQ(to_string(vars.at("x")), "Menge(2, m, f=0.001)");
  // The parser's own var_mengen must be as untouched as the caller's map.
  EXPECT_EQ(to_string(p.var_mengen.at("x")), "Menge(2, m, f=0.001)");
  EXPECT_THROW(menge_aus_string("-x + x*x", vars), WertFehler);  // m vs. m^2
  EXPECT_TRUE(gleiche_menge(menge_aus_string("x + x", vars), 4, "m", 0.001));
}

TEST(Parser, EinheitMenge) {
  EXPECT_TRUE(gleiche_menge(einheit_menge("N/mm^2"), 1, PA, 1e6));
  EXPECT_TRUE(gleiche_menge(einheit_menge("1000 mm"), 1000, "m", 0.001));
  EXPECT_THROW(einheit_menge("HX"), WertFehler);
  // A hardness scale carries only its name: the plain number 1, no stress.
  for (const char* skala : {"HBW", "HV", "HRC", "Shore A", "Shore D", "H_IT"})
    EXPECT_TRUE(gleiche_menge(einheit_menge(skala), 1, "", 1)) << skala;
}

}  // namespace
}  // namespace veltrino
