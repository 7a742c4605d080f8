// One calculation run without widgets: what the labels show for given inputs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/formel_engine.h"
#include "kern/berechnung.h"

namespace veltrino {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* AKZENT = "#6d4aff";
constexpr const char* FEHLER = "#cc0000";
constexpr const char* ERSATZ = "#cc8800";

FormelEngine engine_fuer(const std::string& display_text, const std::string& ausdruck) {
  std::optional<AdapterErgebnis> adapter = berechnung_vorbereiten(display_text, ausdruck);
  if (!adapter) throw std::runtime_error("nicht berechenbar: " + display_text);
  return FormelEngine(adapter->engine_dict);
}

// The rearranged formulas of a run, as the result lines quote them.
std::vector<std::string> umgestellte(const Laufergebnis& lauf) {
  std::vector<std::string> teile;
  if (!lauf.umgestellt) return teile;
  std::string rest = lauf.umgestellt->text.substr(std::string("Umgestellt:  ").size());
  for (std::size_t pos; (pos = rest.find("\n   oder   ")) != std::string::npos;) {
    teile.push_back(rest.substr(0, pos));
    rest = rest.substr(pos + 11);
  }
  teile.push_back(rest);
  return teile;
}

struct LaufFall {
  const char* name;
  const char* display_text;
  const char* ausdruck;
  const char* ziel;
  std::vector<Eingabefeld> felder;
  const char* ziel_einheit;
  // The result label: its lines with "{0}", "{1}" for the rearranged formula of that position.
  const char* ergebnis;
  const char* farbe;
};

std::string eingesetzt(std::string muster, const std::vector<std::string>& formeln) {
  for (std::size_t i = 0; i < formeln.size(); ++i) {
    std::string marke = "{" + std::to_string(i) + "}";
    for (std::size_t pos; (pos = muster.find(marke)) != std::string::npos;)
      muster.replace(pos, 3, formeln[i]);
  }
  return muster;
}

TEST(Lauf, ErgebnisseUndFarben) {
  const LaufFall faelle[] = {
      {"Beispiel: Spannung",
       "sigma = F/A",
       "F/A",
       "sigma",
       {{"F", "1,5", "kN"}, {"A", "10", "mm^2"}},
       "N/mm^2",
       "Ergebnis:  σ = 150 N/mm^2   (σ = F/A)",
       AKZENT},
      {"quadratisch: zwei Zeilen",
       "y = a*x**2",
       "a*x**2",
       "x",
       {{"a", "2", ""}, {"y", "8", ""}},
       "",
       "Ergebnis:  x = 2   ({0})\n   oder   x = -2   ({1})",
       AKZENT},
      {"gleiche Anzeige nur einmal",
       "y = x**2",
       "x**2",
       "x",
       {{"y", "0", ""}},
       "",
       "Ergebnis:  x = 0   ({0})",
       AKZENT},
      {"Temperatur im Hinweis",
       "E = k*T",
       "k*T",
       "E",
       {{"T", "100 °C", "K"}, {"k", "2", "J/K"}},
       "J",
       "Ergebnis:  E = 746.3 J   ({0})\nT: Absolute Temperatur: 100 °C → 373.15 K umgerechnet.",
       AKZENT},
      {"zwei Hinweise",
       "Q = c*(T_2 - T_1)",
       "c*(T_2 - T_1)",
       "Q",
       {{"T_1", "20 °C", "K"}, {"T_2", "100 °C", "K"}, {"c", "2", "J/K"}},
       "J",
       "Ergebnis:  Q = 160 J   ({0})\nT_1: Absolute Temperatur: 20 °C → 293.15 K umgerechnet. | "
       "T_2: Absolute Temperatur: 100 °C → 373.15 K umgerechnet.",
       AKZENT},
      {"Zieleinheit 1",
       "eta = P_ab/P_zu",
       "P_ab/P_zu",
       "eta",
       {{"P_ab", "800", "W"}, {"P_zu", "1", "kW"}},
       "1",
       "Ergebnis:  η = 0.8   ({0})",
       AKZENT},
      {"Zieleinheit leer, Ergebnis mit Dimension",
       "F = m*a",
       "m*a",
       "F",
       {{"a", "2", "m/s^2"}, {"m", "10", "kg"}},
       "",
       "Ergebnis:  F = 20 kg*m/s^2   ({0})",
       AKZENT},
      {"Dimension passt nicht zur Zieleinheit",
       "F = m*a",
       "m*a",
       "F",
       {{"a", "2", "m/s^2"}, {"m", "10", "kg"}},
       "mm",
       "Ergebnis:  F = 20 kg*m/s^2   ({0})",
       AKZENT},
      {"Zieleinheit unlesbar",
       "F = m*a",
       "m*a",
       "F",
       {{"a", "2", "m/s^2"}, {"m", "10", "kg"}},
       "Blub",
       "Ergebnis:  F = 20 kg*m/s^2   ({0})",
       AKZENT},
      {"dimensionslos, Verhältnis verschiedener Einheiten",
       "eps = dl/l",
       "dl/l",
       "eps",
       {{"dl", "5", "mm"}, {"l", "10", "m"}},
       "",
       "Ergebnis:  eps = 0.0005   ({0})",
       AKZENT},
      {"Prozent als Zieleinheit",
       "eps = dl/l",
       "dl/l",
       "eps",
       {{"dl", "5", "mm"}, {"l", "1", "m"}},
       "%",
       "Ergebnis:  eps = 0.5 %   ({0})",
       AKZENT},
      {"nur die Ergebnisvariable",
       "y = 2*pi",
       "2*pi",
       "y",
       {},
       "",
       "Ergebnis:  y = 6.283185   (y = 2·π)",
       AKZENT},
      {"Abs: Ersatzweg in Orange",
       "z = Abs(x) + y",
       "Abs(x) + y",
       "y",
       {{"x", "-3", "mm"}, {"z", "10", "mm"}},
       "mm",
       "Ergebnis (ohne Einheitenpruefung):  y = 7 mm",
       ERSATZ},
      {"Ersatzweg mit Einheit 1",
       "z = Abs(x) + y",
       "Abs(x) + y",
       "y",
       {{"x", "-3", ""}, {"z", "10", ""}},
       "1",
       "Ergebnis (ohne Einheitenpruefung):  y = 7 1",
       ERSATZ},
      {"Ersatzweg ohne die Wurzel, die das Quadrieren hinzufügt",
       "z = Abs(u) + sqrt(w) + w",
       "Abs(u) + sqrt(w) + w",
       "w",
       {{"u", "-1", ""}, {"z", "7", ""}},
       "",
       "Ergebnis (ohne Einheitenpruefung):  w = 4",
       ERSATZ},
      {"Ersatzweg ohne Einheit",
       "z = Abs(x) + y",
       "Abs(x) + y",
       "y",
       {{"x", "-3", ""}, {"z", "10", ""}},
       "",
       "Ergebnis (ohne Einheitenpruefung):  y = 7",
       ERSATZ},
      {"nur komplexe Lösungen",
       "y = x**2 + 4",
       "x**2 + 4",
       "x",
       {{"y", "0", ""}},
       "",
       "Fehler: Keine reelle Lösung mit den gegebenen Werten.",
       FEHLER},
      {"leeres Feld",
       "p = a*b*c",
       "a*b*c",
       "p",
       {{"a", "2", "mm"}, {"b", "  ", "mm"}, {"c", "xyz", "mm"}},
       "mm^3",
       "Bitte einen Wert für 'b' eingeben!",
       FEHLER},
      {"ungültige Eingabe",
       "p = a*b",
       "a*b",
       "p",
       {{"a", " abc ", "mm"}, {"b", "", "mm"}},
       "",
       "'abc' ist keine gültige Eingabe für 'a'!",
       FEHLER},
      {"Division durch Null in der Eingabe",
       "p = a*b",
       "a*b",
       "p",
       {{"a", "1/0", ""}, {"b", "2", ""}},
       "",
       "'1/0' ist keine gültige Eingabe für 'a'!",
       FEHLER},
      {"Überlauf in der Eingabe",
       "p = a*b",
       "a*b",
       "p",
       {{"a", "2", ""}, {"b", "10^400", ""}},
       "",
       "'10^400' ist keine gültige Eingabe für 'b'!",
       FEHLER},
  };
  for (const LaufFall& f : faelle) {
    SCOPED_TRACE(f.name);
    FormelEngine engine = engine_fuer(f.display_text, f.ausdruck);
    Laufergebnis lauf = berechnen(engine, f.ziel, f.felder, f.ziel_einheit);
    ASSERT_TRUE(lauf.ergebnis.has_value());
    EXPECT_EQ(lauf.ergebnis->text, eingesetzt(f.ergebnis, umgestellte(lauf)));
    EXPECT_EQ(lauf.ergebnis->farbe, f.farbe);
  }
}

TEST(Lauf, WurzelDurchQuadrierenNurEchteLoesung) {
  // y = x + sqrt(x) with y = 6: squaring gives 4 and 9, and only 4 satisfies the equation.
  FormelEngine engine = engine_fuer("y = x + sqrt(x)", "x + sqrt(x)");
  Laufergebnis lauf = berechnen(engine, "x", {{"y", "6", ""}}, "");
  ASSERT_TRUE(lauf.ergebnis.has_value());
  EXPECT_THAT(lauf.ergebnis->text, StartsWith("Ergebnis:  x = 4   ("));
  EXPECT_THAT(lauf.ergebnis->text, ::testing::Not(HasSubstr("oder")));
}

TEST(Lauf, UmgestelltUndHinweisLabels) {
  FormelEngine engine = engine_fuer("sigma = F/A", "F/A");
  Laufergebnis lauf = berechnen(engine, "sigma", {{"F", "1,5", "kN"}, {"A", "10 mm^2", "mm^2"}}, "N/mm^2");
  ASSERT_TRUE(lauf.umgestellt.has_value());
  EXPECT_EQ(*lauf.umgestellt, (Anzeige{"Umgestellt:  σ = F/A", "#333333"}));
  ASSERT_EQ(lauf.hinweise.size(), 2u);
  EXPECT_EQ(lauf.hinweise[0].first, "F");
  EXPECT_EQ(lauf.hinweise[0].second,
            (Anzeige{"Einheit [kN] aus der Formelzeichen-Tabelle übernommen.", "#2ca444"}));
  EXPECT_EQ(lauf.hinweise[1].first, "A");
  EXPECT_EQ(lauf.hinweise[1].second, (Anzeige{"", "#888888"}));
}

TEST(Lauf, FehlerImEingabeschrittLaesstUmgestelltStehen) {
  FormelEngine engine = engine_fuer("p = a*b*c", "a*b*c");
  Laufergebnis lauf = berechnen(engine, "p", {{"a", "2", "mm"}, {"b", "", "mm"}, {"c", "abc", "mm"}}, "");
  EXPECT_FALSE(lauf.umgestellt.has_value());
  ASSERT_EQ(lauf.hinweise.size(), 1u);  // the first field's hint, the third field not read
  EXPECT_EQ(lauf.hinweise[0].first, "a");
  EXPECT_EQ(lauf.hinweise[0].second.farbe, "#2ca444");
}

TEST(Lauf, ZweiLoesungenInReihenfolgeDerEngine) {
  FormelEngine engine = engine_fuer("y = a*x**2", "a*x**2");
  Laufergebnis lauf = berechnen(engine, "x", {{"a", "2", ""}, {"y", "8", ""}}, "");
  ASSERT_TRUE(lauf.umgestellt.has_value());
  EXPECT_THAT(lauf.umgestellt->text, StartsWith("Umgestellt:  x = "));
  EXPECT_THAT(lauf.umgestellt->text, HasSubstr("\n   oder   x = "));
  EXPECT_THAT(lauf.umgestellt->text, ::testing::Not(HasSubstr("··")));
}

TEST(Lauf, UmstellenNichtMoeglich) {
  // Solving for a name that is no variable of the equation.
  FormelEngine engine = engine_fuer("y = a*x", "a*x");
  Laufergebnis lauf = berechnen(engine, "q", {{"a", "2", ""}, {"x", "3", ""}, {"y", "1", ""}}, "");
  ASSERT_TRUE(lauf.umgestellt.has_value());
  EXPECT_THAT(lauf.umgestellt->text, StartsWith("Umstellen nicht möglich: "));
  EXPECT_EQ(lauf.umgestellt->farbe, FEHLER);
  EXPECT_FALSE(lauf.ergebnis.has_value());  // the result label keeps what it showed
}

}  // namespace
}  // namespace veltrino
