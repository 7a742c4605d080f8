// Builds the generic tree from libyaml's events; see yaml_lesen.h for the rules.
#include "formeldatei/yaml_lesen.h"

#include <yaml.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "fehler.h"
#include "formeldatei/knoten_speicher.h"
#include "formeldatei/yaml_aufbau.h"
#include "formeldatei/yaml_skalar.h"
#include "text/text.h"

namespace veltrino {

using yaml_intern::Ereignis;
using yaml_intern::Marke;

namespace {

// Bounds against absurd documents. Aliases share nodes, so a document is cheap to hold however
// often it repeats an anchor; but whoever walks the tree walks every repetition. A document may
// unroll into at most ten times the nodes that its text writes, plus a fixed allowance.
constexpr std::uint64_t FREIBETRAG = 100000;
// Example: a text that writes 1,000 nodes may unroll into 100,000 + 10 * 1,000 = 110,000.
constexpr std::uint64_t FAKTOR = 10;
// Sizes stop here. Two capped values add up to at most 2^63, which 64 bits hold, so `summe` cannot
// wrap and chained aliases cannot bring a huge size back to a small one.
constexpr std::uint64_t SATT = std::uint64_t{1} << 62;
constexpr std::size_t MAX_TIEFE = 512;

constexpr std::string_view YAML_TAG = "tag:yaml.org,2002:";

std::string stelle(const Marke& m) {
  return "Zeile " + ganzzahl_text(m.zeile + 1) + ", Spalte " + ganzzahl_text(m.spalte + 1);
}

Marke marke(const yaml_mark_t& m) { return {m.line, m.column, m.index}; }

[[noreturn]] void parse_fehler(std::string_view detail) { throw WertFehler(yaml_fehlertext(detail)); }

std::uint64_t summe(std::uint64_t a, std::uint64_t b) { return std::min(SATT, a + b); }

std::string_view als_text(const yaml_char_t* z) {
  return z != nullptr ? std::string_view(reinterpret_cast<const char*>(z)) : std::string_view();
}

// The tag as a reader writes it: !!str rather than tag:yaml.org,2002:str.
std::string tag_kurz(std::string_view tag) {
  if (tag.substr(0, YAML_TAG.size()) == YAML_TAG) return "!!" + std::string(tag.substr(YAML_TAG.size()));
  return std::string(tag);
}

// Size of a node unrolled (aliases counted as often as they occur) and its depth.
struct Mass {
  // The node itself is included: a list of two scalars has size 3 and depth 1.
  std::uint64_t groesse = 1;
  std::size_t tiefe = 0;
};

using Speicher = Knoten::Speicher;
using Daten = const Knoten::Daten*;
using Paare = std::vector<std::pair<std::string_view, Daten>>;

// A finished node with its measure, so that an alias can be charged for its whole target without
// walking it.
struct Fertig {
  Daten knoten;
  Mass mass;
};

// A collection that is still open. Its children are gathered here and written to the store in one
// run when it ends; `ist_liste` decides whether `liste` or the pair fields are in use.
struct Rahmen {
  bool ist_liste = false;
  std::string anker;
  Marke anfang{};
  std::vector<Daten> liste;
  Paare abbildung;
  std::vector<std::size_t> zeilen;             // the line of each pair of `abbildung`
  std::vector<Daten> zusammenfuehren;          // the values of "<<" keys, in order
  // Set while a key waits for its value; an optional, because the empty text is a valid key too.
  std::optional<std::string_view> schluessel;  // kept in the store
  std::size_t schluessel_zeile = 0;
  bool schluessel_ist_merge = false;
  Mass mass;
};

// Owns the libyaml parser. The input is not copied, so the text has to outlive it.
class Parser {
 public:
  explicit Parser(std::string_view text) {
    if (yaml_parser_initialize(&p_) == 0) throw std::bad_alloc();
    yaml_parser_set_input_string(&p_, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    yaml_parser_set_encoding(&p_, YAML_UTF8_ENCODING);
  }
  ~Parser() { yaml_parser_delete(&p_); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  // The next event; a syntax error of libyaml becomes the parse message.
  void naechstes(yaml_event_t& e) {
    if (yaml_parser_parse(&p_, &e) == 0) fehler_werfen();
  }

 private:
  [[noreturn]] void fehler_werfen() const {
    if (p_.error == YAML_MEMORY_ERROR) throw std::bad_alloc();
    std::string detail = yaml_problem_deutsch(als_text(reinterpret_cast<const yaml_char_t*>(p_.problem)));
    // Reader errors, such as a character YAML does not allow, are placed by byte offset; the
    // others by line and column.
    if (p_.error == YAML_READER_ERROR) {
      detail += " bei Byte " + ganzzahl_text(p_.problem_offset);
    } else {
      detail += " in " + stelle(marke(p_.problem_mark));
      if (p_.context != nullptr) {
        detail += " (" + yaml_problem_deutsch(p_.context) + " ab " + stelle(marke(p_.context_mark)) + ")";
      }
    }
    parse_fehler(detail);
  }
  yaml_parser_t p_{};
};

// Frees the event at the end of its scope, also when the builder throws; zeroed at the start, so
// deleting it unfilled does nothing.
class LibyamlEreignis {
 public:
  LibyamlEreignis() = default;
  ~LibyamlEreignis() { yaml_event_delete(&e); }
  LibyamlEreignis(const LibyamlEreignis&) = delete;
  LibyamlEreignis& operator=(const LibyamlEreignis&) = delete;
  yaml_event_t e{};
};

// Builds the tree from events with a stack of open collections. `anfang` opens a frame, `skalar`
// and `alias` deliver a key or a value, and `ende` closes the frame and writes its collection to
// the store; a finished value goes through `ablegen` to the enclosing frame or becomes the root.
// Sizes, depths and anchors are tracked on the way, and `ergebnis` is to be called once, after the
// last event.
class Bau {
 public:
  Bau(std::size_t textgroesse, const Fortschritt& fortschritt)
      : textgroesse_(textgroesse), fortschritt_(fortschritt) {}

  void ereignis(const Ereignis& e) {
    if (fortschritt_ && ++ereignisse_ % 4096 == 0)
      fortschritt_(std::min(e.anfang.index, textgroesse_), textgroesse_);
    switch (e.art) {
      case Ereignis::Art::Dokument:
        if (++dokumente_ > 1) {
          parse_fehler("Die Datei enthält mehr als ein YAML-Dokument (das zweite beginnt in " +
                       stelle(e.anfang) + "); erlaubt ist genau eines.");
        }
        break;
      case Ereignis::Art::Skalar:
        skalar(e);
        break;
      case Ereignis::Art::Alias:
        alias(e);
        break;
      case Ereignis::Art::Liste:
      case Ereignis::Art::Abbildung:
        anfang(e, e.art == Ereignis::Art::Liste);
        break;
      case Ereignis::Art::Ende:
        ende(e);
        break;
    }
  }

  YamlDokument ergebnis() {
    YamlDokument dok;
    if (!wurzel_) {
      dok.leer = true;
      return dok;
    }
    // Checked at the end, when `geschrieben_` is complete. Without aliases the size cannot exceed
    // it, since keys are counted as written but not in the size; such a document passes whatever
    // its length.
    if (wurzel_->mass.groesse > FREIBETRAG + FAKTOR * geschrieben_) {
      parse_fehler("Die Aliase des Dokuments ergeben ausgeschrieben " +
                   std::string(wurzel_->mass.groesse >= SATT ? "unermesslich viele"
                                                             : ganzzahl_text(wurzel_->mass.groesse)) +
                   " Knoten bei nur " + ganzzahl_text(geschrieben_) +
                   " geschriebenen; eine so aufgeblähte Datei wird nicht gelesen.");
    }
    // The handle takes its own reference, so the tree outlives this builder.
    dok.wurzel = speicher_->griff(wurzel_->knoten);
    speicher_->fertig();
    dok.leer = wurzel_falsch_;
    // Mappings end inside out; a report reads top down.
    std::stable_sort(doppelt_.begin(), doppelt_.end(),
                     [](const DoppelterSchluessel& a, const DoppelterSchluessel& b) {
                       return a.zeilen.front() < b.zeilen.front();
                     });
    dok.doppelte_schluessel = std::move(doppelt_);
    return dok;
  }

 private:
  // Tells key from value: true when the innermost open collection is a mapping without a waiting
  // key.
  bool erwartet_schluessel() const {
    return tiefe_ > 0 && !stapel_[tiefe_ - 1].ist_liste && !stapel_[tiefe_ - 1].schluessel;
  }

  void tag_pruefen(std::string_view tag, std::string_view erlaubt, const Marke& m) const {
    if (tag.empty() || tag == "!") return;
    if (tag.substr(0, YAML_TAG.size()) == YAML_TAG) {
      std::string_view name = tag.substr(YAML_TAG.size());
      // The bars on both sides force a whole-name match: "int" is found in "|str|int|", "in" is
      // not.
      if (erlaubt.find("|" + std::string(name) + "|") != std::string_view::npos) return;
    }
    parse_fehler("Nicht erlaubter Tag '" + tag_kurz(tag) + "' in " + stelle(m) +
                 ": die Formeldatei darf nur einfache Daten enthalten (Texte, Listen, Abbildungen).");
  }

  // YAML lets a later anchor replace an earlier one; here the name must be new, among finished and
  // open anchors alike. The `emplace` calls rely on it, as they would keep the old node.
  void anker_pruefen(std::string_view anker, const Marke& m) const {
    if (anker.empty()) return;
    if (anker_.count(std::string(anker)) != 0 || offen_.count(std::string(anker)) != 0) {
      parse_fehler("Der Anker &" + std::string(anker) + " in " + stelle(m) + " ist doppelt vergeben.");
    }
  }

  void skalar(const Ereignis& e) {
    std::string_view tag = e.tag;
    tag_pruefen(tag, "|str|int|float|bool|null|", e.anfang);
    std::string_view anker = e.anker;
    anker_pruefen(anker, e.anfang);
    ++geschrieben_;
    std::string_view wert = e.wert;
    // A tag, even "!", switches off the null and merge reading of plain words: `!!str null` stays
    // the text "null".
    bool schlicht = e.schlicht && tag.empty();

    if (erwartet_schluessel()) {
      Rahmen& r = oben();
      // A quoted "<<" is an ordinary key. The text is copied below because the event's view may be
      // gone before the mapping ends.
      r.schluessel_ist_merge = schlicht && wert == "<<";
      r.schluessel = speicher_->kopie(wert);
      r.schluessel_zeile = e.anfang.zeile + 1;
      if (!anker.empty()) anker_.emplace(anker, Fertig{speicher_->text(wert), Mass{}});
      return;
    }

    bool ist_null = (schlicht && ist_null_wort(wert)) || tag == "tag:yaml.org,2002:null";
    Daten k = ist_null ? nullptr : speicher_->text(wert);
    if (!anker.empty()) anker_.emplace(anker, Fertig{k, Mass{}});
    // Matters at the root alone: a document that is just a null or false value counts as empty.
    if (tiefe_ == 0) wurzel_falsch_ = ist_null || ist_falsch_wort(wert, schlicht, tag);
    ablegen(k, Mass{}, e.anfang);
  }

  void alias(const Ereignis& e) {
    std::string anker(e.wert);
    auto it = anker_.find(anker);
    if (it == anker_.end()) {
      // The anchor belongs to a collection still open: the alias would make the tree contain
      // itself.
      if (offen_.count(anker) != 0) {
        parse_fehler("Der Alias *" + anker + " in " + stelle(e.anfang) +
                     " verweist auf einen Knoten, der ihn selbst enthält.");
      }
      parse_fehler("Der Alias *" + anker + " in " + stelle(e.anfang) + " verweist auf keinen Anker.");
    }
    ++geschrieben_;
    if (erwartet_schluessel()) {
      Daten k = it->second.knoten;
      if (Speicher::art(k) != Knoten::Art::Text && k != nullptr) schluessel_fehler(e.anfang);
      // The bytes already lie in the store, so no copy is made. An alias to null gives the empty
      // key, while a key written as `null` keeps that word as its text.
      oben().schluessel = k != nullptr ? std::string_view(static_cast<const char*>(k->inhalt), k->anzahl)
                                       : std::string_view();
      oben().schluessel_zeile = e.anfang.zeile + 1;
      oben().schluessel_ist_merge = false;
      return;
    }
    // The alias counts as one written node but brings the full size of its target.
    ablegen(it->second.knoten, it->second.mass, e.anfang);
  }

  [[noreturn]] void schluessel_fehler(const Marke& m) const {
    parse_fehler("Der Schlüssel in " + stelle(m) +
                 " ist eine Liste oder Abbildung; Schlüssel müssen Texte sein.");
  }

  void anfang(const Ereignis& e, bool liste) {
    tag_pruefen(e.tag, liste ? "|seq|" : "|map|", e.anfang);
    if (erwartet_schluessel()) schluessel_fehler(e.anfang);
    std::string_view anker = e.anker;
    anker_pruefen(anker, e.anfang);
    if (tiefe_ >= MAX_TIEFE) tiefe_fehler(e.anfang);
    ++geschrieben_;
    // Frames are reused, so that their buffers keep their capacity from one collection to the next.
    if (tiefe_ == stapel_.size()) stapel_.emplace_back();
    // What the last user of the frame left is reset below; `schluessel_zeile` is not, as it is
    // read only after a key has set it.
    Rahmen& r = stapel_[tiefe_++];
    r.ist_liste = liste;
    r.anker.assign(anker);
    r.anfang = e.anfang;
    r.liste.clear();
    r.abbildung.clear();
    r.zeilen.clear();
    r.zusammenfuehren.clear();
    r.schluessel.reset();
    r.schluessel_ist_merge = false;
    r.mass = Mass{};
    // Until `ende` moves the name to `anker_`, an alias to it is an error.
    if (!r.anker.empty()) offen_.insert(r.anker);
  }

  [[noreturn]] void tiefe_fehler(const Marke& m) const {
    parse_fehler("Das Dokument ist in " + stelle(m) + " tiefer als " + ganzzahl_text(MAX_TIEFE) +
                 " Ebenen verschachtelt.");
  }

  void ende(const Ereignis& e) {
    Rahmen& r = oben();
    Daten k = r.ist_liste ? speicher_->liste(r.liste) : abbildung_bauen(r, e.anfang);
    bool leer = k->anzahl == 0;
    if (!r.anker.empty()) {
      offen_.erase(r.anker);
      anker_.emplace(r.anker, Fertig{k, r.mass});
    }
    const Mass mass = r.mass;
    const Marke anfang = r.anfang;
    --tiefe_;
    // An empty `[]` or `{}` at the root counts as an empty document.
    if (tiefe_ == 0) wurzel_falsch_ = leer;
    ablegen(k, mass, anfang);
  }

  Rahmen& oben() { return stapel_[tiefe_ - 1]; }

  // Hands a finished node to the collection that is open, or makes it the root.
  void ablegen(Daten k, Mass m, const Marke& stelle_m) {
    if (tiefe_ == 0) {
      wurzel_ = Fertig{k, m};
      return;
    }
    Rahmen& r = oben();
    r.mass.groesse = summe(r.mass.groesse, m.groesse);
    r.mass.tiefe = std::max(r.mass.tiefe, m.tiefe + 1);
    // Catches depth gained through aliases, which the check in `anfang` cannot see: a target of
    // depth 300 inside 213 nested lists gives 513.
    if (r.mass.tiefe > MAX_TIEFE) tiefe_fehler(stelle_m);
    if (r.ist_liste) {
      r.liste.push_back(k);
      return;
    }
    if (r.schluessel_ist_merge) {
      merge_pruefen(k, stelle_m);
      r.zusammenfuehren.push_back(k);
    } else {
      r.abbildung.emplace_back(*r.schluessel, k);
      r.zeilen.push_back(r.schluessel_zeile);
    }
    r.schluessel.reset();
    r.schluessel_ist_merge = false;
  }

  static void merge_pruefen(Daten k, const Marke& m) {
    bool gut = Speicher::art(k) == Knoten::Art::Abbildung;
    if (Speicher::art(k) == Knoten::Art::Liste) {
      // An empty list passes and merges nothing.
      const auto elemente = Speicher::elemente(k);
      gut = std::all_of(elemente.begin(), elemente.end(), [](const Knoten& x) { return x.ist_abbildung(); });
    }
    if (!gut) {
      parse_fehler("Der Wert des Schlüssels '<<' in " + stelle(m) +
                   " muss eine Abbildung oder eine Liste von Abbildungen sein.");
    }
  }

  // The mapping of a frame: merged keys first, then its own; a key given twice keeps its first
  // place and takes its last value.
  Daten abbildung_bauen(Rahmen& r, const Marke& m) {
    // Looks at the written keys alone: a written key that overrides a merged one is not reported
    // as a duplicate.
    const bool doppelt = doppelte_merken(r);
    if (r.zusammenfuehren.empty()) {
      if (doppelt) eindeutig_machen(r.abbildung);
      return speicher_->abbildung(r.abbildung);
    }
    Paare alle;
    auto uebernehmen = [&](Daten quelle) {
      const auto eintraege = Speicher::eintraege(quelle);
      arbeit_ += eintraege.size();
      // Bounds the pairs copied over the whole document, before the copy is made; a small text
      // could otherwise have a large mapping copied again and again through aliases.
      if (arbeit_ > FREIBETRAG + FAKTOR * geschrieben_) {
        parse_fehler("Die Schlüssel '<<' in " + stelle(m) + " führen zu viele Abbildungen zusammen.");
      }
      for (const auto& [k, v] : eintraege) alle.emplace_back(k, Speicher::daten(v));
    };
    // The last value of a key wins in `eindeutig_machen`, so the order sets the precedence: a
    // later "<<" beats an earlier one, and the written keys, appended last, beat both.
    for (Daten z : r.zusammenfuehren) {
      if (Speicher::art(z) == Knoten::Art::Abbildung) {
        uebernehmen(z);
      } else {
        const auto elemente = Speicher::elemente(z);
        // Backwards, so that the first mapping of a list wins: for `[{a: 1}, {a: 2}]` the pairs
        // are a: 2, a: 1, and a becomes 1.
        for (auto it = elemente.rbegin(); it != elemente.rend(); ++it) uebernehmen(Speicher::daten(*it));
      }
    }
    alle.insert(alle.end(), r.abbildung.begin(), r.abbildung.end());
    if (hat_doppelte(alle)) eindeutig_machen(alle);
    return speicher_->abbildung(alle);
  }

  static bool hat_doppelte(const Paare& a) {
    constexpr std::size_t KLEIN = 16;
    // Up to 16 pairs need at most 120 comparisons and no allocation; larger mappings go through a
    // hash set.
    if (a.size() <= KLEIN) {
      for (std::size_t i = 1; i < a.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
          if (a[i].first == a[j].first) return true;
        }
      }
      return false;
    }
    std::unordered_set<std::string_view> gesehen;
    gesehen.reserve(a.size());
    for (const auto& paar : a) {
      if (!gesehen.insert(paar.first).second) return true;
    }
    return false;
  }

  // Records the keys that the frame's own text writes more than once, with their lines; true when
  // there are any.
  bool doppelte_merken(const Rahmen& r) {
    if (!hat_doppelte(r.abbildung)) return false;
    std::optional<std::size_t> platz;
    // The frame being closed is still on the stack, so the root list holds the entries finished
    // before it: its size is the index, from 0, of the current entry. With another root, or for
    // the root itself, there is none.
    if (tiefe_ >= 2 && stapel_[0].ist_liste) platz = stapel_[0].liste.size();
    std::unordered_map<std::string_view, std::size_t> erstes;  // key -> its record in `alle`
    std::vector<DoppelterSchluessel> alle;
    for (std::size_t i = 0; i < r.abbildung.size(); ++i) {
      const auto [it, neu] = erstes.emplace(r.abbildung[i].first, alle.size());
      if (neu) {
        alle.push_back({std::string(r.abbildung[i].first), {r.zeilen[i]}, platz});
      } else {
        alle[it->second].zeilen.push_back(r.zeilen[i]);
      }
    }
    for (DoppelterSchluessel& d : alle) {
      if (d.zeilen.size() > 1) doppelt_.push_back(std::move(d));
    }
    return true;
  }

  // Each key once, in the place of its first pair, with the value of its last.
  static void eindeutig_machen(Paare& a) {
    std::unordered_map<std::string_view, std::size_t> platz;
    Paare ergebnis;
    ergebnis.reserve(a.size());
    // The pairs a: 1, b: 2, a: 3 become a: 3, b: 2.
    for (auto& paar : a) {
      auto [it, neu] = platz.emplace(paar.first, ergebnis.size());
      if (neu) {
        ergebnis.push_back(std::move(paar));
      } else {
        ergebnis[it->second].second = std::move(paar.second);
      }
    }
    a = std::move(ergebnis);
  }

  std::size_t textgroesse_;
  // A reference, so the callback has to outlive the builder.
  const Fortschritt& fortschritt_;
  std::uint32_t ereignisse_ = 0;
  int dokumente_ = 0;
  Speicher::Besitz speicher_;
  std::vector<Rahmen> stapel_;  // the open collections are the first `tiefe_`
  std::size_t tiefe_ = 0;
  // Finished nodes by anchor name; `offen_` holds the names whose collection is still open.
  std::unordered_map<std::string, Fertig> anker_;
  std::unordered_set<std::string> offen_;
  std::optional<Fertig> wurzel_;
  bool wurzel_falsch_ = false;
  std::uint64_t geschrieben_ = 0;  // nodes the text writes (scalars, collections, aliases)
  std::uint64_t arbeit_ = 0;       // pairs copied by merge keys
  std::vector<DoppelterSchluessel> doppelt_;
};

}  // namespace

namespace yaml_intern {

struct Aufbau::Zustand : Bau {
  using Bau::Bau;
};

Aufbau::Aufbau(std::size_t textgroesse, const Fortschritt& fortschritt)
    : z_(std::make_unique<Zustand>(textgroesse, fortschritt)) {}
Aufbau::~Aufbau() = default;
void Aufbau::ereignis(const Ereignis& e) { z_->ereignis(e); }
YamlDokument Aufbau::ergebnis() { return z_->ergebnis(); }

namespace {
void sammlung(Ereignis& e, Ereignis::Art art, const yaml_char_t* tag, const yaml_char_t* anker) {
  e.art = art;
  e.tag = als_text(tag);
  e.anker = als_text(anker);
}
}  // namespace

YamlDokument mit_libyaml(std::string_view text, const Fortschritt& fortschritt) {
  Parser parser(text);
  Aufbau aufbau(text.size(), fortschritt);
  for (;;) {
    // One per round: the views in `e` point into it, so `ereignis` has to copy what it keeps
    // before the round ends.
    LibyamlEreignis ev;
    parser.naechstes(ev.e);
    const yaml_event_t& y = ev.e;
    Ereignis e;
    e.anfang = marke(y.start_mark);
    switch (y.type) {
      case YAML_STREAM_END_EVENT:
        return aufbau.ergebnis();
      case YAML_DOCUMENT_START_EVENT:
        e.art = Ereignis::Art::Dokument;
        break;
      case YAML_SCALAR_EVENT:
        e.art = Ereignis::Art::Skalar;
        // The length is taken from libyaml, as a text with an escaped zero byte would be cut short
        // otherwise.
        e.wert = std::string_view(reinterpret_cast<const char*>(y.data.scalar.value), y.data.scalar.length);
        e.schlicht = y.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
        e.tag = als_text(y.data.scalar.tag);
        e.anker = als_text(y.data.scalar.anchor);
        break;
      case YAML_ALIAS_EVENT:
        e.art = Ereignis::Art::Alias;
        e.wert = als_text(y.data.alias.anchor);
        break;
      case YAML_SEQUENCE_START_EVENT:
        sammlung(e, Ereignis::Art::Liste, y.data.sequence_start.tag, y.data.sequence_start.anchor);
        break;
      case YAML_MAPPING_START_EVENT:
        sammlung(e, Ereignis::Art::Abbildung, y.data.mapping_start.tag, y.data.mapping_start.anchor);
        break;
      case YAML_SEQUENCE_END_EVENT:
      case YAML_MAPPING_END_EVENT:
        e.art = Ereignis::Art::Ende;
        break;
      default:
        continue;
    }
    aufbau.ereignis(e);
  }
}

}  // namespace yaml_intern

YamlDokument yaml_lesen(std::string_view text, const Fortschritt& fortschritt) {
  // When the fast reader gives up and libyaml starts over, the progress stays where it was until
  // libyaml passes it.
  std::size_t erreicht = 0;
  // Stays empty without a callback, so the builder skips its counting.
  Fortschritt vorwaerts;
  if (fortschritt) {
    vorwaerts = [&](std::size_t gelesen, std::size_t gesamt) {
      // If the fast reader got to 60,000, libyaml's reports up to there are dropped. While nothing
      // above 0 has been reported, calls go through unfiltered.
      if (gelesen <= erreicht && erreicht != 0) return;
      erreicht = gelesen;
      fortschritt(gelesen, gesamt);
    };
  }
  if (auto dok = yaml_intern::schnell(text, vorwaerts)) return std::move(*dok);
  return yaml_intern::mit_libyaml(text, vorwaerts);
}

}  // namespace veltrino
