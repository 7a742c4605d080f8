// The fixed tables of the formula text module: the prettifier's tables (spelled Greek names,
// superscripts, subscript digits, operators, functions, constants) and `GRIECHISCH`, the
// calculation names of Greek letters. Rows are in the order in which they are applied.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace veltrino {

using Zeile = std::pair<std::string_view, std::string_view>;

// Spelled name -> Greek letter. Case-sensitive; the capitals are Greek code points also where
// they look Latin. theta gives the theta symbol U+03D1, mu the Greek mu U+03BC.
inline constexpr std::array<Zeile, 38> GREEK_LETTERS{{
    {"alpha", "\u03B1"},   {"beta", "\u03B2"},   {"gamma", "\u03B3"},   {"delta", "\u03B4"},
    {"epsilon", "\u03B5"}, {"zeta", "\u03B6"},   {"eta", "\u03B7"},     {"theta", "\u03D1"},
    {"iota", "\u03B9"},    {"kappa", "\u03BA"},  {"lambda", "\u03BB"},  {"mu", "\u03BC"},
    {"nu", "\u03BD"},      {"xi", "\u03BE"},     {"pi", "\u03C0"},      {"rho", "\u03C1"},
    {"sigma", "\u03C3"},   {"tau", "\u03C4"},    {"upsilon", "\u03C5"}, {"phi", "\u03C6"},
    {"chi", "\u03C7"},     {"psi", "\u03C8"},    {"omega", "\u03C9"},   {"Alpha", "\u0391"},
    {"Beta", "\u0392"},    {"Gamma", "\u0393"},  {"Delta", "\u0394"},   {"Epsilon", "\u0395"},
    {"Theta", "\u0398"},   {"Lambda", "\u039B"}, {"Mu", "\u039C"},      {"Nu", "\u039D"},
    {"Pi", "\u03A0"},      {"Rho", "\u03A1"},    {"Sigma", "\u03A3"},   {"Phi", "\u03A6"},
    {"Psi", "\u03A8"},     {"Omega", "\u03A9"},
}};

// Caret powers and unspaced negative ones; the hyphen rows begin with U+002D, their
// replacements with the superscript minus U+207B.
inline constexpr std::array<Zeile, 13> SUPERSCRIPT{{
    {"^2", "\u00B2"},
    {"^3", "\u00B3"},
    {"^4", "\u2074"},
    {"^5", "\u2075"},
    {"^6", "\u2076"},
    {"^7", "\u2077"},
    {"^8", "\u2078"},
    {"^9", "\u2079"},
    {"^0", "\u2070"},
    {"^1", "\u00B9"},
    {"-2", "\u207B\u00B2"},
    {"-3", "\u207B\u00B3"},
    {"-1", "\u207B\u00B9"},
}};

// Character map for indices: ASCII digits to subscript digits, hyphen-minus to subscript minus;
// every other character stays. Index 0-9 are the digits, index 10 the minus.
inline constexpr std::array<std::string_view, 11> ZIFFERN_TIEF{{
    "\u2080",
    "\u2081",
    "\u2082",
    "\u2083",
    "\u2084",
    "\u2085",
    "\u2086",
    "\u2087",
    "\u2088",
    "\u2089",
    "\u208B",
}};

inline constexpr std::array<Zeile, 6> OPERATORS{{
    {"*", "\u00B7"},   // middle dot
    {"->", "\u2192"},  // rightwards arrow
    {"=>", "\u21D2"},  // rightwards double arrow
    {">=", "\u2265"},
    {"<=", "\u2264"},
    {"==", "="},
}};

// Function names with a display form of their own.
inline constexpr std::array<Zeile, 1> FUNCTIONS{{{"sqrt", "\u221A"}}};

// Constant words, replaced as whole words.
inline constexpr std::array<Zeile, 2> CONSTANTS{{{"pi", "\u03C0"}, {"Pi", "\u03C0"}}};

// Greek letter -> calculation name. Not the reverse of GREEK_LETTERS: epsilon is "eps", both
// thetas give "theta", and iota, upsilon and the Latin-looking capitals are not translated.
inline constexpr std::array<std::pair<char32_t, std::string_view>, 29> GRIECHISCH{{
    {U'\u03B1', "alpha"}, {U'\u03B2', "beta"},   {U'\u03B3', "gamma"}, {U'\u03B4', "delta"},
    {U'\u03B5', "eps"},   {U'\u03B6', "zeta"},   {U'\u03B7', "eta"},   {U'\u03D1', "theta"},
    {U'\u03BA', "kappa"}, {U'\u03BB', "lambda"}, {U'\u03BC', "mu"},    {U'\u03BD', "nu"},
    {U'\u03BE', "xi"},    {U'\u03C0', "pi"},     {U'\u03C1', "rho"},   {U'\u03C3', "sigma"},
    {U'\u03C4', "tau"},   {U'\u03C6', "phi"},    {U'\u03C7', "chi"},   {U'\u03C8', "psi"},
    {U'\u03C9', "omega"}, {U'\u03B8', "theta"},  {U'\u0393', "Gamma"}, {U'\u0394', "Delta"},
    {U'\u0398', "Theta"}, {U'\u039B', "Lambda"}, {U'\u03A3', "Sigma"}, {U'\u03A6', "Phi"},
    {U'\u03A9', "Omega"},
}};

}  // namespace veltrino
