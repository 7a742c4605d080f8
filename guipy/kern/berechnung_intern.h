// What the run and the live check of the calculation dialog share beyond berechnung.h.
#pragma once

#include <string_view>

#include "einheiten/einheiten.h"
#include "kern/berechnung.h"

namespace veltrino {

// The hint label of a field that was read: the hint of the input step (`ohne_hinweis` when there
// is none), and in orange a note when the value lies outside the symbol's usual range.
Anzeige _feldhinweis(const GeleseneEingabe& e, const Eingabefeld& feld, std::string_view ohne_hinweis);

// Reads a field's text as the symbol's kind of temperature wants it.
GeleseneEingabe feld_lesen(const Eingabefeld& feld);

// "'{text}' liegt außerhalb des möglichen Bereichs {bereich} für '{symbol}'."
std::string ausserhalb_moeglich(const Eingabefeld& feld, const Bereich& b);

}  // namespace veltrino
