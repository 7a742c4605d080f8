// The fast reader: formula files are written in YAML's plain block style, one line per key, and
// that style can be read in one pass over the lines. Whatever leaves it (flow collections, block
// scalars, anchors, tags, escapes, tabs, carriage returns, multi-line scalars, a top level that is
// no list, any syntax error) makes this reader give up, and libyaml reads the text instead.
#include <utf8proc.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "formeldatei/yaml_aufbau.h"

namespace veltrino::yaml_intern {

namespace {

// Deeper documents are left to libyaml, which refuses them beyond its own bound.
constexpr std::size_t TIEFSTE = 256;
// libyaml reads an implicit key of up to 1024 characters; this reader takes fewer bytes.
constexpr std::size_t LAENGSTER_SCHLUESSEL = 1000;

struct Aufgeben {};

[[noreturn]] void aufgeben() { throw Aufgeben{}; }

// Eight bytes that are all printable ASCII (0x20 to 0x7E).
bool wort_druckbar(std::uint64_t w) {
  constexpr std::uint64_t EINS = 0x0101010101010101ULL;
  constexpr std::uint64_t HOCH = 0x8080808080808080ULL;
  if ((w & HOCH) != 0) return false;
  const std::uint64_t klein = (w - 0x20 * EINS) & ~w & HOCH;
  const std::uint64_t x = w ^ (0x7F * EINS);
  const std::uint64_t entf = (x - EINS) & ~x & HOCH;
  return (klein | entf) == 0;
}

// The text holds only what the reader takes as it stands: printable characters and line feeds.
// Carriage returns, tabs and the characters that libyaml reads as line breaks or byte order marks
// (U+0085, U+2028, U+2029, U+FEFF) are left to libyaml, as are control characters and bytes that
// are no UTF-8, which it refuses.
bool zeichen_schlicht(std::string_view t) {
  const auto* b = reinterpret_cast<const unsigned char*>(t.data());
  const std::size_t n = t.size();
  std::size_t i = 0;
  while (i < n) {
    if (n - i >= 8) {
      std::uint64_t w = 0;
      std::memcpy(&w, b + i, 8);
      if (wort_druckbar(w)) {
        i += 8;
        continue;
      }
    }
    const unsigned char c = b[i];
    if (c == '\n' || (c >= 0x20 && c < 0x7F)) {
      ++i;
      continue;
    }
    if (c < 0x80) return false;
    utf8proc_int32_t z = 0;
    const utf8proc_ssize_t laenge = utf8proc_iterate(b + i, static_cast<utf8proc_ssize_t>(n - i), &z);
    if (laenge <= 0 || z < 0xA0 || z == 0x2028 || z == 0x2029 || z == 0xFEFF || z == 0xFFFE || z == 0xFFFF) {
      return false;
    }
    i += static_cast<std::size_t>(laenge);
  }
  return true;
}

class Leser {
 public:
  Leser(std::string_view text, Aufbau& aufbau) : t_(text), a_(aufbau) {}

  void dokument() {
    inhaltszeile_suchen();
    if (ende_ || einzug_ != 0 || !ist_posten(inhalt())) aufgeben();
    Ereignis e;
    e.art = Ereignis::Art::Dokument;
    a_.ereignis(e);
    liste(0);
    if (!ende_) aufgeben();
  }

 private:
  // ---- lines ----

  std::size_t inhalt() const { return anfang_ + einzug_; }
  char an(std::size_t i) const { return i < zeilenende_ ? t_[i] : '\n'; }
  bool leer_ab(std::size_t i) const { return i >= zeilenende_ || t_[i] == ' '; }

  // From the line at `anfang_` on, the next line that holds more than spaces and a comment.
  void inhaltszeile_suchen() {
    while (anfang_ < t_.size()) {
      zeilenende_ = t_.find('\n', anfang_);
      if (zeilenende_ == std::string_view::npos) zeilenende_ = t_.size();
      std::size_t i = anfang_;
      while (i < zeilenende_ && t_[i] == ' ') ++i;
      if (i < zeilenende_ && t_[i] != '#') {
        einzug_ = i - anfang_;
        return;
      }
      naechste_zeile();
    }
    ende_ = true;
    einzug_ = 0;
  }

  void naechste_zeile() {
    anfang_ = zeilenende_ + 1;
    ++zeile_;
  }

  void weiter() {
    naechste_zeile();
    inhaltszeile_suchen();
  }

  // "-" followed by a space or the line's end: an item of a block list.
  bool ist_posten(std::size_t i) const { return t_[i] == '-' && leer_ab(i + 1); }

  // At the text's end the line has run out: column 0 there.
  Marke marke(std::size_t i) const { return {zeile_, i >= anfang_ ? i - anfang_ : 0, i}; }

  // ---- events ----

  void sammlung(Ereignis::Art art, std::size_t i) {
    if (++tiefe_ > TIEFSTE) aufgeben();
    Ereignis e;
    e.art = art;
    e.anfang = marke(i);
    a_.ereignis(e);
  }

  void schliessen(std::size_t i) {
    --tiefe_;
    Ereignis e;
    e.art = Ereignis::Art::Ende;
    e.anfang = marke(i);
    a_.ereignis(e);
  }

  void skalar(std::string_view wert, bool schlicht, std::size_t i) {
    Ereignis e;
    e.art = Ereignis::Art::Skalar;
    e.anfang = marke(i);
    e.wert = wert;
    e.schlicht = schlicht;
    a_.ereignis(e);
  }

  // A value left out: a plain empty scalar, which reads as null.
  void leer_skalar(const Marke& m) {
    Ereignis e;
    e.art = Ereignis::Art::Skalar;
    e.anfang = m;
    e.schlicht = true;
    a_.ereignis(e);
  }

  // ---- structure ----

  // A block list whose items start with "-" in column `n`; the current line is its first item.
  void liste(std::size_t n) {
    sammlung(Ereignis::Art::Liste, inhalt());
    while (!ende_ && einzug_ == n && ist_posten(inhalt())) {
      const std::size_t strich = inhalt();
      std::size_t q = strich + 1;
      while (q < zeilenende_ && t_[q] == ' ') ++q;
      if (q == zeilenende_ || t_[q] == '#') {
        folgezeilen(n, marke(strich), false);
      } else if (ist_posten(q)) {
        aufgeben();  // "- - a": a list in a list on one line
      } else if (std::size_t doppelpunkt = schluessel_ende(q); doppelpunkt != std::string_view::npos) {
        abbildung(q - anfang_, q, doppelpunkt);
      } else {
        wert(q);
        weiter();
      }
      if (!ende_ && einzug_ > n) aufgeben();
    }
    schliessen(ende_ ? t_.size() : inhalt());
  }

  // The node after a "-" or a key that ends its line: on the following lines, more deeply indented
  // than `spalte`, or (for a key's value, with `liste_in_spalte`) a list in the key's column; when
  // neither, the value is left out (`leer` marks where).
  void folgezeilen(std::size_t spalte, const Marke& leer, bool liste_in_spalte) {
    weiter();
    if (!ende_ && einzug_ > spalte) {
      block(einzug_);
    } else if (liste_in_spalte && !ende_ && einzug_ == spalte && ist_posten(inhalt())) {
      liste(spalte);
    } else {
      leer_skalar(leer);
    }
  }

  // A node that starts a line indented by `i`: a list or a mapping.
  void block(std::size_t i) {
    const std::size_t q = inhalt();
    if (ist_posten(q)) {
      liste(i);
      return;
    }
    const std::size_t doppelpunkt = schluessel_ende(q);
    if (doppelpunkt == std::string_view::npos) aufgeben();
    abbildung(i, q, doppelpunkt);
  }

  // A block mapping whose keys stand in column `m`; its first key starts at `q` (perhaps after the
  // "- " of a list item) and ends before the colon at `doppelpunkt`.
  void abbildung(std::size_t m, std::size_t q, std::size_t doppelpunkt) {
    sammlung(Ereignis::Art::Abbildung, q);
    for (;;) {
      std::size_t ende = doppelpunkt;
      while (ende > q && t_[ende - 1] == ' ') --ende;
      const std::string_view schluessel = t_.substr(q, ende - q);
      if (schluessel.size() > LAENGSTER_SCHLUESSEL || schluessel == "<<") aufgeben();
      skalar(schluessel, true, q);
      std::size_t v = doppelpunkt + 1;
      while (v < zeilenende_ && t_[v] == ' ') ++v;
      if (v == zeilenende_ || t_[v] == '#') {
        folgezeilen(m, marke(v), true);
      } else {
        wert(v);
        weiter();
      }
      if (ende_ || einzug_ < m) break;
      if (einzug_ > m) aufgeben();
      q = inhalt();
      doppelpunkt = ist_posten(q) ? std::string_view::npos : schluessel_ende(q);
      if (doppelpunkt == std::string_view::npos) aufgeben();
    }
    schliessen(ende_ ? t_.size() : inhalt());
  }

  // ---- scalars ----

  // A plain scalar may start with neither an indicator nor "-", "?" or ":" before a space.
  bool kann_schlicht_beginnen(std::size_t i) const {
    const char c = t_[i];
    if (std::strchr(",[]{}#&*!|>'\"%@`", c) != nullptr) return false;
    if (c == '-' || c == '?' || c == ':') return !leer_ab(i + 1);
    return true;
  }

  // Where the plain key that starts at `q` ends: the colon before a space or the line's end;
  // npos when the line holds no such key.
  std::size_t schluessel_ende(std::size_t q) const {
    if (!kann_schlicht_beginnen(q)) return std::string_view::npos;
    for (std::size_t i = q; i < zeilenende_; ++i) {
      if (t_[i] == ':' && leer_ab(i + 1)) return i;
      if (t_[i] == '#' && t_[i - 1] == ' ') return std::string_view::npos;
    }
    return std::string_view::npos;
  }

  // The scalar that starts at `i` and fills the rest of the line (but for a comment).
  void wert(std::size_t i) {
    const char c = t_[i];
    if (c == '\'' || c == '"') {
      std::size_t schluss = i + 1;
      bool verdoppelt = false;
      for (;; ++schluss) {
        if (schluss >= zeilenende_) aufgeben();  // runs on over the line
        if (c == '"' && t_[schluss] == '\\') aufgeben();
        if (t_[schluss] != c) continue;
        if (c == '\'' && an(schluss + 1) == '\'') {
          verdoppelt = true;
          ++schluss;
          continue;
        }
        break;
      }
      zeilenrest_pruefen(schluss + 1);
      std::string_view inhalt = t_.substr(i + 1, schluss - i - 1);
      if (verdoppelt) {
        puffer_.clear();
        for (std::size_t k = 0; k < inhalt.size(); ++k) {
          puffer_ += inhalt[k];
          if (inhalt[k] == '\'') ++k;
        }
        inhalt = puffer_;
      }
      skalar(inhalt, false, i);
      return;
    }
    if (!kann_schlicht_beginnen(i)) aufgeben();
    std::size_t ende = zeilenende_;
    for (std::size_t k = i; k < zeilenende_; ++k) {
      if (t_[k] == ':' && leer_ab(k + 1)) aufgeben();  // a key where a value belongs
      if (t_[k] == '#' && t_[k - 1] == ' ') {
        ende = k;
        break;
      }
    }
    while (ende > i && t_[ende - 1] == ' ') --ende;
    skalar(t_.substr(i, ende - i), true, i);
  }

  // After a quoted scalar: nothing but spaces and a comment.
  void zeilenrest_pruefen(std::size_t i) const {
    if (i == zeilenende_) return;
    if (t_[i] != ' ') aufgeben();
    while (i < zeilenende_ && t_[i] == ' ') ++i;
    if (i < zeilenende_ && t_[i] != '#') aufgeben();
  }

  std::string_view t_;
  Aufbau& a_;
  std::size_t anfang_ = 0;      // the current line's first byte
  std::size_t zeilenende_ = 0;  // its line feed, or the text's end
  std::size_t zeile_ = 0;       // its number, from 0
  std::size_t einzug_ = 0;      // its indentation
  bool ende_ = false;           // no line is left
  std::size_t tiefe_ = 0;
  std::string puffer_;
};

}  // namespace

std::optional<YamlDokument> schnell(std::string_view text, const Fortschritt& fortschritt) {
  if (!zeichen_schlicht(text)) return std::nullopt;
  Aufbau aufbau(text.size(), fortschritt);
  try {
    Leser(text, aufbau).dokument();
  } catch (const Aufgeben&) {
    return std::nullopt;
  }
  // The builder's own refusals (none is expected for this style) are thrown on, as libyaml's
  // reading would throw them too.
  return aufbau.ergebnis();
}

}  // namespace veltrino::yaml_intern
