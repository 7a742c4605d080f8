// The checker on hostile data directories: the same table as the window's test, with the checker's
// exit code and its messages, or its error for a formula file that cannot be loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "feindliche_daten.h"
#include "kern/bilddateien.h"
#include "logik/daten/temp_datei.h"
#include "validierung/dateipruefung.h"
#include "validierung/werkstoffpruefung.h"

namespace veltrino {
namespace {

// The message lines of a report ("  warnung: ..."), without their indentation.
std::vector<std::string> meldungszeilen(const std::string& bericht) {
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  for (std::size_t ende; (ende = bericht.find('\n', anfang)) != std::string::npos; anfang = ende + 1) {
    if (bericht.compare(anfang, 2, "  ") == 0)
      zeilen.push_back(bericht.substr(anfang + 2, ende - anfang - 2));
  }
  return zeilen;
}

TEST(Dateipruefung, FeindlicheDaten) {
  for (const test::FeindlicheDaten& f : test::feindliche_daten()) {
    SCOPED_TRACE(f.name);
    const test::FeindlicherOrdner ordner(f);
    // As veltrino-pruefen runs it: with the sketches beside the file.
    const Dateipruefung ergebnis =
        pruefe_formeldatei(ordner.pfad() / "formeln.yaml", false,
                           [&](const Knoten& e) { return pruefe_bilddateien(e, ordner.pfad() / "bilder"); });
    EXPECT_EQ(ergebnis.rueckgabe, f.pruefen_rc);
    std::vector<std::string> erwartet;
    for (const std::string& z : f.pruefen) erwartet.push_back(test::mit_daten(z, ordner.pfad()));
    if (f.pruefen_rc == 2) {
      EXPECT_EQ(std::vector<std::string>{ergebnis.fehler}, erwartet);
      EXPECT_EQ(ergebnis.bericht, "");
    } else {
      EXPECT_EQ(meldungszeilen(ergebnis.bericht), erwartet);
      EXPECT_EQ(ergebnis.fehler, "");
      std::size_t anzahl[3] = {};  // warnung, hinweis, fehler
      for (const std::string& z : erwartet) {
        const char* stufen[] = {"warnung: ", "hinweis: ", "fehler: "};
        for (int i = 0; i < 3; ++i) anzahl[i] += z.starts_with(stufen[i]);
      }
      const std::string summe = ", Warnungen: " + std::to_string(anzahl[0]) +
                                ", Hinweise: " + std::to_string(anzahl[1]) +
                                (anzahl[2] > 0 ? ", Fehler: " + std::to_string(anzahl[2]) : "") + "\n";
      EXPECT_TRUE(ergebnis.bericht.ends_with(summe)) << ergebnis.bericht.substr(0, 300);
    }
    // Nothing of the data acts on the terminal: no control character but the line ends, no
    // bidirectional override.
    for (const std::string* text : {&ergebnis.bericht, &ergebnis.fehler}) {
      EXPECT_EQ(std::count_if(
                    text->begin(), text->end(),
                    [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F; }),
                0);
      EXPECT_EQ(text->find("\u202e"), std::string::npos);
    }
    // And, without DATEI, the material files beside it.
    std::vector<std::string> werkstoffe;
    for (const std::string& z : f.werkstoff_pruefen) werkstoffe.push_back(test::mit_daten(z, ordner.pfad()));
    const Dateipruefung material = pruefe_werkstoffdateien(ordner.pfad() / "werkstoffe");
    if (f.werkstoff_pruefen.empty()) continue;
    EXPECT_EQ(material.rueckgabe, 1);
    EXPECT_EQ(meldungszeilen(material.bericht), werkstoffe);
  }
}

// A key written twice, three times, and twice on one line: the lines and the value that counts.
TEST(Dateipruefung, DoppelterSchluesselNenntZeilenUndGeltendenWert) {
  struct Fall {
    DoppelterSchluessel doppelt;
    const char* meldung;
  };
  const Fall faelle[] = {
      {{"einheit", {5, 7}, 0},
       "Schlüssel 'einheit' doppelt (Zeilen 5 und 7) – es gilt der Wert aus Zeile 7, der frühere wird "
       "übergangen."},
      {{"id", {2, 3, 9}, 0},
       "Schlüssel 'id' 3-fach (Zeilen 2, 3 und 9) – es gilt der Wert aus Zeile 9, die früheren werden "
       "übergangen."},
      {{"a", {4, 4}, 0},
       "Schlüssel 'a' doppelt (Zeile 4) – es gilt der letzte Wert, der frühere wird übergangen."},
      {{"a", {4, 4, 6}, 0},
       "Schlüssel 'a' 3-fach (Zeilen 4 und 6) – es gilt der Wert aus Zeile 6, die früheren werden "
       "übergangen."},
  };
  for (const Fall& f : faelle) {
    const Meldung m = doppelter_schluessel_meldung(f.doppelt);
    EXPECT_EQ(m.level, Stufe::Warnung);
    EXPECT_EQ(m.meldung, f.meldung);
  }
}

// Each key written twice is reported under the entry that holds it, before the entry's other
// messages; an entry with nothing else to report is listed for it alone.
TEST(Dateipruefung, DoppelteSchluesselBeiIhremEintrag) {
  test::TempDatei datei(
      "- kategorie: A\n"
      "  formeln:\n"
      "    - {display_text: y = x, typ: anzeige, bedeutung: a}\n"
      "    - display_text: z\n"
      "      bedeutung: b\n"
      "      bedeutung: c\n"
      "- kategorie: B\n"
      "  formeln: [{display_text: y = x, typ: anzeige, bedeutung: a}]\n"
      "- {kategorie: C, id: c, id: d}\n");
  const Dateipruefung ergebnis = pruefe_formeldatei(datei.pfad(), false);
  EXPECT_EQ(ergebnis.rueckgabe, 1);
  EXPECT_EQ(
      ergebnis.bericht,
      "Eintrag 1: A\n"
      "  warnung: Schlüssel 'bedeutung' doppelt (Zeilen 5 und 6) – es gilt der Wert aus Zeile 6, der "
      "frühere wird übergangen.\n"
      "\n"
      "Eintrag 3: C (id: d)\n"
      "  warnung: Schlüssel 'id' doppelt (Zeile 9) – es gilt der letzte Wert, der frühere wird übergangen.\n"
      "  hinweis: Eintrag enthält keine Formeln.\n"
      "\n"
      "Einträge geprüft: 3, mit Meldungen: 2, Warnungen: 2, Hinweise: 1\n");
}

}  // namespace
}  // namespace veltrino
