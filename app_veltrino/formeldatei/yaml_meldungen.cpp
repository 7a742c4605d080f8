// German texts for the problem and context descriptions that libyaml gives.
#include <string>
#include <string_view>
#include <utility>

#include "formeldatei/yaml_lesen.h"

namespace veltrino {

namespace {

// Pairs of libyaml's English text and the German one that replaces it. The left side is a lookup
// key and has to match libyaml's wording character for character, odd spellings included:
// "hexdecimal" stays as it is, since correcting it would stop the entry from ever matching.
// Context texts begin with "while" and become phrases with "beim", whereas problems become
// statements; a new entry should follow the same split. Different keys may share one German text,
// so the table can't be read backwards. Where a text is split over two literals, the compiler
// joins them without a gap, so the space at the break belongs inside the quotes.
constexpr std::pair<std::string_view, std::string_view> UEBERSETZUNGEN[] = {
    {"invalid leading UTF-8 octet", "ungültiges erstes Byte einer UTF-8-Folge"},
    {"invalid trailing UTF-8 octet", "ungültiges Folgebyte einer UTF-8-Folge"},
    {"invalid Unicode character", "ungültiges Unicode-Zeichen"},
    {"incomplete UTF-16 character", "unvollständiges UTF-16-Zeichen"},
    {"unexpected low surrogate area", "unerwartetes UTF-16-Ersatzzeichen"},
    {"input is too long", "die Eingabe ist zu lang"},
    {"incomplete UTF-8 octet sequence", "unvollständige UTF-8-Folge"},
    {"invalid length of a UTF-8 sequence", "ungültige Länge einer UTF-8-Folge"},
    {"incomplete UTF-16 surrogate pair", "unvollständiges UTF-16-Ersatzpaar"},
    {"control characters are not allowed", "Steuerzeichen sind nicht erlaubt"},
    {"while scanning a simple key", "beim Lesen eines einfachen Schlüssels"},
    {"could not find expected ':'", "der erwartete Doppelpunkt ':' fehlt"},
    {"while scanning a block scalar", "beim Lesen eines Blocktextes"},
    {"while scanning a tag", "beim Lesen eines Tags"},
    {"did not find expected '!'", "das erwartete '!' fehlt"},
    {"while parsing a tag directive", "beim Lesen einer %TAG-Anweisung"},
    {"while parsing a tag", "beim Lesen eines Tags"},
    {"did not find expected tag URI", "die erwartete Tag-URI fehlt"},
    {"while scanning a plain scalar", "beim Lesen eines ungequoteten Textes"},
    {"found unexpected ':'", "unerwarteter Doppelpunkt ':'"},
    {"while parsing a quoted scalar", "beim Lesen eines Textes in Anführungszeichen"},
    {"while scanning an anchor", "beim Lesen eines Ankers"},
    {"while scanning an alias", "beim Lesen eines Alias"},
    {"while scanning a directive", "beim Lesen einer Anweisung"},
    {"found unknown directive name", "unbekannte Anweisung"},
    {"did not find the expected '>'", "das erwartete '>' fehlt"},
    {"while scanning a %YAML directive", "beim Lesen einer %YAML-Anweisung"},
    {"found extremely long version number", "extrem lange Versionsnummer"},
    {"did not find expected version number", "die erwartete Versionsnummer fehlt"},
    {"found a tab character where an indentation space is expected",
     "Tabulator, wo ein Leerzeichen zur Einrückung erwartet wird"},
    {"while scanning a tag directive", "beim Lesen einer %TAG-Anweisung"},
    {"while parsing a %TAG directive", "beim Lesen einer %TAG-Anweisung"},
    {"did not find URI escaped octet", "das erwartete %-kodierte Byte der URI fehlt"},
    {"found an incorrect leading UTF-8 octet", "falsches erstes Byte einer UTF-8-Folge"},
    {"found an incorrect trailing UTF-8 octet", "falsches Folgebyte einer UTF-8-Folge"},
    {"found a tab character that violates indentation", "Tabulator verletzt die Einrückung"},
    {"found an indentation indicator equal to 0", "Einrückungsangabe 0"},
    {"did not find expected comment or line break", "Kommentar oder Zeilenende erwartet"},
    {"while scanning a quoted scalar", "beim Lesen eines Textes in Anführungszeichen"},
    {"found unexpected document indicator", "unerwartete Dokumentmarke"},
    {"found unexpected end of stream", "unerwartetes Dateiende"},
    {"found unknown escape character", "unbekannte Escape-Sequenz"},
    {"did not find expected hexdecimal number", "die erwartete Hexadezimalzahl fehlt"},
    {"found invalid Unicode character escape code", "ungültiger Unicode-Escape-Code"},
    {"did not find expected alphabetic or numeric character",
     "erwarteter Buchstabe oder erwartete Ziffer fehlt"},
    {"could not find expected directive name", "der erwartete Name der Anweisung fehlt"},
    {"found unexpected non-alphabetical character", "unerwartetes Zeichen, das kein Buchstabe ist"},
    {"did not find expected digit or '.' character", "erwartete Ziffer oder erwarteter Punkt fehlt"},
    {"while scanning a %TAG directive", "beim Lesen einer %TAG-Anweisung"},
    {"did not find expected whitespace", "erwartetes Leerzeichen fehlt"},
    {"did not find expected whitespace or line break", "erwartetes Leerzeichen oder Zeilenende fehlt"},
    {"block sequence entries are not allowed in this context",
     "Listeneinträge mit '-' sind an dieser Stelle nicht erlaubt"},
    {"mapping keys are not allowed in this context", "Schlüssel sind an dieser Stelle nicht erlaubt"},
    {"mapping values are not allowed in this context",
     "Werte mit ':' sind an dieser Stelle nicht erlaubt (fehlt ein Leerzeichen, ein Anführungszeichen "
     "oder die Einrückung?)"},
    {"while scanning for the next token", "beim Suchen des nächsten Elements"},
    {"found character that cannot start any token", "Zeichen, mit dem kein Element beginnen kann"},
    {"found duplicate %TAG directive", "doppelte %TAG-Anweisung"},
    {"found duplicate %YAML directive", "doppelte %YAML-Anweisung"},
    {"found incompatible YAML document", "unverträgliche YAML-Version"},
    {"did not find expected <document start>", "erwarteter Dokumentanfang '---' fehlt"},
    {"did not find expected node content", "erwarteter Inhalt fehlt"},
    {"did not find expected ',' or ']'", "erwartetes ',' oder ']' fehlt"},
    {"while parsing a block collection", "beim Lesen einer Liste"},
    {"did not find expected '-' indicator", "erwartetes '-' fehlt (Einrückung prüfen)"},
    {"did not find expected ',' or '}'", "erwartetes ',' oder '}' fehlt"},
    {"while parsing a block node", "beim Lesen eines Blockelements"},
    {"while parsing a flow node", "beim Lesen eines Elements in Klammerschreibweise"},
    {"while parsing a flow sequence", "beim Lesen einer Liste in eckigen Klammern"},
    {"while parsing a block mapping", "beim Lesen einer Abbildung"},
    {"did not find expected key", "erwarteter Schlüssel fehlt (Einrückung prüfen)"},
    {"while parsing a flow mapping", "beim Lesen einer Abbildung in geschweiften Klammern"},
    {"while parsing a node", "beim Lesen eines Elements"},
    {"found undefined tag handle", "unbekanntes Tag-Kürzel"},
    {"tag value must not be empty", "ein Tag darf nicht leer sein"},
    {"tag handle must not be empty", "ein Tag-Kürzel darf nicht leer sein"},
    {"tag prefix must not be empty", "ein Tag-Präfix darf nicht leer sein"},
    {"alias value must not be empty", "ein Alias darf nicht leer sein"},
    {"did not find expected <stream-start>", "erwarteter Anfang der Datei fehlt"},
};

}  // namespace

// Translates one text at a time, so a problem and its context need a call each. The result is a
// string of its own, and the view behind `problem` need only live until the call returns. The view
// must not be built from a null pointer: libyaml leaves its context pointer null for some errors,
// and a caller has to test for that first. An empty text matches no entry and comes back empty.
std::string yaml_problem_deutsch(std::string_view problem) {
  // A linear search from the top: the table needs no sorting, and if a key were entered twice, the
  // first entry would win. The binding is by reference, so no pair is copied.
  for (const auto& [englisch, deutsch] : UEBERSETZUNGEN) {
    // The whole text has to be equal, not just its beginning. A prefix test would answer "did not
    // find expected whitespace or line break" with the shorter entry "did not find expected
    // whitespace", which stands earlier in the table, and so lose half the message.
    if (englisch == problem) return std::string(deutsch);
  }
  // A wording the table lacks, perhaps from another libyaml release, still reaches the reader this
  // way instead of vanishing. A text that is already German passes through unchanged for the same
  // reason.
  return std::string(problem);
}

// Puts the prefix in front and does nothing else: `detail` isn't translated here, so libyaml's
// texts have to go through yaml_problem_deutsch first. A message that already has the prefix would
// get it twice, and an empty detail leaves the prefix with its trailing space.
std::string yaml_fehlertext(std::string_view detail) {
  // The explicit std::string is needed because C++20 has no operator+ that joins a character
  // literal and a string_view.
  return "Fehler beim Parsen der YAML-Datei: " + std::string(detail);
}

}  // namespace veltrino
