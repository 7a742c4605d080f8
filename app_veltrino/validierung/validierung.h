// Stage-0 check of formula entries: structural completeness, with German warnings and hints,
// for the people who maintain formula files. The check changes nothing and writes nothing.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formeldatei/eintrag.h"
#include "formeldatei/knoten.h"

namespace veltrino {

// How much a message weighs; its text form ("warnung", "hinweis", "fehler") is how reports write it.
enum class Stufe { Warnung, Hinweis, Fehler };
std::string_view text(Stufe stufe);

struct Meldung {
  Stufe level;
  std::string meldung;
  bool operator==(const Meldung&) const = default;
};

struct BetroffenerEintrag {
  std::string kategorie;
  std::vector<Meldung> meldungen;
};

struct Pruefbericht {
  int betroffen = 0;
  std::vector<BetroffenerEintrag> liste;
};

// The messages of one entry, in the order the check produces them. A unit text that cannot be
// read becomes a hint; an arithmetic error inside a unit text (RechenFehler) leaves the check.
std::vector<Meldung> pruefe_stufe0(const Knoten& eintrag);
// Every entry in list order; only entries with messages are listed. A RechenFehler of any entry
// leaves the whole check, without a partial result.
Pruefbericht pruefe_alle(const std::vector<Knoten>& eintraege);

// The label under which a report files an entry: its `kategorie`, or "?" when that is absent,
// null or no text (also for an entry that is no mapping).
std::string _kategorie_oder_fragezeichen(const Knoten& eintrag);

// The stage-0 check of many entries in a row: remembers which unit texts read, so that a unit
// used in many entries is parsed once. pruefe_stufe0 and pruefe_alle use one per call.
class Stufe0Pruefung {
 public:
  // As veltrino-pruefen checks (`dateipruefung`), beyond stage 0: an arithmetic error inside a unit
  // text becomes a message of level "fehler" on its formula and the check goes on (stage 0 leaves
  // the check with it), and `formeln` that is no list, and items of `formeln` and `formelzeichen`
  // that are no records (null, a text, a list), are named (stage 0 reads them as absent).
  explicit Stufe0Pruefung(bool dateipruefung = false) : dateipruefung_(dateipruefung) {}
  std::vector<Meldung> pruefe(const Knoten& eintrag);

 private:
  // How a unit text reads: empty when it reads; else "unlesbar", or the arithmetic error's text.
  struct Lesung {
    bool lesbar = true;
    std::string rechenfehler;  // not empty: the error that reading it raised
  };
  const Lesung& einheit_lesen(std::string_view einheit);
  // The messages of one formula {nr} ("Formel 3: "); true when it is computable.
  bool pruefe_formel(const Knoten& frm, const std::string& nr, const Symbolverzeichnis& symbole,
                     std::vector<Meldung>& meldungen);
  // The symbols of a computable formula against the symbol list: missing, without unit, unreadable.
  void pruefe_symbole(const std::string& display, const std::string& expr, const std::string& nr,
                      const Symbolverzeichnis& symbole, std::vector<Meldung>& meldungen);
  bool dateipruefung_ = false;
  std::unordered_map<std::string, Lesung> lesbar_;
};

}  // namespace veltrino
