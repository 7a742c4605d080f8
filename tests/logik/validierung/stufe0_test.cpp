// pruefe_stufe0: one entry, written as the formula file holds it, and its exact messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fehler.h"
#include "logik/validierung/hilfen.h"
#include "logik/validierung/meldungen.h"
#include "validierung/validierung.h"

namespace veltrino {
namespace {

using namespace test;

// One row of the tables below. The name and the YAML are plain pointers, so text built at run time
// must outlive the call that uses the row.
struct Fall {
  const char* name;
  const char* eintrag;  // YAML of one entry
  // The complete list in the order of output; an empty one means that the entry must pass without
  // any message.
  std::vector<Meldung> erwartet;
};

// Both lists are turned into text before they are compared, so level, wording, order and count
// must all match, and a failure prints the two lists in readable form. EXPECT lets the remaining
// rows run after a mismatch.
void pruefe_faelle(const std::vector<Fall>& faelle) {
  for (const auto& f : faelle) {
    EXPECT_EQ(als_text(pruefe_stufe0(yaml(f.eintrag))), als_text(f.erwartet)) << f.name << "\n" << f.eintrag;
  }
}

// Without a single mapping among the formulas the check ends with this one hint. The first row
// shows it: a stands twice and σ equals sigma, yet no duplicate is reported. A missing key, an
// empty list, null and plain text are all treated alike, as is an entry that is itself a list.
TEST(Stufe0, EintragOhneFormelnGibtNurDenEinenHinweis) {
  pruefe_faelle({
      {"keine formeln, doppelte Symbole",
       R"(
kategorie: K
formelzeichen: [{symbol: a}, {symbol: a}, {symbol: σ}, {symbol: sigma}]
)",
       {keine_formeln()}},
      {"leere Liste", "{kategorie: K, formeln: []}", {keine_formeln()}},
      {"null", "{kategorie: K, formeln: ~}", {keine_formeln()}},
      {"Text statt Liste", "{kategorie: K, formeln: F = m*a}", {keine_formeln()}},
      {"nur Einträge, die keine Abbildungen sind",
       "{kategorie: K, formeln: [F = m*a, [x], ~]}",
       {keine_formeln()}},
      {"Eintrag ist keine Abbildung", "[a, b]", {keine_formeln()}},
  });
}

// Our rule, kept alike in the window, the dialog and the check: a symbol defined twice is defined
// by its first record, so the check tests the unit the dialog will use and names that record.
TEST(Stufe0, DoppelteSymboleNennenDenErstenEintragInCodepunktFolge) {
  // Duplicates are found by comparison form and reported in the code point order of those forms,
  // not in list order: b, a, b, a, a_, Z, Z gives Z, a, b, because capitals sort before small
  // letters. The first two rows differ only in which record comes first. With the unit on the
  // first record nothing more is said; with the unit only on the second, the symbol also counts as
  // having no unit.
  pruefe_faelle({
      {"σ dann sigma: der erste Wert gilt, wie im Berechnungsdialog",
       R"(
formeln:
  - {display_text: F = sigma*A, sympy_expression: sigma*A, bedeutung: Kraft}
formelzeichen:
  - {symbol: σ, einheit: N/mm^2}
  - {symbol: sigma}
  - {symbol: F, einheit: N}
  - {symbol: A, einheit: mm^2}
)",
       {doppelt("σ", 2)}},
      {"sigma ohne Einheit, dann σ mit Einheit: die erste Definition hat keine",
       R"(
formeln:
  - {display_text: F = sigma*A, sympy_expression: sigma*A, bedeutung: Kraft}
formelzeichen:
  - {symbol: sigma}
  - {symbol: σ, einheit: N/mm^2}
  - {symbol: F, einheit: N}
  - {symbol: A, einheit: mm^2}
)",
       {doppelt("sigma", 2), ohne_einheit(1, "sigma")}},
      {"F_1 dann F1",
       R"(
formeln: [{display_text: F1 = 2, bedeutung: b, typ: anzeige}]
formelzeichen: [{symbol: F_1, einheit: N}, {symbol: " F1 ", einheit: N}]
)",
       {doppelt("F_1", 2)}},
      {"Reihenfolge der Vergleichsformen und Anzahl",
       R"(
formeln: [{display_text: x, bedeutung: b}]
formelzeichen: [{symbol: b}, {symbol: a}, {symbol: b}, {symbol: a}, {symbol: a_}, {symbol: Z}, {symbol: Z}]
)",
       {doppelt("Z", 2), doppelt("a", 3), doppelt("b", 2)}},
  });
}

// A record counts only if it is a mapping whose symbol holds more than white space. If none is
// left, the entry gets the single message about the missing list instead of a "no record" message
// for y and x. In the last row the plain x and the list [y] are passed over, and the two mappings
// behind them suffice.
TEST(Stufe0, NurNichtLeereSymboleBildenEineSymbolliste) {
  pruefe_faelle({
      {"nur leere Symbole",
       R"(
formeln: [{display_text: y = x, sympy_expression: x, bedeutung: b}]
formelzeichen: [{symbol: "  "}, {symbol: ""}, {einheit: m}, {symbol: ~, einheit: m}, "x"]
)",
       {ohne_liste()}},
      {"ohne formelzeichen",
       "formeln: [{display_text: y = x, sympy_expression: x, bedeutung: b}]",
       {ohne_liste()}},
      {"Einträge, die keine Abbildungen sind, werden übersprungen",
       R"(
formeln: [{display_text: y = x, sympy_expression: x, bedeutung: b}]
formelzeichen: [x, [y], {symbol: y, einheit: m}, {symbol: x, einheit: m}]
)",
       {}},
  });
}

// Names from the formula and from the list meet in their comparison form: ε becomes eps and Δl
// becomes dl, while l_0 and l0 both become l0. The spelled-out epsilon and Delta_l keep forms of
// their own and so find nothing. The message shows the name as the formula writes it, Delta_l and
// not Deltal. In σ_z the scan starts at the underscore, since σ cannot begin an identifier, so _z
// is what is missing.
TEST(Stufe0, VergleichUeberRechnamen) {
  pruefe_faelle({
      {"eps trifft ε, dl trifft Δl",
       R"(
formeln: [{display_text: eps = dl/l_0, sympy_expression: dl/l_0, bedeutung: Dehnung}]
formelzeichen: [{symbol: ε, einheit: mm/mm}, {symbol: Δl, einheit: mm}, {symbol: l0, einheit: mm}]
)",
       {}},
      {"epsilon trifft ε nicht, Delta_l trifft Δl nicht",
       R"(
formeln: [{display_text: epsilon = Delta_l/l0, sympy_expression: Delta_l/l0, bedeutung: Dehnung}]
formelzeichen: [{symbol: ε, einheit: mm/mm}, {symbol: Δl, einheit: mm}, {symbol: l0, einheit: mm}]
)",
       {fehlend(1, "Delta_l, epsilon")}},
      {"_q trifft q",
       R"(
formeln: [{display_text: Q = 2*_q, sympy_expression: 2*_q, bedeutung: b}]
formelzeichen: [{symbol: Q, einheit: J}, {symbol: q, einheit: J}]
)",
       {}},
      {"σ_z im Ausdruck ergibt _z",
       R"(
formeln: [{display_text: F = σ_z*A, sympy_expression: σ_z*A, bedeutung: b}]
formelzeichen: [{symbol: F, einheit: N}, {symbol: A, einheit: mm^2}]
)",
       {fehlend(1, "_z")}},
  });
}

// The e in 2.5e-3 belongs to the number because digits follow it, while in 2*e it stands alone and
// is a name. The last row fixes the order by code point: capitals, then the underscore, then small
// letters, with aσ between a and b. It also shows that sin and pi need no record.
TEST(Stufe0, BezeichnerAusZahlenUndNamensfolge) {
  pruefe_faelle({
      // Our rule: the exponent of a number names no symbol (one message for 1e999999, from the
      // reader, not a second one about a symbol e999999).
      {"2.5e-3 ist eine Zahl",
       R"(
formeln: [{display_text: y = 2.5e-3*x, sympy_expression: 2.5e-3*x, bedeutung: b}]
formelzeichen: [{symbol: y, einheit: m}, {symbol: x, einheit: m}]
)",
       {}},
      {"2e-x nennt e",
       R"(
formeln: [{display_text: y = 2e-x, sympy_expression: 2*e - x, bedeutung: b}]
formelzeichen: [{symbol: y, einheit: m}, {symbol: x, einheit: m}]
)",
       {fehlend(1, "e")}},
      {"Großbuchstaben, Unterstrich, Kleinbuchstaben, Griechisch",
       R"(
formeln: [{display_text: y = b*a*_q*Z*B*aσ, sympy_expression: b*a*_q*Z*B*aσ*sin(pi), bedeutung: b}]
formelzeichen: [{symbol: y, einheit: m}]
)",
       {fehlend(1, "B, Z, _q, a, aσ, b")}},
  });
}

// Only the exact type "anzeige" permits an '=' without an expression; ' anzeige' with a space,
// another word or null does not. An expression of blanks counts as absent. Without an '=' there is
// no result variable, so only the names in the expression are looked up: for F/A with F listed,
// just A is missing. An entry without display_text but with an expression gets two messages, one
// for the absent text and one for the absent '='.
TEST(Stufe0, AnzeigeformelnUndGleichheitszeichen) {
  pruefe_faelle({
      {"typ anzeige", "formeln: [{display_text: a = b, bedeutung: x, typ: anzeige}]", {}},
      {"typ zusatz",
       "formeln: [{display_text: a = b, bedeutung: x, typ: zusatz}]",
       {ohne_ausdruck(1, "a = b")}},
      {"typ mit Leerzeichen wird nicht getrimmt",
       "formeln: [{display_text: ' a = b ', bedeutung: x, typ: ' anzeige'}]",
       {ohne_ausdruck(1, "a = b")}},
      {"typ null", "formeln: [{display_text: a = b, bedeutung: x, typ: ~}]", {ohne_ausdruck(1, "a = b")}},
      {"Ausdruck aus Leerzeichen",
       "formeln: [{display_text: a = b, bedeutung: x, sympy_expression: '  '}]",
       {ohne_ausdruck(1, "a = b")}},
      {"ohne '=' mit Ausdruck: nur die Bezeichner des Ausdrucks",
       R"(
formeln: [{display_text: F/A, sympy_expression: F/A, bedeutung: x}]
formelzeichen: [{symbol: F, einheit: N}]
)",
       {ohne_gleich(1), fehlend(1, "A")}},
      {"ohne display_text mit Ausdruck",
       R"(
formeln: [{sympy_expression: F/A, bedeutung: x}]
formelzeichen: [{symbol: F, einheit: N}, {symbol: A, einheit: mm^2}]
)",
       {display_fehlt(1), ohne_gleich(1)}},
  });
}

// The name left of the '=' is looked up together with the names of the expression, which is why K
// is reported for K = m * g although m*g lacks it. A function name is left out inside an
// expression but not here, so sin needs a record. Where the left side gives no valid result
// variable, that message comes alone: _r is not also reported as a symbol without a record.
TEST(Stufe0, ErgebnisvariableWirdGeprueft) {
  pruefe_faelle({
      {"auch wenn der Ausdruck sie nicht enthält",
       R"(
formeln: [{display_text: K = m * g, sympy_expression: m*g, bedeutung: x}]
formelzeichen: [{symbol: m, einheit: kg}, {symbol: g, einheit: m/s^2}]
)",
       {fehlend(1, "K")}},
      {"auch ein Funktionsname",
       R"(
formeln: [{display_text: sin = x, sympy_expression: x, bedeutung: x}]
formelzeichen: [{symbol: x, einheit: m}]
)",
       {fehlend(1, "sin")}},
      // What the dialog refuses as a result variable, the check names: one rule for both.
      {"mit führendem Unterstrich",
       R"(
formeln: [{display_text: _r = x, sympy_expression: x, bedeutung: x}]
formelzeichen: [{symbol: x, einheit: m}]
)",
       {kein_ergebnis(1, "_r = x")}},
      {"keine Ergebnisvariable links von '='",
       R"(
formeln:
  - {display_text: σ = F/A, sympy_expression: F/A, bedeutung: x}
  - {display_text: 2*F = A, sympy_expression: A/2, bedeutung: x}
formelzeichen: [{symbol: F, einheit: N}, {symbol: A, einheit: mm^2}]
)",
       {kein_ergebnis(1, "σ = F/A"), kein_ergebnis(2, "2*F = A")}},
  });
}

// One rule with the window: `bedeutung` when it holds more than white space, else `beschreibung`.
TEST(Stufe0, Beschreibung) {
  // Missing and wrong kind exclude each other for a formula's texts: a list in bedeutung gives the
  // message on its kind and no second one that it is missing, and a list in display_text is not
  // reported as lacking an '='. Scalars such as 12 or 3.5 pass as text. Messages on the entry's
  // own keys come before those on its symbols, so bilder, written last, is still reported ahead of
  // Formelzeichen 1.
  pruefe_faelle({
      {"bedeutung nur Leerzeichen, beschreibung gefüllt: die Beschreibung wird gezeigt",
       "formeln: [{display_text: x, bedeutung: '   ', beschreibung: Text}]",
       {}},
      {"bedeutung und beschreibung nur Leerzeichen",
       "formeln: [{display_text: x, bedeutung: '   ', beschreibung: ' '}]",
       {bedeutung_fehlt(1)}},
      {"bedeutung fehlt, beschreibung gefüllt", "formeln: [{display_text: x, beschreibung: Text}]", {}},
      {"bedeutung leer, beschreibung gefüllt",
       "formeln: [{display_text: x, bedeutung: '', beschreibung: T}]",
       {}},
      {"bedeutung null, beschreibung gefüllt",
       "formeln: [{display_text: x, bedeutung: ~, beschreibung: T}]",
       {}},
      {"bedeutung eine Liste, beschreibung gefüllt: die Liste wird benannt",
       "formeln: [{display_text: x, bedeutung: [a], beschreibung: T}]",
       {{Stufe::Warnung, "Formel 1: 'bedeutung' muss Text sein, ist aber eine Liste."}}},
      {"beschreibung nur Leerzeichen",
       "formeln: [{display_text: x, beschreibung: '  '}]",
       {bedeutung_fehlt(1)}},
      {"nichts", "formeln: [{}]", {display_fehlt(1), bedeutung_fehlt(1)}},
      // Our rule: a value of the wrong kind is named as such, not reported as missing.
      {"Werte, die keine Texte sind, werden benannt",
       "formeln: [{display_text: [a = b], sympy_expression: {a: b}, bedeutung: {x: y}}]",
       {{Stufe::Warnung, "Formel 1: 'display_text' muss Text sein, ist aber eine Liste."},
        {Stufe::Warnung, "Formel 1: 'sympy_expression' muss Text sein, ist aber eine Abbildung."},
        {Stufe::Warnung, "Formel 1: 'bedeutung' muss Text sein, ist aber eine Abbildung."}}},
      {"falsche Arten im Eintrag und bei den Formelzeichen",
       "kategorie: [a]\nformeln: [{display_text: x, bedeutung: b}]\nformelzeichen: [{symbol: x, "
       "beschreibung: [a]}]\n"
       "bilder: {a: b}",
       {{Stufe::Warnung, "'kategorie' muss Text sein, ist aber eine Liste."},
        {Stufe::Warnung, "'bilder' muss eine Liste sein, ist aber eine Abbildung."},
        {Stufe::Warnung, "Formelzeichen 1: 'beschreibung' muss Text sein, ist aber eine Liste."}}},
      {"eine Zahl ist ihr Text", "formeln: [{display_text: 12, bedeutung: 3.5}]", {}},
  });
}

// Units are trimmed before they are read and before they are quoted, so " m " passes and " Blub "
// appears as 'Blub'. The pairs follow the symbol's name, x before z, although z is listed first.
// The number 1 is read as the text "1" and is a valid unit, whereas null counts as no unit.
// Messages on units are given per formula, so x without a unit is reported for both formulas that
// use it.
TEST(Stufe0, Einheiten) {
  pruefe_faelle({
      {"unlesbare Einheiten mit Namen und getrimmtem Text",
       R"(
formeln: [{display_text: y = x*z + w, sympy_expression: x*z + w, bedeutung: b}]
formelzeichen:
  - {symbol: y, einheit: " m "}
  - {symbol: z, einheit: " Blub "}
  - {symbol: x, einheit: "m/"}
  - {symbol: w, einheit: m}
)",
       {unlesbar(1, "x → 'm/', z → 'Blub'")}},
      {"Einheit als Zahl ist ihr Text",
       R"(
formeln: [{display_text: y = x, sympy_expression: x, bedeutung: b}]
formelzeichen: [{symbol: y, einheit: 1}, {symbol: x, einheit: ~}]
)",
       {ohne_einheit(1, "x")}},
      {"ein Symbol in mehreren Formeln wird in jeder gemeldet",
       R"(
formeln:
  - {display_text: y = x, sympy_expression: x, bedeutung: b}
  - {display_text: z = 2*x, sympy_expression: 2*x, bedeutung: b}
formelzeichen: [{symbol: y, einheit: m}, {symbol: z, einheit: m}, {symbol: x}]
)",
       {ohne_einheit(1, "x"), ohne_einheit(2, "x")}},
  });
}

// Duplicates of the entry come first, then the formulas by position. Within a formula the order is
// display text, meaning, expression, missing records, missing units, unreadable units. The plain
// text in third place gets no message but keeps its number, so the last formula is number 4.
// Formula 2 has no expression, so its symbols are not looked up: b has no record, yet nothing is
// said about it.
TEST(Stufe0, ReihenfolgeDerMeldungenEinesEintrags) {
  pruefe_faelle({
      {"alle Schritte",
       R"(
formeln:
  - {}
  - {display_text: a = b}
  - F = m*a
  - display_text: F = m*a + v*t
    sympy_expression: m*a + v*t + q
    bedeutung: b
formelzeichen:
  - {symbol: m, einheit: kg}
  - {symbol: a}
  - {symbol: t, einheit: sek}
  - {symbol: F, einheit: N}
  - {symbol: v, einheit: m/s}
  - {symbol: F, einheit: N}
)",
       {doppelt("F", 2), display_fehlt(1), bedeutung_fehlt(1), bedeutung_fehlt(2), ohne_ausdruck(2, "a = b"),
        fehlend(4, "q"), ohne_einheit(4, "a"), unlesbar(4, "t → 'sek'")}},
  });
}

// An unreadable unit such as "m/" becomes a message, but one that parses and then fails in the
// calculation throws. The exception leaves pruefe_stufe0, so the caller gets no messages for this
// entry, not even those found before. Division by zero and a power too large are the two ways
// tried here.
TEST(Stufe0, RechenfehlerInEinerEinheitBeendetDiePruefung) {
  for (const char* einheit : {"1/0", "10^400"}) {
    // The raw string ends just after an opening quote; the unit and the closing "}] are appended
    // to it. The quotes make YAML take the unit as plain text.
    const std::string eintrag = std::string(R"(
formeln: [{display_text: y = x, sympy_expression: x, bedeutung: b}]
formelzeichen: [{symbol: y, einheit: m}, {symbol: x, einheit: ")") +
                                einheit + "\"}]";
    EXPECT_THROW(pruefe_stufe0(yaml(eintrag)), RechenFehler) << einheit;
  }
}

}  // namespace
}  // namespace veltrino

namespace veltrino {
namespace {

// Our addition: a `bereich` the calculation dialog cannot read is reported with its text.
TEST(Stufe0, UnlesbarerBereich) {
  // A range may use a decimal comma, as in "0 .. 0,5", but must not run backwards: "5 .. 1" is
  // refused like a word. The text is quoted trimmed. These messages follow the order of the symbol
  // list, y before x, unlike the names inside a formula's message, which are sorted.
  pruefe_faelle({
      {"lesbare Bereiche",
       R"(
formeln: [{display_text: y = x, sympy_expression: x, bedeutung: b}]
formelzeichen:
  - {symbol: y, einheit: mm, bereich: "> 0"}
  - {symbol: x, einheit: mm, bereich: "0 .. 0,5"}
)",
       {}},
      {"unlesbar, in Listenfolge",
       R"(
formeln: [{display_text: y = x, sympy_expression: x, bedeutung: b}]
formelzeichen:
  - {symbol: y, einheit: mm, bereich: "positiv"}
  - {symbol: x, einheit: mm, bereich: " 5 .. 1 "}
)",
       {{Stufe::Warnung,
         "Symbol 'y': bereich 'positiv' nicht lesbar (erlaubt: > 0, >= 0, < 0, <= 0 oder a .. b)."},
        {Stufe::Warnung,
         "Symbol 'x': bereich '5 .. 1' nicht lesbar (erlaubt: > 0, >= 0, < 0, <= 0 oder a .. b)."}}},
  });
}

}  // namespace
}  // namespace veltrino

namespace veltrino {
namespace {

// Our addition: the check warns where the window shows only part (menus of at most 12 levels,
// texts cut after 2000 characters).
TEST(Stufe0, GrenzenDerAnzeige) {
  // The first level a and twelve times "/b" make 13 levels, one more than allowed. The row with a
  // to l has exactly 12 and marks the other side of the limit.
  std::string tief = "kategorie: a";
  for (int i = 0; i < 12; ++i) tief += "/b";
  tief += "\nformeln: [{display_text: x, bedeutung: b}]";
  // One character over the limit of 2000, the shortest text that must be reported.
  const std::string lang(2001, 'x');
  // The same long text stands in a formula, a symbol and a picture, to show that each place is
  // checked. The formula is written first, but its message is expected last, after symbol and
  // picture.
  const std::string texte = "formeln: [{display_text: x, bedeutung: " + lang +
                            "}]\nformelzeichen: [{symbol: y, beschreibung: " + lang +
                            "}]\nbilder: [{dateiname: a.png, beschreibung: " + lang + "}]";
  // Two rows point into tief and texte through c_str(). Both strings are locals of the test and
  // are not changed after this point, so the pointers hold until pruefe_faelle returns.
  pruefe_faelle({
      {"12 Ebenen sind erlaubt",
       "kategorie: a/b/c/d/e/f/g/h/i/j/k/l\nformeln: [{display_text: x, bedeutung: b}]",
       {}},
      {"13 Ebenen",
       tief.c_str(),
       {{Stufe::Warnung, "Kategorie hat mehr als 12 Ebenen – die tieferen stehen im Menü in einem Titel."}}},
      {"lange Texte",
       texte.c_str(),
       {{Stufe::Warnung, "Symbol 'y': beschreibung länger als 2000 Zeichen – die Anzeige kürzt sie."},
        {Stufe::Warnung, "Bild 'a.png': beschreibung länger als 2000 Zeichen – die Anzeige kürzt sie."},
        {Stufe::Warnung, "Formel 1: Beschreibung länger als 2000 Zeichen – die Anzeige kürzt sie."}}},
  });
}

}  // namespace
}  // namespace veltrino
