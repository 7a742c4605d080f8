// Loading formula files from disk and the queries of FormelDB.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app_veltrino/fehler.h"
#include "app_veltrino/formel_datenbank.h"

namespace veltrino {
namespace {

namespace fs = std::filesystem;

fs::path fixture(const std::string& name) { return fs::path(VELTRINO_TEST_DATEN) / "yaml" / name; }

std::string meldung_von(const fs::path& pfad) {
  try {
    FormelDB db(pfad);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(kein Fehler)";
}

TEST(FormelDBLaden, LeereDateienSindLeereSammlungen) {
  for (const char* name : {"leer.yaml", "nur_kommentare.yaml", "leere_liste.yaml"}) {
    FormelDB db(fixture(name));
    EXPECT_EQ(db.anzahl(), 0u) << name;
    EXPECT_TRUE(db.formeln.empty()) << name;
    EXPECT_TRUE(db.alle_kategorien().empty()) << name;
  }
}

TEST(FormelDBLaden, FehlerArtUndMeldungJeFixture) {
  struct Fall {
    const char* datei;
    const char* anfang;  // the message begins with this
    const char* enthaelt;
  };
  const Fall faelle[] = {
      {"syntaxfehler.yaml", "Fehler beim Parsen der YAML-Datei: ", "Zeile "},
      {"tag.yaml", "Fehler beim Parsen der YAML-Datei: ", "'!!python/object/apply:os.system'"},
      {"zwei_dokumente.yaml", "Fehler beim Parsen der YAML-Datei: ", "mehr als ein YAML-Dokument"},
      {"alias_bombe.yaml", "Fehler beim Parsen der YAML-Datei: ", "Aliase"},
      {"kein_utf8.yaml", "Die Formeldatei ist nicht in UTF-8 kodiert", "Zeile 2"},
  };
  for (const Fall& f : faelle) {
    std::string m = meldung_von(fixture(f.datei));
    EXPECT_EQ(m.rfind(f.anfang, 0), 0u) << f.datei << ": " << m;
    EXPECT_NE(m.find(f.enthaelt), std::string::npos) << f.datei << ": " << m;
  }
  EXPECT_THROW(FormelDB(fixture("syntaxfehler.yaml")), WertFehler);
  EXPECT_THROW(FormelDB(fixture("alias_bombe.yaml")), WertFehler);
  EXPECT_THROW(FormelDB(fixture("kein_utf8.yaml")), LeseFehler);
}

TEST(FormelDBLaden, FehlendeDateiNenntDenPfad) {
  fs::path pfad = fixture("gibt_es_nicht") / "formeln.yaml";
  EXPECT_THROW(FormelDB{pfad}, DateiNichtGefunden);
  EXPECT_EQ(meldung_von(pfad), "Formeldatei nicht gefunden: " + pfad.string());
}

TEST(FormelDBLaden, VerzeichnisIstKeineDatei) {
  fs::path pfad = fixture("");
  EXPECT_THROW(FormelDB{pfad}, LeseFehler);
  EXPECT_EQ(meldung_von(pfad), "Die Formeldatei ist ein Verzeichnis, keine Datei: " + pfad.string());
}

TEST(FormelDBLaden, OhneLeserechtMeldetDieBerechtigung) {
  if (geteuid() == 0) GTEST_SKIP() << "root darf jede Datei lesen";
  fs::path pfad = fs::temp_directory_path() / ("veltrino_gesperrt_" + std::to_string(getpid()) + ".yaml");
  {
    std::FILE* f = std::fopen(pfad.c_str(), "w");
    std::fclose(f);
  }
  fs::permissions(pfad, fs::perms::none);
  std::string m = meldung_von(pfad);
  fs::remove(pfad);
  EXPECT_EQ(m, "Keine Berechtigung, die Formeldatei zu lesen: " + pfad.string());
}

TEST(FormelDBLaden, OhnePfadGiltDieDateiImDatenverzeichnis) {
  // No file of its own is shipped by every checkout; either it loads or it names the default path.
  fs::path standard = fs::path(VELTRINO_QUELL_DATEN) / "formeln.yaml";
  try {
    FormelDB db;
    EXPECT_EQ(db.dateipfad, standard.string());
  } catch (const DateiNichtGefunden& e) {
    EXPECT_EQ(std::string(e.what()), "Formeldatei nicht gefunden: " + standard.string());
  }
}

class BeispielDB : public ::testing::Test {
 protected:
  FormelDB db{fixture("beispiel.yaml")};
};

TEST_F(BeispielDB, LaedtEintraegeInDateireihenfolge) {
  EXPECT_EQ(db.dateipfad, fixture("beispiel.yaml").string());
  ASSERT_EQ(db.anzahl(), 3u);
  EXPECT_EQ(db.formeln[0].text_oder("id"), "zug_spannung");
  EXPECT_EQ(db.formeln[1].text_oder("id"), "brinell");
  EXPECT_EQ(db.formeln[2].text_oder("id"), "zug_dehnung");
  // Keys that nothing reads stay in the record.
  EXPECT_EQ(db.formeln[0].text_oder("name"), "Zugspannung");
  const auto& formeln = db.formeln[0].liste_oder_leer("formeln");
  ASSERT_EQ(formeln.size(), 2u);
  EXPECT_EQ(formeln[1].text_oder("typ"), "zusatz");
  EXPECT_EQ(db.formeln[0].liste_oder_leer("formelzeichen")[2].text_oder("beschreibung"),
            "Querschnittsfläche");
  EXPECT_EQ(db.formeln[0].liste_oder_leer("bilder")[0].text_oder("dateiname"), "zugprobe.png");
  EXPECT_EQ(db.formeln[0].liste_oder_leer("tabellen")[0].text_oder("titel"), "Festigkeitswerte");
}

TEST_F(BeispielDB, KategorienEinmalUndNachCodepunkt) {
  EXPECT_EQ(db.alle_kategorien(),
            (std::vector<std::string>{"Härteprüfung/Brinell", "Mechanische Prüfung/Zugversuch"}));
  auto zug = db.formeln_nach_kategorie("Mechanische Prüfung/Zugversuch");
  ASSERT_EQ(zug.size(), 2u);
  EXPECT_EQ(zug[0], &db.formeln[0]);
  EXPECT_EQ(zug[1], &db.formeln[2]);
  EXPECT_TRUE(db.formeln_nach_kategorie("Mechanische Prüfung").empty());
}

TEST_F(BeispielDB, SucheNachId) {
  EXPECT_EQ(db.suche_nach_id("brinell"), &db.formeln[1]);
  EXPECT_EQ(db.suche_nach_id("gibt_es_nicht"), nullptr);
  EXPECT_EQ(db.suche_nach_id(""), nullptr);
}

}  // namespace
}  // namespace veltrino
