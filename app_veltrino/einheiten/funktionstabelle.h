// The functions that formulas and typed values may call, in one table: their names, how many
// arguments they take, whether the quantity parser evaluates them, and the inverse the solver
// applies to isolate an argument. The quantity parser, the expression reader, the printer, the
// solver and the entry check all read this table; none keeps a list of its own.
#pragma once

#include <array>
#include <string_view>

namespace veltrino {

enum class Funktion {
  Abs,
  Max,
  Min,
  Sin,
  Cos,
  Tan,
  Asin,
  Acos,
  Atan,
  Atan2,
  Exp,
  Log,
  Erf,
  Erfinv,
  Sqrt,
  Cbrt
};

struct Funktionseintrag {
  std::string_view name;  // as expressions and results write it
  Funktion art;
  int min_argumente, max_argumente;
  bool in_formeln;             // may appear in a formula's expression (the names of FUNKTIONEN)
  bool im_mengenparser;        // the quantity parser evaluates it with units
  std::string_view umkehrung;  // the inverse that isolates its argument; empty for a case split
  int zweige;                  // the solutions the inverse gives per value (sin: asin and π − asin)
};

// clang-format off
inline constexpr std::array<Funktionseintrag, 16> FUNKTIONSTABELLE = {{
    //  name    art                min max  formeln mengen  umkehrung zweige
    {"Abs",   Funktion::Abs,    1, 1,  true,  false, "",     2},   // case split u, −u
    {"Max",   Funktion::Max,    1, 16, true,  false, "",     2},   // case split per argument
    {"Min",   Funktion::Min,    1, 16, true,  false, "",     2},
    {"sin",   Funktion::Sin,    1, 1,  true,  true,  "asin", 2},   // asin(c), π − asin(c)
    {"cos",   Funktion::Cos,    1, 1,  true,  true,  "acos", 2},   // acos(c), 2π − acos(c)
    {"tan",   Funktion::Tan,    1, 1,  true,  true,  "atan", 1},
    {"asin",  Funktion::Asin,   1, 1,  true,  true,  "sin",  1},
    {"acos",  Funktion::Acos,   1, 1,  true,  true,  "cos",  1},
    {"atan",  Funktion::Atan,   1, 1,  true,  true,  "tan",  1},
    {"atan2", Funktion::Atan2,  2, 2,  true,  false, "tan",  1},
    {"exp",   Funktion::Exp,    1, 1,  true,  true,  "log",  1},
    {"log",   Funktion::Log,    1, 2,  true,  true,  "exp",  1},   // log(x, b): to the base b
    {"erf",   Funktion::Erf,    1, 1,  true,  true,  "erfinv", 1}, // the Gaussian error function
    {"erfinv", Funktion::Erfinv, 1, 1, false, true,  "erf",  1},   // its inverse: in solutions only
    {"sqrt",  Funktion::Sqrt,   1, 1,  true,  true,  "",     0},   // a power: isolated as one
    {"cbrt",  Funktion::Cbrt,   1, 1,  false, true,  "",     0},   // written by the printer only
}};
// clang-format on

// Other spellings of a function that formulas and typed values may use: ln for the natural
// logarithm, lg for the logarithm to the base 10 (log(x, 10)). Printed results keep the table's names.
struct Schreibweise {
  std::string_view name;
  Funktion art;
  int basis;  // a second argument the spelling stands for (lg: 10); 0 for none
};
inline constexpr std::array<Schreibweise, 2> SCHREIBWEISEN = {
    {{"ln", Funktion::Log, 0}, {"lg", Funktion::Log, 10}}};

// The spelling of a name; nullptr when the name is none.
constexpr const Schreibweise* finde_schreibweise(std::string_view name) {
  for (const Schreibweise& s : SCHREIBWEISEN)
    if (s.name == name) return &s;
  return nullptr;
}

// The entry of a name; nullptr when the name is no function.
constexpr const Funktionseintrag* finde_funktion(std::string_view name) {
  for (const Funktionseintrag& f : FUNKTIONSTABELLE)
    if (f.name == name) return &f;
  return nullptr;
}

// The entry of a function kind (every kind has one).
constexpr const Funktionseintrag& funktionseintrag(Funktion art) {
  for (const Funktionseintrag& f : FUNKTIONSTABELLE)
    if (f.art == art) return f;
  return FUNKTIONSTABELLE[0];
}

}  // namespace veltrino
