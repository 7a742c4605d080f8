// The search over the whole collection: which formulas match what the user types, best first. No
// Qt: the main window shows the hits, tests and benches use it directly.
//
// A formula is found by its meaning, its symbols, the descriptions and units of its entry's
// symbols, and its category. Case, accents and umlaut spellings do not matter (einschnuerung finds
// Einschnürung, strasse finds Straße), Greek letters and their names are one (σ, sigma, Sigma),
// every word of the query may be the start of a word (from four letters on also a part of a
// compound), and a word of five letters or more may hold one typo. Every word of the query must
// match.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formeldatei/knoten.h"

namespace veltrino {

// The normalised form of a text for the search: lower case, ä/ö/ü/ß as ae/oe/ue/ss, other accents
// dropped, Greek letters as their names, split into words of letters and digits.
std::vector<std::string> suchwoerter(std::string_view text);

// One hit: the formula `formel` of the entry `eintrag` (positions in the file's lists), and how
// well it matched (0 best: in the formula's own symbols or meaning; 1 in its entry's symbol
// descriptions or units; 2 only in its category).
struct Suchtreffer {
  std::size_t eintrag;
  std::size_t formel;
  int rang;
};

class Suchindex {
 public:
  // Indexes every formula of every entry with a text `kategorie`.
  explicit Suchindex(const std::vector<Knoten>& eintraege);
  // The best hits, at most `hoechstens`, best rank first and in file order within a rank.
  std::vector<Suchtreffer> suche(std::string_view anfrage, std::size_t hoechstens = 20) const;

 private:
  // Packed small: a big file has millions of them. (A formula file of bounded size holds far
  // fewer than 2^30 formulas.)
  struct Vorkommen {
    std::uint32_t formel : 30;  // position in formeln_
    std::uint32_t rang : 2;
  };
  struct Formelort {
    std::uint32_t eintrag, formel;
  };
  // The best rank per formula that a query word reaches, as a list parallel to formeln_ (3: none).
  std::vector<int> raenge(const std::string& wort) const;

  std::vector<Formelort> formeln_;
  std::vector<std::string> woerter_;               // sorted, distinct
  std::vector<std::vector<Vorkommen>> vorkommen_;  // parallel to woerter_
};

}  // namespace veltrino
