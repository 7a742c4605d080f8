// The generic tree of the formula file, as the YAML reader gives it: mappings with text keys,
// sequences, text and null. Records are not converted into typed structures; readers ask for
// keys with a default. A Knoten is a cheap handle on shared, immutable data, so copies of records
// and YAML aliases share their nodes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrino {

class Knoten {
 public:
  enum class Art { Null, Text, Liste, Abbildung };
  using Liste = std::vector<Knoten>;
  using Abbildung = std::vector<std::pair<std::string, Knoten>>;  // in file order

  Knoten();  // null
  static Knoten aus_text(std::string text);
  static Knoten aus_liste(Liste elemente);
  static Knoten aus_abbildung(Abbildung eintraege);

  Art art() const;
  bool ist_null() const { return art() == Art::Null; }
  bool ist_text() const { return art() == Art::Text; }
  bool ist_liste() const { return art() == Art::Liste; }
  bool ist_abbildung() const { return art() == Art::Abbildung; }

  // The text of a text node; the empty text for every other kind.
  const std::string& text() const;
  // The items of a list node; empty for every other kind.
  const Liste& elemente() const;
  // The entries of a mapping node in file order; empty for every other kind.
  const Abbildung& eintraege() const;

  // The value of a key of a mapping; nullptr when this is no mapping or the key is absent.
  // A key present with a null value is returned as a null node.
  const Knoten* finde(std::string_view schluessel) const;
  // Present with a value that is not null.
  bool hat(std::string_view schluessel) const;
  // The text of a key, or `standard` when the key is absent or null. A value that is not text
  // (a list or a mapping) also gives `standard`.
  std::string text_oder(std::string_view schluessel, std::string_view standard = "") const;
  // The items of a key whose value is a list; an empty list otherwise.
  const Liste& liste_oder_leer(std::string_view schluessel) const;

  // Both are handles on the same node (as an alias and its anchor are); two null nodes count as
  // the same.
  bool teilt_mit(const Knoten& anderer) const { return d_ == anderer.d_; }

 private:
  struct Daten;
  static Knoten mit(Daten daten);
  std::shared_ptr<const Daten> d_;
};

}  // namespace veltrino
