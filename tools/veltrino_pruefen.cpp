// veltrino-pruefen: checks the entries of a formula file for completeness and prints a report,
// grouped by entry, with a summary line; without a file also the material files of the data
// directory, and with --werkstoffe only material files. Exit code 0 without messages, 1 with
// warnings or hints, 2 when the file cannot be loaded or the call is wrong, 3 with a message of
// level "fehler".
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "kern/bilddateien.h"
#include "kern/pfade.h"
#include "text/text.h"
#include "validierung/dateipruefung.h"
#include "validierung/werkstoffpruefung.h"

namespace {

using namespace veltrino;

// Codes 1 and 3 have no constant here, since they arrive ready-made in a check's rueckgabe; this
// file itself decides only on 0 for the help and 2 for a failure.
constexpr int kOhneMeldungen = 0;
constexpr int kFehler = 2;

// Writes exactly text.size() bytes, so the view needs no terminating zero and a '%' in a report is
// not taken as a format.
void schreibe(std::FILE* ziel, std::string_view text) { std::fwrite(text.data(), 1, text.size(), ziel); }

std::string aufruf() {
  return "Aufruf: veltrino-pruefen [--loesbar] [DATEI]\n"
         "       veltrino-pruefen --werkstoffe [ORDNER|DATEI]\n";
}

std::string hilfe() {
  // The text is put together at run time, because it names the formula file's full path under the
  // data directory in use.
  return aufruf() +
         "\n"
         "Prüft die Einträge einer Formeldatei auf Vollständigkeit (Stufe 0): fehlende\n"
         "Formeltexte und Beschreibungen, Formeln mit '=' ohne sympy_expression, Ausdrücke\n"
         "ohne ableitbare Ergebnisvariable, Symbole ohne Eintrag in der Formelzeichen-Liste,\n"
         "ohne Einheit oder mit unlesbarer Einheit, doppelte Symbole und Schlüssel, die in\n"
         "einer Abbildung doppelt stehen (es gilt der letzte Wert), und Texte über ihrer\n"
         "Längengrenze. Dazu die Skizzen im Ordner bilder/ neben der Formeldatei, die das\n"
         "Programm nicht zeigen wird: keine gewöhnliche Datei (Verzeichnis, Pipe), leer oder\n"
         "beschädigt, mehr als 40 Megapixel, ein Dateikopf, der mehr Pixel nennt, als die\n"
         "Bilddaten fassen können, ein Name, der den Ordner verlässt, oder ein Verweis aus\n"
         "dem Datenverzeichnis hinaus oder im Kreis; ebenso die Tabellen in tabellen/.\n"
         "\n"
         "Ohne DATEI wird die formeln.yaml des Datenverzeichnisses geprüft:\n  " +
         (std::filesystem::path(daten_pfad()) / "formeln.yaml").string() +
         "\n"
         "und danach die Werkstoffdateien (*.yaml) in dessen Ordner werkstoffe/: jeder Wert mit\n"
         "bekannter Größe, lesbarer Zahl oder Spanne 'min .. max', passender Einheit, Zahlenwert\n"
         "im Bereich der Größe und einer Quelle; kein Werkstoff doppelt.\n"
         "\n"
         "Der Bericht nennt je Eintrag mit Meldungen dessen Kategorie und darunter jede Meldung\n"
         "mit ihrer Stufe (warnung, hinweis, fehler); die letzte Zeile fasst zusammen.\n"
         "Steuerzeichen aus den Daten stehen maskiert im Bericht (\\x1b, \\u202e).\n"
         "\n"
         "Optionen:\n"
         "  --loesbar   zusätzlich jede berechenbare Formel wie im Berechnungsdialog aufstellen\n"
         "              und nach jeder ihrer Variablen auflösen; jede Variable, nach der sie\n"
         "              sich nicht auflösen lässt, ergibt einen Hinweis mit der Meldung der\n"
         "              Formel-Engine\n"
         "  --werkstoffe  nur Werkstoffdateien prüfen: alle *.yaml in ORDNER oder die eine\n"
         "              DATEI (ohne Angabe den Ordner werkstoffe/ des Datenverzeichnisses)\n"
         "  -h, --help  diese Hilfe anzeigen\n"
         "\n"
         "Rückgabewert:\n"
         "  0  keine Meldungen\n"
         "  1  Warnungen oder Hinweise vorhanden\n"
         "  2  Datei nicht ladbar oder falscher Aufruf\n"
         "  3  Meldungen der Stufe fehler vorhanden (etwa ein Rechenfehler in einer Einheit)\n";
}

struct Optionen {
  bool hilfe = false;
  bool loesbar = false;
  bool werkstoffe = false;
  // Unset selects the data directory's own files; a value replaces them and also ends the run
  // after that one check.
  std::optional<std::string> datei;
};

// The options, or nullopt after a message on stderr.
std::optional<Optionen> lies_optionen(int argc, char** argv) {
  Optionen o;
  // Set by "--"; from then on each argument counts as DATEI, so a file named "--loesbar" can still
  // be given.
  bool nur_dateien = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!nur_dateien && arg == "--") {
      nur_dateien = true;
    } else if (!nur_dateien && (arg == "--help" || arg == "-h")) {
      // Parsing goes on after the help option, so "--help --xyz" still ends with the message on
      // the unknown option and code 2.
      o.hilfe = true;
    } else if (!nur_dateien && arg == "--loesbar") {
      o.loesbar = true;
    } else if (!nur_dateien && arg == "--werkstoffe") {
      // The size test in the next branch lets a lone "-" through as a DATEI, while "-x" is refused
      // as an unknown option.
      o.werkstoffe = true;
    } else if (!nur_dateien && arg.size() > 1 && arg.front() == '-') {
      schreibe(stderr, "veltrino-pruefen: unbekannte Option '" + std::string(arg) + "'\n" + aufruf());
      return std::nullopt;
    } else if (o.datei) {
      schreibe(stderr, "veltrino-pruefen: nur eine DATEI möglich, zusätzlich angegeben: '" +
                           std::string(arg) + "'\n" + aufruf());
      return std::nullopt;
    } else {
      o.datei = std::string(arg);
    }
  }
  return o;
}

// Writes a check's error and report; its exit code.
int melden(const Dateipruefung& ergebnis) {
  // The report is written even when there is an error text. The error goes to stderr, so a
  // redirected stdout holds the report alone.
  if (!ergebnis.fehler.empty()) schreibe(stderr, "veltrino-pruefen: " + ergebnis.fehler + "\n");
  schreibe(stdout, ergebnis.bericht);
  return ergebnis.rueckgabe;
}

// Chooses between the material check alone, one named formula file, and the data directory's
// formula file followed by its material files. Each check's output is written by melden before the
// next check starts.
int pruefe_datei(const Optionen& o) {
  const std::filesystem::path daten = text_als_pfad(daten_pfad());
  // This branch comes first because DATEI then means a material folder or file, not a formula
  // file; loesbar has no effect here.
  if (o.werkstoffe)
    return melden(pruefe_werkstoffdateien(o.datei ? text_als_pfad(*o.datei) : daten / "werkstoffe"));
  // Without DATEI the data directory's file, as the help names it: beside an installed program too.
  const std::filesystem::path pfad = o.datei ? text_als_pfad(*o.datei) : daten / "formeln.yaml";
  // The sketches lie in bilder/ beside the formula file, as in the data directory.
  const std::filesystem::path bilder = pfad.parent_path() / "bilder";
  // The folder follows the formula file: "x/formeln.yaml" gives "x/bilder", and a bare
  // "formeln.yaml" gives "bilder" in the working directory. The lambda holds bilder by reference,
  // so it may be called only while this function runs.
  const int rc = melden(pruefe_formeldatei(
      pfad, o.loesbar, [&](const Knoten& eintrag) { return pruefe_bilddateien(eintrag, bilder); }));
  // A named file is checked alone. Code 2 also ends the run, so the material files are not looked
  // at; code 3 does not stop it.
  if (o.datei || rc == kFehler) return rc;
  schreibe(stdout, "\n");
  // The higher code wins: 1 from the formulas and 3 from the materials give 3, and 3 followed by 2
  // stays 3. The material check runs even when rc is already 3.
  return std::max(rc, melden(pruefe_werkstoffdateien(daten / "werkstoffe")));
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Optionen> o = lies_optionen(argc, argv);
  // lies_optionen has already written its message, so only the code is left to return.
  if (!o) return kFehler;
  if (o->hilfe) {
    schreibe(stdout, hilfe());
    return kOhneMeldungen;
  }
  // An exception from the checks becomes a message and code 2, the same code as for a file that
  // cannot be loaded, instead of ending the process through std::terminate.
  try {
    return pruefe_datei(*o);
  } catch (const std::exception& e) {
    schreibe(stderr, std::string("veltrino-pruefen: ") + e.what() + "\n");
    return kFehler;
  }
}
