// The check's message texts, written out once for the tests.
#pragma once

#include <string>

#include "validierung/validierung.h"

namespace veltrino::test {

// The number i counts from 1 over the list as written, including elements that are not mappings:
// after a plain text in third place, the next formula is "Formel 4: ".
inline std::string nr(int i) { return "Formel " + std::to_string(i) + ": "; }

inline Meldung keine_formeln() { return {Stufe::Hinweis, "Eintrag enthält keine Formeln."}; }
// The symbol is spelled as in its first record, while n counts all records with the same
// comparison form: a, a and a_ give doppelt("a", 3).
inline Meldung doppelt(const std::string& symbol, int n) {
  return {Stufe::Hinweis, "Symbol '" + symbol + "' ist " + std::to_string(n) +
                              "-fach in der Formelzeichen-Liste – bitte auf einen Eintrag reduzieren."};
}
inline Meldung display_fehlt(int i) { return {Stufe::Warnung, nr(i) + "display_text fehlt."}; }
inline Meldung bedeutung_fehlt(int i) {
  return {Stufe::Hinweis, nr(i) + "bedeutung fehlt (Beschreibung bleibt leer)."};
}
// The display text is expected trimmed: ' a = b ' appears in the message as 'a = b'.
inline Meldung ohne_ausdruck(int i, const std::string& display) {
  return {Stufe::Warnung,
          nr(i) + "'=' vorhanden ('" + display +
              "'), aber keine sympy_expression – Formel ist nicht berechenbar. Absicht? (Reine "
              "Anzeige-Formeln sind erlaubt; bewusst markieren mit '| anzeige' am Zeilenende.)"};
}
inline Meldung ohne_gleich(int i) {
  return {Stufe::Warnung,
          nr(i) +
              "sympy_expression vorhanden, aber display_text ohne '=' – die Ergebnisvariable kann "
              "später nicht abgeleitet werden (Berechnung schlägt stillschweigend fehl)."};
}
inline Meldung kein_ergebnis(int i, const std::string& display) {
  return {Stufe::Warnung, nr(i) + "links vom '=' steht kein gültiger Variablenname ('" + display +
                              "') – die Formel ist nicht berechenbar."};
}
// The names come as one finished string, joined with ", " in code point order, as in "B, Z, _q,
// a". The function does not sort, so the caller's order is part of what is tested.
inline Meldung fehlend(int i, const std::string& namen) {
  return {Stufe::Warnung,
          nr(i) + "Symbole ohne Eintrag in der Formelzeichen-Liste: " + namen +
              " (keine Einheitenanzeige im Berechnungsdialog, keine Dimensionskontrolle möglich)."};
}
inline Meldung ohne_einheit(int i, const std::string& namen) {
  return {Stufe::Warnung,
          nr(i) + "Symbole ohne Einheit: " + namen +
              " (der Berechnungsdialog rechnet dann ohne Einheitenprüfung – das Ergebnis kann falsch "
              "skaliert sein)."};
}
// Each pair is the symbol, an arrow and the trimmed unit in quotes, as in "x → 'm/', z → 'Blub'".
inline Meldung unlesbar(int i, const std::string& paare) {
  return {Stufe::Hinweis, nr(i) + "Einheit nicht lesbar: " + paare +
                              " (Tippfehler? Ggf. Einheiten-Tabelle in einheiten ergänzen)."};
}
// It carries no formula number, because it is given once for the whole entry and stands in for the
// messages on single symbols.
inline Meldung ohne_liste() {
  return {Stufe::Warnung, "Eintrag hat berechenbare Formeln, aber keine formelzeichen-Liste."};
}

}  // namespace veltrino::test
