// The one function table against the readers that use it: the expression reader accepts every
// function of formulas with the arguments the table allows and no other, the quantity parser
// evaluates exactly the functions the table marks, and the solver applies the inverse it names.
#include <gtest/gtest.h>

#include <string>

#include "einheiten/einheiten.h"
#include "einheiten/funktionstabelle.h"
#include "engine/formel_engine.h"
#include "fehler.h"

namespace veltrino {
namespace {

std::string aufruf(std::string_view name, int argumente) {
  std::string text = std::string(name) + "(";
  for (int i = 0; i < argumente; ++i) text += (i ? ", x" : "x") + std::to_string(i);
  return text + ")";
}

bool liest(const std::string& ausdruck) {
  try {
    freie_variablen(ausdruck);
    return true;
  } catch (const Fehler&) {
    return false;
  }
}

TEST(Funktionstabelle, AusdrucksleserFolgtDerTabelle) {
  for (const Funktionseintrag& f : FUNKTIONSTABELLE) {
    SCOPED_TRACE(std::string(f.name));
    EXPECT_EQ(FUNKTIONEN.contains(std::string(f.name)), f.in_formeln);
    EXPECT_EQ(liest(aufruf(f.name, f.min_argumente)), f.in_formeln);
    EXPECT_EQ(liest(aufruf(f.name, f.max_argumente)), f.in_formeln);
    EXPECT_FALSE(liest(aufruf(f.name, f.max_argumente + 1)));
    if (f.min_argumente > 1) {
      EXPECT_FALSE(liest(aufruf(f.name, f.min_argumente - 1)));
    }
  }
  EXPECT_FALSE(liest("cosh(x)"));
}

TEST(Funktionstabelle, MengenparserFolgtDerTabelle) {
  for (const Funktionseintrag& f : FUNKTIONSTABELLE) {
    SCOPED_TRACE(std::string(f.name));
    bool ausgewertet = true;
    try {
      menge_aus_string(std::string(f.name) + "(0.5)");
    } catch (const Fehler&) {
      ausgewertet = false;
    }
    EXPECT_EQ(ausgewertet, f.im_mengenparser);
  }
}

TEST(Funktionstabelle, LoeserWendetDieGenannteUmkehrungAn) {
  for (const Funktionseintrag& f : FUNKTIONSTABELLE) {
    if (!f.in_formeln || f.umkehrung.empty() || f.min_argumente != 1) continue;
    SCOPED_TRACE(std::string(f.name));
    FormelEngine engine(EngineDict{{{"y"}, {"x"}}, std::string(f.name) + "(x)"});
    const auto loesungen = engine.symbolisch_loesen_alle("x");
    ASSERT_EQ(static_cast<int>(loesungen.size()), f.zweige);
    EXPECT_NE(loesungen[0].text().find(std::string(f.umkehrung) + "("), std::string::npos)
        << loesungen[0].text();
  }
}

}  // namespace
}  // namespace veltrino
