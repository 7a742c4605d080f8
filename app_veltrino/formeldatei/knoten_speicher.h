// The store behind `Knoten`: one arena per document that holds its nodes, lists, key-value pairs
// and texts. Only the readers that build trees include this.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "formeldatei/knoten.h"

namespace veltrino {

struct Knoten::Daten {
  Art art;
  std::uint32_t anzahl;  // bytes of a text, items of a list, pairs of a mapping
  const void* inhalt;    // const char*, const Knoten* or const Paar*
};

class Knoten::Speicher {
 public:
  // A reference on a store, for the one who builds it; the store dies with the last reference
  // (this one or a handle's).
  class Besitz {
   public:
    Besitz();
    ~Besitz();
    Besitz(const Besitz&) = delete;
    Besitz& operator=(const Besitz&) = delete;
    Speicher* operator->() const { return s_; }
    Speicher& operator*() const { return *s_; }

   private:
    Speicher* s_;
  };

  // A handle on `d` (a node of this store) that keeps the store alive; a null node for nullptr.
  Knoten griff(const Daten* d);

  // A text node. Short texts are kept once and shared (keys and units repeat through a file).
  const Daten* text(std::string_view t);
  // A copy of `t` in the store (shared as above), for keys.
  std::string_view kopie(std::string_view t);
  const Daten* liste(std::span<const Daten* const> elemente);
  const Daten* abbildung(std::span<const std::pair<std::string_view, const Daten*>> paare);
  // The same from handles that may belong to other stores: those stay alive with this one.
  const Daten* liste(const Knoten::Liste& elemente);
  const Daten* abbildung(const Knoten::Abbildung& paare);
  // Drops what only building needs (the table of shared texts).
  void fertig();

  static const Daten* daten(const Knoten& k) { return k.d_; }
  static Knoten::Elemente elemente(const Daten* d);
  static Knoten::Eintraege eintraege(const Daten* d);
  static Art art(const Daten* d) { return d != nullptr ? d->art : Art::Null; }

 private:
  friend class Knoten;
  Speicher() = default;
  ~Speicher() = default;

  void* platz(std::size_t bytes, std::size_t ausrichtung);
  const Daten* daten_neu(Art art, std::size_t anzahl, const void* inhalt);
  static void leihen(Knoten& ziel, const Daten* d, const Speicher* s);
  void uebernehmen(Knoten& ziel, const Knoten& fremd);

  std::atomic<std::size_t> referenzen_{0};
  std::vector<std::unique_ptr<std::byte[]>> bloecke_;
  std::byte* frei_ = nullptr;
  std::size_t rest_ = 0;
  std::size_t naechster_block_ = 256;
  std::unordered_set<std::string_view> geteilt_;
  std::vector<Knoten> gehalten_;  // one handle on each other store whose nodes this one holds
};

}  // namespace veltrino
