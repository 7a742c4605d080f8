// The queries of FormelDB on small files written for each case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formeldatei/formel_datenbank.h"
#include "logik/daten/temp_datei.h"

namespace veltrino {
namespace {

// Keeps the order and any duplicates, so the comparisons below also check that a query returns its
// entries in file order.
std::vector<std::string> ids(const std::vector<const Knoten*>& eintraege) {
  std::vector<std::string> erg;
  for (const Knoten* e : eintraege) erg.push_back(e->text_oder("id"));
  return erg;
}

TEST(Abfragen, KategorienNachCodepunktNichtNachLocale) {
  test::TempDatei datei(
      "- {kategorie: Zug, id: z}\n- {kategorie: ermüdung, id: e}\n"
      "- {kategorie: Ätzen, id: ae}\n- {kategorie: Biegung, id: b}\n");
  FormelDB db(datei.pfad());
  // Capitals come before small letters, and Ä (U+00C4) lies beyond all of ASCII, so "Ätzen" is
  // last. A German dictionary order would begin with it.
  EXPECT_EQ(db.alle_kategorien(), (std::vector<std::string>{"Biegung", "Zug", "ermüdung", "Ätzen"}));
}

TEST(Abfragen, KategorienWerdenExaktVerglichen) {
  struct Fall {
    const char* kategorie;
    std::vector<std::string> ids;
  };
  test::TempDatei datei(
      "- {kategorie: Zug, id: z1}\n"
      "- {kategorie: Zug/Probe, id: zp}\n"
      "- {kategorie: 'Zug / Probe', id: zp_blanks}\n"
      "- {kategorie: zug, id: klein}\n"
      "- {kategorie: Zug, id: z2}\n");
  FormelDB db(datei.pfad());
  EXPECT_EQ(db.anzahl(), 5u);
  // "Zug" comes first as the prefix of the next two, and a blank (0x20) sorts before a slash
  // (0x2F).
  EXPECT_EQ(db.alle_kategorien(), (std::vector<std::string>{"Zug", "Zug / Probe", "Zug/Probe", "zug"}));
  // The last two cases find nothing: the blank in "Zug " is not trimmed away, and an empty name
  // does not mean every category.
  const Fall faelle[] = {
      {"Zug", {"z1", "z2"}}, {"Zug/Probe", {"zp"}}, {"Zug / Probe", {"zp_blanks"}},
      {"zug", {"klein"}},    {"Zug ", {}},          {"", {}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(ids(db.formeln_nach_kategorie(f.kategorie)), f.ids) << f.kategorie;
}

TEST(Abfragen, SucheNachIdNimmtDenErsten) {
  test::TempDatei datei("- {kategorie: A, id: x, name: erster}\n- {kategorie: B, id: x, name: zweiter}\n");
  FormelDB db(datei.pfad());
  // ASSERT ends the test here on null, before the next line dereferences the result.
  ASSERT_NE(db.suche_nach_id("x"), nullptr);
  EXPECT_EQ(db.suche_nach_id("x")->text_oder("name"), "erster");
  EXPECT_EQ(db.suche_nach_id("X"), nullptr);
}

TEST(Abfragen, EintraegeOhneTextSchluesselStoerenNicht) {
  // Items that are no mapping stay in the list; entries without a text kategorie or id are in no
  // category and found by no id. A number written bare is its text.
  test::TempDatei datei(
      "- nur ein Text\n"
      "- {id: ohne_kategorie}\n"
      "- {kategorie: , id: leer}\n"
      "- {kategorie: [a, b], id: liste}\n"
      "- {kategorie: 2024, id: 7}\n"
      "- [kategorie, Zug]\n");
  FormelDB db(datei.pfad());
  EXPECT_EQ(db.anzahl(), 6u);
  EXPECT_EQ(db.alle_kategorien(), (std::vector<std::string>{"2024"}));
  EXPECT_EQ(ids(db.formeln_nach_kategorie("2024")), (std::vector<std::string>{"7"}));
  // Comparing addresses shows that the query hands out a pointer into db.formeln and not a copy.
  // Index 4 counts the bare text at index 0 as well.
  EXPECT_EQ(db.suche_nach_id("7"), &db.formeln[4]);
  EXPECT_EQ(db.suche_nach_id("ohne_kategorie"), &db.formeln[1]);
  // A key with nothing after it is null in YAML and not an empty text, so the entry "leer" does
  // not turn up under "".
  EXPECT_TRUE(db.formeln_nach_kategorie("").empty());
  EXPECT_EQ(db.formeln[0].text(), "nur ein Text");
}

}  // namespace
}  // namespace veltrino
