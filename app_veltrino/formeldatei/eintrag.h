// The readings of the formula file's records that more than one reader needs: the window, the
// calculation dialog and the entry check all read a description and a symbol definition by the
// rules written here, and only here.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "formeldatei/knoten.h"

namespace veltrino {

// The description of a formula: `bedeutung` when it holds more than white space, else
// `beschreibung`; empty when neither does. Returned as written (not trimmed).
std::string formel_beschreibung(const Knoten& formel);

// The description of a symbol: `beschreibung` when it holds more than white space, else
// `bedeutung`; empty when neither does. Returned as written (not trimmed).
std::string symbol_beschreibung(const Knoten& zeichen);

// The one rule for when two symbol texts name the same symbol: their calculation names without
// underscores agree ("σ_z", "sigma_z" and "sigmaz" are one symbol, and so are "ΔT" and "dT"; the
// calculation names are what the expressions bind, so "epsilon" is not "ε", whose name is eps). The window,
// the calculation dialog and the entry check all compare symbols by this key.
std::string symbolschluessel(std::string_view symbol);

// The symbols of a list of `Formelzeichen` records, under their `symbolschluessel`. A symbol defined
// more than once is defined by its first record; later records with the same key are only counted.
class Symbolverzeichnis {
 public:
  struct Definition {
    Knoten satz;             // the first record with this key
    std::size_t anzahl = 0;  // how many records have this key
  };

  // Records `satz` under `schluessel`. True when it is the first record with that key, that is,
  // when it defines the symbol.
  bool aufnehmen(std::string schluessel, const Knoten& satz);
  // The definition under `schluessel`; nullptr when no record has that key.
  const Definition* finde(std::string_view schluessel) const;
  // Every key with its definition, in code-point order of the keys.
  const std::map<std::string, Definition, std::less<>>& alle() const { return definitionen_; }
  bool leer() const { return definitionen_.empty(); }

 private:
  std::map<std::string, Definition, std::less<>> definitionen_;
};

}  // namespace veltrino
