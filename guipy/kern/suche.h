// The search over the whole collection: which formulas match what the user types, best first. No
// Qt: the main window shows the hits, tests and benches use it directly.
//
// A formula is found by its meaning, its symbols, the descriptions and units of its entry's
// symbols, and its category. The formula that defines what is searched comes first (the query
// matches its left-hand symbol or that symbol's description, or the head of its meaning names it),
// then those where it stands on the right, then descriptions, then categories. A whole query that
// is a symbol ("Delta T", "ΔT") or a unit in any spelling ("N/mm2", "N/mm²", "MPa") finds the
// formulas with that symbol or unit. Case, accents and umlaut spellings do not matter (einschnuerung finds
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
// well it matched, by its weakest word (0 best: the formula defines it; 1 on the right-hand side;
// 2 in a description or unit; 3 only in its category).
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
  // Small: a big file has millions of them.
  struct Vorkommen {
    std::uint32_t formel;  // position in formeln_
    std::uint8_t ort;      // where in the record the word stands, and its position there
  };
  struct Formelort {
    std::uint32_t eintrag, formel;
  };
  // The best score per formula that a query word reaches (lower is better), parallel to formeln_.
  std::vector<int> wertungen(const std::string& wort) const;

  std::vector<Formelort> formeln_;
  std::vector<std::string> woerter_;               // sorted, distinct
  std::vector<std::vector<Vorkommen>> vorkommen_;  // parallel to woerter_
};

}  // namespace veltrino
