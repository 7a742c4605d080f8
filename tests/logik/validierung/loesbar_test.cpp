// pruefe_loesbarkeit: each computable formula solved for each of its variables with the engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logik/validierung/hilfen.h"
#include "validierung/loesbar.h"

namespace veltrino {
namespace {

using namespace test;

// Each row pairs one YAML entry with the beginnings of the messages it must give; an empty list
// demands none. Only beginnings are compared, because the rest of such a message is the engine's
// wording. The formula's number counts from 1.
TEST(Loesbarkeit, MeldungenJeFormel) {
  struct Fall {
    const char* name;
    const char* eintrag;
    std::vector<std::string> anfaenge;  // each message begins with its text (or is it), in this order
  };
  const Fall faelle[] = {
      {"auflösbar nach jeder Variablen",
       "formeln: [{display_text: y = a*x^2, sympy_expression: a*x^2}, {display_text: F = m*a, "
       "sympy_expression: "
       "m*a}]",
       {}},
      {"nicht nach x auflösbar",
       "formeln: [{display_text: y = x + sin(x), sympy_expression: x + sin(x)}]",
       {"Formel 1, Variable 'x': "}},
      {"Ausdruck nicht lesbar",
       "formeln: [{display_text: y = a +* b, sympy_expression: a +* b}]",
       {"Formel 1: sympy_expression nicht parsebar: "}},
      {"links vom '=' kein Name: das meldet Stufe 0, nach derselben Regel wie der Dialog",
       R"(
formeln:
  - y = x
  - {display_text: σ = F/A, sympy_expression: F/A}
  - {display_text: _r = x, sympy_expression: x}
)",
       {}},
      {"ohne '=' oder ohne Ausdruck nichts (das meldet Stufe 0)",
       R"(
formeln:
  - {display_text: F/A, sympy_expression: F/A}
  - {display_text: F = m*a}
  - {display_text: F = m*a, sympy_expression: "  "}
)",
       {}},
      {"Eintrag ohne Formeln", "{kategorie: K}", {}},
  };
  for (const auto& f : faelle) {
    const std::vector<Meldung> m = pruefe_loesbarkeit(yaml(f.eintrag));
    // The count is asserted before the loop, since the loop uses i to index both lists and a
    // surplus message would read past the end of anfaenge. ASSERT also leaves the test, so later
    // rows do not run after a wrong count.
    ASSERT_EQ(m.size(), f.anfaenge.size()) << f.name << als_text(m);
    for (std::size_t i = 0; i < m.size(); ++i) {
      EXPECT_EQ(m[i].level, Stufe::Hinweis) << f.name;
      // A message shorter than its prefix is no problem: substr then returns the whole message and
      // the comparison fails.
      EXPECT_EQ(m[i].meldung.substr(0, f.anfaenge[i].size()), f.anfaenge[i]) << f.name << als_text(m);
      // after a prefix ending in ": " the engine's message follows
      if (f.anfaenge[i].ends_with(": ")) {
        // An equal length would mean a message that stops after "Formel 1, Variable 'x': " and
        // gives no reason.
        EXPECT_GT(m[i].meldung.size(), f.anfaenge[i].size()) << f.name << als_text(m);
      }
    }
  }
}

}  // namespace
}  // namespace veltrino
