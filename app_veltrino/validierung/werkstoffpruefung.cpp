/*
 * Turns parsed material files into German messages grouped by place, and those into a text report
 * with an exit code. Control runs from file to material to value; the material and value checks
 * append to one list per material, and a material is listed only when that list is not empty. One
 * checker object serves a whole run, because it remembers the names seen so far and the unit texts
 * already read. The unit check of a value yields the conversion factor that the range check after
 * it needs.
 */
#include "validierung/werkstoffpruefung.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "einheiten/einheiten.h"
#include "fehler.h"
#include "text/text.h"
#include "validierung/intern.h"

namespace veltrino {

namespace {

namespace fs = std::filesystem;

// A number as messages give it: the shortest text that reads back, with a comma.
std::string zahl(double x) {
  // Fixed notation keeps exponents out of the messages: the bound 1.5e6 appears as 1500000, and
  // 0.5 as 0,5.
  std::string t = zahl_text(x, std::chars_format::fixed);
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

// State lasts as long as the object, so a name in the second file is compared with those of the
// first. Independent runs need separate objects, or earlier names and findings carry over.
class Pruefung {
 public:
  std::vector<Werkstoffbefund> befunde;

  void datei(const Werkstoffdatei& d) {
    if (!d.fehler.empty()) {
      befunde.push_back({d.name, {{Stufe::Fehler, d.fehler}}});
      return;
    }
    // Repeated keys are grouped by the index of the top-level record they belong to; one without
    // such an index is filed under 0, the first material.
    std::map<std::size_t, std::vector<Meldung>> doppelt;
    for (const DoppelterSchluessel& s : d.doppelte_schluessel)
      doppelt[s.oberster_platz.value_or(0)].push_back(doppelter_schluessel_meldung(s));
    for (std::size_t i = 0; i < d.saetze.size(); ++i) {
      std::vector<Meldung> meldungen;
      // Repeated-key messages come first in the material's list and the checks below append to it.
      // The index is not looked up again, so the list can be moved out.
      if (const auto it = doppelt.find(i); it != doppelt.end()) meldungen = std::move(it->second);
      const std::string ort = d.name + ", Werkstoff " + ganzzahl_text(i + 1);
      const std::string name(trimmen(d.saetze[i].text_oder("name")));
      werkstoff(d.saetze[i], ort + (name.empty() ? "" : ": " + name), meldungen);
      if (!meldungen.empty())
        befunde.push_back({ort + (name.empty() ? "" : ": " + name), std::move(meldungen)});
    }
  }

 private:
  void werkstoff(const Knoten& satz, const std::string& ort, std::vector<Meldung>& m) {
    if (!satz.ist_abbildung()) {
      m.push_back({Stufe::Warnung, "Werkstoff muss eine Abbildung sein, ist aber " + art_text(satz) + "."});
      return;
    }
    for (const char* s : {"name", "nummer", "gruppe", "quelle", "bemerkung"})
      falsche_art(satz, s, false, "", m);
    falsche_art(satz, "werte", true, "", m);
    const std::string name(trimmen(satz.text_oder("name")));
    if (name.empty()) m.push_back({Stufe::Warnung, "'name' fehlt – das Programm zeigt den Werkstoff nicht."});
    if (trimmen(satz.text_oder("gruppe")).empty()) m.push_back({Stufe::Warnung, "'gruppe' fehlt."});
    // Nameless materials are not registered; otherwise the second one would be reported as a
    // duplicate of the first.
    if (!name.empty()) einmalig(name, ort, m);
    const Knoten::Elemente werte = satz.liste_oder_leer("werte");
    if (werte.empty()) m.push_back({Stufe::Hinweis, "Werkstoff ohne Werte."});
    const std::string quelle(trimmen(satz.text_oder("quelle")));
    for (std::size_t j = 0; j < werte.size(); ++j) wert(werte[j], j + 1, !quelle.empty(), m);
  }

  // A name seen before is named with the place where it was first. (A number may come twice: the
  // same steel quenched and tempered or normalised is two materials.)
  void einmalig(const std::string& name, const std::string& ort, std::vector<Meldung>& m) {
    // try_emplace leaves an existing entry alone, so a third occurrence also points to the first
    // place, not the second. Names are compared exactly after trimming, case included.
    const auto [it, neu] = namen_.try_emplace(name, ort);
    if (!neu)
      m.push_back({Stufe::Warnung, "Werkstoff '" + name + "' doppelt – schon in " + it->second + "."});
  }

  void wert(const Knoten& w, std::size_t nr, bool quelle_am_werkstoff, std::vector<Meldung>& m) {
    const std::string groesse_text(trimmen(w.text_oder("groesse")));
    const std::string vorn =
        "Wert " + ganzzahl_text(nr) + (groesse_text.empty() ? "" : " (" + groesse_text + ")") + ": ";
    if (!w.ist_abbildung()) {
      m.push_back({Stufe::Warnung, vorn + "muss eine Abbildung sein, ist aber " + art_text(w) + "."});
      return;
    }
    for (const char* s : {"groesse", "wert", "einheit", "bedingung", "quelle"})
      falsche_art(w, s, false, vorn, m);
    const Werkstoffgroesse* groesse = werkstoffgroesse(groesse_text);
    if (groesse_text.empty()) {
      m.push_back({Stufe::Warnung, vorn + "'groesse' fehlt."});
    } else if (groesse == nullptr) {
      m.push_back({Stufe::Warnung, vorn + "Größe unbekannt (bekannt: " + bekannte_groessen() + ")."});
    }
    const std::string wert_text(trimmen(w.text_oder("wert")));
    const std::optional<Werkstoffwert> gelesen = werkstoff_wert_lesen(wert_text);
    if (wert_text.empty()) {
      m.push_back({Stufe::Warnung, vorn + "'wert' fehlt."});
    } else if (!gelesen) {
      m.push_back({Stufe::Warnung, vorn + "Wert '" + wert_text +
                                       "' nicht lesbar (eine Zahl oder ein Bereich 'min .. max')."});
    }
    const std::string einheit(trimmen(w.text_oder("einheit")));
    if (einheit.empty()) {
      m.push_back({Stufe::Warnung, vorn + "'einheit' fehlt."});
    } else if (groesse != nullptr) {
      // Without a known quantity there is no reference unit to compare with. The factor is asked
      // for even when the number did not read, so that a bad unit is still reported; the range
      // check needs both.
      if (const std::optional<double> faktor = passender_faktor(*groesse, einheit, vorn, m);
          faktor && gelesen)
        im_bereich(*groesse, *gelesen, *faktor, vorn, m);
    }
    if (!quelle_am_werkstoff && trimmen(w.text_oder("quelle")).empty())
      m.push_back({Stufe::Warnung, vorn + "Quelle fehlt ('quelle' am Wert oder am Werkstoff)."});
  }

  // The factor from `einheit` to the quantity's unit; nullopt after a message when the unit does
  // not read or does not fit.
  std::optional<double> passender_faktor(const Werkstoffgroesse& g, const std::string& einheit,
                                         const std::string& vorn, std::vector<Meldung>& m) {
    // Scale units such as HRC are compared as text and do not reach the unit parser. The value is
    // then already in the scale's unit, so the factor is 1.
    if (g.skala) {
      if (einheit == g.einheit) return 1.0;
      m.push_back({Stufe::Warnung, vorn + "Einheit '" + einheit + "' passt nicht zur Größe (erwartet: " +
                                       std::string(g.einheit) + ")."});
      return std::nullopt;
    }
    const std::optional<Menge> menge = einheit_lesen(einheit);
    const std::optional<Menge> bezug = einheit_lesen(std::string(g.einheit));
    if (!menge) {
      m.push_back({Stufe::Warnung, vorn + "Einheit '" + einheit + "' nicht lesbar."});
      return std::nullopt;
    }
    if (!bezug || !dims_equal(menge->dim, bezug->dim)) {
      m.push_back({Stufe::Warnung, vorn + "Einheit '" + einheit + "' passt nicht zur Größe (erwartet wie " +
                                       std::string(g.einheit) + ")."});
      return std::nullopt;
    }
    // Equal dimensions are enough, and this quotient converts to the quantity's unit: N/m^2
    // against N/mm^2 gives 1e-6, so 2.1e11 becomes 210000.
    return menge->basiswert() / bezug->basiswert();
  }

  static void im_bereich(const Werkstoffgroesse& g, const Werkstoffwert& w, double faktor,
                         const std::string& vorn, std::vector<Meldung>& m) {
    // Both ends are converted before comparing, and the limits themselves are allowed. For the
    // expansion coefficient (at most 1e-3 per K) 12e-6 passes, while 12, its exponent lost, gives
    // the warning.
    const double von = w.von * faktor, bis = w.bis * faktor;
    if (von >= g.kleinster && bis <= g.groesster) return;
    const std::string einheit = g.einheit == "1" ? "" : " " + std::string(g.einheit);
    m.push_back({Stufe::Warnung, vorn + "Wert liegt außerhalb dessen, was die Größe annehmen kann (" +
                                     zahl(g.kleinster) + " .. " + zahl(g.groesster) + einheit +
                                     ") – Einheit oder Zehnerpotenz vertauscht?"});
  }

  // A unit text as a quantity, read once per text; nullopt when it does not read (an arithmetic
  // error inside it, such as 1/0, included).
  std::optional<Menge> einheit_lesen(const std::string& einheit) {
    if (const auto it = einheiten_.find(einheit); it != einheiten_.end()) return it->second;
    std::optional<Menge> menge;
    // A failure leaves `menge` empty and is stored like a success, so a bad text is parsed only
    // once, though each value that uses it gets its own message.
    try {
      menge = einheit_menge(einheit);
    } catch (const Fehler&) {
    }
    einheiten_.emplace(einheit, menge);
    return menge;
  }

  static std::string bekannte_groessen() {
    std::string liste;
    for (const Werkstoffgroesse& g : werkstoffgroessen())
      liste += (liste.empty() ? "" : ", ") + std::string(g.name);
    return liste;
  }

  std::unordered_map<std::string, std::string> namen_;
  std::unordered_map<std::string, std::optional<Menge>> einheiten_;
};

}  // namespace

// One checker for the whole span finds duplicates across files. The findings are a member, which a
// plain `return` would copy, hence the move.
std::vector<Werkstoffbefund> pruefe_werkstoffe(std::span<const Werkstoffdatei> dateien) {
  Pruefung p;
  for (const Werkstoffdatei& d : dateien) p.datei(d);
  return std::move(p.befunde);
}

Dateipruefung pruefe_werkstoffdateien(const fs::path& pfad) {
  std::error_code ec;
  std::vector<Werkstoffdatei> dateien;
  std::size_t werkstoffe = 0;
  // The error_code overloads answer false instead of throwing, so a path whose status cannot be
  // determined ends in the not-found result with code 2.
  if (fs::is_directory(pfad, ec)) {
    dateien = werkstoffdateien_lesen(pfad);
  } else if (fs::exists(pfad, ec)) {
    dateien.push_back(werkstoffdatei_lesen(pfad));
  } else {
    return {2, {}, "Werkstoffdateien nicht gefunden: " + pfad_als_text(pfad)};
  }
  // An unreadable file adds no materials here, yet the summary counts it as a file and as a place
  // with messages.
  for (const Werkstoffdatei& d : dateien) werkstoffe += d.saetze.size();
  Dateipruefung ergebnis;
  std::size_t warnungen = 0, hinweise = 0, fehler = 0;
  const std::vector<Werkstoffbefund> befunde = pruefe_werkstoffe(dateien);
  for (const Werkstoffbefund& b : befunde) {
    ergebnis.bericht += b.ort + "\n";
    for (const Meldung& m : b.meldungen) {
      if (m.level == Stufe::Warnung) ++warnungen;
      if (m.level == Stufe::Hinweis) ++hinweise;
      if (m.level == Stufe::Fehler) ++fehler;
      ergebnis.bericht += "  " + std::string(text(m.level)) + ": " + m.meldung + "\n";
    }
    ergebnis.bericht += "\n";
  }
  ergebnis.bericht += "Werkstoffdateien geprüft: " + ganzzahl_text(dateien.size()) +
                      ", Werkstoffe: " + ganzzahl_text(werkstoffe) +
                      ", mit Meldungen: " + ganzzahl_text(befunde.size()) +
                      ", Fehler: " + ganzzahl_text(fehler) + ", Warnungen: " + ganzzahl_text(warnungen) +
                      ", Hinweise: " + ganzzahl_text(hinweise) + "\n";
  ergebnis.rueckgabe = befunde.empty() ? 0 : 1;
  return ergebnis;
}

}  // namespace veltrino
