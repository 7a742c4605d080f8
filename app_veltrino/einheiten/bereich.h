// The range of values a symbol may take (`bereich` in the formula file), in the symbol's own unit:
// "> 0", ">= 0", "< 0", "<= 0" (any number in place of the 0), or a closed interval "a .. b".
// Numbers are written with a point or a comma.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltrino {

struct Bereich {
  enum class Art { Groesser, GroesserGleich, Kleiner, KleinerGleich, Intervall };
  Art art = Art::GroesserGleich;
  double unten = 0, oben = 0;  // the bound (Groesser ... KleinerGleich use `unten`); the interval's ends
  std::string text;            // as written, trimmed: how messages name it

  bool enthaelt(double wert) const;
};

// nullopt: the text is no range of the forms above (empty text included).
std::optional<Bereich> bereich_lesen(std::string_view text);

// The range absolute temperatures have without saying so.
Bereich absolute_temperatur();

// A range as messages show it: "≥ 0", "> 0", "0 … 0,5", with a decimal comma and the typographic
// minus.
std::string bereich_schoen(const Bereich& b);

}  // namespace veltrino
