// The stage-0 check of formula entries.
#include "validierung/validierung.h"

#include "engine/formel_engine.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "einheiten/bereich.h"
#include "einheiten/einheiten.h"
#include "fehler.h"
#include "formeldatei/eintrag.h"
#include "text/grenzen.h"
#include "text/text.h"
#include "validierung/intern.h"

namespace veltrino {

namespace {

std::string verbunden(const std::vector<std::string>& teile) {
  std::string text;
  for (const auto& t : teile) {
    if (!text.empty()) text += ", ";
    text += t;
  }
  return text;
}

// The entry's symbols under their comparison form; a symbol defined twice is defined by its
// first record, as in the window and the calculation dialog.
Symbolverzeichnis symbolverzeichnis(const Knoten& eintrag) {
  // Records without a symbol are left out, so a list made up only of such records gives an empty
  // directory. Stufe0Pruefung::pruefe then treats the entry as having no symbol list.
  Symbolverzeichnis verzeichnis;
  for (const Knoten& fz : eintrag.liste_oder_leer("formelzeichen")) {
    if (!fz.ist_abbildung()) continue;
    const std::string symbol(trimmen(fz.text_oder("symbol")));
    if (symbol.empty()) continue;
    verzeichnis.aufnehmen(_normalisiere_symbol(symbol), fz);
  }
  return verzeichnis;
}

// Step 3: every comparison form counted more than once, in code-point order of the forms.
void doppelte_symbole(const Symbolverzeichnis& symbole, std::vector<Meldung>& meldungen) {
  // Spellings with the same form count together: F_1 and F1 both give F1, so the hint says
  // "2-fach" and shows the spelling of the record the directory holds.
  for (const auto& [form, d] : symbole.alle()) {
    if (d.anzahl < 2) continue;
    const std::string symbol(trimmen(d.satz.text_oder("symbol")));
    meldungen.push_back({Stufe::Hinweis, "Symbol '" + symbol + "' ist " + ganzzahl_text(d.anzahl) +
                                             "-fach in der Formelzeichen-Liste – bitte auf einen Eintrag "
                                             "reduzieren."});
  }
}

// Does every value of `innen` lie in `aussen`?
bool liegt_in(const Bereich& innen, const Bereich& aussen) {
  using Art = Bereich::Art;
  // A one-sided inner range has no end on its open side, so only an outer range open in the same
  // direction can hold it. An outer interval or one facing the other way gives false.
  switch (innen.art) {
    case Art::Intervall:
      // Testing both ends is enough because a range has no gaps: 1 .. 5 lies in > 0, but 0 .. 5
      // does not, since 0 itself is excluded.
      return aussen.enthaelt(innen.unten) && aussen.enthaelt(innen.oben);
    case Art::Groesser:
    case Art::GroesserGleich:
      // With a strict outer bound, equal limits fit only if the inner bound is strict too: > 0
      // lies in > 0, but >= 0 does not because it contains 0.
      if (aussen.art == Art::Groesser)
        return innen.unten > aussen.unten || (innen.unten == aussen.unten && innen.art == Art::Groesser);
      // Here the outer bound includes its limit, so equal limits fit for both inner kinds: > 0 and
      // >= 0 both lie in >= 0.
      return aussen.art == Art::GroesserGleich && innen.unten >= aussen.unten;
    case Art::Kleiner:
    case Art::KleinerGleich:
      // The mirror image of the lower bounds: < 5 lies in < 5, <= 5 does not, and both lie in <=
      // 5.
      if (aussen.art == Art::Kleiner)
        return innen.unten < aussen.unten || (innen.unten == aussen.unten && innen.art == Art::Kleiner);
      return aussen.art == Art::KleinerGleich && innen.unten <= aussen.unten;
  }
  return false;
}

// A `bereich` or `ueblich` the dialog cannot read would silently check nothing, and a usual range
// outside the possible one is a contradiction: in list order.
void unlesbare_bereiche(const Knoten& eintrag, std::vector<Meldung>& meldungen) {
  for (const Knoten& fz : eintrag.liste_oder_leer("formelzeichen")) {
    const std::string symbol(trimmen(fz.text_oder("symbol")));
    // Index 0 holds `bereich` and index 1 `ueblich`, in the order of SCHLUESSEL. A slot stays
    // empty if the text is missing, blank or unreadable.
    std::optional<Bereich> gelesen[2];
    const char* const SCHLUESSEL[2] = {"bereich", "ueblich"};
    for (int k = 0; k < 2; ++k) {
      const std::string text = fz.text_oder(SCHLUESSEL[k]);
      // A missing or blank range is allowed and gives no warning.
      if (trimmen(text).empty()) continue;
      gelesen[k] = bereich_lesen(text);
      if (gelesen[k]) continue;
      meldungen.push_back(
          {Stufe::Warnung, "Symbol '" + symbol + "': " + SCHLUESSEL[k] + " '" + std::string(trimmen(text)) +
                               "' nicht lesbar (erlaubt: > 0, >= 0, < 0, <= 0 oder a .. b)."});
    }
    if (const std::string wert(trimmen(fz.text_oder("wert"))); !wert.empty()) {
      // a constant's value must read as its symbol's unit does in the dialog
      std::string grund;
      try {
        const GeleseneEingabe e = eingabe_lesen(wert, fz.text_oder("einheit"));
        // Reading can succeed and still give a value of another dimension than the symbol's unit.
        // That case and a thrown error both end up in `grund`, so one warning below serves both.
        if (e.dimension_abweichend) grund = e.hinweis;
      } catch (const Fehler& f) {
        grund = f.what();
      }
      if (!grund.empty())
        meldungen.push_back(
            {Stufe::Warnung, "Symbol '" + symbol + "': wert '" + wert + "' nicht lesbar: " + grund});
    }
    // Compared only when both ranges were read, so an unreadable one does not cause a second
    // warning. `ueblich` "0 .. 10" with `bereich` "> 0" is reported, because the end 0 lies
    // outside.
    if (gelesen[0] && gelesen[1] && !liegt_in(*gelesen[1], *gelesen[0])) {
      meldungen.push_back({Stufe::Warnung, "Symbol '" + symbol + "': ueblich '" + gelesen[1]->text +
                                               "' liegt nicht im bereich '" + gelesen[0]->text + "'."});
    }
  }
}

// Keys of the entry and of its symbols that hold a value of the wrong kind.
void falsche_arten(const Knoten& eintrag, std::vector<Meldung>& meldungen) {
  // `formeln` is missing from these lists because pruefe checks its kind itself, ahead of its
  // early return for entries without formulas.
  for (const char* s : {"kategorie", "id"}) falsche_art(eintrag, s, false, "", meldungen);
  for (const char* s : {"formelzeichen", "bilder", "tabellen"}) falsche_art(eintrag, s, true, "", meldungen);
  const Knoten::Elemente zeichen = eintrag.liste_oder_leer("formelzeichen");
  for (std::size_t i = 0; i < zeichen.size(); ++i) {
    // The number is the place in the list counted from 1, so a record without a readable symbol
    // can still be found.
    const std::string vorn = "Formelzeichen " + ganzzahl_text(i + 1) + ": ";
    for (const char* s : {"symbol", "einheit", "beschreibung", "bedeutung", "bereich", "ueblich", "wert"})
      falsche_art(zeichen[i], s, false, vorn, meldungen);
  }
}

// A text longer than `grenze` characters: the warning "{vorn}{was} länger als {grenze} Zeichen –
// {folge}".
void zu_lang(std::string_view text, std::size_t grenze, const std::string& vorn, std::string_view was,
             std::string_view folge, std::vector<Meldung>& meldungen) {
  // Counts characters rather than bytes, so an umlaut weighs as much as a plain letter. A text of
  // exactly `grenze` characters passes.
  if (zeichenzahl(text) <= grenze) return;
  meldungen.push_back({Stufe::Warnung, vorn + std::string(was) + " länger als " + ganzzahl_text(grenze) +
                                           " Zeichen – " + std::string(folge)});
}

// What the window shows only in part: a category deeper than its menus or longer than its limits,
// texts cut after their limits (text/grenzen.h); and units with a power past any unit's.
void grenzen_der_anzeige(const Knoten& eintrag, std::vector<Meldung>& meldungen) {
  constexpr std::size_t MAX_EBENEN = 12;  // the menu levels of the window
  const std::string kategorie = eintrag.text_oder("kategorie");
  // A category has one level more than it has slashes, hence >=: 11 slashes make 12 levels and
  // pass, 12 slashes make 13 and are reported.
  if (static_cast<std::size_t>(std::count(kategorie.begin(), kategorie.end(), '/')) >= MAX_EBENEN) {
    meldungen.push_back({Stufe::Warnung, "Kategorie hat mehr als " + ganzzahl_text(MAX_EBENEN) +
                                             " Ebenen – die tieferen stehen im Menü in einem Titel."});
  }
  zu_lang(kategorie, MAX_KATEGORIE_ZEICHEN, "", "Kategorie", "zu lang für Menü und Suche.", meldungen);
  std::size_t ebene = 1;
  // Walks the parts between slashes, with `ebene` counting from 1: in "A/B/C" the part "C" is
  // level 3. For the last part `ende` is npos, and substr then runs to the end of the text.
  for (std::size_t anfang = 0;; ++ebene) {
    const std::size_t ende = kategorie.find('/', anfang);
    const std::string_view teil = std::string_view(kategorie).substr(anfang, ende - anfang);
    // Tests the same limit as zu_lang because that function does not tell whether it wrote a
    // message, and the loop has to know when to stop.
    if (zeichenzahl(teil) > MAX_KATEGORIE_EBENE_ZEICHEN) {
      zu_lang(teil, MAX_KATEGORIE_EBENE_ZEICHEN, "Kategorie: ", "Ebene " + ganzzahl_text(ebene),
              "Menü und Kopfzeile kürzen sie.", meldungen);
      break;  // one message for the entry
    }
    if (ende == std::string::npos) break;
    anfang = ende + 1;
  }
  const std::string grenze = ganzzahl_text(MAX_ANZEIGE_ZEICHEN);
  const Knoten::Elemente zeichen = eintrag.liste_oder_leer("formelzeichen");
  for (std::size_t i = 0; i < zeichen.size(); ++i) {
    const Knoten& fz = zeichen[i];
    if (zeichenzahl(symbol_beschreibung(fz)) > MAX_ANZEIGE_ZEICHEN) {
      meldungen.push_back({Stufe::Warnung, "Symbol '" + std::string(trimmen(fz.text_oder("symbol"))) +
                                               "': beschreibung länger als " + grenze +
                                               " Zeichen – die Anzeige kürzt sie."});
    }
    const std::string vorn = "Formelzeichen " + ganzzahl_text(i + 1) + ": ";
    zu_lang(trimmen(fz.text_oder("symbol")), MAX_SYMBOL_ZEICHEN, vorn, "symbol", "die Anzeige kürzt es.",
            meldungen);
    const std::string einheit(trimmen(fz.text_oder("einheit")));
    zu_lang(einheit, MAX_EINHEIT_ZEICHEN, vorn, "einheit", "die Anzeige kürzt sie.", meldungen);
    // The power is taken from the text alone, so this works even for a unit that cannot be
    // evaluated. pruefe_symbole relies on this message and leaves out the arithmetic error of such
    // a unit.
    if (_groesster_exponent(einheit) > MAX_EINHEIT_EXPONENT) {
      meldungen.push_back({Stufe::Fehler, vorn + "Exponent zu groß in '" +
                                              gekuerzt(einheit, MAX_EINHEIT_ZEICHEN) + "' (höchstens " +
                                              ganzzahl_text(MAX_EINHEIT_EXPONENT) +
                                              ") – die Einheit lässt sich nicht rechnen."});
    }
  }
  for (const Knoten& b : eintrag.liste_oder_leer("bilder")) {
    if (zeichenzahl(b.text_oder("beschreibung")) > MAX_ANZEIGE_ZEICHEN) {
      meldungen.push_back({Stufe::Warnung, "Bild '" + b.text_oder("dateiname") +
                                               "': beschreibung länger als " + grenze +
                                               " Zeichen – die Anzeige kürzt sie."});
    }
  }
}

// Items of `formeln` or `formelzeichen` that are no records ({display_text: …}): null, a number or
// a text, a list. The window passes over them.
void keine_saetze(const Knoten& eintrag, std::string_view schluessel, const std::string& name,
                  std::vector<Meldung>& meldungen) {
  // Called in file-check mode only. The numbering covers every item, so it agrees with the numbers
  // given to the proper records in other messages.
  const Knoten::Elemente liste = eintrag.liste_oder_leer(schluessel);
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const Knoten& k = liste[i];
    if (k.ist_abbildung()) continue;
    const std::string vorn = name + " " + ganzzahl_text(i + 1) + ": ";
    // Null gets its own wording since there is no value whose kind could be named.
    if (k.art() == Knoten::Art::Null) {
      meldungen.push_back({Stufe::Warnung, vorn + "leerer Listeneintrag (null) – wird übergangen."});
    } else {
      std::string art = art_text(k);
      // The quoted text is shortened so that a long stray text does not flood the message.
      if (k.ist_text()) art += " ('" + gekuerzt(k.text(), MAX_SYMBOL_ZEICHEN) + "')";
      meldungen.push_back(
          {Stufe::Warnung, vorn + "muss eine Abbildung sein, ist aber " + art + " – wird übergangen."});
    }
  }
}

}  // namespace

// Whatever is neither list nor mapping is called "Text". Null does not get here from the callers
// in this code, as both deal with it first.
std::string art_text(const Knoten& wert) {
  if (wert.ist_liste()) return "eine Liste";
  if (wert.ist_abbildung()) return "eine Abbildung";
  return "Text";
}

bool falsche_art(const Knoten& satz, std::string_view schluessel, bool liste_erwartet,
                 const std::string& vorn, std::vector<Meldung>& meldungen) {
  const Knoten* wert = satz.finde(schluessel);
  // A missing key and a null value are not the wrong kind. Where a key is required, its absence is
  // reported separately, as pruefe_formel does for display_text.
  if (wert == nullptr || wert->ist_null()) return false;
  if (liste_erwartet ? wert->ist_liste() : wert->ist_text()) return false;
  meldungen.push_back({Stufe::Warnung, vorn + "'" + std::string(schluessel) + "' muss " +
                                           (liste_erwartet ? "eine Liste" : "Text") + " sein, ist aber " +
                                           art_text(*wert) + "."});
  // The result lets a caller drop its own "missing" message for a key that is present but of the
  // wrong kind.
  return true;
}

// These words appear before each message in the file report. A value outside the three enumerators
// falls through the switch and reads as "fehler".
std::string_view text(Stufe stufe) {
  switch (stufe) {
    case Stufe::Warnung:
      return "warnung";
    case Stufe::Hinweis:
      return "hinweis";
    case Stufe::Fehler:
      return "fehler";
  }
  return "fehler";
}

// Looks the unit up in `lesbar_` first and evaluates it only once per text; the quantity itself is
// discarded, and only success or the kind of failure is kept. The key is the exact text, so
// callers trim it beforehand to avoid separate records for the same unit.
const Stufe0Pruefung::Lesung& Stufe0Pruefung::einheit_lesen(std::string_view einheit) {
  const std::string schluessel(einheit);
  if (const auto it = lesbar_.find(schluessel); it != lesbar_.end()) return it->second;
  Lesung lesung;
  try {
    einheit_menge(einheit);
  } catch (const WertFehler&) {
    lesung.lesbar = false;
  } catch (const RechenFehler& e) {
    // Outside the file check the arithmetic error goes on to the caller, and nothing is stored for
    // this unit, so a later lookup evaluates it again. In the file check its text is kept and
    // becomes a message in pruefe_symbole.
    if (!dateipruefung_) throw;
    lesung.rechenfehler = e.what();
  }
  return lesbar_.emplace(schluessel, std::move(lesung)).first->second;
}

// Scans the text once from left to right and keeps the highest power found. In "kg*m^-2/s**3" it
// meets 2 and then 3 and returns 3. Nothing is parsed as a unit, so malformed texts give a result
// too.
int _groesster_exponent(std::string_view einheit) {
  constexpr long long GRENZE = std::numeric_limits<int>::max();
  long long groesster = 0;
  auto merken = [&](long long wert) { groesster = std::max(groesster, std::min(wert, GRENZE)); };
  // The superscript digits in UTF-8: ¹ ² ³ are C2 B9, C2 B2, C2 B3; ⁰ and ⁴ to ⁹ are E2 81 B0, B4 to B9.
  auto hochziffer = [&](std::size_t i, std::size_t& laenge) -> int {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(einheit[k]); };
    if (i + 1 < einheit.size() && b(i) == 0xC2) {
      laenge = 2;
      if (b(i + 1) == 0xB9) return 1;
      if (b(i + 1) == 0xB2) return 2;
      if (b(i + 1) == 0xB3) return 3;
    }
    if (i + 2 < einheit.size() && b(i) == 0xE2 && b(i + 1) == 0x81) {
      laenge = 3;
      if (b(i + 2) == 0xB0) return 0;
      // The last byte counts up with the digit: 0xB4 minus 0xB0 is 4, and 0xB9 gives 9.
      if (b(i + 2) >= 0xB4 && b(i + 2) <= 0xB9) return b(i + 2) - 0xB0;
    }
    return -1;
  };
  for (std::size_t i = 0; i < einheit.size();) {
    std::size_t laenge = 0;
    if (hochziffer(i, laenge) >= 0) {
      // Reads the whole run as one number: ¹² gives 1, then 1 * 10 + 2 = 12. Capping after every
      // digit keeps the value small enough that the next multiplication by ten cannot overflow
      // long long.
      long long wert = 0;
      for (int d; i < einheit.size() && (d = hochziffer(i, laenge)) >= 0; i += laenge)
        wert = std::min(wert * 10 + d, GRENZE);
      merken(wert);
      continue;
    }
    const bool hoch = einheit[i] == '^' || einheit.substr(i, 2) == "**";
    // Steps over "^" or both stars, otherwise over a single byte. Going byte by byte through
    // longer UTF-8 characters does no harm, because their continuation bytes match neither "^",
    // "*" nor the lead bytes of a superscript digit.
    i += einheit[i] == '^' ? 1 : (hoch ? 2 : 1);
    if (!hoch) continue;
    // Skipping the sign is what makes the result an amount: m^(-2) counts as 2.
    while (i < einheit.size() &&
           (einheit[i] == ' ' || einheit[i] == '(' || einheit[i] == '+' || einheit[i] == '-'))
      ++i;
    // Without a digit here the value stays 0 and leaves the maximum as it was. Only whole digits
    // are read, so m^2.5 counts as 2.
    long long wert = 0;
    for (; i < einheit.size() && einheit[i] >= '0' && einheit[i] <= '9'; ++i)
      wert = std::min(wert * 10 + (einheit[i] - '0'), GRENZE);
    merken(wert);
  }
  // The cast cannot lose anything, since `merken` caps each value at the largest int.
  return static_cast<int>(groesster);
}

// Checks the entry as a whole first, then each formula. The symbol directory is built once and
// shared by all formulas. Messages come back in the order of the steps, which is also their order
// in the report.
std::vector<Meldung> Stufe0Pruefung::pruefe(const Knoten& eintrag) {
  // Holds pointers to elements of `liste`, so they are usable only as long as that list is.
  std::vector<std::pair<const Knoten*, std::size_t>> formeln;  // with the position in the file's list, from 1
  const auto& liste = eintrag.liste_oder_leer("formeln");
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i].ist_abbildung()) formeln.emplace_back(&liste[i], i + 1);
  std::vector<Meldung> meldungen;
  // Has to run before the early return below: if `formeln` is a text or holds only stray items,
  // this explains why no formula was found.
  if (dateipruefung_) {
    falsche_art(eintrag, "formeln", true, "", meldungen);
    keine_saetze(eintrag, "formeln", "Formel", meldungen);
  }
  // Without a formula the entry gets this hint, and its symbols, ranges and lengths are not looked
  // at.
  if (formeln.empty()) {
    meldungen.push_back({Stufe::Hinweis, "Eintrag enthält keine Formeln."});
    return meldungen;
  }
  falsche_arten(eintrag, meldungen);
  if (dateipruefung_) keine_saetze(eintrag, "formelzeichen", "Formelzeichen", meldungen);
  const Symbolverzeichnis symbole = symbolverzeichnis(eintrag);
  doppelte_symbole(symbole, meldungen);
  unlesbare_bereiche(eintrag, meldungen);
  grenzen_der_anzeige(eintrag, meldungen);
  bool berechenbar = false;
  // The call stands to the left of || on purpose. The other way round, the first computable
  // formula would short-circuit the rest, and their messages would be lost.
  for (const auto& [frm, nr] : formeln)
    berechenbar =
        pruefe_formel(*frm, "Formel " + ganzzahl_text(nr) + ": ", symbole, meldungen) || berechenbar;
  // This one warning stands in for the symbol check, which pruefe_formel leaves out when the
  // directory is empty.
  if (berechenbar && symbole.leer()) {
    meldungen.push_back(
        {Stufe::Warnung, "Eintrag hat berechenbare Formeln, aber keine formelzeichen-Liste."});
  }
  return meldungen;
}

// Returns whether the formula has an expression. That is still true after the warnings about a
// missing "=" or an invalid left side, so such a formula also counts towards the warning about a
// missing symbol list.
bool Stufe0Pruefung::pruefe_formel(const Knoten& frm, const std::string& nr, const Symbolverzeichnis& symbole,
                                   std::vector<Meldung>& meldungen) {
  const std::string display(trimmen(frm.text_oder("display_text")));
  const std::string expr(trimmen(frm.text_oder("sympy_expression")));
  const bool mit_gleich = display.find('=') != std::string::npos;

  // Remembered so that a display_text of the wrong kind is not also reported as missing.
  const bool display_falsch = falsche_art(frm, "display_text", false, nr, meldungen);
  falsche_art(frm, "sympy_expression", false, nr, meldungen);
  bool beschreibung_falsch = falsche_art(frm, "bedeutung", false, nr, meldungen);
  // Again the call comes first, so `beschreibung` is checked even if `bedeutung` was already found
  // wrong.
  beschreibung_falsch = falsche_art(frm, "beschreibung", false, nr, meldungen) || beschreibung_falsch;
  falsche_art(frm, "typ", false, nr, meldungen);
  if (display.empty() && !display_falsch) meldungen.push_back({Stufe::Warnung, nr + "display_text fehlt."});
  if (beschreibung_falsch) {
    // named above
  } else if (trimmen(formel_beschreibung(frm)).empty()) {
    meldungen.push_back({Stufe::Hinweis, nr + "bedeutung fehlt (Beschreibung bleibt leer)."});
  } else {
    zu_lang(formel_beschreibung(frm), MAX_ANZEIGE_ZEICHEN, nr, "Beschreibung", "die Anzeige kürzt sie.",
            meldungen);
  }
  zu_lang(display, MAX_FORMEL_ZEICHEN, nr, "display_text",
          "breiter als ein Bildschirm, die Anzeige kürzt ihn.", meldungen);
  zu_lang(expr, MAX_AUSDRUCK_ZEICHEN, nr, "sympy_expression", "zu lang für den Berechnungsdialog.",
          meldungen);
  // A formula with "=" but no expression is accepted silently only if its `typ` is exactly
  // "anzeige", which marks it as meant for display.
  if (mit_gleich && expr.empty() && frm.text_oder("typ") != "anzeige") {
    meldungen.push_back(
        {Stufe::Warnung, nr + "'=' vorhanden ('" + display +
                             "'), aber keine sympy_expression – Formel ist nicht berechenbar. "
                             "Absicht? (Reine Anzeige-Formeln sind erlaubt; bewusst markieren "
                             "mit '| anzeige' am Zeilenende.)"});
  }
  // All checks below concern the expression, so a formula for display only ends here.
  if (expr.empty()) return false;
  if (!mit_gleich) {
    meldungen.push_back({Stufe::Warnung, nr + "sympy_expression vorhanden, aber display_text ohne '=' – die "
                                              "Ergebnisvariable kann später nicht abgeleitet werden "
                                              "(Berechnung schlägt stillschweigend fehl)."});
  }
  // Excludes the warning above, so a formula gets one of the two at most. "F/A = p" ends up here
  // because its left side is not a single name.
  if (mit_gleich && ergebnis_variable(display).empty()) {
    // the dialog computes only formulas with a result variable: the same rule here
    meldungen.push_back({Stufe::Warnung, nr + "links vom '=' steht kein gültiger Variablenname ('" + display +
                                             "') – die Formel ist nicht berechenbar."});
  }
  // With an empty directory every name would be reported as lacking a record, formula by formula.
  if (!symbole.leer()) pruefe_symbole(display, expr, nr, symbole, meldungen);
  return true;
}

// Sorts each name into at most one of four groups: no record, no unit, unreadable unit, arithmetic
// error in the unit. Each group that is not empty becomes one message, so a formula with five
// unknown symbols gives one warning rather than five.
void Stufe0Pruefung::pruefe_symbole(const std::string& display, const std::string& expr,
                                    const std::string& nr, const Symbolverzeichnis& symbole,
                                    std::vector<Meldung>& meldungen) {
  std::set<std::string> namen = _symbole_im_ausdruck(expr);
  // The result variable usually stands only in the display text, so it is added here to have its
  // unit checked as well. The set keeps a name that occurs in both places from being listed twice.
  if (std::string ergebnis = _ergebnis_var(display); !ergebnis.empty()) namen.insert(ergebnis);
  std::vector<std::string> fehlend, ohne_einheit, unlesbar, rechenfehler;
  for (const std::string& s : namen) {
    // The lookup uses the comparison form, so F1 in an expression finds a record written F_1.
    // Messages show the name as the formula spells it.
    const Symbolverzeichnis::Definition* d = symbole.finde(_normalisiere_symbol(s));
    const std::string einheit = d ? std::string(trimmen(d->satz.text_oder("einheit"))) : std::string();
    if (d == nullptr) {
      fehlend.push_back(s);
    } else if (einheit.empty()) {
      ohne_einheit.push_back(s);
    } else if (const Lesung& l = einheit_lesen(einheit); !l.lesbar) {
      unlesbar.push_back(s + " → '" + einheit + "'");
    } else if (!l.rechenfehler.empty() && _groesster_exponent(einheit) <= MAX_EINHEIT_EXPONENT) {
      // A power too large is named with its symbol already.
      rechenfehler.push_back(s + " → '" + einheit + "': " + l.rechenfehler);
    }
  }
  if (!fehlend.empty()) {
    meldungen.push_back(
        {Stufe::Warnung, nr + "Symbole ohne Eintrag in der Formelzeichen-Liste: " + verbunden(fehlend) +
                             " (keine Einheitenanzeige im Berechnungsdialog, keine "
                             "Dimensionskontrolle möglich)."});
  }
  if (!ohne_einheit.empty()) {
    meldungen.push_back({Stufe::Warnung, nr + "Symbole ohne Einheit: " + verbunden(ohne_einheit) +
                                             " (der Berechnungsdialog rechnet dann ohne Einheitenprüfung – "
                                             "das Ergebnis kann falsch skaliert sein)."});
  }
  // Only a hint, unlike the two groups before it, whereas an arithmetic error below has level
  // Fehler and so raises the file check's return code to 3.
  if (!unlesbar.empty()) {
    meldungen.push_back({Stufe::Hinweis, nr + "Einheit nicht lesbar: " + verbunden(unlesbar) +
                                             " (Tippfehler? Ggf. Einheiten-Tabelle in einheiten ergänzen)."});
  }
  if (!rechenfehler.empty()) {
    meldungen.push_back(
        {Stufe::Fehler, nr + "Rechenfehler in der Einheit: " + verbunden(rechenfehler) + "."});
  }
}

// Gives "?" if the category is missing or not a text. An empty text is returned as it is.
std::string _kategorie_oder_fragezeichen(const Knoten& eintrag) {
  const Knoten* k = eintrag.finde("kategorie");
  return k != nullptr && k->ist_text() ? std::string(k->text()) : std::string("?");
}

// Builds a new checker for every call, so no unit readings carry over; pruefe_alle shares one
// across a whole list.
std::vector<Meldung> pruefe_stufe0(const Knoten& eintrag) { return Stufe0Pruefung().pruefe(eintrag); }

Pruefbericht pruefe_alle(const std::vector<Knoten>& eintraege) {
  Stufe0Pruefung pruefung;
  Pruefbericht bericht;
  for (const Knoten& eintrag : eintraege) {
    // Nothing is caught here, so an exception from one entry ends the whole run.
    // pruefe_formeldatei turns a Fehler into a message of that entry instead.
    std::vector<Meldung> meldungen = pruefung.pruefe(eintrag);
    if (meldungen.empty()) continue;
    // Goes up together with each element added to `liste`, so the count equals the list's length.
    ++bericht.betroffen;
    bericht.liste.push_back({_kategorie_oder_fragezeichen(eintrag), std::move(meldungen)});
  }
  return bericht;
}

}  // namespace veltrino
