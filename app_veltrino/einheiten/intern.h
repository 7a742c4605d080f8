// Helpers shared by the files of the units module: code points, white space, digits and the
// reading and writing of numbers. Not part of the module's interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "einheiten/einheiten.h"
#include "text/text.h"

namespace veltrino::detail {

// One code point read from UTF-8. An invalid byte reads as cp -1 with length 1.
struct Zeichen {
  std::int32_t cp;
  std::size_t laenge;
};
Zeichen lies_zeichen(std::string_view s, std::size_t i);

// The Unicode White_Space property.
bool ist_leerraum(std::int32_t cp);

// The value 0 to 9 of a decimal digit of any script (category Nd), or -1.
int ziffer_wert(std::int32_t cp);

// The text without white space at either end.

// Length in bytes of the number that starts at byte i: decimal digits, optionally a point and
// digits, optionally e or E, an optional sign and digits. 0 when no digit starts at i.
std::size_t zahl_laenge(std::string_view s, std::size_t i);

// The value of a number as zahl_laenge reads it; a point or a comma may separate the decimals.
// A value beyond the double range is an overflow (RechenFehler); one below it reads as 0.
double zahl_wert(std::string_view zahl);

// x rounded to `stellen` decimal places, decimal rounding of the exact double value.
double runde_dezimal(double x, int stellen);

// dims_equal without the angle marker `rad` on either side.
bool dims_equal_ohne_rad(const Dimensionsvektor& a, const Dimensionsvektor& b);

// Tokens of the parser: views into the normalised text.
enum class TokenArt : std::uint8_t { Name, Zahl, Zeichen };
struct Token {
  std::string_view text;
  TokenArt art;
};
void zerlege(std::string_view normalisiert, std::vector<Token>& aus);
TokenArt token_art(std::string_view token);  // of a token text as the tokeniser makes it

// Evaluates the tokens from `pos` as the grammar's `parse` (the whole rest must be read).
Menge lies_tokens(const std::vector<Token>& tokens, std::size_t& pos, const VarMengen& var_mengen);

// The functions of the parser by name: the roots sqrt and cbrt (exponent 2 or 3), and exp, log and
// the trigonometric functions, which `funktion_anwenden` evaluates.
int wurzel_grad(std::string_view name);  // 0 when no root function
bool ist_funktion(std::string_view name);
Menge funktion_anwenden(std::string_view name, const Menge& argument);

// Unicode code points that the module names.
inline constexpr std::int32_t MIKRO = 0x00B5;  // µ, micro sign
inline constexpr std::int32_t GRAD = 0x00B0;   // °
inline constexpr std::int32_t MINUS = 0x2212;  // − typographic minus

}  // namespace veltrino::detail
