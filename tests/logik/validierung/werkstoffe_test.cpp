// Material files: reading numbers and ranges, the reader's leniency, the checker's messages on a
// table of good and bad files, and the shipped data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "logik/daten/temp_datei.h"
#include "validierung/werkstoffpruefung.h"
#include "werkstoffe/werkstoff.h"

namespace veltrino {
namespace {

namespace fs = std::filesystem;

// A single number is stored as a range whose two ends are equal, so users of the value need only
// one form; bereich tells whether the text really had "..". Comma and point both work as the
// decimal separator, and blanks around the text do not matter.
TEST(Werkstoffwert, ZahlenUndSpannen) {
  struct Fall {
    const char* text;
    // No value means that the text must be refused as a whole; a readable first part, as in "1 ..
    // " or "235 N/mm^2", is not enough.
    std::optional<std::pair<double, double>> erwartet;
    bool bereich = false;
  };
  const Fall faelle[] = {
      {"210000", {{210000, 210000}}},
      {" 7,85 ", {{7.85, 7.85}}},
      {"0.3", {{0.3, 0.3}}},
      {"12e-6", {{12e-6, 12e-6}}},
      {"-5", {{-5, -5}}},
      {"360 .. 510", {{360, 510}}, true},
      {"0,915..0,935", {{0.915, 0.935}}, true},
      {"510 .. 360", std::nullopt},  // reversed
      {"1.000,5", std::nullopt},     // two separators
      {"+5", std::nullopt},
      {"235 N/mm^2", std::nullopt},  // the unit has its own key
      {"", std::nullopt},
      {"..", std::nullopt},
      {"1 .. ", std::nullopt},
      {"1e400", std::nullopt},
      {"nan", std::nullopt},
  };
  for (const Fall& f : faelle) {
    // Adds the text of the row to each failure message below, which would otherwise show only
    // numbers.
    SCOPED_TRACE(f.text);
    const std::optional<Werkstoffwert> w = werkstoff_wert_lesen(f.text);
    // This must come first: after it, w and f.erwartet are either both filled or both empty, so
    // the check on w alone also protects the access to the expected numbers.
    ASSERT_EQ(w.has_value(), f.erwartet.has_value());
    if (!w) continue;
    EXPECT_DOUBLE_EQ(w->von, f.erwartet->first);
    EXPECT_DOUBLE_EQ(w->bis, f.erwartet->second);
    EXPECT_EQ(w->bereich, f.bereich);
  }
}

// The reader takes what it can and leaves the rest to the checker; a value without its own source
// takes the material's.
TEST(Werkstoffdatei, LeserNimmtWasLesbarIst) {
  // Three records of which one survives: the second has no name and the third is a list. Of the
  // four values of S235JR two survive, since Farbe is not a known quantity and "viel" is not a
  // number.
  const test::TempDatei datei(
      "- name: S235JR\n"
      "  nummer: '1.0038'\n"
      "  gruppe: Baustahl\n"
      "  quelle: DIN EN 10025-2\n"
      "  werte:\n"
      "    - {groesse: Streckgrenze, wert: 235, einheit: N/mm^2, bedingung: t ≤ 16 mm}\n"
      "    - {groesse: Elastizitätsmodul, wert: 210000, einheit: N/mm^2, quelle: DIN EN 1993-1-1}\n"
      "    - {groesse: Farbe, wert: 3, einheit: '1'}\n"
      "    - {groesse: Zugfestigkeit, wert: viel, einheit: N/mm^2}\n"
      "- gruppe: ohne Namen\n"
      "- [keine, Abbildung]\n");
  // Reading has two steps. The first parses the file and reports failure through fehler, with an
  // empty text for success; the second turns the raw records into materials and silently drops
  // what it cannot use.
  const Werkstoffdatei gelesen = werkstoffdatei_lesen(datei.pfad());
  ASSERT_EQ(gelesen.fehler, "");
  const std::vector<Werkstoff> w = werkstoffe_aus_knoten(gelesen.saetze, gelesen.name);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].name, "S235JR");
  EXPECT_EQ(w[0].nummer, "1.0038");
  // The material keeps the name of its file without the folder.
  EXPECT_EQ(w[0].datei, "formeln.yaml");
  ASSERT_EQ(w[0].werte.size(), 2u);
  EXPECT_EQ(w[0].werte[0].groesse, "Streckgrenze");
  EXPECT_EQ(w[0].werte[0].bedingung, "t ≤ 16 mm");
  // The first value names no source and inherits that of the material; the second keeps its own.
  EXPECT_EQ(w[0].werte[0].quelle, "DIN EN 10025-2");
  EXPECT_EQ(w[0].werte[1].quelle, "DIN EN 1993-1-1");
}

// A folder: files in name order, only *.yaml, unreadable files named with their reason.
TEST(Werkstoffdatei, OrdnerMitUnlesbarenDateien) {
  // The empty temporary file only provides a folder to work in; the test's own folder is created
  // beside it.
  const test::TempDatei platz("");
  const fs::path ordner = platz.pfad().parent_path() / "werkstoffe";
  fs::create_directory(ordner);
  // b.yaml is written before a.yaml, so the expected order A, B cannot come from the order of
  // creation. Each stream is a temporary that closes at the end of its statement, so the content
  // is complete before the folder is read.
  std::ofstream(ordner / "b.yaml") << "- {name: B, gruppe: G, werte: []}\n";
  std::ofstream(ordner / "a.yaml") << "- {name: A, gruppe: G, werte: []}\n";
  std::ofstream(ordner / "liesmich.txt") << "- {name: T}\n";
  // The three bad files fail in different ways: c.yaml is broken YAML, d.yaml is valid YAML but a
  // mapping where a list is required, and e.yaml is a directory. None of them keeps A and B from
  // loading.
  std::ofstream(ordner / "c.yaml") << "- name: [\n";
  std::ofstream(ordner / "d.yaml") << "name: kein Verzeichnis\n";
  fs::create_directory(ordner / "e.yaml");
  const Werkstoffkatalog k = werkstoffe_laden(ordner);
  ASSERT_EQ(k.werkstoffe.size(), 2u);
  EXPECT_EQ(k.werkstoffe[0].name, "A");
  EXPECT_EQ(k.werkstoffe[1].name, "B");
  // The text file is neither loaded nor counted as an error, although its content would be a
  // material.
  ASSERT_EQ(k.fehler.size(), 3u);
  EXPECT_TRUE(k.fehler[0].starts_with("Werkstoffdatei c.yaml: Fehler beim Parsen der YAML-Datei: "))
      << k.fehler[0];
  EXPECT_TRUE(k.fehler[1].starts_with("Werkstoffdatei d.yaml: Fehler beim Parsen der YAML-Datei: "))
      << k.fehler[1];
  EXPECT_EQ(k.fehler[2], "Werkstoffdatei e.yaml: keine gewöhnliche Datei");
  // A folder that does not exist gives an empty catalogue instead of an exception.
  EXPECT_TRUE(werkstoffe_laden(ordner / "fehlt").werkstoffe.empty());
}

// The checker on one file each: the messages of every place, in order.
TEST(Werkstoffpruefung, GuteUndSchlechteDateien) {
  // A complete head with name, group and source, so that the messages of a row come only from the
  // values added to it. Those lines must be indented by four blanks to fall under werte.
  const std::string kopf = "- name: W\n  gruppe: G\n  quelle: Q\n  werte:\n";
  struct Fall {
    const char* name;
    std::string inhalt;
    std::vector<std::string> erwartet;  // "ort|stufe: meldung"
  };
  // Values are converted to the unit of the quantity before the range test: 210000 kN/mm^2 is
  // 210000000 N/mm^2, far above 1500000. For a span both ends must fit, so 0,3 .. 0,6 fails at
  // 0,6. Hardness scales are compared by name, not by dimension. A wrong kind here gives two
  // messages, as for gruppe: one for the kind and one for the missing text. For a doubled key the
  // later value wins, so the place reads V and not W.
  const Fall faelle[] = {
      {"sauber",
       kopf + "    - {groesse: Dichte, wert: '7,85', einheit: g/cm^3}\n"
              "    - {groesse: Längenausdehnungskoeffizient, wert: 12, einheit: 10^-6/K}\n"
              "    - {groesse: Zugfestigkeit, wert: 360 .. 510, einheit: N/mm^2}\n"
              "    - {groesse: Brinellhärte, wert: 207, einheit: HBW}\n"
              "    - {groesse: Querkontraktionszahl, wert: '0,3', einheit: '1'}\n",
       {}},
      {"Einheit nicht lesbar",
       kopf + "    - {groesse: Dichte, wert: 7, einheit: g/cm^^3}\n",
       {"Werkstoff 1: W|warnung: Wert 1 (Dichte): Einheit 'g/cm^^3' nicht lesbar."}},
      {"Einheit mit Rechenfehler",
       kopf + "    - {groesse: Dichte, wert: 7, einheit: 1/0}\n",
       {"Werkstoff 1: W|warnung: Wert 1 (Dichte): Einheit '1/0' nicht lesbar."}},
      {"Einheit der falschen Dimension",
       kopf + "    - {groesse: Elastizitätsmodul, wert: 210, einheit: kg}\n",
       {"Werkstoff 1: W|warnung: Wert 1 (Elastizitätsmodul): Einheit 'kg' passt nicht zur Größe (erwartet "
        "wie "
        "N/mm^2)."}},
      {"Härteskala falsch",
       kopf + "    - {groesse: Brinellhärte, wert: 200, einheit: HV}\n",
       {"Werkstoff 1: W|warnung: Wert 1 (Brinellhärte): Einheit 'HV' passt nicht zur Größe (erwartet: "
        "HBW)."}},
      // 210000 kN/mm² is a thousand times E of steel: the slipped prefix is caught.
      {"außerhalb des Bereichs",
       kopf + "    - {groesse: Elastizitätsmodul, wert: 210000, einheit: kN/mm^2}\n",
       {"Werkstoff 1: W|warnung: Wert 1 (Elastizitätsmodul): Wert liegt außerhalb dessen, was die Größe "
        "annehmen kann (0,001 .. 1500000 N/mm^2) – Einheit oder Zehnerpotenz vertauscht?"}},
      {"Spanne reicht hinaus",
       kopf + "    - {groesse: Querkontraktionszahl, wert: '0,3 .. 0,6', einheit: '1'}\n",
       {"Werkstoff 1: W|warnung: Wert 1 (Querkontraktionszahl): Wert liegt außerhalb dessen, was die Größe "
        "annehmen kann (0 .. 0,5) – Einheit oder Zehnerpotenz vertauscht?"}},
      {"Größe unbekannt, Wert unlesbar, Einheit fehlt",
       kopf + "    - {groesse: Farbe, wert: blau}\n",
       {"Werkstoff 1: W|warnung: Wert 1 (Farbe): Größe unbekannt (bekannt: Elastizitätsmodul, Schubmodul, "
        "Querkontraktionszahl, Streckgrenze, Dehngrenze, Streckspannung, Zugfestigkeit, Druckfestigkeit, "
        "Biegefestigkeit, Bruchdehnung, Kerbschlagarbeit, Dichte, Längenausdehnungskoeffizient, "
        "Wärmeleitfähigkeit, spezifische Wärmekapazität, Brinellhärte, Vickershärte, Rockwellhärte C, "
        "Shore-Härte D).",
        "Werkstoff 1: W|warnung: Wert 1 (Farbe): Wert 'blau' nicht lesbar (eine Zahl oder ein Bereich 'min "
        ".. "
        "max').",
        "Werkstoff 1: W|warnung: Wert 1 (Farbe): 'einheit' fehlt."}},
      {"ohne Quelle",
       "- name: W\n  gruppe: G\n  werte:\n"
       "    - {groesse: Dichte, wert: 7, einheit: g/cm^3}\n"
       "    - {groesse: Dichte, wert: 7, einheit: g/cm^3, quelle: Handbuch}\n",
       {"Werkstoff 1: W|warnung: Wert 1 (Dichte): Quelle fehlt ('quelle' am Wert oder am Werkstoff)."}},
      {"Werkstoff doppelt, ohne Namen und Gruppe",
       kopf + "    - {groesse: Dichte, wert: 7, einheit: g/cm^3}\n" + kopf +
           "    - {groesse: Dichte, wert: 7, einheit: g/cm^3}\n- werte: []\n",
       {"Werkstoff 2: W|warnung: Werkstoff 'W' doppelt – schon in werkstoff.yaml, Werkstoff 1: W.",
        "Werkstoff 3|warnung: 'name' fehlt – das Programm zeigt den Werkstoff nicht.",
        "Werkstoff 3|warnung: 'gruppe' fehlt.", "Werkstoff 3|hinweis: Werkstoff ohne Werte."}},
      {"falsche Arten",
       "- name: W\n  gruppe: [G]\n  quelle: Q\n  werte:\n    - Dichte\n"
       "    - {groesse: Dichte, wert: {a: 1}, einheit: g/cm^3}\n- Text\n",
       {"Werkstoff 1: W|warnung: 'gruppe' muss Text sein, ist aber eine Liste.",
        "Werkstoff 1: W|warnung: 'gruppe' fehlt.",
        "Werkstoff 1: W|warnung: Wert 1: muss eine Abbildung sein, ist aber Text.",
        "Werkstoff 1: W|warnung: Wert 2 (Dichte): 'wert' muss Text sein, ist aber eine Abbildung.",
        "Werkstoff 1: W|warnung: Wert 2 (Dichte): 'wert' fehlt.",
        "Werkstoff 2|warnung: Werkstoff muss eine Abbildung sein, ist aber Text."}},
      {"Schlüssel doppelt",
       "- name: W\n  gruppe: G\n  quelle: Q\n  werte: []\n  name: V\n",
       {"Werkstoff 1: V|warnung: Schlüssel 'name' doppelt (Zeilen 1 und 5) – es gilt der Wert aus Zeile 5, "
        "der frühere wird übergangen.",
        "Werkstoff 1: V|hinweis: Werkstoff ohne Werte."}},
      {"YAML kaputt",
       "- name: [\n",
       {"|fehler: Werkstoffdatei werkstoff.yaml: Fehler beim Parsen der YAML-Datei: "}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const test::TempDatei platz("");
    const fs::path pfad = platz.pfad().parent_path() / "werkstoff.yaml";
    // The stream is closed at the end of this statement, before the next one reads the file.
    std::ofstream(pfad) << f.inhalt;
    const std::vector<Werkstoffdatei> dateien{werkstoffdatei_lesen(pfad)};
    std::vector<std::string> zeilen;
    for (const Werkstoffbefund& b : pruefe_werkstoffe(dateien)) {
      // A place starts with the file name, as in "werkstoff.yaml, Werkstoff 1: W". Cutting its 14
      // characters leaves ", Werkstoff 1: W", and the loop below removes the comma and blank. For
      // a message on the whole file nothing is left, so its line starts with "|".
      const std::string ort = b.ort.substr(std::string("werkstoff.yaml").size());
      for (const Meldung& m : b.meldungen)
        zeilen.push_back((ort.starts_with(", ") ? ort.substr(2) : ort) + "|" + std::string(text(m.level)) +
                         ": " + m.meldung);
    }
    // The row is recognised by its name, so renaming it there means changing it here too;
    // otherwise the exact comparison below would apply. The conversion to std::string is needed
    // because comparing two char pointers would compare addresses.
    if (std::string(f.name) == "YAML kaputt") {  // libyaml's detail follows
      // Must hold before zeilen[0] is read, as the list could be empty.
      ASSERT_EQ(zeilen.size(), 1u);
      EXPECT_TRUE(zeilen[0].starts_with(f.erwartet[0])) << zeilen[0];
      continue;
    }
    // Compares the whole lists, so an additional, missing or reordered message fails as well.
    EXPECT_EQ(zeilen, f.erwartet);
  }
}

// Two files: a material of the second that the first has is named with the first's place; the
// report and its exit code.
TEST(Werkstoffpruefung, BerichtUeberDateienHinweg) {
  // Both files hold the same correct material, so the duplicate is the only thing to report. Files
  // are taken in name order, which makes a.yaml the first place and puts the message on b.yaml.
  const test::TempDatei platz("");
  const fs::path ordner = platz.pfad().parent_path() / "werkstoffe";
  fs::create_directory(ordner);
  std::ofstream(ordner / "a.yaml") << "- {name: S235JR, gruppe: Baustahl, quelle: Q, werte: "
                                      "[{groesse: Dichte, wert: 7850, einheit: kg/m^3}]}\n";
  std::ofstream(ordner / "b.yaml") << "- {name: S235JR, gruppe: Baustahl, quelle: Q, werte: "
                                      "[{groesse: Dichte, wert: 7850, einheit: kg/m^3}]}\n";
  const Dateipruefung p = pruefe_werkstoffdateien(ordner);
  // The exit code is 1 when there are warnings, 0 when nothing is reported and 2 when the path
  // does not exist; all three are tested here.
  EXPECT_EQ(p.rueckgabe, 1);
  // The report lists only places with messages, then a blank line and the totals. "mit Meldungen:
  // 1" counts the material in b.yaml; the one in a.yaml is counted under Werkstoffe but has no
  // line of its own.
  EXPECT_EQ(
      p.bericht,
      "b.yaml, Werkstoff 1: S235JR\n"
      "  warnung: Werkstoff 'S235JR' doppelt – schon in a.yaml, Werkstoff 1: S235JR.\n\n"
      "Werkstoffdateien geprüft: 2, Werkstoffe: 2, mit Meldungen: 1, Fehler: 0, Warnungen: 1, Hinweise: 0\n");
  // The same function accepts a single file. Read alone, S235JR has no counterpart and the report
  // shrinks to its totals.
  const Dateipruefung eine = pruefe_werkstoffdateien(ordner / "a.yaml");
  EXPECT_EQ(eine.rueckgabe, 0);
  EXPECT_EQ(
      eine.bericht,
      "Werkstoffdateien geprüft: 1, Werkstoffe: 1, mit Meldungen: 0, Fehler: 0, Warnungen: 0, Hinweise: 0\n");
  EXPECT_EQ(pruefe_werkstoffdateien(ordner / "fehlt").rueckgabe, 2);
}

// The shipped data: no message, every value with a source, the groups the program offers.
TEST(Werkstoffpruefung, AusgelieferteDaten) {
  // The macro must expand to the data folder that contains werkstoffe; the test reads the real
  // files there and writes nothing.
  const fs::path ordner = fs::path(VELTRINO_QUELL_DATEN) / "werkstoffe";
  const Dateipruefung p = pruefe_werkstoffdateien(ordner);
  // The report is attached to the failure, so a bad value in the data is named directly in the
  // test output.
  EXPECT_EQ(p.rueckgabe, 0) << p.bericht;
  // The folder is loaded a second time through the reader, because the checker returns only a
  // report and a code, not the materials.
  const Werkstoffkatalog k = werkstoffe_laden(ordner);
  EXPECT_TRUE(k.fehler.empty());
  // A lower bound, so adding materials needs no change here, while records lost from the files or
  // dropped by the reader show up.
  EXPECT_GE(k.werkstoffe.size(), 80u);
  std::set<std::string> gruppen;
  for (const Werkstoff& w : k.werkstoffe) {
    gruppen.insert(w.gruppe);
    EXPECT_FALSE(w.werte.empty()) << w.name;
    // The reader has already filled in the material's source where a value has none, so an empty
    // source means that neither place names one.
    for (const Werkstoffwert& v : w.werte) EXPECT_FALSE(v.quelle.empty()) << w.name << ": " << v.groesse;
  }
  // Only the presence of these groups is required, spelled exactly like this; further groups in
  // the data do not fail the test.
  for (const char* g : {"Baustahl", "Vergütungsstahl", "Einsatzstahl", "nichtrostender Stahl", "Gusseisen",
                        "Aluminium", "Kupfer", "Titan", "Kunststoff", "Keramik"})
    EXPECT_TRUE(gruppen.contains(g)) << g;
}

}  // namespace
}  // namespace veltrino
