// pruefe_alle: every entry in list order, only those with messages listed, "?" without category.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fehler.h"
#include "logik/validierung/hilfen.h"
#include "logik/validierung/meldungen.h"
#include "validierung/validierung.h"

namespace veltrino {
namespace {

using namespace test;

// Checks the report over a whole entry list by turning the expected and the actual report into one
// text each, so that count, order, categories and messages are compared at once and a failure
// prints both in full. The first test uses hand-written reports, the second holds the list run
// against the check of single entries, and the third shows that a calculation error yields no
// report at all.
std::string als_text(const Pruefbericht& b) {
  std::string text = "betroffen " + std::to_string(b.betroffen);
  for (const auto& e : b.liste) text += "\n[" + e.kategorie + "]" + test::als_text(e.meldungen);
  return text;
}

TEST(PruefeAlle, ReihenfolgeZaehlungUndKategorien) {
  struct Fall {
    const char* name;
    const char* datei;  // YAML of the entry list
    Pruefbericht erwartet;
  };
  // Only a category that has no text becomes "?": a missing one, null or a list. An empty text
  // stays empty, outer blanks stay, and the number 12 counts as the text "12".
  const Fall faelle[] = {
      {"leere Liste", "[]", {0, {}}},
      {"ohne Meldungen nicht gelistet",
       "- {kategorie: A, formeln: [{display_text: x, bedeutung: b}]}",
       {0, {}}},
      {"gleiche Kategorie bleibt getrennt, Reihenfolge der Liste",
       R"(
- {kategorie: B/Zug, formeln: []}
- {kategorie: A, formeln: [{display_text: x, bedeutung: b}]}
- {kategorie: B/Zug, formeln: [{display_text: x}]}
)",
       {2, {{"B/Zug", {keine_formeln()}}, {"B/Zug", {bedeutung_fehlt(1)}}}}},
      {"fehlende, leere, null und nicht-Text-Kategorie",
       R"(
- {formeln: []}
- {kategorie: ~, formeln: []}
- {kategorie: '', formeln: []}
- {kategorie: [a], formeln: []}
- {kategorie: ' Zug / Probe ', formeln: []}
- {kategorie: 12, formeln: []}
)",
       {6,
        {{"?", {keine_formeln()}},
         {"?", {keine_formeln()}},
         {"", {keine_formeln()}},
         {"?", {keine_formeln()}},
         {" Zug / Probe ", {keine_formeln()}},
         {"12", {keine_formeln()}}}}},
      {"Listeneinträge, die keine Abbildungen sind",
       "[text, ~, [a]]",
       {3, {{"?", {keine_formeln()}}, {"?", {keine_formeln()}}, {"?", {keine_formeln()}}}}},
  };
  for (const auto& f : faelle) {
    const Knoten wurzel = yaml(f.datei);
    EXPECT_EQ(als_text(pruefe_alle(Knoten::Liste(wurzel.elemente()))), als_text(f.erwartet)) << f.name << "\n"
                                                                                             << f.datei;
  }
}

// Blub is unreadable for y in A and for both symbols in B, while C is clean. A result remembered
// from A must neither hide the messages of B nor carry A's symbol into them.
TEST(PruefeAlle, StimmtMitPruefeStufe0Ueberein) {
  // The same unit in many entries is read once; the results must not depend on that.
  const Knoten wurzel = yaml(R"(
- kategorie: A
  formeln: [{display_text: y = x, sympy_expression: x, bedeutung: b}]
  formelzeichen: [{symbol: y, einheit: Blub}, {symbol: x, einheit: m}]
- kategorie: B
  formeln: [{display_text: y = x, sympy_expression: x, bedeutung: b}]
  formelzeichen: [{symbol: y, einheit: Blub}, {symbol: x, einheit: Blub}]
- kategorie: C
  formeln: [{display_text: y = x, sympy_expression: x, bedeutung: b}]
  formelzeichen: [{symbol: y, einheit: m}, {symbol: x, einheit: m}]
)");
  const Pruefbericht b = pruefe_alle(Knoten::Liste(wurzel.elemente()));
  ASSERT_EQ(b.betroffen, 2);
  // Fatal, because the lines below index the list.
  ASSERT_EQ(b.liste.size(), 2u);
  EXPECT_EQ(test::als_text(b.liste[0].meldungen), test::als_text({unlesbar(1, "y → 'Blub'")}));
  EXPECT_EQ(test::als_text(b.liste[1].meldungen), test::als_text({unlesbar(1, "x → 'Blub', y → 'Blub'")}));
  // The list index equals the entry index only because the clean entry C comes last; a clean entry
  // further up would shift the pairs.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(test::als_text(b.liste[i].meldungen), test::als_text(pruefe_stufe0(wurzel.elemente()[i])));
  }
}

// The unit 1/0 in B divides by zero while it is read. A before it has a message of its own, yet
// the exception leaves pruefe_alle and no partial report comes back, so a caller has to catch it.
TEST(PruefeAlle, RechenfehlerBeendetDieGanzePruefung) {
  const Knoten wurzel = yaml(R"(
- {kategorie: A, formeln: []}
- kategorie: B
  formeln: [{display_text: y = x, sympy_expression: x, bedeutung: b}]
  formelzeichen: [{symbol: y, einheit: m}, {symbol: x, einheit: 1/0}]
- {kategorie: C, formeln: []}
)");
  EXPECT_THROW(pruefe_alle(Knoten::Liste(wurzel.elemente())), RechenFehler);
}

}  // namespace
}  // namespace veltrino
