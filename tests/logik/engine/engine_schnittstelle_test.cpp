// The operations, messages and error kinds of the formula engine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>

#include "einheiten/einheiten.h"
#include "engine/formel_engine.h"
#include "fehler.h"

namespace veltrino {
namespace {

FormelEngine engine(std::vector<std::string> namen, std::string formel) {
  EngineDict d;
  for (auto& n : namen) d.variablen.push_back({n});
  d.formel_sympy = std::move(formel);
  return FormelEngine(d);
}

template <typename Fehler, typename F>
std::string meldung(F&& f) {
  try {
    f();
  } catch (const Fehler& e) {
    return e.what();
  }
  return "(kein Fehler dieser Art)";
}

TEST(FormelEngine, LeereVariablenlisteIstSuchfehler) {
  EXPECT_THROW(FormelEngine(EngineDict{{}, "a*b"}), SuchFehler);
}

TEST(FormelEngine, QuadratGibtBeideVorzeichenAbsteigend) {
  auto e = engine({"y", "a", "x"}, "a*x**2");
  EXPECT_EQ(e.symbolisch_loesen_alle("x").size(), 2u);
  EXPECT_EQ(e.berechne_alle("x", {{"y", 8}, {"a", 2}}), (std::vector<double>{2, -2}));
  auto y = e.symbolisch_loesen_alle("y");
  ASSERT_EQ(y.size(), 1u);
  EXPECT_EQ(y[0].text(), "a*x**2");
}

TEST(FormelEngine, NurKomplexeLoesungen) {
  auto e = engine({"y", "x"}, "x**2 + 4");
  EXPECT_EQ(meldung<WertFehler>([&] {
              e.berechne_alle("x", {{"y", 0}});
            }),
            "Keine reelle Lösung mit den gegebenen Werten.");
}

TEST(FormelEngine, WinzigerImaginaerteilZaehltAlsReell) {
  auto e = engine({"y", "x"}, "x**2");
  // sqrt(-1e-24) = ±1e-12 i: within the tolerance of 1e-9, so both count as the real value 0.
  EXPECT_EQ(e.berechne_alle("x", {{"y", -1e-24}}), (std::vector<double>{0}));
  EXPECT_EQ(meldung<WertFehler>([&] {
              e.berechne_alle("x", {{"y", -1e-12}});
            }),
            "Keine reelle Lösung mit den gegebenen Werten.");
}

TEST(FormelEngine, GleicheWerteErscheinenEinmalUndFremdeNamenZaehlenNicht) {
  auto e = engine({"y", "x"}, "x**2");
  EXPECT_EQ(e.berechne_alle("x", {{"y", 0}, {"zzz", 5}}), (std::vector<double>{0}));
  EXPECT_DOUBLE_EQ(e.berechne("x", {{"y", 9}, {"zzz", std::nullopt}}), 3);
}

TEST(FormelEngine, FehlenderWertUeberspringtLoesung) {
  auto e = engine({"y", "a", "x"}, "a*x");
  EXPECT_EQ(meldung<WertFehler>([&] {
              e.berechne_alle("x", {{"y", 1}});
            }),
            "Keine reelle Lösung mit den gegebenen Werten.");
}

TEST(FormelEngine, BerechneMeldungen) {
  auto e = engine({"y", "B", "A"}, "A*B");
  EXPECT_EQ(meldung<WertFehler>([&] { e.berechne("y", {{"A", std::nullopt}}); }), "Wert für 'A' fehlt!");
  EXPECT_EQ(meldung<WertFehler>([&] { e.berechne("y", {}); }), "Fehlende Werte für: A, B");
  EXPECT_DOUBLE_EQ(e.berechne("y", {{"A", 2}, {"B", 3}}), 6);
  auto k = engine({"y", "x"}, "x**2");
  EXPECT_THROW(k.berechne("x", {{"y", -4}}), TypFehler);  // complex
  auto frei = engine({"y", "x"}, "x*nicht_gelistet");
  EXPECT_THROW(frei.berechne("x", {{"y", 1}}), TypFehler);  // a symbol without a value stays
  auto null = engine({"y", "x"}, "1/x");
  EXPECT_THROW(null.berechne("x", {{"y", 0}}), RechenFehler);  // x = 1/y divides by zero
}

TEST(FormelEngine, ZielNichtInGleichung) {
  auto e = engine({"y", "a", "q"}, "a*2");
  EXPECT_EQ(meldung<WertFehler>([&] { e.symbolisch_loesen_alle("q"); }),
            "Formel kann nicht nach 'q' aufgelöst werden.");
}

TEST(FormelEngine, NameOhneVariableIstSuchfehler) {
  auto e = engine({"y", "a"}, "a*2");
  EXPECT_THROW(e.symbolisch_loesen_alle("b"), SuchFehler);
  EXPECT_THROW(e.berechne_alle("b", {}), SuchFehler);
}

TEST(FormelEngine, EulerUndGrossEsindVariablen) {
  auto e = engine({"y", "e", "E", "I", "beta"}, "e*E + I*beta");
  EXPECT_DOUBLE_EQ(e.berechne("y", {{"e", 2}, {"E", 3}, {"I", 4}, {"beta", 5}}), 26);
  EXPECT_EQ(e.symbolisch_loesen("E").text(), "(y - I*beta)/e");
}

TEST(FormelEngine, UnlesbarerAusdruckIstWertfehlerBeiJederOperationAusserFehlenden) {
  auto e = engine({"y", "a"}, "a*(2");
  EXPECT_THROW(e.symbolisch_loesen_alle("a"), WertFehler);
  EXPECT_THROW(e.berechne_alle("a", {{"y", 1}}), WertFehler);
  EXPECT_EQ(e.fehlende_variablen("y", {}), (std::vector<std::string>{"a"}));
}

TEST(FormelEngine, FehlendeVariablen) {
  auto e = engine({"y", "b", "A", "a"}, "a*b*A");
  EXPECT_EQ(e.fehlende_variablen("y", {"b"}), (std::vector<std::string>{"A", "a"}));
  EXPECT_TRUE(e.fehlende_variablen("y", {"a", "b", "A"}).empty());
  EXPECT_EQ(e.fehlende_variablen("nicht_da", {"a", "b", "A"}), (std::vector<std::string>{"y"}));
}

TEST(FormelEngine, GrenzeNennenUnlosbaresDeutsch) {
  auto e = engine({"y", "x", "a"}, "x**3 + a*x");
  std::string m = meldung<WertFehler>([&] { e.symbolisch_loesen_alle("x"); });
  EXPECT_NE(m.find("Polynom 3. Grades"), std::string::npos) << m;
}

TEST(FormelEngine, ErfuelltPrueftDieAusgangsgleichung) {
  auto e = engine({"h", "L", "alpha"}, "L*(1 - cos(alpha))");
  EXPECT_TRUE(e.erfuellt("h", 1.0, {{"L", 1}, {"alpha", 3.141592653589793 / 2}}));
  EXPECT_FALSE(e.erfuellt("h", 1.001, {{"L", 1}, {"alpha", 3.141592653589793 / 2}}));
  // A tiny angle: 1 - cos(alpha) cancels almost completely, the true root must still pass.
  double alpha = 1e-5, L = 2.0, h = L * (1 - std::cos(alpha));
  EXPECT_TRUE(e.erfuellt("alpha", alpha, {{"L", L}, {"h", h}}));
}

// The values of solutions found before are berechne_alle's values, messages included, and come
// without a second solve.
TEST(FormelEngine, WerteGefundenerLoesungenWieBerechneAlle) {
  struct Fall {
    std::vector<std::string> namen;
    const char* formel;
    const char* ziel;
    std::map<std::string, double> werte;
  };
  const Fall faelle[] = {
      {{"y", "a", "x"}, "a*x**2", "x", {{"y", 8}, {"a", 2}}},                 // both signs, descending
      {{"y", "x"}, "x + sqrt(x)", "x", {{"y", 6}}},                           // squaring's extra root dropped
      {{"y", "x"}, "x**2 + 4", "x", {{"y", 0}}},                              // only complex ones
      {{"y", "a", "x"}, "a*x**2", "x", {{"y", 8}}},                           // a value missing
      {{"z", "x", "y"}, "Abs(x) + y", "x", {{"z", 10}, {"y", 7}, {"q", 1}}},  // case split, a foreign name
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.formel);
    const auto e = engine(f.namen, f.formel);
    const std::vector<Ausdruck> loesungen = e.symbolisch_loesen_alle(f.ziel);
    std::string erwartet_fehler, fehler;
    std::vector<double> erwartet, werte;
    try {
      erwartet = e.berechne_alle(f.ziel, f.werte);
    } catch (const WertFehler& x) {
      erwartet_fehler = x.what();
    }
    const std::uint64_t vorher = loesevorgaenge();
    try {
      werte = e.berechne_alle(loesungen, f.werte);
    } catch (const WertFehler& x) {
      fehler = x.what();
    }
    EXPECT_EQ(loesevorgaenge(), vorher);
    EXPECT_EQ(werte, erwartet);
    EXPECT_EQ(fehler, erwartet_fehler);
  }
}

struct AdapterFall {
  const char* anzeige;
  const char* ausdruck;
  bool berechenbar;
  std::vector<std::string> alle;
};

TEST(BerechnungVorbereiten, Faelle) {
  const AdapterFall faelle[] = {
      {"p = F/a", " F/a ", true, {"p", "F", "a"}},
      {"F/A", "F/A", false, {}},
      {"_x = a", "a", false, {}},
      {"y = a", "", false, {}},
      {"x = e*E + pi", "e*E + pi", true, {"x", "e", "E"}},
      {"σ_z = F/A", "F/A", false, {}},
      {"s_σ = F/A", "F/A", true, {"s_σ", "F", "A"}},
      {"y = x + y", "x + y", true, {"y", "x"}},
      {"K = sigma*sqrt(pi*a)", "sigma*sqrt(pi*a)", true, {"K", "sigma", "a"}},  // the formula's order
      {"M_s = 539 - 423*C - 30.4*Mn - 17.7*Ni - 12.1*Cr - 7.5*Mo",
       "539 - 423*C - 30.4*Mn - 17.7*Ni - 12.1*Cr - 7.5*Mo",
       true,
       {"M_s", "C", "Mn", "Ni", "Cr", "Mo"}},
  };
  for (const auto& f : faelle) {
    auto r = berechnung_vorbereiten(f.anzeige, f.ausdruck);
    ASSERT_EQ(r.has_value(), f.berechenbar) << f.anzeige;
    if (!r) continue;
    EXPECT_EQ(r->alle, f.alle) << f.anzeige;
    EXPECT_EQ(r->ergebnis_var, f.alle[0]) << f.anzeige;
    ASSERT_EQ(r->engine_dict.variablen.size(), f.alle.size()) << f.anzeige;
    EXPECT_EQ(r->engine_dict.formel_sympy,
              std::string(f.ausdruck)
                  .substr(f.ausdruck[0] == ' ' ? 1 : 0,
                          std::string(f.ausdruck).size() - (f.ausdruck[0] == ' ' ? 2 : 0)))
        << f.anzeige;
  }
  EXPECT_THROW(berechnung_vorbereiten("y = a", "a*/b"), WertFehler);
  EXPECT_THROW(berechnung_vorbereiten("_x = 1", "a*/b"), WertFehler);  // parsing comes before the name check
}

TEST(FreieVariablen, CodePunktOrdnung) {
  EXPECT_EQ(freie_variablen("b*a + B*Max(c, 2) + pi + sin(d_δ1)"),
            (std::vector<std::string>{"B", "a", "b", "c", "d_δ1"}));
  EXPECT_TRUE(freie_variablen("x - x + pi").empty());
  EXPECT_THROW(freie_variablen("2**"), WertFehler);
}

}  // namespace
}  // namespace veltrino

namespace veltrino {
namespace {

// Every case split counts once against one limit of 16, whether the function stands alone
// (Abs(u) = r) or beside other occurrences of the target (a split inside a sum). Nested splits
// multiply: four levels split 1 + 2 + 4 + 8 = 15 times, five levels 31 times.
TEST(FormelEngine, FallunterscheidungenZaehlenEinmalGegenEineGrenze) {
  auto verschachtelt = [](int n, bool mit_summe) {
    std::string u = "x";
    for (int i = 0; i < n; ++i) u = "Abs(" + u + " - " + std::to_string(i) + ")";
    return mit_summe ? u + " + x" : u;
  };
  for (bool mit_summe : {false, true}) {
    SCOPED_TRACE(mit_summe ? "neben dem Ziel" : "allein");
    EXPECT_NO_THROW(engine({"y", "x"}, verschachtelt(4, mit_summe)).symbolisch_loesen_alle("x"));
    EXPECT_EQ(meldung<WertFehler>([&] {
                engine({"y", "x"}, verschachtelt(5, mit_summe)).symbolisch_loesen_alle("x");
              }).find("zu viele Fallunterscheidungen") != std::string::npos,
              true);
  }
}

}  // namespace
}  // namespace veltrino

namespace veltrino {
namespace {

// One fault, one kind and one text: a division by zero reads the same in a formula's expression
// and in a typed value.
TEST(FormelEngine, DivisionDurchNullWieImMengenparser) {
  for (const char* ausdruck : {"x/0", "x*(2 - 2)**(-1)"}) {
    SCOPED_TRACE(ausdruck);
    EXPECT_EQ(meldung<RechenFehler>([&] { freie_variablen(ausdruck); }),
              std::string(ausdruck) == "x/0" ? "Division durch Null"
                                             : "Null kann nicht mit negativem Exponenten potenziert werden");
  }
  EXPECT_EQ(meldung<RechenFehler>([] { menge_aus_string("1/0"); }), "Division durch Null");
  EXPECT_EQ(meldung<RechenFehler>([] { menge_aus_string("0^-1"); }),
            "Null kann nicht mit negativem Exponenten potenziert werden");
}

}  // namespace
}  // namespace veltrino

namespace veltrino {
namespace {

// GiNaC's own texts never reach the user: a pole is named in German.
TEST(FormelEngine, PolstelleAufDeutsch) {
  EXPECT_EQ(meldung<WertFehler>([] { freie_variablen("x + tan(pi/2)"); }),
            "Polstelle: tan(π/2) ist nicht definiert");
}

}  // namespace
}  // namespace veltrino

namespace veltrino {
namespace {

// GiNaC raises the numbers inside a power at once: a number that would pass 4096 bits is refused
// before it is built, by the reader or by the solver, with the engine's usual error kind. The same
// shapes with small exponents, and a sum whose integer content is 1, still work.
TEST(FormelEngine, RiesigeZahlenWerdenNichtGebaut) {
  const std::string zu_gross_lesen = "Zahl zu groß: Potenz mit zu großem Exponenten";
  for (const char* ausdruck : {"(3*a)**30000000*x", "(2**(1/3))**30000000*x", "(a/5 + b/5)**9999999 + x",
                               "(2*a + 4)**9999999*x", "2**99999*x"}) {
    SCOPED_TRACE(ausdruck);
    EXPECT_EQ(meldung<WertFehler>([&] { freie_variablen(ausdruck); }), zu_gross_lesen);
  }
  EXPECT_EQ(meldung<WertFehler>([] {
              engine({"y", "x"}, "3*x**(1/9999999)").symbolisch_loesen_alle("x");
            }),
            "Umstellen abgebrochen: der Ausdruck ist zu groß.");
  EXPECT_EQ(engine({"y", "a", "x"}, "(3*a)**3*x").berechne_alle("x", {{"y", 54}, {"a", 1}}),
            (std::vector<double>{2}));
  EXPECT_EQ(
      engine({"y", "a", "b", "x"}, "(a/5 + b/5)**3 + x").berechne_alle("x", {{"y", 9}, {"a", 5}, {"b", 5}}),
      (std::vector<double>{1}));
  EXPECT_NO_THROW(freie_variablen("(N + D*i - sqrt(D*F/d)/d)**33372*2"));
}

// What expand() would build is estimated before it runs, also where the estimate used to see an
// atom: the integer part of a rational exponent, the base of a root, and roots that meet in a
// product and become a power of their base.
TEST(FormelEngine, AusmultiplizierenWirdVorherGeschaetzt) {
  struct Fall {
    std::vector<std::string> namen;
    const char* formel;
    const char* ziel;
  };
  const Fall faelle[] = {
      {{"y", "D", "m"}, "m**D + sqrt(5*D + 1)**33333", "D"},                           // (5*D + 1)**16666
      {{"y", "a", "b", "x"}, "sqrt(x + (a + b + x)**6338) + x", "x"},                  // inside the root
      {{"y", "a", "b", "c", "d", "x"}, "(sqrt(a + b + c + d + x) + 1)**30 + x", "x"},  // u**15
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.formel);
    EXPECT_EQ(meldung<WertFehler>([&] { engine(f.namen, f.formel).symbolisch_loesen_alle(f.ziel); }),
              "Umstellen abgebrochen: ausmultipliziert würde der Ausdruck zu groß.");
  }
}

// Roots of numbers such as 3**(2/3) are worked out as stand-in symbols while the target occurs in
// several places: the values are those of the closed forms, and no stand-in shows in a text.
TEST(FormelEngine, ZahlwurzelnBeiMehrerenVorkommen) {
  struct Fall {
    const char* formel;
    double y;
    std::vector<double> erwartet;
  };
  const double c = std::cbrt(100.0 / 3), s = (std::sqrt(1 + 4 * c) - 1) / 2, k = std::cbrt(2.0);
  const Fall faelle[] = {
      {"3*(x + sqrt(x))**3", 100, {s * s}},  // root of y/3, then squaring
      {"2**(1/3)*x**2 + x",
       5,
       {(std::sqrt(1 + 20 * k) - 1) / (2 * k), -(std::sqrt(1 + 20 * k) + 1) / (2 * k)}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.formel);
    const auto e = engine({"y", "x"}, f.formel);
    const std::vector<double> werte = e.berechne_alle("x", {{"y", f.y}});
    ASSERT_EQ(werte.size(), f.erwartet.size());
    for (std::size_t i = 0; i < werte.size(); ++i) EXPECT_NEAR(werte[i], f.erwartet[i], 1e-9);
    for (const Ausdruck& l : e.symbolisch_loesen_alle("x")) {
      EXPECT_EQ(l.text().find("zahlwurzel"), std::string::npos) << l.text();
      for (const Umformungsschritt& schritt : l.schritte())
        EXPECT_EQ(schritt.gleichung.find("zahlwurzel"), std::string::npos) << schritt.gleichung;
    }
  }
}

// A number before a root of a high order stays outside it in the text: 2*y**(1/33372) would take
// 2**33372, a number of ten thousand digits, into the root.
TEST(FormelEngine, KoeffizientVorHoherWurzelBleibtDraussen) {
  const auto e = engine({"y", "D", "F", "N", "d", "i"}, "(N + D*i - sqrt(D*F/d)/d)**33372*0.5");
  for (const Ausdruck& l : e.symbolisch_loesen_alle("D")) {
    EXPECT_LT(l.text().size(), 200u) << l.text();
    EXPECT_NE(l.text().find("(2*y)**(1/33372)"), std::string::npos) << l.text();
  }
}

}  // namespace
}  // namespace veltrino
