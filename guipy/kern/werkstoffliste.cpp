/*
 * Turns the list of materials into what a user searches, reads and takes over into a calculation.
 * The search folds each material's words once and afterwards works with positions in the list it
 * was built from. The text functions build on each other, from number and unit to value, line and
 * whole material. Offers for a symbol also carry positions, and the chosen value then leaves in
 * two forms: text for the input field and a note of its origin.
 */
#include "kern/werkstoffliste.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "einheiten/einheiten.h"
#include "fehler.h"
#include "kern/suche.h"
#include "text/formatting.h"
#include "text/text.h"

namespace veltrino {

namespace {

constexpr std::size_t AB_TEILWORT = 3;  // query words of this length match inside a word, too

// One word that fits is enough. "st" finds "stahl" but not "baustahl", while "sta" finds both.
bool wort_passt(const std::string& anfrage, const std::vector<std::string>& woerter) {
  for (const std::string& w : woerter) {
    if (anfrage.size() >= AB_TEILWORT ? w.find(anfrage) != std::string::npos : w.starts_with(anfrage))
      return true;
  }
  return false;
}

// Superscript forms of the exponent signs that the prettifier leaves as "^-6".
std::string hochgestellt(std::string_view text) {
  static constexpr std::string_view ZIFFERN[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string aus;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '^') {
      aus += text[i];
      continue;
    }
    std::size_t j = i + 1;
    std::string hoch;
    if (j < text.size() && text[j] == '-') {
      hoch += "⁻";
      ++j;
    }
    // Remembers where the digits start: if none follow, the "^" is kept as it is and a minus after
    // it is copied in the next round.
    const std::size_t ziffern_ab = j;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') hoch += ZIFFERN[text[j++] - '0'];
    if (j == ziffern_ab) {
      aus += '^';
      continue;
    }
    aus += hoch;
    // The loop's own step then lands on the first character after the exponent, so "10^-6/K" goes
    // on at "/".
    i = j - 1;
  }
  return aus;
}

// For the input field: every digit of the value, with a point; large numbers without an exponent.
std::string mit_punkt(double x) {
  // No precision is given here, unlike in zahl_anzeige, because this number is calculated with. An
  // exponent stays for magnitudes below 1.
  const std::string t = zahl_text(x, std::chars_format::general);
  return t.find('e') != std::string::npos && std::abs(x) >= 1 ? zahl_text(x, std::chars_format::fixed) : t;
}

// A quantity missing from the table of known ones appears under the name stored with the value.
std::string zeichen_von(const Werkstoffwert& w) {
  const Werkstoffgroesse* g = werkstoffgroesse(w.groesse);
  return g ? std::string(g->anzeige) : w.groesse;
}

// Turns the exception for an unreadable unit into an empty result, so that one bad unit does not
// end the pass over a whole list. Other exceptions still go through.
std::optional<Menge> einheit_oder_nichts(std::string_view einheit) {
  try {
    return einheit_menge(einheit);
  } catch (const Fehler&) {
    return std::nullopt;
  }
}

}  // namespace

// Both members get one element per material, in list order, so a position is valid for both and
// for the list itself. Later changes to the list are not seen. Groups are kept unfolded because
// filtern compares them exactly.
Werkstoffsuche::Werkstoffsuche(const std::vector<Werkstoff>& werkstoffe) {
  woerter_.reserve(werkstoffe.size());
  gruppen_.reserve(werkstoffe.size());
  for (const Werkstoff& w : werkstoffe) {
    std::vector<std::string> woerter;
    for (const std::string* t : {&w.name, &w.nummer, &w.gruppe, &w.bemerkung})
      for (std::string& s : suchwoerter(*t)) woerter.push_back(std::move(s));
    woerter_.push_back(std::move(woerter));
    gruppen_.push_back(w.gruppe);
  }
}

// `nr` is not range-checked, and the query words must already have gone through suchwoerter, since
// they are compared letter for letter. Different words may match in different fields, such as one
// in the name and one in the remark.
bool Werkstoffsuche::passt(std::size_t nr, const std::vector<std::string>& anfrage) const {
  return std::all_of(anfrage.begin(), anfrage.end(),
                     [&](const std::string& a) { return wort_passt(a, woerter_[nr]); });
}

std::vector<std::size_t> Werkstoffsuche::filtern(std::string_view anfrage, std::string_view gruppe) const {
  // A query of nothing but punctuation leaves no words and so matches like an empty one.
  const std::vector<std::string> woerter = suchwoerter(anfrage);
  std::vector<std::size_t> treffer;
  for (std::size_t i = 0; i < woerter_.size(); ++i) {
    if (!gruppe.empty() && gruppen_[i] != gruppe) continue;
    if (passt(i, woerter)) treffer.push_back(i);
  }
  return treffer;
}

std::vector<std::string> werkstoffgruppen(const std::vector<Werkstoff>& werkstoffe) {
  std::vector<std::string> gruppen;
  for (const Werkstoff& w : werkstoffe) {
    if (!w.gruppe.empty() && std::find(gruppen.begin(), gruppen.end(), w.gruppe) == gruppen.end())
      gruppen.push_back(w.gruppe);
  }
  return gruppen;
}

// The order within a column is a priority, and the names must equal the values' `groesse` exactly,
// since spaltenwerte compares them unfolded.
const std::vector<Werkstoffspalte>& werkstoffspalten() {
  static const std::vector<Werkstoffspalte> SPALTEN{
      {"E", {"Elastizitätsmodul"}},
      {"Rₑ / R_p0,2", {"Streckgrenze", "Dehngrenze", "Streckspannung"}},
      {"Rₘ", {"Zugfestigkeit", "Biegefestigkeit"}},
      {"A", {"Bruchdehnung"}},
      {"ρ", {"Dichte"}},
      {"α", {"Längenausdehnungskoeffizient"}},
      {"λ", {"Wärmeleitfähigkeit"}},
      {"c", {"spezifische Wärmekapazität"}},
      {"Härte", {"Brinellhärte", "Vickershärte", "Rockwellhärte C", "Shore-Härte D"}},
  };
  return SPALTEN;
}

// The pointers lead into `w.werte` and hold only while `w` lives and that list is unchanged. A
// material with both Streckgrenze and Dehngrenze shows only its Streckgrenze values.
std::vector<const Werkstoffwert*> spaltenwerte(const Werkstoff& w, const Werkstoffspalte& spalte) {
  std::vector<const Werkstoffwert*> werte;
  for (const std::string_view g : spalte.groessen) {
    for (const Werkstoffwert& v : w.werte)
      if (v.groesse == g) werte.push_back(&v);
    if (!werte.empty()) break;
  }
  return werte;
}

std::string einheit_anzeige(std::string_view einheit) {
  // "1" marks a value without a unit; the empty text also makes wert_anzeige drop the blank before
  // it.
  if (einheit == "1") return "";
  return hochgestellt(verschoenern_formel(einheit));
}

std::string zahl_anzeige(double x) {
  std::string t = zahl_text(x, std::chars_format::general, 6);
  if (t.find('e') != std::string::npos) t = zahl_text(x, std::chars_format::fixed);
  std::replace(t.begin(), t.end(), '.', ',');
  const std::size_t anfang = t.starts_with('-') ? 1 : 0;
  const std::size_t ende = std::min(t.find(','), t.size());
  // Counts the digits before the comma without the sign: "7850" stays whole, "21000" is split.
  if (ende - anfang >= 5) {
    // Working from the right keeps the positions still to come valid, though the inserted narrow
    // blank takes several bytes. "-210000" gets its blank at position 4, and the loop stops there,
    // so none follows the sign.
    for (std::size_t pos = ende; pos > anfang + 3; pos -= 3) t.insert(pos - 3, "\u202F");
  }
  return t;
}

std::string wert_anzeige(const Werkstoffwert& w) {
  std::string text = zahl_anzeige(w.von);
  if (w.bereich) text += " … " + zahl_anzeige(w.bis);
  const std::string einheit = einheit_anzeige(w.einheit);
  return einheit.empty() ? text : text + " " + einheit;
}

std::optional<double> bezugswert(const Werkstoffwert& w) {
  const Werkstoffgroesse* g = werkstoffgroesse(w.groesse);
  if (g == nullptr) return std::nullopt;
  // A hardness scale has nothing to convert, so its number counts as it stands.
  if (g->skala) return w.von;
  const std::optional<Menge> menge = einheit_oder_nichts(w.einheit);
  const std::optional<Menge> bezug = einheit_oder_nichts(g->einheit);
  if (!menge || !bezug || bezug->basiswert() == 0) return std::nullopt;
  // The ratio of the base values converts the unit: 210 GPa against a reference of N/mm² gives 210
  // · 1000 = 210000.
  return w.von * menge->basiswert() / bezug->basiswert();
}

std::string wert_zeile(const Werkstoffwert& w) {
  std::string zeile = zeichen_von(w) + " = " + wert_anzeige(w) + " (";
  if (!w.bedingung.empty()) zeile += w.bedingung + "; ";
  return zeile + w.quelle + ")";
}

std::string werkstoff_text(const Werkstoff& w) {
  std::string text = w.name;
  // Materials whose number also serves as their name show it once.
  if (!w.nummer.empty() && w.nummer != w.name) text += " (" + w.nummer + ")";
  if (!w.gruppe.empty()) text += ", " + w.gruppe;
  if (!w.bemerkung.empty()) text += " – " + w.bemerkung;
  text += "\n";
  for (const Werkstoffwert& v : w.werte) text += "  " + wert_zeile(v) + "\n";
  return text;
}

std::vector<Werkstoffangebot> werte_fuer_symbol(const std::vector<Werkstoff>& werkstoffe,
                                                std::string_view groesse, std::string_view einheit) {
  std::vector<Werkstoffangebot> angebote;
  const std::string_view name = trimmen(groesse);
  if (name.empty()) return angebote;
  const Werkstoffgroesse* g = werkstoffgroesse(name);
  // A hardness scale has no dimension to compare (formula files give hardness in N/mm^2).
  const bool skala = g != nullptr && g->skala;
  // An empty `ziel` means that the name alone decides. This happens for a blank unit, an
  // unreadable one and a hardness scale.
  const std::optional<Menge> ziel =
      trimmen(einheit).empty() || skala ? std::nullopt : einheit_oder_nichts(einheit);
  for (std::size_t i = 0; i < werkstoffe.size(); ++i) {
    const Werkstoff& w = werkstoffe[i];
    for (std::size_t j = 0; j < w.werte.size(); ++j) {
      const Werkstoffwert& v = w.werte[j];
      if (v.groesse != name) continue;
      if (ziel) {
        const std::optional<Menge> eigene = einheit_oder_nichts(v.einheit);
        // Only the dimension has to agree, so a symbol in MPa is also offered values in N/mm². The
        // value is not converted and keeps its own unit. With a target set, a value whose unit
        // does not read is left out.
        if (!eigene || !dims_equal(eigene->dim, ziel->dim)) continue;
      }
      std::string text = w.name + ": " + zeichen_von(v) + " = " + wert_anzeige(v) + " (" + v.quelle;
      if (!v.bedingung.empty()) text += "; " + v.bedingung;
      angebote.push_back({i, j, text + ")"});
    }
  }
  return angebote;
}

std::vector<Werkstoffangebot> werte_fuer_formelzeichen(const std::vector<Werkstoff>& werkstoffe,
                                                       const Knoten* zeichen) {
  if (zeichen == nullptr) return {};
  return werte_fuer_symbol(werkstoffe, zeichen->text_oder("groesse"), zeichen->text_oder("einheit"));
}

double gewaehlter_wert(const Werkstoffwert& w, Bereichswahl wahl) {
  // Without a range the choice has no effect, so callers may pass any. For 360 to 510 the mean is
  // 435.
  if (!w.bereich) return w.von;
  switch (wahl) {
    case Bereichswahl::Unten:
      return w.von;
    case Bereichswahl::Oben:
      return w.bis;
    case Bereichswahl::Mitte:
      break;
  }
  return (w.von + w.bis) / 2;
}

std::string eingabe_text(const Werkstoffwert& w, Bereichswahl wahl) {
  const std::string zahl = mit_punkt(gewaehlter_wert(w, wahl));
  // The unit keeps its stored spelling, such as "N/mm^2", and not the prettified form of
  // wert_anzeige.
  return w.einheit.empty() || w.einheit == "1" ? zahl : zahl + " " + w.einheit;
}

std::string herkunft_text(const Werkstoff& w, const Werkstoffwert& v, Bereichswahl wahl) {
  // A copy narrowed to the single number taken, so that wert_anzeige writes "435 N/mm²" for it,
  // while `v` still supplies the full range for the words after it.
  Werkstoffwert genommen = v;
  genommen.von = genommen.bis = gewaehlter_wert(v, wahl);
  genommen.bereich = false;
  std::string text = zeichen_von(v) + " von " + w.name + " = " + wert_anzeige(genommen);
  if (v.bereich) {
    // Indexed by the value of Bereichswahl, so the order must stay Unten, Oben, Mitte; reordering
    // the enum alone would name the wrong end without a compile error.
    static constexpr std::string_view WAHL[] = {"unteres Ende", "oberes Ende", "Mittelwert"};
    text += ", " + std::string(WAHL[static_cast<int>(wahl)]) + " von " + wert_anzeige(v);
  }
  text += " (" + v.quelle;
  if (!v.bedingung.empty()) text += ", " + v.bedingung;
  return text + ")";
}

}  // namespace veltrino
