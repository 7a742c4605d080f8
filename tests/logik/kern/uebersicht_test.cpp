// The overview of a category: its own formulas first, then every subcategory's under its title.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "formeldatei/formel_datenbank.h"
#include "kern/sammlung.h"

namespace veltrino {
namespace {

using Kategorien = std::vector<std::pair<std::string, std::vector<Knoten>>>;

// The entries grouped by path in file order, as the main window keeps them.
Kategorien gruppiert(const std::vector<Knoten>& eintraege) {
  Kategorien k;
  for (const Knoten& e : eintraege) {
    const std::string pfad = e.text_oder("kategorie");
    auto it = std::find_if(k.begin(), k.end(), [&](const auto& p) { return p.first == pfad; });
    if (it == k.end()) it = k.insert(k.end(), {pfad, {}});
    it->second.push_back(e);
  }
  return k;
}

std::vector<std::string> texte(const std::vector<Knoten>& formeln) {
  std::vector<std::string> t;
  for (const Knoten& f : formeln) t.push_back(f.text_oder("display_text"));
  return t;
}

TEST(Uebersicht, UnterkategorienInGruppenNachDenEigenen) {
  // The file order differs from the menu's; "Prüfung 2" and "Prüfungen" are no subcategories.
  const Kategorien k = gruppiert(
      formeldatei_lesen("- {kategorie: Prüfung/Zug, formeln: [{display_text: z1}, {display_text: z2}],\n"
                        "   formelzeichen: [{symbol: F, einheit: N, beschreibung: Kraft}]}\n"
                        "- {kategorie: Prüfung 2, formeln: [{display_text: x}]}\n"
                        "- {kategorie: Prüfung, formeln: [{display_text: p1}],\n"
                        "   formelzeichen: [{symbol: F, einheit: kN, beschreibung: andere Kraft}]}\n"
                        "- {kategorie: Prüfung/Härte/Vickers, formeln: [{display_text: v1}]}\n"
                        "- {kategorie: Prüfungen, formeln: [{display_text: y}]}\n"
                        "- {kategorie: Prüfung/Härte, formeln: [{display_text: h1}]}\n"
                        "- {kategorie: Prüfung, formeln: [{display_text: p2}]}\n"
                        "- {kategorie: Prüfung/Zug, formeln: [{display_text: z3}]}\n"));

  const Sammlung s = sammle_uebersicht(k, "Prüfung");
  EXPECT_EQ(texte(s.formeln), (std::vector<std::string>{"p1", "p2", "h1", "v1", "z1", "z2", "z3"}));
  ASSERT_EQ(s.gruppen.size(), 3u);
  EXPECT_EQ(s.gruppen[0].anfang, 2u);
  EXPECT_EQ(s.gruppen[0].titel, "Härte");
  EXPECT_EQ(s.gruppen[1].anfang, 3u);
  EXPECT_EQ(s.gruppen[1].titel, "Härte / Vickers");
  EXPECT_EQ(s.gruppen[2].anfang, 4u);
  EXPECT_EQ(s.gruppen[2].titel, "Zug");
  EXPECT_EQ(s.beschreibung, "7 Formeln zur Kategorie Prüfung");
  // The symbols of all of them, the category's own definition first.
  ASSERT_EQ(s.formelzeichen.size(), 1u);
  EXPECT_EQ(s.formelzeichen[0].text_oder("einheit"), "kN");

  // A category without subcategories: as it always was.
  const Sammlung blatt = sammle_uebersicht(k, "Prüfung/Zug");
  EXPECT_EQ(texte(blatt.formeln), (std::vector<std::string>{"z1", "z2", "z3"}));
  EXPECT_TRUE(blatt.gruppen.empty());
  EXPECT_EQ(texte(sammle_uebersicht(k, "Prüfungen").formeln), std::vector<std::string>{"y"});
  EXPECT_TRUE(sammle_uebersicht(k, "Gibt es nicht").formeln.empty());
}

}  // namespace
}  // namespace veltrino
