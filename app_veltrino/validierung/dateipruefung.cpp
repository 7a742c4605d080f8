/*
 * Loads a formula file, runs the checks on each entry and builds a text report with a return code.
 * A load failure ends the run at once through fehlschlag, with an error text and an empty report.
 * Otherwise messages are gathered entry by entry: repeated keys first, then the stage-0 check,
 * then solvability and the caller's own check if asked for. The same pass writes the entry's block
 * and counts the levels, and those counts decide the summary line and the return code at the end.
 */
#include "validierung/dateipruefung.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fehler.h"
#include "formeldatei/formel_datenbank.h"
#include "text/text.h"
#include "text/unicode.h"
#include "validierung/loesbar.h"

namespace veltrino {

namespace {

constexpr int OHNE_MELDUNGEN = 0;
constexpr int MIT_MELDUNGEN = 1;
constexpr int FEHLER = 2;
constexpr int MIT_FEHLERN = 3;

// Characters that would act on a terminal instead of showing (C0 and C1 controls, DEL) or turn the
// order of what follows (the bidirectional marks, embeddings, overrides and isolates).
bool wirkt_statt_zu_zeigen(char32_t cp) {
  // Tab and line feed lie below 0x20 too, so a message containing a line break still takes up one
  // report line.
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F ||
         (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

// Fills the digits from the right, four bits at a time, and keeps leading zeros: hex(0x1B, 2)
// gives "1b". Bits beyond `stellen` digits are dropped.
std::string hex(std::uint32_t wert, int stellen) {
  static constexpr char ZIFFERN[] = "0123456789abcdef";
  std::string text(static_cast<std::size_t>(stellen), '0');
  for (int i = stellen - 1; i >= 0; --i, wert >>= 4) text[static_cast<std::size_t>(i)] = ZIFFERN[wert & 0xF];
  return text;
}

}  // namespace

std::string maskiert(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unicode::Zeichen z = unicode::lies(text, i);
    // At least one byte is consumed per round, so the loop ends even if the reader reports a
    // length of 0.
    const std::size_t laenge = std::max<std::size_t>(z.laenge, 1);
    if (z.cp == unicode::UNGUELTIG) {
      aus += "\\x" + hex(static_cast<unsigned char>(text[i]), 2);
    } else if (wirkt_statt_zu_zeigen(z.cp)) {
      aus += z.cp < 0x80 ? "\\x" + hex(z.cp, 2) : "\\u" + hex(z.cp, 4);
    } else {
      aus.append(text.substr(i, laenge));
    }
    i += laenge;
  }
  return aus;
}

namespace {

std::string eintrag_name(const Knoten& eintrag, std::size_t nr) {
  std::string name = "Eintrag " + ganzzahl_text(nr) + ": " + _kategorie_oder_fragezeichen(eintrag);
  if (const std::string id = eintrag.text_oder("id"); !id.empty()) name += " (id: " + id + ")";
  // Escaping the finished name covers category and id together, so a line break in either cannot
  // split the heading.
  return maskiert(name);
}

// The error, each of its lines escaped (the path it names may hold anything).
Dateipruefung fehlschlag(std::string_view fehler) {
  std::string text;
  for (std::size_t anfang = 0;;) {
    // The split comes before the escaping because maskiert would turn each line feed into \x0a. On
    // the last line `ende` is npos, and the oversized count makes substr take the rest.
    const std::size_t ende = fehler.find('\n', anfang);
    text += maskiert(fehler.substr(anfang, ende - anfang));
    if (ende == std::string_view::npos) break;
    text += '\n';
    anfang = ende + 1;
  }
  return {FEHLER, {}, std::move(text)};
}

}  // namespace

Meldung doppelter_schluessel_meldung(const DoppelterSchluessel& doppelt) {
  std::vector<std::size_t> zeilen;  // each line once (a flow mapping may write a key twice in one)
  for (const std::size_t z : doppelt.zeilen) {
    if (zeilen.empty() || zeilen.back() != z) zeilen.push_back(z);
  }
  std::string stellen = zeilen.size() == 1 ? "Zeile " : "Zeilen ";
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (i > 0) stellen += i + 1 == zeilen.size() ? " und " : ", ";
    stellen += ganzzahl_text(zeilen[i]);
  }
  const std::size_t anzahl = doppelt.zeilen.size();
  std::string text = "Schlüssel '" + doppelt.schluessel + "' " +
                     (anzahl == 2 ? std::string("doppelt") : ganzzahl_text(anzahl) + "-fach") + " (" +
                     stellen + ") – es gilt ";
  text += zeilen.size() == 1 ? std::string("der letzte Wert")
                             : "der Wert aus Zeile " + ganzzahl_text(zeilen.back());
  text += anzahl == 2 ? ", der frühere wird übergangen." : ", die früheren werden übergangen.";
  return {Stufe::Warnung, std::move(text)};
}

Dateipruefung pruefe_formeldatei(const std::filesystem::path& pfad, bool loesbar,
                                 const Eintragspruefung& weitere) {
  std::optional<FormelDB> db;
  // Handlers are tried in order, so the general Fehler stays last. Placed first, it would also
  // catch the types derived from it and put its prefix before their messages.
  try {
    db.emplace(pfad);
  } catch (const DateiNichtGefunden& e) {
    return fehlschlag(e.what());
  } catch (const WertFehler& e) {
    return fehlschlag(e.what());
  } catch (const Fehler& e) {
    return fehlschlag(std::string("Formeldatei konnte nicht geladen werden: ") + e.what());
  }

  // The keys written twice, by the entry that holds them (the top level is a list once loaded).
  std::map<std::size_t, std::vector<Meldung>> doppelt;
  // A repeated key with no top-level place is filed under the first entry.
  for (const DoppelterSchluessel& d : db->doppelte_schluessel)
    doppelt[d.oberster_platz.value_or(0)].push_back(doppelter_schluessel_meldung(d));

  // An error in one entry (an arithmetic error in a unit, say) is a message of that entry, and the
  // check goes on with the others.
  Dateipruefung ergebnis;
  std::size_t betroffen = 0, warnungen = 0, hinweise = 0, fehler = 0;
  // One checker serves the whole file, so a unit text shared by many symbols is evaluated once.
  Stufe0Pruefung pruefung(true);
  for (std::size_t i = 0; i < db->formeln.size(); ++i) {
    const Knoten& eintrag = db->formeln[i];
    std::vector<Meldung> meldungen;
    if (const auto it = doppelt.find(i); it != doppelt.end()) meldungen = std::move(it->second);
    // The first exception skips the remaining checks of this entry, but messages already moved
    // into `meldungen` stay and are reported along with the abort.
    try {
      for (Meldung& m : pruefung.pruefe(eintrag)) meldungen.push_back(std::move(m));
      if (loesbar) {
        for (Meldung& m : pruefe_loesbarkeit(eintrag)) meldungen.push_back(std::move(m));
      }
      if (weitere) {
        for (Meldung& m : weitere(eintrag)) meldungen.push_back(std::move(m));
      }
    } catch (const Fehler& e) {
      meldungen.push_back({Stufe::Fehler, std::string("Prüfung des Eintrags abgebrochen: ") + e.what()});
    }
    if (meldungen.empty()) continue;
    ++betroffen;
    ergebnis.bericht += eintrag_name(eintrag, i + 1) + "\n";
    for (const Meldung& m : meldungen) {
      if (m.level == Stufe::Warnung) ++warnungen;
      if (m.level == Stufe::Hinweis) ++hinweise;
      if (m.level == Stufe::Fehler) ++fehler;
      ergebnis.bericht += "  " + std::string(text(m.level)) + ": " + maskiert(m.meldung) + "\n";
    }
    ergebnis.bericht += "\n";
  }
  // The formulas that hold for numbers in given units, named so that a maintainer sees them all.
  std::vector<std::string> zahlenwert;
  // A second pass, so that the list follows all entry blocks and also covers entries without
  // messages. It changes neither the counts nor the return code.
  for (const Knoten& eintrag : db->formeln) {
    for (const Knoten& f : eintrag.liste_oder_leer("formeln")) {
      if (f.ist_abbildung() && trimmen(f.text_oder("zahlenwertgleichung")) == "true")
        zahlenwert.push_back(eintrag.text_oder("id") + ": " +
                             std::string(trimmen(f.text_oder("display_text"))));
    }
  }
  if (!zahlenwert.empty()) {
    ergebnis.bericht += "Als Zahlenwertgleichung markiert (" + ganzzahl_text(zahlenwert.size()) + "):\n";
    for (const std::string& z : zahlenwert) ergebnis.bericht += "  " + z + "\n";
  }
  ergebnis.bericht += "Einträge geprüft: " + ganzzahl_text(db->formeln.size()) +
                      ", mit Meldungen: " + ganzzahl_text(betroffen) +
                      ", Warnungen: " + ganzzahl_text(warnungen) + ", Hinweise: " + ganzzahl_text(hinweise) +
                      (fehler > 0 ? ", Fehler: " + ganzzahl_text(fehler) : std::string()) + "\n";
  // An error outranks everything else: one error among ten warnings gives 3, warnings or hints
  // alone give 1.
  ergebnis.rueckgabe = fehler > 0 ? MIT_FEHLERN : betroffen == 0 ? OHNE_MELDUNGEN : MIT_MELDUNGEN;
  return ergebnis;
}

}  // namespace veltrino
