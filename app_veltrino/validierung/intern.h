// Pieces of the stage-0 check that its tests and tools reach directly: the comparison form of a
// symbol, the identifiers of an expression and the result variable of a display text.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "formeldatei/knoten.h"
#include "validierung/validierung.h"

namespace veltrino {

// The comparison form of a symbol: its calculation name without underscores, trimmed.
// σ, sigma and s_igma give sigma; ΔT and dT give dT; F_1 and F1 give F1.
std::string _normalisiere_symbol(std::string_view sym);

// Does the whole text match the identifier pattern: an ASCII letter or "_", then word characters?
bool _ist_bezeichner(std::string_view text);

// The identifiers of an expression, found left to right without overlap, without the names of
// FUNKTIONEN and KONSTANTEN. A match begins only at an ASCII letter or "_": σ_z gives _z.
// A number's exponent (1e5, 2.5e-3) is part of the number, as the expression reader reads it. The set is in
// code-point order.
std::set<std::string> _symbole_im_ausdruck(std::string_view expr_str);

// The largest power written in a unit text, by its amount: a number after "^" or "**" (blanks,
// a bracket and a sign may stand between) or a run of superscript digits. 0 without a power; a
// power past the range of int counts as INT_MAX.
int _groesster_exponent(std::string_view einheit);

// The result variable of a display text: the trimmed part before the first "=" when it is one
// identifier; the empty text otherwise (also without "=").
std::string _ergebnis_var(std::string_view display_text);

// The kind of a value as a message names it: "eine Liste", "eine Abbildung", "Text".
std::string art_text(const Knoten& wert);

// A key whose value is of the wrong kind (text expected, or a list with `liste_erwartet`) is named
// as such, "{vorn}'{schluessel}' muss Text sein, ist aber eine Liste.", instead of reading as
// absent; true when it was.
bool falsche_art(const Knoten& satz, std::string_view schluessel, bool liste_erwartet,
                 const std::string& vorn, std::vector<Meldung>& meldungen);

}  // namespace veltrino
