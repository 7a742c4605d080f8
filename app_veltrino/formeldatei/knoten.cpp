/*
 * Implements a tree of immutable nodes as reference-counted handles over an arena. A handle pairs
 * a node pointer with the address of its store, whose low bit tells whether the handle counts as a
 * reference or is borrowed. Builders create a store through `Besitz`, write texts, lists and
 * mappings into it, and take a handle with `griff` before `Besitz` gives up its own reference.
 * Items inside lists and mappings are borrowed, so walking a tree touches no counter. The last
 * reference to go deletes the store with all its blocks.
 */
#include "formeldatei/knoten.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

#include "formeldatei/knoten_speicher.h"

namespace veltrino {

namespace {
// Texts up to this length are kept once per store: keys, units, symbols and short values repeat
// through a formula file, longer texts hardly ever.
constexpr std::size_t GETEILT_BIS = 32;
// Blocks grow from small (a node built by hand) to this size (a big file).
constexpr std::size_t GROESSTER_BLOCK = std::size_t{1} << 20;
}  // namespace

// ---- handles ----

void Knoten::festhalten() noexcept {
  // Relaxed order is enough: whoever takes a further reference already reaches the store through a
  // living one, so the count cannot be passing zero here.
  if (Speicher* s = speicher()) s->referenzen_.fetch_add(1, std::memory_order_relaxed);
}

// Leaves `d_` and `s_` as they were, so the caller has to overwrite them or end the handle's life
// afterwards; a second call would drop the reference twice.
void Knoten::loslassen() noexcept {
  Speicher* s = speicher();
  if (s == nullptr || (s_ & GELIEHEN) != 0) return;
  if (s->referenzen_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete s;
}

// A copy always holds its own reference, also the copy of a handle that lives inside a store.
Knoten::Knoten(const Knoten& anderer) noexcept
    : d_(anderer.d_), s_(reinterpret_cast<std::uintptr_t>(anderer.speicher())) {
  festhalten();
}

Knoten::Knoten(Knoten&& anderer) noexcept : d_(anderer.d_), s_(anderer.s_) {
  // A borrowed handle is an item of some list or mapping that must stay intact, so moving from it
  // leaves it alone and takes a reference instead.
  if ((s_ & GELIEHEN) != 0) {
    s_ &= ~GELIEHEN;
    festhalten();
  } else {
    anderer.d_ = nullptr;
    anderer.s_ = 0;
  }
}

Knoten& Knoten::operator=(const Knoten& anderer) noexcept {
  if (this != &anderer) {
    // Taken before the old reference goes: in `k = k.elemente()[0]` the source lives in the store
    // that `k` may be the last to hold.
    Knoten kopie(anderer);
    *this = std::move(kopie);
  }
  return *this;
}

Knoten& Knoten::operator=(Knoten&& anderer) noexcept {
  if (this != &anderer) {
    Knoten neu(std::move(anderer));
    loslassen();
    d_ = neu.d_;
    s_ = neu.s_;
    // Emptied, or the destructor of `neu` would drop the reference that now belongs to this
    // handle.
    neu.d_ = nullptr;
    neu.s_ = 0;
  }
  return *this;
}

Knoten::~Knoten() { loslassen(); }

Knoten Knoten::aus_text(std::string_view text) {
  Speicher::Besitz s;
  // The result is built before `s` is destroyed: the count goes from 1 to 2 with the handle, then
  // back to 1.
  return s->griff(s->text(text));
}

Knoten Knoten::aus_liste(const Liste& elemente) {
  Speicher::Besitz s;
  return s->griff(s->liste(elemente));
}

Knoten Knoten::aus_abbildung(const Abbildung& eintraege) {
  Speicher::Besitz s;
  return s->griff(s->abbildung(eintraege));
}

Knoten::Art Knoten::art() const { return Speicher::art(d_); }

std::string_view Knoten::text() const {
  if (d_ == nullptr || d_->art != Art::Text) return {};
  return {static_cast<const char*>(d_->inhalt), d_->anzahl};
}

Knoten::Elemente Knoten::elemente() const { return Speicher::elemente(d_); }
Knoten::Eintraege Knoten::eintraege() const { return Speicher::eintraege(d_); }

const Knoten* Knoten::finde(std::string_view schluessel) const {
  for (const auto& [k, v] : eintraege()) {
    if (k == schluessel) return &v;
  }
  return nullptr;
}

bool Knoten::hat(std::string_view schluessel) const {
  const Knoten* k = finde(schluessel);
  return k != nullptr && !k->ist_null();
}

std::string Knoten::text_oder(std::string_view schluessel, std::string_view standard) const {
  const Knoten* k = finde(schluessel);
  if (k == nullptr || !k->ist_text()) return std::string(standard);
  return std::string(k->text());
}

Knoten::Elemente Knoten::liste_oder_leer(std::string_view schluessel) const {
  const Knoten* k = finde(schluessel);
  return k != nullptr ? k->elemente() : Elemente();
}

// ---- the store ----

Knoten::Speicher::Besitz::Besitz() : s_(new Speicher) { s_->referenzen_.store(1, std::memory_order_relaxed); }

Knoten::Speicher::Besitz::~Besitz() {
  if (s_->referenzen_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete s_;
}

Knoten Knoten::Speicher::griff(const Daten* d) {
  Knoten k;
  if (d == nullptr) return k;
  k.d_ = d;
  k.s_ = reinterpret_cast<std::uintptr_t>(this);
  k.festhalten();
  return k;
}

// Items of a store are written in place as borrowed handles: moving or copying one would take a
// reference, and a store that held references on itself would never be freed.
void Knoten::Speicher::leihen(Knoten& ziel, const Daten* d, const Speicher* s) {
  ziel.d_ = d;
  ziel.s_ = d != nullptr ? reinterpret_cast<std::uintptr_t>(s) | GELIEHEN : 0;
}

void* Knoten::Speicher::platz(std::size_t bytes, std::size_t ausrichtung) {
  auto adresse = reinterpret_cast<std::uintptr_t>(frei_);
  // Bytes up to the next multiple: for alignment 8, an address 3 past one gives 5; the outer
  // remainder turns 8 into 0 for an address already aligned.
  std::size_t versatz = (ausrichtung - adresse % ausrichtung) % ausrichtung;
  if (frei_ == nullptr || versatz + bytes > rest_) {
    // The extra `ausrichtung` leaves room for any offset: a first request of 300 bytes aligned to
    // 8 gets a block of 308, not 256. The rest of the old block is given up, but its contents stay
    // where they are.
    std::size_t groesse = std::max(bytes + ausrichtung, naechster_block_);
    naechster_block_ = std::min(naechster_block_ * 2, GROESSTER_BLOCK);
    bloecke_.push_back(std::make_unique_for_overwrite<std::byte[]>(groesse));
    frei_ = bloecke_.back().get();
    rest_ = groesse;
    adresse = reinterpret_cast<std::uintptr_t>(frei_);
    versatz = (ausrichtung - adresse % ausrichtung) % ausrichtung;
  }
  std::byte* p = frei_ + versatz;
  frei_ = p + bytes;
  rest_ -= versatz + bytes;
  return p;
}

const Knoten::Daten* Knoten::Speicher::daten_neu(Art art, std::size_t anzahl, const void* inhalt) {
  if (anzahl > UINT32_MAX) throw std::length_error("Knoten: zu groß");
  return new (platz(sizeof(Daten), alignof(Daten))) Daten{art, static_cast<std::uint32_t>(anzahl), inhalt};
}

std::string_view Knoten::Speicher::kopie(std::string_view t) {
  if (t.size() <= GETEILT_BIS) {
    if (auto it = geteilt_.find(t); it != geteilt_.end()) return *it;
  }
  char* p = static_cast<char*>(platz(t.size(), 1));
  if (!t.empty()) std::memcpy(p, t.data(), t.size());
  std::string_view k(p, t.size());
  // The table gets the view of the copy, since `t` belongs to the caller and may be gone at the
  // next lookup.
  if (t.size() <= GETEILT_BIS) geteilt_.insert(k);
  return k;
}

const Knoten::Daten* Knoten::Speicher::text(std::string_view t) {
  std::string_view k = kopie(t);
  return daten_neu(Art::Text, k.size(), k.data());
}

const Knoten::Daten* Knoten::Speicher::liste(std::span<const Daten* const> elemente) {
  auto* feld = static_cast<Knoten*>(platz(sizeof(Knoten) * elemente.size(), alignof(Knoten)));
  // No destructor runs for these items when the blocks are freed; being borrowed, they have no
  // reference to give back.
  for (std::size_t i = 0; i < elemente.size(); ++i) leihen(*new (feld + i) Knoten, elemente[i], this);
  return daten_neu(Art::Liste, elemente.size(), feld);
}

// Takes the key views as they are: they have to live as long as the store, as those from `kopie`
// do.
const Knoten::Daten* Knoten::Speicher::abbildung(
    std::span<const std::pair<std::string_view, const Daten*>> paare) {
  auto* feld = static_cast<Paar*>(platz(sizeof(Paar) * paare.size(), alignof(Paar)));
  for (std::size_t i = 0; i < paare.size(); ++i) {
    leihen((new (feld + i) Paar(paare[i].first, Knoten()))->second, paare[i].second, this);
  }
  return daten_neu(Art::Abbildung, paare.size(), feld);
}

// A handle of another store, as an item of this one: borrowed, while this store holds a reference
// on the other (one for each run of items from it).
void Knoten::Speicher::uebernehmen(Knoten& ziel, const Knoten& fremd) {
  Speicher* s = fremd.speicher();
  // Items from other stores A, A, B, A add three holders: A, B, A. An item of this store adds
  // none, as that would be a cycle.
  if (s != nullptr && s != this && (gehalten_.empty() || gehalten_.back().speicher() != s)) {
    gehalten_.push_back(fremd);
  }
  leihen(ziel, fremd.d_, s);
}

const Knoten::Daten* Knoten::Speicher::liste(const Knoten::Liste& elemente) {
  auto* feld = static_cast<Knoten*>(platz(sizeof(Knoten) * elemente.size(), alignof(Knoten)));
  for (std::size_t i = 0; i < elemente.size(); ++i) uebernehmen(*new (feld + i) Knoten, elemente[i]);
  return daten_neu(Art::Liste, elemente.size(), feld);
}

const Knoten::Daten* Knoten::Speicher::abbildung(const Knoten::Abbildung& paare) {
  auto* feld = static_cast<Paar*>(platz(sizeof(Paar) * paare.size(), alignof(Paar)));
  for (std::size_t i = 0; i < paare.size(); ++i) {
    uebernehmen((new (feld + i) Paar(kopie(paare[i].first), Knoten()))->second, paare[i].second);
  }
  return daten_neu(Art::Abbildung, paare.size(), feld);
}

// Swapping with an empty set also gives back the buckets, which `clear` may keep; the texts stay
// in the blocks.
void Knoten::Speicher::fertig() { std::unordered_set<std::string_view>().swap(geteilt_); }

Knoten::Elemente Knoten::Speicher::elemente(const Daten* d) {
  if (d == nullptr || d->art != Art::Liste) return {};
  return {static_cast<const Knoten*>(d->inhalt), d->anzahl};
}

Knoten::Eintraege Knoten::Speicher::eintraege(const Daten* d) {
  if (d == nullptr || d->art != Art::Abbildung) return {};
  return {static_cast<const Paar*>(d->inhalt), d->anzahl};
}

}  // namespace veltrino
