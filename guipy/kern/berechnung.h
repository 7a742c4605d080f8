// The logic of one calculation run, free of Qt: given the inputs, it returns the texts and
// colours of the dialog's labels; the dialog only shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "einheiten/bereich.h"
#include "einheiten/einheiten.h"
#include "einheiten/temperatur.h"
#include "engine/formel_engine.h"
#include "formeldatei/knoten.h"
#include "kern/thema.h"
#include "text/text.h"

namespace veltrino {

// What one label shows.
struct Anzeige {
  std::string text;
  std::string farbe;
  bool operator==(const Anzeige&) const = default;
};

// One input row of the dialog: the variable, the text typed into its field, and the unit and the
// range (`bereich`, as written; empty for none) that the symbol list gives for it.
struct Eingabefeld {
  std::string var;
  std::string text;
  std::string einheit;
  std::string bereich = {};  // what the quantity can physically be: outside it the run stops
  std::string ueblich = {};  // its typical range: outside it the value computes with an orange hint
  // Where a value taken from a list came from ("Rₑ von S235JR = 235 N/mm² (DIN EN 10025-2, …)"),
  // named in the worked solution; empty for a typed value.
  std::string herkunft = {};
};

// One value a run computed for its target, with the solution it came from.
struct Ergebniswert {
  Menge menge;          // unit-aware: the quantity; numeric fallback: the SI base value alone
  std::size_t loesung;  // position among the engine's solutions
};

// What a run computed, kept so that its result can be shown again in another unit, and its worked
// solution written, without solving again.
struct Auswertung {
  std::string ziel;
  std::string ziel_einheit;  // the symbol's unit, as written
  std::optional<Bereich> bereich;
  Temperaturart temperatur = Temperaturart::Keine;  // of the target
  bool numerisch = false;                           // the numeric fallback: no dimension known
  // A formula that holds for numbers in given units: the inputs went in as bare numbers in their
  // symbols' units, and the result is the bare number in the target's unit.
  bool zahlenwertgleichung = false;
  std::vector<Ergebniswert> gezeigt, verworfen;
  std::vector<std::string> hinweise;   // "{symbol}: {hint}" of the inputs
  std::vector<std::string> warnungen;  // what the reader may have misread ("'1.500' als 1,5 gelesen …")
  VarMengen eingaben;                  // the inputs' quantities by their raw names
  std::vector<Eingabefeld> felder;
  std::vector<Ausdruck> loesungen;      // the engine's solutions, in its order
  std::vector<std::string> umgestellt;  // the rearranged formula of each solution, display text
};

// What a run writes. A label the run leaves alone is absent; the hint labels that were updated
// come in field order. `verworfen` lists the results outside the target's range, shown grey
// beneath the result; a run that drops none clears it (an empty text). `auswertung` is there when
// the run computed values.
struct Laufergebnis {
  std::vector<std::pair<std::string, Anzeige>> hinweise;
  std::optional<Anzeige> ergebnis;
  std::optional<Anzeige> warnung;  // orange lines beneath the result that must not be missed; empty: none
  std::optional<Anzeige> umgestellt;
  std::optional<Anzeige> verworfen;
  std::optional<Auswertung> auswertung;
};

// The result label and the dropped lines of an evaluation, shown in `einheit` (empty: the symbol's
// unit). nullopt when the unit cannot be read or has another dimension than the result.
struct Ergebnisanzeige {
  Anzeige ergebnis;
  Anzeige verworfen;
};
std::optional<Ergebnisanzeige> ergebnis_anzeigen(const Auswertung& a, std::string_view einheit = "");

// A result in a unit: its number, the unit it is shown with (the unit given, or the SI base
// dimension typeset when that does not fit), and the display text "150 N/mm^2". `in_einheit`: the
// number is in the unit given (or, without a unit, a plain number).
struct Wertangabe {
  double zahl;
  std::string einheit;
  std::string text;
  bool in_einheit;
};
Wertangabe wert_in_einheit(const Auswertung& a, const Ergebniswert& w, std::string_view einheit);
// The unit a display uses: `einheit` trimmed, or the symbol's unit when that is empty.
std::string gewaehlte_einheit(const Auswertung& a, std::string_view einheit);

// The result line to copy: "σ_z = 150 N/mm²" with a decimal comma; the first result of a run with
// several. Empty without a result.
std::string ergebnis_zum_kopieren(const Auswertung& a, std::string_view einheit = "");

// The factor of a unit to SI base units; 1 for none, for an unreadable one and for one whose
// factor is 0 or not finite.
double einheit_faktor(std::string_view einheit);

// The line that says in which units a Zahlenwertgleichung holds: "Zahlenwertgleichung: F in N,
// A in mm²", for the variables with their units (as written) in the order given; variables
// without a unit, with "1" or with a hardness scale (the result's name) are left out.
std::string zahlenwert_zeile(const std::vector<std::pair<std::string, std::string>>& var_einheiten);

// The display text of a result number.
std::string _zahl_schoen(double w);
// A number as a report writes it: _zahl_schoen with a decimal comma and the typographic minus.
std::string zahl_mit_komma(double w);

// One calculation run for the target `ziel`: reads the fields in order, rearranges the formula,
// evaluates the solutions with units (result in `ziel_einheit`, only values inside `ziel_bereich`)
// and falls back to plain numbers. `zahlenwertgleichung`: the formula holds for numbers in the
// symbols' units (see Auswertung).
Laufergebnis berechnen(const FormelEngine& engine, const std::string& ziel,
                       const std::vector<Eingabefeld>& felder, std::string_view ziel_einheit,
                       std::string_view ziel_bereich = "", bool zahlenwertgleichung = false);

// The live check of one input field for the variable `var`: what its hint label shows.
Anzeige pruefe_eingabe(std::string_view text, std::string_view einheit, std::string_view var = "",
                       std::string_view bereich = "", std::string_view ueblich = "");

// Is the variable a temperature difference? Its name starts with Delta (or Δ) and its unit is K or
// °C: both are then taken without offset, and it may be negative (temperatur_art decides).
bool ist_temperaturdifferenz(std::string_view var, std::string_view einheit);

// Is the variable an absolute temperature, in K or in °C? It cannot lie below absolute zero, and
// its result is converted between °C and K with the offset.
bool ist_absolute_temperatur(std::string_view var, std::string_view einheit);

// The range of a variable: its `bereich` as written, or ">= 0" for an absolute temperature in K
// (one in °C is refused below −273,15 °C when it is read); nullopt for none or an unreadable one.
std::optional<Bereich> bereich_fuer(std::string_view var, std::string_view einheit, std::string_view bereich);

// The rearranged formula "ziel = loesung" as display text, powers as superscripts.
std::string umgestellte_formel(std::string_view ziel, std::string_view loesung_text);
// Any text in the engine's text form as display text, powers as superscripts.
std::string formel_lesbar(std::string_view text_form);

// The symbol record of a variable in a list of symbol records: first an exact match of the trimmed
// symbol, then a match of the prettified forms; nullptr when none matches.
const Knoten* symbol_fuer(const std::vector<Knoten>& formelzeichen, std::string_view symbol_name);

// What the symbol list gives for a variable: its unit and its range (`bereich`), both as written;
// empty texts when the list has no such symbol.
struct Symbolangaben {
  std::string einheit;
  std::string bereich;
  std::string ueblich = {};
  std::string wert = {};     // a constant's value with its unit ("9,80665 m/s^2"); empty: no constant
  std::string groesse = {};  // the quantity whose material values fit ("Streckgrenze"); empty: none
};
Symbolangaben symbol_angaben(const std::vector<Knoten>& formelzeichen, std::string_view symbol_name);

// The unit text of a variable in a list of symbol records (`symbol`, `einheit`), found as above;
// empty when none matches.
std::string einheit_fuer_symbol(const std::vector<Knoten>& formelzeichen, std::string_view symbol_name);

}  // namespace veltrino
