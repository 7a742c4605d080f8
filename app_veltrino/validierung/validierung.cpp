// The stage-0 check of formula entries.
#include "validierung/validierung.h"

#include <map>
#include <set>
#include <string>
#include <utility>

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
    const std::string_view symbol = trimmen(fz.text_oder("symbol"));
    if (symbol.empty()) continue;
    verzeichnis.aufnehmen(_normalisiere_symbol(symbol), fz);
  }
  return verzeichnis;
}

}  // namespace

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
  std::vector<const Knoten*> formeln;
  std::vector<std::size_t> nummern;  // position in the file's list, from 1
  const auto& liste = eintrag.liste_oder_leer("formeln");
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (!liste[i].ist_abbildung()) continue;
    formeln.push_back(&liste[i]);
    nummern.push_back(i + 1);
  }
  if (formeln.empty()) return {{"hinweis", "Eintrag enthält keine Formeln."}};

  std::vector<Meldung> meldungen;
  const Symbolverzeichnis symbole = symbolverzeichnis(eintrag);
  for (const auto& [form, d] : symbole.alle()) {
    if (d.anzahl < 2) continue;
    const std::string symbol(trimmen(d.satz.text_oder("symbol")));
    meldungen.push_back({"hinweis", "Symbol '" + symbol + "' ist " + ganzzahl_text(d.anzahl) +
                                        "-fach in der Formelzeichen-Liste – bitte auf einen Eintrag "
                                        "reduzieren."});
  }

  bool berechenbar = false;
  for (std::size_t k = 0; k < formeln.size(); ++k) {
    const Knoten& frm = *formeln[k];
    const std::string nr = "Formel " + ganzzahl_text(nummern[k]) + ": ";
    const std::string display = std::string(trimmen(frm.text_oder("display_text")));
    const std::string expr = std::string(trimmen(frm.text_oder("sympy_expression")));
    const bool mit_gleich = display.find('=') != std::string::npos;

    if (display.empty()) meldungen.push_back({"warnung", nr + "display_text fehlt."});
    if (trimmen(formel_beschreibung(frm)).empty()) {
      meldungen.push_back({"hinweis", nr + "bedeutung fehlt (Beschreibung bleibt leer)."});
    }
    if (mit_gleich && expr.empty() && frm.text_oder("typ") != "anzeige") {
      meldungen.push_back(
          {"warnung", nr + "'=' vorhanden ('" + display +
                          "'), aber keine sympy_expression – Formel ist nicht berechenbar. Absicht? "
                          "(Reine Anzeige-Formeln sind erlaubt; bewusst markieren mit '| anzeige' am "
                          "Zeilenende.)"});
    }
    if (expr.empty()) continue;
    berechenbar = true;
    if (!mit_gleich) {
      meldungen.push_back({"warnung", nr + "sympy_expression vorhanden, aber display_text ohne '=' – die "
                                           "Ergebnisvariable kann später nicht abgeleitet werden "
                                           "(Berechnung schlägt stillschweigend fehl)."});
    }
    if (symbole.leer()) continue;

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
          {"warnung", nr + "Symbole ohne Eintrag in der Formelzeichen-Liste: " + verbunden(fehlend) +
                          " (keine Einheitenanzeige im Berechnungsdialog, keine "
                          "Dimensionskontrolle möglich)."});
    }
    if (!ohne_einheit.empty()) {
      meldungen.push_back({"warnung", nr + "Symbole ohne Einheit: " + verbunden(ohne_einheit) +
                                          " (der Berechnungsdialog rechnet dann ohne Einheitenprüfung – "
                                          "das Ergebnis kann falsch skaliert sein)."});
    }
    if (!unlesbar.empty()) {
      meldungen.push_back({"hinweis", nr + "Einheit nicht lesbar: " + verbunden(unlesbar) +
                                          " (Tippfehler? Ggf. Einheiten-Tabelle in einheiten ergänzen)."});
    }
  }
  if (berechenbar && symbole.leer()) {
    meldungen.push_back({"warnung", "Eintrag hat berechenbare Formeln, aber keine formelzeichen-Liste."});
  }
  return meldungen;
}

std::string _kategorie_oder_fragezeichen(const Knoten& eintrag) {
  const Knoten* k = eintrag.finde("kategorie");
  return k != nullptr && k->ist_text() ? k->text() : std::string("?");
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
