#include "kern/suche.h"

#include <utf8proc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "einheiten/einheiten.h"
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

// A unit as one search key: its dimension and factor, so that every way of writing it is one key
// (N/mm², N/mm2, N/mm^2 and MPa; 1/K; N·m and N*m); marked with "§", which no query word holds.
// Empty when the text is no unit. A digit right after a letter is a power, as people type it.
std::string einheitsschluessel(std::string_view einheit) {
  std::string text;
  bool buchstabe = false;
  for (const char c : einheit) {
    const bool ziffer = c >= '0' && c <= '9';
    if (ziffer && buchstabe) text += '^';
    text += c;
    buchstabe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (static_cast<unsigned char>(c) >= 0x80);
    if (ziffer) buchstabe = false;
  }
  try {
    const Menge m = einheit_menge(text);
    if (m.wert != 1 || !std::isfinite(m.faktor)) return {};
    return "\u00A7e" + dim_str(m.dim) + "|" + zahl_allgemein(m.faktor);
  } catch (...) {
    return {};
  }
}

// A symbol as one search key, in its case (ΔT is not Δt): Greek letters as their names (Δ as
// "Delta", δ as "delta"), without blanks and underscores, so that "Delta T", "Delta_T" and "ΔT" are
// one key.
std::string symbol_suchschluessel(std::string_view symbol) {
  std::string schluessel = "\u00A7s";
  for (std::size_t i = 0; i < symbol.size();) {
    const unicode::Zeichen z = unicode::lies(symbol, i);
    i += z.laenge;
    if (z.cp == ' ' || z.cp == '_' || z.cp == '\t') continue;
    const bool gross = z.cp >= 0x0391 && z.cp <= 0x03A9;
    const std::string_view name = griechischer_name(gross ? z.cp + 0x20 : z.cp);
    if (name.empty()) {
      unicode::anhaengen(schluessel, z.cp);
    } else {
      schluessel += gross ? static_cast<char>(name[0] - 'a' + 'A') : name[0];
      schluessel += name.substr(1);
    }
  }
  return schluessel;
}

// Where in a formula's record a word stands, best first. The left-hand symbol and its description
// say what the formula defines; the head of its meaning (up to a colon, a bracket or a
// preposition, at most four words) names it too. Then the symbols on the right and their
// descriptions, then every other description (the rest of the meaning, the entry's other symbols,
// units), then the category.
enum Stufe : std::uint8_t { LINKS, BEDEUTUNG_KOPF, RECHTS, BESCHREIBUNG, KATEGORIE };
constexpr int RANG_DER_STUFE[] = {0, 0, 1, 2, 3};
constexpr int KEINER = 1 << 20;
constexpr std::size_t POSITIONEN = 31;  // word positions told apart within one text

std::uint8_t ort(Stufe stufe, std::size_t position) {
  return static_cast<std::uint8_t>(stufe << 5 | std::min(position, POSITIONEN));
}
// The score of a word found at `ort` with match quality `guete` (0 whole word, 1 beginning, 2 part
// or typo): the place counts first, the quality next, the position in its text last.
int wertung(std::uint8_t o, int guete) { return (o >> 5) * 1000 + guete * 100 + (o & 31); }

// The head of a meaning: the words that name what the formula gives.
std::size_t kopflaenge(std::string_view bedeutung, const std::vector<std::string>& woerter) {
  static constexpr std::string_view VORWOERTER[] = {
      "aus", "nach", "zum",   "zur", "fuer", "bei",   "von",   "vom", "im", "in", "als", "durch",
      "mit", "ohne", "gegen", "je",  "pro",  "ueber", "unter", "bis", "an", "am", "auf", "bezogen"};
  const std::size_t ende = bedeutung.find_first_of(":(;,");
  const std::size_t vor_ende =
      ende == std::string_view::npos ? woerter.size() : suchwoerter(bedeutung.substr(0, ende)).size();
  std::size_t n = 0;
  while (n < std::min<std::size_t>({vor_ende, woerter.size(), 4})) {
    if (n > 0 && std::find(std::begin(VORWOERTER), std::end(VORWOERTER), woerter[n]) != std::end(VORWOERTER))
      break;
    ++n;
  }
  return n;
}

// The identifiers of a display text (sigma_z, Delta_T, HBW).
std::vector<std::string> bezeichner(std::string_view text) {
  std::vector<std::string> namen;
  std::string name;
  for (const char c : text) {
    const bool buchstabe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (buchstabe || (!name.empty() && c >= '0' && c <= '9')) {
      name += c;
    } else if (!name.empty()) {
      namen.push_back(std::move(name));
      name.clear();
    }
  }
  if (!name.empty()) namen.push_back(std::move(name));
  return namen;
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
  const auto aufnehmen = [&](const std::string& wort, std::size_t nr, std::uint8_t o) {
    std::vector<Vorkommen>& v = sammlung[wort];
    if (!v.empty() && v.back().formel == nr) {
      v.back().ort = std::min(v.back().ort, o);
    } else {
      v.push_back({static_cast<std::uint32_t>(nr), o});
    }
  };
  std::unordered_map<std::string, std::string> einheiten;  // unit text -> key, each parsed once
  struct Zeichen {
    std::string symbol, schluessel, einheit;
    std::vector<std::string> name, beschreibung, einheit_woerter;
  };
  for (std::size_t e = 0; e < eintraege.size(); ++e) {
    const Knoten& eintrag = eintraege[e];
    const Knoten* kategorie = eintrag.finde("kategorie");
    if (kategorie == nullptr || !kategorie->ist_text()) continue;
    // What every formula of the entry shares, split into words once: its symbols and its category.
    std::vector<Zeichen> zeichen;
    for (const Knoten& z : eintrag.liste_oder_leer("formelzeichen")) {
      Zeichen neu;
      neu.symbol = z.text_oder("symbol");
      neu.schluessel = symbol_suchschluessel(neu.symbol);
      neu.name = suchwoerter(neu.symbol);
      neu.beschreibung = suchwoerter(symbol_beschreibung(z));
      const std::string einheit = z.text_oder("einheit");
      neu.einheit_woerter = suchwoerter(einheit);
      if (!einheit.empty()) {
        auto [it, neu_eingetragen] = einheiten.try_emplace(einheit);
        if (neu_eingetragen) it->second = einheitsschluessel(einheit);
        neu.einheit = it->second;
      }
      zeichen.push_back(std::move(neu));
    }
    const std::vector<std::string> kategorie_woerter = suchwoerter(kategorie->text());

    const Knoten::Elemente liste = eintrag.liste_oder_leer("formeln");
    for (std::size_t f = 0; f < liste.size(); ++f) {
      const Knoten& formel = liste[f];
      const std::size_t nr = formeln_.size();
      formeln_.push_back({static_cast<std::uint32_t>(e), static_cast<std::uint32_t>(f)});
      // The left-hand side defines when it is one symbol; the rest of the text is the right side.
      const std::string anzeige = formel.text_oder("display_text");
      const std::size_t gleich = anzeige.find('=');
      std::string links;
      if (gleich != std::string::npos) {
        const std::vector<std::string> namen = bezeichner(std::string_view(anzeige).substr(0, gleich));
        if (namen.size() == 1 && suchwoerter(anzeige.substr(0, gleich)) == suchwoerter(namen[0]))
          links = namen[0];
      }
      const std::vector<std::string> rechts = bezeichner(
          links.empty() ? std::string_view(anzeige) : std::string_view(anzeige).substr(gleich + 1));
      if (!links.empty()) {
        for (std::string& w : suchwoerter(links)) aufnehmen(w, nr, ort(LINKS, 0));
        for (std::string& w : suchwoerter(anzeige.substr(gleich + 1))) aufnehmen(w, nr, ort(RECHTS, 0));
      } else {
        for (std::string& w : suchwoerter(anzeige)) aufnehmen(w, nr, ort(RECHTS, 0));
      }
      const std::string bedeutung = formel_beschreibung(formel);
      const std::vector<std::string> bedeutung_woerter = suchwoerter(bedeutung);
      const std::size_t kopf = kopflaenge(bedeutung, bedeutung_woerter);
      for (std::size_t i = 0; i < bedeutung_woerter.size(); ++i)
        aufnehmen(bedeutung_woerter[i], nr, i < kopf ? ort(BEDEUTUNG_KOPF, i) : ort(BESCHREIBUNG, i));
      for (const Zeichen& z : zeichen) {
        const Stufe stufe = z.symbol == links ? LINKS
                            : std::find(rechts.begin(), rechts.end(), z.symbol) != rechts.end()
                                ? RECHTS
                                : BESCHREIBUNG;
        for (const std::string& w : z.name) aufnehmen(w, nr, ort(stufe, 0));
        for (std::size_t i = 0; i < z.beschreibung.size(); ++i)
          aufnehmen(z.beschreibung[i], nr, ort(stufe, i));
        aufnehmen(z.schluessel, nr, ort(stufe, 0));
        for (const std::string& w : z.einheit_woerter) aufnehmen(w, nr, ort(BESCHREIBUNG, 0));
        if (!z.einheit.empty()) aufnehmen(z.einheit, nr, ort(stufe, 0));
      }
      for (std::size_t i = 0; i < kategorie_woerter.size(); ++i)
        aufnehmen(kategorie_woerter[i], nr, ort(KATEGORIE, i));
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

std::vector<int> Suchindex::wertungen(const std::string& wort) const {
  // A score per formula; exact words count before beginnings, beginnings before typos.
  std::vector<int> beste(formeln_.size(), KEINER);
  const auto eintragen = [&](std::size_t w, int guete) {
    for (const Vorkommen& v : vorkommen_[w])
      beste[v.formel] = std::min(beste[v.formel], wertung(v.ort, guete));
  };
  const auto anfang = std::lower_bound(woerter_.begin(), woerter_.end(), wort);
  for (auto it = anfang; it != woerter_.end() && it->starts_with(wort); ++it)
    eintragen(static_cast<std::size_t>(it - woerter_.begin()), *it == wort ? 0 : 1);
  // Inside a compound (Einschnürung in Brucheinschnürung) from four letters on, and with one typo
  // from five letters on.
  if (wort.size() >= 4) {
    for (std::size_t w = 0; w < woerter_.size(); ++w) {
      const std::string& v = woerter_[w];
      if (v.size() + 1 < wort.size() || v.starts_with(wort) || v.starts_with("\u00A7")) continue;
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
  // Every word must match; the scores of the words add up.
  std::vector<int> summe(formeln_.size(), 0), schlechteste(formeln_.size(), 0);
  for (const std::string& w : woerter) {
    const std::vector<int> r = wertungen(w);
    for (std::size_t f = 0; f < r.size(); ++f) {
      if (summe[f] < 0) continue;
      if (r[f] >= KEINER) {
        summe[f] = -1;
        continue;
      }
      summe[f] += r[f];
      schlechteste[f] = std::max(schlechteste[f], r[f] / 1000);
    }
  }
  // The whole query as one unit ("N/mm2", "MPa", "1/K") finds the formulas with a symbol of that
  // unit, ranked by where the symbol stands. A single letter is a symbol rather than a unit (m is
  // the mass, not the metre).
  const auto vorkommen_von = [&](const std::string& schluessel) -> const std::vector<Vorkommen>* {
    const auto it = std::lower_bound(woerter_.begin(), woerter_.end(), schluessel);
    if (schluessel.empty() || it == woerter_.end() || *it != schluessel) return nullptr;
    return &vorkommen_[static_cast<std::size_t>(it - woerter_.begin())];
  };
  const auto ganz = [&](const std::vector<Vorkommen>* liste) {
    if (liste == nullptr) return;
    for (const Vorkommen& v : *liste) {
      const int w = wertung(v.ort, 0);
      if (summe[v.formel] < 0 || summe[v.formel] > w) {
        summe[v.formel] = w;
        schlechteste[v.formel] = w / 1000;
      }
    }
  };
  if (woerter.size() > 1 || woerter[0].size() > 1 || anfrage.find_first_of("/*^%") != std::string_view::npos)
    ganz(vorkommen_von(einheitsschluessel(anfrage)));
  // A symbol named exactly, in its case, goes before every other match: the whole query ("Delta T",
  // "ΔT" find ΔT and never Δt), or else one of its parts ("E-Modul": the formulas that define E).
  // Where the symbol stands orders these formulas among themselves.
  std::vector<int> symbolstufe(formeln_.size(), KATEGORIE + 1);
  const auto symbol_eintragen = [&](const std::vector<Vorkommen>* liste, bool neue) {
    if (liste == nullptr) return;
    for (const Vorkommen& v : *liste) {
      if (!neue && summe[v.formel] < 0) continue;
      symbolstufe[v.formel] = std::min(symbolstufe[v.formel], v.ort >> 5);
    }
  };
  if (const std::vector<Vorkommen>* ganzes = vorkommen_von(symbol_suchschluessel(anfrage))) {
    ganz(ganzes);
    symbol_eintragen(ganzes, true);
  } else {
    std::size_t anfang = 0;
    for (std::size_t i = 0; i <= anfrage.size(); ++i) {
      if (i < anfrage.size() && anfrage[i] != ' ' && anfrage[i] != '-') continue;
      if (i > anfang)
        symbol_eintragen(vorkommen_von(symbol_suchschluessel(anfrage.substr(anfang, i - anfang))), false);
      anfang = i + 1;
    }
  }
  std::vector<std::size_t> gefunden;
  for (std::size_t f = 0; f < summe.size(); ++f)
    if (summe[f] >= 0) gefunden.push_back(f);
  std::stable_sort(gefunden.begin(), gefunden.end(), [&](std::size_t a, std::size_t b) {
    return std::pair(symbolstufe[a], summe[a]) < std::pair(symbolstufe[b], summe[b]);
  });
  if (gefunden.size() > hoechstens) gefunden.resize(hoechstens);
  std::vector<Suchtreffer> treffer;
  for (const std::size_t f : gefunden) {
    const int stufe = std::min(schlechteste[f], symbolstufe[f]);
    treffer.push_back({formeln_[f].eintrag, formeln_[f].formel, RANG_DER_STUFE[std::min(stufe, 4)]});
  }
  return treffer;
}

}  // namespace veltrino
