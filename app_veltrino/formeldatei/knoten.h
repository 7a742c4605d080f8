// The generic tree of the formula file, as the YAML reader gives it: mappings with text keys,
// sequences, text and null. Records are not converted into typed structures; readers ask for
// keys with a default.
//
// A Knoten is a cheap handle on immutable data. The nodes, lists, keys and texts of a document
// live in one store (`Knoten::Speicher`) that the handles share: copies of records and YAML aliases
// share their nodes, a document costs a few allocations however big it is, and it is freed at
// once. The spans and views that a node hands out stay valid as long as any handle on its document
// does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrino {

class Knoten {
 public:
  enum class Art { Null, Text, Liste, Abbildung };
  // To build a node by hand (tests, tools): the items of a list, the pairs of a mapping.
  using Liste = std::vector<Knoten>;
  using Abbildung = std::vector<std::pair<std::string, Knoten>>;  // in file order
  using Paar = std::pair<std::string_view, Knoten>;

  // The items of a list node: a view; converted explicitly, a vector of handles.
  class Elemente : public std::span<const Knoten> {
   public:
    using std::span<const Knoten>::span;
    Elemente(std::span<const Knoten> s) : std::span<const Knoten>(s) {}  // NOLINT: a view
    explicit operator Liste() const { return Liste(begin(), end()); }
  };
  using Eintraege = std::span<const Paar>;

  Knoten() = default;  // null
  Knoten(const Knoten& anderer) noexcept;
  Knoten(Knoten&& anderer) noexcept;
  Knoten& operator=(const Knoten& anderer) noexcept;
  Knoten& operator=(Knoten&& anderer) noexcept;
  ~Knoten();

  static Knoten aus_text(std::string_view text);
  static Knoten aus_liste(const Liste& elemente);
  static Knoten aus_abbildung(const Abbildung& eintraege);

  Art art() const;
  bool ist_null() const { return d_ == nullptr; }
  bool ist_text() const { return art() == Art::Text; }
  bool ist_liste() const { return art() == Art::Liste; }
  bool ist_abbildung() const { return art() == Art::Abbildung; }

  // The text of a text node; the empty text for every other kind.
  std::string_view text() const;
  // The items of a list node; empty for every other kind.
  Elemente elemente() const;
  // The entries of a mapping node in file order; empty for every other kind.
  Eintraege eintraege() const;

  // The value of a key of a mapping; nullptr when this is no mapping or the key is absent.
  // A key present with a null value is returned as a null node.
  const Knoten* finde(std::string_view schluessel) const;
  // Present with a value that is not null.
  bool hat(std::string_view schluessel) const;
  // The text of a key, or `standard` when the key is absent or null. A value that is not text
  // (a list or a mapping) also gives `standard`.
  std::string text_oder(std::string_view schluessel, std::string_view standard = "") const;
  // The items of a key whose value is a list; an empty list otherwise.
  Elemente liste_oder_leer(std::string_view schluessel) const;

  // Both are handles on the same node (as an alias and its anchor are); two null nodes count as
  // the same.
  bool teilt_mit(const Knoten& anderer) const { return d_ == anderer.d_; }

  struct Daten;
  class Speicher;

 private:
  friend class Speicher;
  // A handle that holds a reference on its store, or (`GELIEHEN` set) one that lives inside a
  // store and needs none: the store that holds it keeps the data alive.
  static constexpr std::uintptr_t GELIEHEN = 1;
  Speicher* speicher() const { return reinterpret_cast<Speicher*>(s_ & ~GELIEHEN); }
  void loslassen() noexcept;
  void festhalten() noexcept;

  const Daten* d_ = nullptr;
  std::uintptr_t s_ = 0;  // the store, tagged with GELIEHEN
};

}  // namespace veltrino
