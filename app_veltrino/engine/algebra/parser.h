// Reads the expression of a formula into a GiNaC expression.
//
// The reader is our own: every identifier that is not a function name or `pi` is a plain symbol
// (so `e`, `E`, `I`, `beta` or `gamma` never mean a built-in), `**` and `^` both raise to a power,
// decimals become exact rationals, and the size of the text, its nesting and the numbers it builds
// are bounded, so that no text can make reading hang. Faults are WertFehler with a German message.
#pragma once

#include <ginac/ginac.h>

#include <map>
#include <string>
#include <string_view>

namespace veltrino::algebra {

// Name to symbol. Names that the text uses and the table lacks are added as new plain symbols.
using SymbolTabelle = std::map<std::string, GiNaC::symbol, std::less<>>;

GiNaC::ex lies_ausdruck(std::string_view text, SymbolTabelle& symbole);

}  // namespace veltrino::algebra
