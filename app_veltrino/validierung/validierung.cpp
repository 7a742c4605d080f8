// The stage-0 check of formula entries.
#include "validierung/validierung.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "einheiten/bereich.h"
#include "einheiten/einheiten.h"
#include "fehler.h"
#include "formeldatei/eintrag.h"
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
  for (const auto& [form, d] : symbole.alle()) {
    if (d.anzahl < 2) continue;
    const std::string symbol(trimmen(d.satz.text_oder("symbol")));
    meldungen.push_back({Stufe::Hinweis, "Symbol '" + symbol + "' ist " + ganzzahl_text(d.anzahl) +
                                             "-fach in der Formelzeichen-Liste – bitte auf einen Eintrag "
                                             "reduzieren."});
  }
}

// A `bereich` the dialog cannot read would silently drop nothing: in list order.
void unlesbare_bereiche(const Knoten& eintrag, std::vector<Meldung>& meldungen) {
  for (const Knoten& fz : eintrag.liste_oder_leer("formelzeichen")) {
    const std::string bereich = fz.text_oder("bereich");
    if (trimmen(bereich).empty() || bereich_lesen(bereich)) continue;
    meldungen.push_back({Stufe::Warnung, "Symbol '" + std::string(trimmen(fz.text_oder("symbol"))) +
                                             "': bereich '" + std::string(trimmen(bereich)) +
                                             "' nicht lesbar (erlaubt: > 0, >= 0, < 0, <= 0 oder a .. b)."});
  }
}

// Keys of the entry and of its symbols that hold a value of the wrong kind.
void falsche_arten(const Knoten& eintrag, std::vector<Meldung>& meldungen) {
  for (const char* s : {"kategorie", "id"}) falsche_art(eintrag, s, false, "", meldungen);
  for (const char* s : {"formelzeichen", "bilder", "tabellen"}) falsche_art(eintrag, s, true, "", meldungen);
  const Knoten::Elemente zeichen = eintrag.liste_oder_leer("formelzeichen");
  for (std::size_t i = 0; i < zeichen.size(); ++i) {
    const std::string vorn = "Formelzeichen " + ganzzahl_text(i + 1) + ": ";
    for (const char* s : {"symbol", "einheit", "beschreibung", "bedeutung", "bereich"})
      falsche_art(zeichen[i], s, false, vorn, meldungen);
  }
}

// What the window shows only in part: a category deeper than its menus, texts cut after
// MAX_ANZEIGE_ZEICHEN characters.
void grenzen_der_anzeige(const Knoten& eintrag, std::vector<Meldung>& meldungen) {
  constexpr std::size_t MAX_EBENEN = 12;  // the menu levels of the window
  const std::string kategorie = eintrag.text_oder("kategorie");
  if (static_cast<std::size_t>(std::count(kategorie.begin(), kategorie.end(), '/')) >= MAX_EBENEN) {
    meldungen.push_back({Stufe::Warnung, "Kategorie hat mehr als " + ganzzahl_text(MAX_EBENEN) +
                                             " Ebenen – die tieferen stehen im Menü in einem Titel."});
  }
  const std::string grenze = ganzzahl_text(MAX_ANZEIGE_ZEICHEN);
  for (const Knoten& fz : eintrag.liste_oder_leer("formelzeichen")) {
    if (zeichenzahl(symbol_beschreibung(fz)) > MAX_ANZEIGE_ZEICHEN) {
      meldungen.push_back({Stufe::Warnung, "Symbol '" + std::string(trimmen(fz.text_oder("symbol"))) +
                                               "': beschreibung länger als " + grenze +
                                               " Zeichen – die Anzeige kürzt sie."});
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

}  // namespace

std::string art_text(const Knoten& wert) {
  if (wert.ist_liste()) return "eine Liste";
  if (wert.ist_abbildung()) return "eine Abbildung";
  return "Text";
}

bool falsche_art(const Knoten& satz, std::string_view schluessel, bool liste_erwartet,
                 const std::string& vorn, std::vector<Meldung>& meldungen) {
  const Knoten* wert = satz.finde(schluessel);
  if (wert == nullptr || wert->ist_null()) return false;
  if (liste_erwartet ? wert->ist_liste() : wert->ist_text()) return false;
  meldungen.push_back({Stufe::Warnung, vorn + "'" + std::string(schluessel) + "' muss " +
                                           (liste_erwartet ? "eine Liste" : "Text") + " sein, ist aber " +
                                           art_text(*wert) + "."});
  return true;
}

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

bool Stufe0Pruefung::einheit_lesbar(std::string_view einheit) {
  const std::string schluessel(einheit);
  if (const auto it = lesbar_.find(schluessel); it != lesbar_.end()) return it->second;
  bool lesbar = true;
  try {
    einheit_menge(einheit);
  } catch (const WertFehler&) {
    lesbar = false;
  }
  lesbar_.emplace(schluessel, lesbar);
  return lesbar;
}

std::vector<Meldung> Stufe0Pruefung::pruefe(const Knoten& eintrag) {
  std::vector<std::pair<const Knoten*, std::size_t>> formeln;  // with the position in the file's list, from 1
  const auto& liste = eintrag.liste_oder_leer("formeln");
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i].ist_abbildung()) formeln.emplace_back(&liste[i], i + 1);
  if (formeln.empty()) return {{Stufe::Hinweis, "Eintrag enthält keine Formeln."}};

  std::vector<Meldung> meldungen;
  falsche_arten(eintrag, meldungen);
  const Symbolverzeichnis symbole = symbolverzeichnis(eintrag);
  doppelte_symbole(symbole, meldungen);
  unlesbare_bereiche(eintrag, meldungen);
  grenzen_der_anzeige(eintrag, meldungen);
  bool berechenbar = false;
  for (const auto& [frm, nr] : formeln)
    berechenbar =
        pruefe_formel(*frm, "Formel " + ganzzahl_text(nr) + ": ", symbole, meldungen) || berechenbar;
  if (berechenbar && symbole.leer()) {
    meldungen.push_back(
        {Stufe::Warnung, "Eintrag hat berechenbare Formeln, aber keine formelzeichen-Liste."});
  }
  return meldungen;
}

bool Stufe0Pruefung::pruefe_formel(const Knoten& frm, const std::string& nr, const Symbolverzeichnis& symbole,
                                   std::vector<Meldung>& meldungen) {
  const std::string display(trimmen(frm.text_oder("display_text")));
  const std::string expr(trimmen(frm.text_oder("sympy_expression")));
  const bool mit_gleich = display.find('=') != std::string::npos;

  const bool display_falsch = falsche_art(frm, "display_text", false, nr, meldungen);
  falsche_art(frm, "sympy_expression", false, nr, meldungen);
  bool beschreibung_falsch = falsche_art(frm, "bedeutung", false, nr, meldungen);
  beschreibung_falsch = falsche_art(frm, "beschreibung", false, nr, meldungen) || beschreibung_falsch;
  falsche_art(frm, "typ", false, nr, meldungen);
  if (display.empty() && !display_falsch) meldungen.push_back({Stufe::Warnung, nr + "display_text fehlt."});
  if (beschreibung_falsch) {
    // named above
  } else if (trimmen(formel_beschreibung(frm)).empty()) {
    meldungen.push_back({Stufe::Hinweis, nr + "bedeutung fehlt (Beschreibung bleibt leer)."});
  } else if (zeichenzahl(formel_beschreibung(frm)) > MAX_ANZEIGE_ZEICHEN) {
    meldungen.push_back({Stufe::Warnung, nr + "Beschreibung länger als " +
                                             ganzzahl_text(MAX_ANZEIGE_ZEICHEN) +
                                             " Zeichen – die Anzeige kürzt sie."});
  }
  if (mit_gleich && expr.empty() && frm.text_oder("typ") != "anzeige") {
    meldungen.push_back(
        {Stufe::Warnung, nr + "'=' vorhanden ('" + display +
                             "'), aber keine sympy_expression – Formel ist nicht berechenbar. "
                             "Absicht? (Reine Anzeige-Formeln sind erlaubt; bewusst markieren "
                             "mit '| anzeige' am Zeilenende.)"});
  }
  if (expr.empty()) return false;
  if (!mit_gleich) {
    meldungen.push_back({Stufe::Warnung, nr + "sympy_expression vorhanden, aber display_text ohne '=' – die "
                                              "Ergebnisvariable kann später nicht abgeleitet werden "
                                              "(Berechnung schlägt stillschweigend fehl)."});
  }
  if (!symbole.leer()) pruefe_symbole(display, expr, nr, symbole, meldungen);
  return true;
}

void Stufe0Pruefung::pruefe_symbole(const std::string& display, const std::string& expr,
                                    const std::string& nr, const Symbolverzeichnis& symbole,
                                    std::vector<Meldung>& meldungen) {
  std::set<std::string> namen = _symbole_im_ausdruck(expr);
  if (std::string ergebnis = _ergebnis_var(display); !ergebnis.empty()) namen.insert(ergebnis);
  std::vector<std::string> fehlend, ohne_einheit, unlesbar;
  for (const std::string& s : namen) {
    const Symbolverzeichnis::Definition* d = symbole.finde(_normalisiere_symbol(s));
    const std::string einheit = d ? std::string(trimmen(d->satz.text_oder("einheit"))) : std::string();
    if (d == nullptr) {
      fehlend.push_back(s);
    } else if (einheit.empty()) {
      ohne_einheit.push_back(s);
    } else if (!einheit_lesbar(einheit)) {
      unlesbar.push_back(s + " → '" + einheit + "'");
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
  if (!unlesbar.empty()) {
    meldungen.push_back({Stufe::Hinweis, nr + "Einheit nicht lesbar: " + verbunden(unlesbar) +
                                             " (Tippfehler? Ggf. Einheiten-Tabelle in einheiten ergänzen)."});
  }
}

std::string _kategorie_oder_fragezeichen(const Knoten& eintrag) {
  const Knoten* k = eintrag.finde("kategorie");
  return k != nullptr && k->ist_text() ? std::string(k->text()) : std::string("?");
}

std::vector<Meldung> pruefe_stufe0(const Knoten& eintrag) { return Stufe0Pruefung().pruefe(eintrag); }

Pruefbericht pruefe_alle(const std::vector<Knoten>& eintraege) {
  Stufe0Pruefung pruefung;
  Pruefbericht bericht;
  for (const Knoten& eintrag : eintraege) {
    std::vector<Meldung> meldungen = pruefung.pruefe(eintrag);
    if (meldungen.empty()) continue;
    ++bericht.betroffen;
    bericht.liste.push_back({_kategorie_oder_fragezeichen(eintrag), std::move(meldungen)});
  }
  return bericht;
}

}  // namespace veltrino
