// Loading formula files from disk and the queries of FormelDB.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fehler.h"
#include "formeldatei/formel_datenbank.h"
#include "logik/daten/drucken.h"
#include "logik/daten/temp_datei.h"

namespace veltrino {
namespace {

namespace fs = std::filesystem;

// These tests load formula files through FormelDB and check the resulting records, the queries, or
// the exact error text. Shared inputs come from the test data directory through fixture, while
// cases that need special sizes, permissions or file kinds build their own files under the temp
// directory. A failing load is turned into its message by meldung_von, and EXPECT_THROW checks the
// exception type separately. The query tests run on a database that is loaded afresh for each of
// them. The last test skips the disk and hands raw bytes to formeldatei_lesen.
fs::path fixture(const std::string& name) { return fs::path(VELTRINO_TEST_DATEN) / "yaml" / name; }

// Loads a database only to see whether it fails, and drops it. A load that succeeds gives a fixed
// text, so a missing error shows up as a readable difference. The exception type is lost here, so
// it has to be checked separately.
std::string meldung_von(const fs::path& pfad) {
  try {
    FormelDB db(pfad);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(kein Fehler)";
}

TEST(FormelDBLaden, LeereDateienSindLeereSammlungen) {
  // An empty collection is a valid result, not an error: nothing here catches, so a throwing
  // constructor fails the test.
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
    // Searching backwards from position 0 can only match at the very start, so 0 means "begins
    // with" and a prefix found further on still fails.
    EXPECT_EQ(m.rfind(f.anfang, 0), 0u) << f.datei << ": " << m;
    EXPECT_NE(m.find(f.enthaelt), std::string::npos) << f.datei << ": " << m;
  }
  // Text that is not acceptable YAML and text in the wrong encoding are different exception types,
  // which the messages above cannot show.
  EXPECT_THROW(FormelDB(fixture("syntaxfehler.yaml")), WertFehler);
  EXPECT_THROW(FormelDB(fixture("alias_bombe.yaml")), WertFehler);
  EXPECT_THROW(FormelDB(fixture("kein_utf8.yaml")), LeseFehler);
}

TEST(FormelDBLaden, FehlendeDateiNenntDenPfad) {
  fs::path pfad = fixture("gibt_es_nicht") / "formeln.yaml";
  // The braces matter: as a statement, FormelDB(pfad) would declare a new default-constructed
  // variable named pfad and never look at this path.
  EXPECT_THROW(FormelDB{pfad}, DateiNichtGefunden);
  EXPECT_EQ(meldung_von(pfad), "Formeldatei nicht gefunden: " + pfad.string());
}

// A directory, a pipe or a device (also behind a symbolic link) is no file to read, and is said to
// be none, not to be missing. A pipe is never opened (opening it would wait for a writer for good).
// A circle of links is not found, and said why.
TEST(FormelDBLaden, NurGewoehnlicheDateien) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const fs::path ordner = fs::temp_directory_path() / ("veltrino_art_" + std::to_string(getpid()));
  fs::create_directories(ordner / "ordner.yaml");
  // Fatal on failure, because both the pipe and the link to it would otherwise give a different
  // message.
  ASSERT_EQ(mkfifo((ordner / "rohr.yaml").c_str(), 0600), 0);
  fs::create_symlink(ordner / "rohr.yaml", ordner / "verweis.yaml");
  std::vector<fs::path> pfade = {ordner / "ordner.yaml", ordner / "rohr.yaml", ordner / "verweis.yaml"};
  // Added only where the device exists. It delivers zeros without end, so a loader that read it
  // would never finish.
  if (fs::exists("/dev/zero")) {
    pfade.emplace_back("/dev/zero");
    fs::create_symlink("/dev/zero", ordner / "null.yaml");
    pfade.push_back(ordner / "null.yaml");
  }
  for (const fs::path& pfad : pfade) {
    EXPECT_THROW(FormelDB{pfad}, DateiNichtGefunden) << pfad;
    EXPECT_EQ(meldung_von(pfad),
              "Formeldatei ist keine gewöhnliche Datei (etwa ein Verzeichnis, eine Pipe oder ein Gerät): " +
                  pfad.string());
  }
  // A link may be created before its target exists, which is how the two can point at each other.
  fs::create_symlink(ordner / "kreis_b.yaml", ordner / "kreis_a.yaml");
  fs::create_symlink(ordner / "kreis_a.yaml", ordner / "kreis_b.yaml");
  EXPECT_THROW(FormelDB{ordner / "kreis_a.yaml"}, DateiNichtGefunden);
  // The exception type is the same as for a missing file; only the text tells the loop apart.
  EXPECT_EQ(meldung_von(ordner / "kreis_a.yaml"),
            "Formeldatei nicht gefunden (Verweisschleife): " + (ordner / "kreis_a.yaml").string());
  // Removes the links themselves and does not follow them, so the device behind null.yaml is
  // untouched.
  fs::remove_all(ordner);
}

// Bounded before it is opened: the file's size against the limit, in whole megabytes rounded up.
TEST(FormelDBLaden, HoechstensEineGrenzeGross) {
  test::TempDatei datei("- {kategorie: K}\n");
  const std::string name = datei.pfad().string();
  // 1 << 20 is 1048576 bytes, so sizes are counted in binary megabytes.
  constexpr std::uintmax_t MB = 1 << 20;
  struct Fall {
    std::uintmax_t groesse;
    std::uintmax_t grenze;
    std::string meldung;  // empty: read
  };
  // A file exactly at the limit is still read. One byte more is 1048577 bytes, which rounds up to
  // 2 MB, so the message never claims that 1 MB exceeds 1 MB.
  const Fall faelle[] = {
      {MB, MB, ""},
      {MB + 1, MB, "Formeldatei zu groß (2 MB, höchstens 1 MB): " + name},
      {3 * MB, 2 * MB, "Formeldatei zu groß (3 MB, höchstens 2 MB): " + name},
  };
  for (const Fall& f : faelle) {
    fs::resize_file(datei.pfad(), f.groesse);  // sparse: costs no disk
    // Either outcome is compared with the expected message: a successful read requires it to be
    // empty, a LeseFehler requires its exact text.
    try {
      EXPECT_EQ(formeldatei_einlesen(datei.pfad(), name, f.grenze).size(), f.groesse);
      EXPECT_EQ(f.meldung, "") << f.groesse;
    } catch (const LeseFehler& e) {
      EXPECT_EQ(e.what(), f.meldung) << f.groesse;
    }
  }
  // The program's own limit, 256 MB.
  fs::resize_file(datei.pfad(), 300 * MB);
  EXPECT_THROW(FormelDB{datei.pfad()}, LeseFehler);
  EXPECT_EQ(meldung_von(datei.pfad()), "Formeldatei zu groß (300 MB, höchstens 256 MB): " + name);
}

TEST(FormelDBLaden, DoppelteSchluesselGeltenMitIhremLetztenWert) {
  test::TempDatei datei("- kategorie: A\n- kategorie: B\n  id: x\n  kategorie: C\n");
  FormelDB db(datei.pfad());
  ASSERT_EQ(db.anzahl(), 2u);
  EXPECT_EQ(db.formeln[1].text_oder("kategorie"), "C");
  EXPECT_EQ(db.doppelte_schluessel, (std::vector<DoppelterSchluessel>{{"kategorie", {2, 4}, 1}}));
}

// The message of loading `pfad` as an unprivileged user: as root, in a child process that gives
// up its rights first.
std::string meldung_ohne_rechte(const fs::path& pfad) {
  // Root reads files regardless of their permission bits, so only a root process needs the detour
  // through a child.
  if (geteuid() != 0) return meldung_von(pfad);
  int rohr[2];
  if (pipe(rohr) != 0) return "(kein pipe)";
  pid_t kind = fork();
  if (kind == 0) {
    close(rohr[0]);
    // The group must go first: once the user id is given up, the process no longer has the right
    // to change its group.
    std::string m =
        (setgid(65534) == 0 && setuid(65534) == 0) ? meldung_von(pfad) : "(setuid fehlgeschlagen)";
    ssize_t geschrieben = write(rohr[1], m.data(), m.size());
    // Leaves at once, without exit handlers or flushing buffers copied from the parent. Returning
    // instead would let the child carry on with the remaining tests.
    _exit(geschrieben == static_cast<ssize_t>(m.size()) ? 0 : 1);
  }
  // The parent has to close its own write end, or the read loop below would never see the end of
  // the data and would hang.
  close(rohr[1]);
  std::string m;
  char puffer[512];
  // The message may arrive in pieces; read returns 0 once the child has ended and the last write
  // end is closed.
  for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;)
    m.append(puffer, static_cast<std::size_t>(n));
  close(rohr[0]);
  int status = 0;
  // Collects the ended child so that it does not stay behind as a zombie.
  waitpid(kind, &status, 0);
  return m;
}

TEST(FormelDBLaden, OhneLeserechtMeldetDieBerechtigung) {
  fs::path ordner = fs::temp_directory_path() / ("veltrino_gesperrt_" + std::to_string(getpid()));
  fs::create_directories(ordner);
  // Others may pass through this directory but not list it. Without that right both cases would
  // already stop here, and neither the file's own bits nor the inner directory would be tested.
  fs::permissions(ordner, fs::perms::owner_all | fs::perms::others_exec);
  struct Fall {
    fs::path pfad;
    std::string meldung;
  };
  fs::create_directories(ordner / "verschlossen");
  const fs::path nur_eigentuemer = ordner / "formeln.yaml";
  const fs::path hinter_verschlossenem = ordner / "verschlossen" / "formeln.yaml";
  const Fall faelle[] = {
      // The file is there, but only its owner may read it.
      {nur_eigentuemer, "Keine Berechtigung, die Formeldatei zu lesen: " + nur_eigentuemer.string()},
      // The file may be read, but its directory may not be entered.
      {hinter_verschlossenem,
       "Keine Berechtigung, die Formeldatei zu lesen: " + hinter_verschlossenem.string()},
  };
  // The files are written before the rights are narrowed. Each temporary stream closes at the end
  // of its statement, so the content is on file before any load.
  for (const Fall& f : faelle) std::ofstream(f.pfad) << "- {kategorie: Zug}\n";
  fs::permissions(nur_eigentuemer, fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(ordner / "verschlossen", fs::perms::owner_all);
  for (const Fall& f : faelle) EXPECT_EQ(meldung_ohne_rechte(f.pfad), f.meldung) << f.pfad;
  fs::remove_all(ordner);
}

TEST(FormelDBLaden, PfadMitUmlautenUndLeerzeichen) {
  fs::path ordner = fs::temp_directory_path() / ("veltrino_Prüfung äß " + std::to_string(getpid()));
  fs::create_directories(ordner);
  fs::path pfad = ordner / "formeln.yaml";
  std::ofstream(pfad) << "- {kategorie: Zug, id: z}\n";
  FormelDB db(pfad);
  EXPECT_EQ(db.dateipfad, pfad.string());
  EXPECT_EQ(db.anzahl(), 1u);
  fs::remove_all(ordner);
  // The path is used again after its directory is gone, so the umlauts and blanks must also come
  // through unchanged in the error text.
  EXPECT_EQ(meldung_von(pfad), "Formeldatei nicht gefunden: " + pfad.string());
}

TEST(FormelDBLaden, OhnePfadGiltDieDateiImDatenverzeichnis) {
  // No file of its own is shipped by every checkout; either it loads or it names the default path.
  fs::path standard = fs::path(VELTRINO_QUELL_DATEN) / "formeln.yaml";
  // Only DateiNichtGefunden is accepted as the alternative; any other exception leaves the test
  // and fails it.
  try {
    FormelDB db;
    EXPECT_EQ(db.dateipfad, standard.string());
  } catch (const DateiNichtGefunden& e) {
    EXPECT_EQ(std::string(e.what()), "Formeldatei nicht gefunden: " + standard.string());
  }
}

// GoogleTest builds a new object for each TEST_F, so every query test loads the file anew and
// cannot see changes made by another.
class BeispielDB : public ::testing::Test {
 protected:
  FormelDB db{fixture("beispiel.yaml")};
};

TEST_F(BeispielDB, LaedtEintraegeInDateireihenfolge) {
  EXPECT_EQ(db.dateipfad, fixture("beispiel.yaml").string());
  // Fatal, because the lines below index the records directly.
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
  // Three records give two categories, since the first and the third share one. "H" comes before
  // "M" by code point.
  EXPECT_EQ(db.alle_kategorien(),
            (std::vector<std::string>{"Härteprüfung/Brinell", "Mechanische Prüfung/Zugversuch"}));
  auto zug = db.formeln_nach_kategorie("Mechanische Prüfung/Zugversuch");
  ASSERT_EQ(zug.size(), 2u);
  // The result points at the records inside db rather than at copies, in file order, so it must
  // not outlive db.
  EXPECT_EQ(zug[0], &db.formeln[0]);
  EXPECT_EQ(zug[1], &db.formeln[2]);
  // The whole category text has to match; the part before the slash alone finds nothing.
  EXPECT_TRUE(db.formeln_nach_kategorie("Mechanische Prüfung").empty());
}

TEST_F(BeispielDB, SucheNachId) {
  EXPECT_EQ(db.suche_nach_id("brinell"), &db.formeln[1]);
  EXPECT_EQ(db.suche_nach_id("gibt_es_nicht"), nullptr);
  // An empty id is answered like an unknown one, with a null pointer and no exception.
  EXPECT_EQ(db.suche_nach_id(""), nullptr);
}

}  // namespace
}  // namespace veltrino

namespace veltrino {
namespace {

// A byte order mark at the start of a UTF-8 file is skipped; UTF-16 and UTF-32 get a message that
// names them, with a byte order mark or without one.
TEST(FormeldateiLesen, ByteOrderMarkUndUtf16) {
  const std::vector<Knoten> mit_bom = formeldatei_lesen("\xEF\xBB\xBF- kategorie: K\n  id: a\n");
  ASSERT_EQ(mit_bom.size(), 1u);
  EXPECT_EQ(mit_bom[0].text_oder("kategorie"), "K");
  struct Fall {
    std::string bytes;
    const char* meldung;
  };
  // The lengths are given because a string built from a plain literal would end at its first zero
  // byte. The little-endian UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the
  // longer one has to be recognised first. Without a mark, the zero bytes around the ASCII
  // characters decide: one per character for UTF-16, three for UTF-32.
  const Fall faelle[] = {
      {std::string("\xFF\xFE-\0 \0", 6), "UTF-16 erkannt: bitte als UTF-8 speichern"},
      {std::string("\xFE\xFF\0-\0 ", 6), "UTF-16 erkannt: bitte als UTF-8 speichern"},
      {std::string("-\0 \0k\0", 6), "UTF-16 erkannt: bitte als UTF-8 speichern"},
      {std::string("\0#\0 ", 4), "UTF-16 erkannt: bitte als UTF-8 speichern"},
      {std::string("\xFF\xFE\0\0-\0\0\0", 8), "UTF-32 erkannt: bitte als UTF-8 speichern"},
      {std::string("\0\0\xFE\xFF\0\0\0-", 8), "UTF-32 erkannt: bitte als UTF-8 speichern"},
      {std::string("-\0\0\0 \0\0\0", 8), "UTF-32 erkannt: bitte als UTF-8 speichern"},
  };
  for (const Fall& f : faelle) {
    try {
      formeldatei_lesen(f.bytes);
      // PrintToString makes the zero and non-ASCII bytes visible in the failure text.
      ADD_FAILURE() << "kein Fehler: " << testing::PrintToString(f.bytes);
    } catch (const LeseFehler& e) {
      EXPECT_STREQ(e.what(), f.meldung) << testing::PrintToString(f.bytes);
    }
  }
}

}  // namespace
}  // namespace veltrino
