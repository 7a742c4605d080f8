#include "kern/suche.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "formeldatei/eintrag.h"
#include "text/unicode.h"

namespace veltrino {

namespace {

// Greek small letters (after case folding) and their names.
std::string_view griechischer_name(char32_t cp) {
  static constexpr std::string_view NAMEN[] = {
      "alpha", "beta",   "gamma",   "delta", "epsilon", "zeta",    "eta",  "theta", "iota",
      "kappa", "lambda", "mu",      "nu",    "xi",      "omicron", "pi",   "rho",   "sigma",
      "sigma", "tau",    "upsilon", "phi",   "chi",     "psi",     "omega"};
  if (cp >= 0x03B1 && cp <= 0x03C9) return NAMEN[cp - 0x03B1];  // α to ω, ς in its place as sigma
  if (cp == 0x03D5) return "phi";
  if (cp == 0x03F5) return "epsilon";
  if (cp == 0x03D1) return "theta";
  return {};
}

// Umlauts as their two-letter spelling, so that both spellings find the same word.
std::string_view umlaut(char32_t cp) {
  switch (cp) {
    case U'ä':
    case U'Ä':
      return "ae";
    case U'ö':
    case U'Ö':
      return "oe";
    case U'ü':
    case U'Ü':
      return "ue";
    case U'ß':
    case U'ẞ':
      return "ss";
    default:
      return {};
  }
}

// Lower case, compatibility forms (₀ is 0, ² is 2, µ is μ) and no accents.
std::string gefaltet(std::string_view text) {
  utf8proc_uint8_t* aus = nullptr;
  const auto n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                              static_cast<utf8proc_ssize_t>(text.size()), &aus,
                              static_cast<utf8proc_option_t>(UTF8PROC_COMPAT | UTF8PROC_DECOMPOSE |
                                                             UTF8PROC_STRIPMARK | UTF8PROC_CASEFOLD));
  std::string ergebnis =
      n >= 0 ? std::string(reinterpret_cast<char*>(aus), static_cast<std::size_t>(n)) : std::string(text);
  std::free(aus);
  return ergebnis;
}

// Damerau–Levenshtein distance of at most 1 (one letter added, dropped, changed or two swapped).
bool hoechstens_ein_fehler(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  std::size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  if (i == a.size()) return true;
  if (a.size() == b.size()) {
    if (a.substr(i + 1) == b.substr(i + 1)) return true;  // changed
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
  }
  return a.substr(i) == b.substr(i + 1);  // b has one letter more
}

constexpr int KEINER = 3;

// A unit text as one search key: folded, without blanks and "^", the middle dot as "*"; marked so
// that it never meets a word (1/K, N·m and n*m are one key).
std::string einheitsschluessel(std::string_view einheit) {
  std::string schluessel = "\u00A7";
  for (const char c : gefaltet(einheit)) {
    if (c == ' ' || c == '^') continue;
    schluessel += c;
  }
  for (std::size_t pos; (pos = schluessel.find("\u00B7")) != std::string::npos;)
    schluessel.replace(pos, 2, "*");
  return schluessel;
}

}  // namespace

std::vector<std::string> suchwoerter(std::string_view text) {
  // Umlauts first, since folding would drop their dots; then Greek letters to their names.
  std::string vorbereitet;
  for (std::size_t i = 0; i < text.size();) {
    const unicode::Zeichen z = unicode::lies(text, i);
    const std::string_view ersatz = umlaut(z.cp);
    vorbereitet += ersatz.empty() ? text.substr(i, z.laenge) : ersatz;
    i += z.laenge;
  }
  const std::string flach = gefaltet(vorbereitet);
  std::vector<std::string> woerter;
  std::string wort;
  for (std::size_t i = 0; i < flach.size();) {
    const unicode::Zeichen z = unicode::lies(flach, i);
    i += z.laenge;
    if (const std::string_view name = griechischer_name(z.cp); !name.empty()) {
      wort += name;
    } else if ((z.cp >= 'a' && z.cp <= 'z') || (z.cp >= '0' && z.cp <= '9') || unicode::ist_buchstabe(z.cp)) {
      unicode::anhaengen(wort, z.cp);
    } else if (!wort.empty()) {
      woerter.push_back(std::move(wort));
      wort.clear();
    }
  }
  if (!wort.empty()) woerter.push_back(std::move(wort));
  return woerter;
}

Suchindex::Suchindex(const std::vector<Knoten>& eintraege) {
  std::unordered_map<std::string, std::vector<Vorkommen>> sammlung;
  const auto aufnehmen = [&](std::string wort, std::size_t nr, int rang) {
    std::vector<Vorkommen>& v = sammlung[std::move(wort)];
    if (!v.empty() && v.back().formel == nr) {
      v.back().rang = std::min(static_cast<int>(v.back().rang), rang) & 3;
    } else {
      v.push_back({static_cast<std::uint32_t>(nr), static_cast<std::uint32_t>(rang)});
    }
  };
  for (std::size_t e = 0; e < eintraege.size(); ++e) {
    const Knoten& eintrag = eintraege[e];
    const Knoten* kategorie = eintrag.finde("kategorie");
    if (kategorie == nullptr || !kategorie->ist_text()) continue;
    // What every formula of the entry shares, split into words once: its symbols (rank 1, the unit
    // also as one key) and its category (rank 2).
    std::vector<std::pair<std::string, int>> gemeinsam;
    for (const Knoten& z : eintrag.liste_oder_leer("formelzeichen")) {
      for (std::string& w : suchwoerter(symbol_beschreibung(z))) gemeinsam.emplace_back(std::move(w), 1);
      const std::string einheit = z.text_oder("einheit");
      for (std::string& w : suchwoerter(einheit)) gemeinsam.emplace_back(std::move(w), 1);
      if (!einheit.empty()) gemeinsam.emplace_back(einheitsschluessel(einheit), 1);
    }
    for (std::string& w : suchwoerter(kategorie->text())) gemeinsam.emplace_back(std::move(w), 2);

    const Knoten::Elemente liste = eintrag.liste_oder_leer("formeln");
    for (std::size_t f = 0; f < liste.size(); ++f) {
      const Knoten& formel = liste[f];
      const std::size_t nr = formeln_.size();
      formeln_.push_back({static_cast<std::uint32_t>(e), static_cast<std::uint32_t>(f)});
      for (std::string& w : suchwoerter(formel.text_oder("display_text"))) aufnehmen(std::move(w), nr, 0);
      for (std::string& w : suchwoerter(formel_beschreibung(formel))) aufnehmen(std::move(w), nr, 0);
      for (const auto& [w, rang] : gemeinsam) aufnehmen(w, nr, rang);
    }
  }
  std::vector<std::pair<std::string, std::vector<Vorkommen>>> sortiert(
      std::make_move_iterator(sammlung.begin()), std::make_move_iterator(sammlung.end()));
  sammlung.clear();
  std::sort(sortiert.begin(), sortiert.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  woerter_.reserve(sortiert.size());
  vorkommen_.reserve(sortiert.size());
  for (auto& [wort, v] : sortiert) {
    woerter_.push_back(std::move(wort));
    v.shrink_to_fit();
    vorkommen_.push_back(std::move(v));
  }
}

std::vector<int> Suchindex::raenge(const std::string& wort) const {
  // A rank per formula; exact words count before beginnings, beginnings before typos.
  std::vector<int> beste(formeln_.size(), KEINER * 3);
  const auto eintragen = [&](std::size_t w, int guete) {
    for (const Vorkommen& v : vorkommen_[w])
      beste[v.formel] = std::min(beste[v.formel], static_cast<int>(v.rang) * 3 + guete);
  };
  const auto anfang = std::lower_bound(woerter_.begin(), woerter_.end(), wort);
  for (auto it = anfang; it != woerter_.end() && it->starts_with(wort); ++it)
    eintragen(static_cast<std::size_t>(it - woerter_.begin()), *it == wort ? 0 : 1);
  // Inside a compound (Einschnürung in Brucheinschnürung) from four letters on, and with one typo
  // from five letters on.
  if (wort.size() >= 4) {
    for (std::size_t w = 0; w < woerter_.size(); ++w) {
      const std::string& v = woerter_[w];
      if (v.size() + 1 < wort.size() || v.starts_with(wort)) continue;
      if (v.find(wort) != std::string::npos) {
        eintragen(w, 2);
        continue;
      }
      if (wort.size() < 5) continue;
      // The query word against the vocabulary word, or against its beginning of about that length.
      bool nah = false;
      for (std::size_t n = wort.size() - 1; n <= wort.size() + 1 && n <= v.size() && !nah; ++n)
        nah = hoechstens_ein_fehler(wort, std::string_view(v).substr(0, n));
      if (nah) eintragen(w, 2);
    }
  }
  return beste;
}

std::vector<Suchtreffer> Suchindex::suche(std::string_view anfrage, std::size_t hoechstens) const {
  const std::vector<std::string> woerter = suchwoerter(anfrage);
  if (woerter.empty() || formeln_.empty()) return {};
  // (the unit keys start with "§", which no query word does)
  std::vector<int> summe(formeln_.size(), 0), schlechtester(formeln_.size(), 0);
  for (const std::string& w : woerter) {
    const std::vector<int> r = raenge(w);
    for (std::size_t f = 0; f < r.size(); ++f) {
      if (summe[f] < 0) continue;
      if (r[f] >= KEINER * 3) {
        summe[f] = -1;  // every word must match
        continue;
      }
      summe[f] += r[f];
      schlechtester[f] = std::max(schlechtester[f], r[f] / 3);
    }
  }
  // The whole query as a unit ("1/K", "N/mm²") finds the formulas whose symbols have that unit.
  const std::string schluessel = einheitsschluessel(anfrage);
  const auto einheit = std::lower_bound(woerter_.begin(), woerter_.end(), schluessel);
  if (einheit != woerter_.end() && *einheit == schluessel) {
    for (const Vorkommen& v : vorkommen_[static_cast<std::size_t>(einheit - woerter_.begin())]) {
      if (summe[v.formel] < 0 || summe[v.formel] > v.rang * 3) {
        summe[v.formel] = v.rang * 3;
        schlechtester[v.formel] = v.rang;
      }
    }
  }
  std::vector<std::size_t> gefunden;
  for (std::size_t f = 0; f < summe.size(); ++f)
    if (summe[f] >= 0) gefunden.push_back(f);
  std::stable_sort(gefunden.begin(), gefunden.end(),
                   [&](std::size_t a, std::size_t b) { return summe[a] < summe[b]; });
  if (gefunden.size() > hoechstens) gefunden.resize(hoechstens);
  std::vector<Suchtreffer> treffer;
  for (const std::size_t f : gefunden)
    treffer.push_back({formeln_[f].eintrag, formeln_[f].formel, schlechtester[f]});
  return treffer;
}

}  // namespace veltrino
