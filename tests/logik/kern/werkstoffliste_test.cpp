// Material values as the window and the calculation dialog use them: the search, values as text,
// a material as text, and the values that fit a symbol, with the text that goes into a field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/formel_engine.h"
#include "formeldatei/formel_datenbank.h"
#include "kern/berechnung.h"
#include "kern/werkstoffliste.h"

namespace veltrino {
namespace {

Werkstoffwert wert(std::string groesse, double von, double bis, std::string einheit,
                   std::string bedingung = "", std::string quelle = "Q") {
  Werkstoffwert w;
  w.groesse = std::move(groesse);
  w.von = von;
  w.bis = bis;
  w.bereich = von != bis;
  w.einheit = std::move(einheit);
  w.bedingung = std::move(bedingung);
  w.quelle = std::move(quelle);
  return w;
}

// A small list: two steels, a plastic and an aluminium alloy with E in another unit.
std::vector<Werkstoff> stoffe() {
  return {
      {"S235JR",
       "1.0038",
       "Baustahl",
       "",
       "a.yaml",
       {wert("Streckgrenze", 235, 235, "N/mm^2", "R_eH, Mindestwert, t ≤ 16 mm", "DIN EN 10025-2"),
        wert("Zugfestigkeit", 360, 510, "N/mm^2", "", "DIN EN 10025-2"),
        wert("Elastizitätsmodul", 210000, 210000, "N/mm^2", "", "DIN EN 1993-1-1")}},
      {"C45E",
       "1.1191",
       "Vergütungsstahl",
       "",
       "a.yaml",
       {wert("Streckgrenze", 490, 490, "N/mm^2", "+QT, d ≤ 16 mm", "DIN EN 10083-2")}},
      {"PA6",
       "PA6",
       "Kunststoff",
       "Polyamid 6 – Zähigkeit",
       "b.yaml",
       {wert("Streckspannung", 70, 90, "N/mm^2"), wert("Dichte", 1.12, 1.14, "g/cm^3")}},
      {"EN AW-6082 T6",
       "EN AW-AlSi1MgMn",
       "Aluminium",
       "",
       "b.yaml",
       {wert("Elastizitätsmodul", 70, 70, "kN/mm^2", "", "DIN EN 1999-1-1"),
        wert("Brinellhärte", 95, 95, "HBW")}},
  };
}

TEST(Werkstoffsuche, FaltungUndTeilwoerter) {
  const std::vector<Werkstoff> w = stoffe();
  const Werkstoffsuche suche(w);
  struct Fall {
    const char* anfrage;
    const char* gruppe;
    std::vector<std::size_t> erwartet;
  };
  const Fall faelle[] = {
      {"", "", {0, 1, 2, 3}},
      {"S235", "", {0}},
      {"s235jr", "", {0}},
      {"235", "", {0}},     // from three letters on inside a word
      {"35", "", {}},       // shorter: only the start of a word
      {"1.0038", "", {0}},  // the number
      {"vergütungsstahl", "", {1}},
      {"VERGUETUNGSSTAHL", "", {1}},
      {"zaehigkeit", "", {2}},     // the remark, umlaut spelled out
      {"stahl c45", "", {1}},      // every word must match
      {"stahl", "Baustahl", {0}},  // the group narrows
      {"", "Kunststoff", {2}},
      {"6082", "Kunststoff", {}},
      {"AlSi1MgMn", "", {3}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.anfrage) + " | " + f.gruppe);
    EXPECT_EQ(suche.filtern(f.anfrage, f.gruppe), f.erwartet);
  }
  EXPECT_EQ(werkstoffgruppen(w),
            (std::vector<std::string>{"Baustahl", "Vergütungsstahl", "Kunststoff", "Aluminium"}));
}

TEST(Werkstoffliste, WerteAlsText) {
  struct Fall {
    Werkstoffwert w;
    const char* anzeige;
    const char* eingabe_mitte;
    const char* eingabe_unten;
  };
  const Fall faelle[] = {
      {wert("Elastizitätsmodul", 210000, 210000, "N/mm^2"), "210\u202F000 N/mm²", "210000 N/mm^2",
       "210000 N/mm^2"},
      {wert("Zugfestigkeit", 360, 510, "N/mm^2"), "360 … 510 N/mm²", "435 N/mm^2", "360 N/mm^2"},
      {wert("Dichte", 7.85, 7.85, "kg/dm^3"), "7,85 kg/dm³", "7.85 kg/dm^3", "7.85 kg/dm^3"},
      {wert("Längenausdehnungskoeffizient", 12, 12, "10^-6/K"), "12 10⁻⁶/K", "12 10^-6/K", "12 10^-6/K"},
      {wert("Querkontraktionszahl", 0.3, 0.3, "1"), "0,3", "0.3", "0.3"},
      {wert("Wärmeleitfähigkeit", 0.0001, 0.0001, "W/(m*K)"), "0,0001 W/(m·K)", "0.0001 W/(m*K)",
       "0.0001 W/(m*K)"},
      {wert("Kerbschlagarbeit", -1234567, -1234567, "J"), "-1\u202F234\u202F567 J", "-1234567 J",
       "-1234567 J"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.anzeige);
    EXPECT_EQ(wert_anzeige(f.w), f.anzeige);
    EXPECT_EQ(eingabe_text(f.w, Bereichswahl::Mitte), f.eingabe_mitte);
    EXPECT_EQ(eingabe_text(f.w, Bereichswahl::Unten), f.eingabe_unten);
  }
  EXPECT_EQ(eingabe_text(wert("Zugfestigkeit", 360, 510, "N/mm^2"), Bereichswahl::Oben), "510 N/mm^2");
}

TEST(Werkstoffliste, WerkstoffAlsTextUndSortierwert) {
  const std::vector<Werkstoff> w = stoffe();
  EXPECT_EQ(werkstoff_text(w[0]),
            "S235JR (1.0038), Baustahl\n"
            "  Rₑ = 235 N/mm² (R_eH, Mindestwert, t ≤ 16 mm; DIN EN 10025-2)\n"
            "  Rₘ = 360 … 510 N/mm² (DIN EN 10025-2)\n"
            "  E = 210\u202F000 N/mm² (DIN EN 1993-1-1)\n");
  EXPECT_TRUE(werkstoff_text(w[2]).starts_with(
      "PA6, Kunststoff – Polyamid 6 – Zähigkeit\n  σ_y = 70 … 90 N/mm² (Q)\n"))
      << werkstoff_text(w[2]);
  // The table sorts by the value in the quantity's unit: 70 kN/mm² is 70 000 N/mm².
  EXPECT_DOUBLE_EQ(*bezugswert(w[3].werte[0]), 70000);
  EXPECT_DOUBLE_EQ(*bezugswert(w[2].werte[1]), 1120);
  EXPECT_DOUBLE_EQ(*bezugswert(w[3].werte[1]), 95);
  EXPECT_FALSE(bezugswert(wert("Dichte", 1, 1, "g/cm^^3")).has_value());
  // The "Rₑ / R_p0,2" column takes the yield point, else the proof stress, else the yield stress.
  const Werkstoffspalte& re = werkstoffspalten()[1];
  EXPECT_EQ(spaltenwerte(w[2], re).size(), 1u);
  EXPECT_EQ(spaltenwerte(w[2], re).front()->groesse, "Streckspannung");
  EXPECT_TRUE(spaltenwerte(w[3], re).empty());
}

// The values offered to a symbol: by the quantity name the symbol carries, and only where the
// symbol's unit has the value's dimension.
TEST(Werkstoffliste, WerteFuerEinSymbol) {
  const std::vector<Werkstoff> w = stoffe();
  struct Fall {
    const char* groesse;
    const char* einheit;
    std::vector<std::string> texte;
  };
  const Fall faelle[] = {
      {"Streckgrenze",
       "N/mm^2",
       {"S235JR: Rₑ = 235 N/mm² (DIN EN 10025-2; R_eH, Mindestwert, t ≤ 16 mm)",
        "C45E: Rₑ = 490 N/mm² (DIN EN 10083-2; +QT, d ≤ 16 mm)"}},
      {"Streckgrenze",
       "MPa",
       {"S235JR: Rₑ = 235 N/mm² (DIN EN 10025-2; R_eH, Mindestwert, t ≤ 16 mm)",
        "C45E: Rₑ = 490 N/mm² (DIN EN 10083-2; +QT, d ≤ 16 mm)"}},
      {"Elastizitätsmodul",
       "GPa",
       {"S235JR: E = 210\u202F000 N/mm² (DIN EN 1993-1-1)",
        "EN AW-6082 T6: E = 70 kN/mm² (DIN EN 1999-1-1)"}},
      {"Streckgrenze", "m", {}},  // the wrong dimension offers nothing
      {"Streckgrenze",
       "",
       {"S235JR: Rₑ = 235 N/mm² (DIN EN 10025-2; R_eH, Mindestwert, t ≤ 16 mm)",
        "C45E: Rₑ = 490 N/mm² (DIN EN 10083-2; +QT, d ≤ 16 mm)"}},  // no unit: no restriction
      {"Dichte", "kg/m^3", {"PA6: ρ = 1,12 … 1,14 g/cm³ (Q)"}},
      {"Brinellhärte", "N/mm^2", {"EN AW-6082 T6: HBW = 95 HBW (Q)"}},  // a scale has no dimension to compare
      {"", "N/mm^2", {}},  // a symbol without a quantity name gets nothing
      {"Farbe", "", {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.groesse) + " in " + f.einheit);
    std::vector<std::string> texte;
    for (const Werkstoffangebot& a : werte_fuer_symbol(w, f.groesse, f.einheit)) {
      texte.push_back(a.text);
      EXPECT_EQ(w[a.werkstoff].werte[a.wert].groesse, f.groesse);
    }
    EXPECT_EQ(texte, f.texte);
  }
  EXPECT_EQ(herkunft_text(w[0], w[0].werte[0]),
            "Rₑ von S235JR = 235 N/mm² (DIN EN 10025-2, R_eH, Mindestwert, t ≤ 16 mm)");
  EXPECT_EQ(herkunft_text(w[0], w[0].werte[1], Bereichswahl::Unten),
            "Rₘ von S235JR = 360 N/mm², unteres Ende von 360 … 510 N/mm² (DIN EN 10025-2)");
  EXPECT_EQ(herkunft_text(w[0], w[0].werte[1]),
            "Rₘ von S235JR = 435 N/mm², Mittelwert von 360 … 510 N/mm² (DIN EN 10025-2)");
}

// The safety factor of the tensile test, S = R_e/σ, with R_e of S235JR taken from the shipped
// material values: the symbol names its quantity, the value goes into the field with its unit, and
// the run computes with it.
TEST(Werkstoffliste, SicherheitMitStreckgrenzeAusDenWerkstoffen) {
  const std::vector<Knoten> eintraege = formeldatei_lesen(
      "- kategorie: Werkstoffprüfung/Zugversuch\n"
      "  formeln: [{display_text: S = R_e/sigma, sympy_expression: R_e/sigma}]\n"
      "  formelzeichen:\n"
      "    - {symbol: S, einheit: '1'}\n"
      "    - {symbol: R_e, einheit: N/mm^2, groesse: Streckgrenze}\n"
      "    - {symbol: sigma, einheit: N/mm^2}\n");
  const std::vector<Knoten> zeichen(eintraege[0].liste_oder_leer("formelzeichen").begin(),
                                    eintraege[0].liste_oder_leer("formelzeichen").end());
  const Werkstoffkatalog katalog =
      werkstoffe_laden(std::filesystem::path(VELTRINO_QUELL_DATEN) / "werkstoffe");
  const std::vector<Werkstoffangebot> angebote =
      werte_fuer_formelzeichen(katalog.werkstoffe, symbol_fuer(zeichen, "R_e"));
  EXPECT_TRUE(
      werte_fuer_formelzeichen(katalog.werkstoffe, symbol_fuer(zeichen, "sigma")).empty());  // no groesse
  const Werkstoffangebot* s235 = nullptr;
  for (const Werkstoffangebot& a : angebote)
    if (a.text == "S235JR: Rₑ = 235 N/mm² (DIN EN 10025-2; R_eH, Mindestwert, t ≤ 16 mm)") s235 = &a;
  ASSERT_NE(s235, nullptr);
  const Werkstoff& w = katalog.werkstoffe[s235->werkstoff];
  const std::string eingabe = eingabe_text(w.werte[s235->wert]);
  EXPECT_EQ(eingabe, "235 N/mm^2");
  EXPECT_EQ(herkunft_text(w, w.werte[s235->wert]),
            "Rₑ von S235JR = 235 N/mm² (DIN EN 10025-2, R_eH, Mindestwert, t ≤ 16 mm)");

  const std::optional<AdapterErgebnis> adapter = berechnung_vorbereiten("S = R_e/sigma", "R_e/sigma");
  ASSERT_TRUE(adapter.has_value());
  const FormelEngine engine(adapter->engine_dict);
  const Laufergebnis lauf =
      berechnen(engine, "S", {{"R_e", eingabe, "N/mm^2"}, {"sigma", "0,1 kN/mm^2", "N/mm^2"}}, "1");
  ASSERT_TRUE(lauf.auswertung.has_value());
  ASSERT_EQ(lauf.auswertung->gezeigt.size(), 1u);
  EXPECT_DOUBLE_EQ(lauf.auswertung->gezeigt[0].menge.basiswert(), 2.35);
}

}  // namespace
}  // namespace veltrino
