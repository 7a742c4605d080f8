// The search over the collection: what each kind of query finds first.
#include "kern/suche.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formeldatei/formel_datenbank.h"

namespace veltrino {
namespace {

TEST(Suchwoerter, FaltungUmlauteGriechisch) {
  struct Fall {
    const char* text;
    std::vector<std::string> woerter;
  };
  const Fall faelle[] = {
      {"Brucheinschnürung", {"brucheinschnuerung"}},
      {"Straße", {"strasse"}},
      {"σ_z = F/S₀", {"sigma", "z", "f", "s0"}},
      {"Sigma", {"sigma"}},
      {"ΔT", {"deltat"}},
      {"Élan N/mm²", {"elan", "n", "mm2"}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(suchwoerter(f.text), f.woerter) << f.text;
}

TEST(Suche, ErsteTrefferJeArt) {
  const FormelDB db(std::filesystem::path(VELTRINO_TEST_DATEN) / "suche" / "formeln.yaml");
  const Suchindex index(db.formeln);
  struct Fall {
    const char* anfrage;
    std::string erste_formel;  // display_text of the first hit; empty: no hit
    int rang;
  };
  const Fall faelle[] = {
      {"sigma", "sigma_z = F/S_0", 0},              // Greek name
      {"σ", "sigma_z = F/S_0", 0},                  // Greek letter
      {"Sigma", "sigma_z = F/S_0", 0},              // case
      {"einschnuerung", "Z = (S_0 - S_u)/S_0", 0},  // umlaut spelling
      {"einschnürung", "Z = (S_0 - S_u)/S_0", 0},
      {"brin", "HBW = 0.102*2*F/(pi*D*(D - sqrt(D^2 - d^2)))", 0},  // beginning of a word
      {"brinel", "HBW = 0.102*2*F/(pi*D*(D - sqrt(D^2 - d^2)))", 0},
      {"torsoin", "tau_t = M_t/W_t", 0},  // one typo (two letters swapped)
      {"kugeldurchmeser", "HBW = 0.102*2*F/(pi*D*(D - sqrt(D^2 - d^2)))", 1},  // typo in a symbol description
      {"tau", "tau_t = M_t/W_t", 0},                                           // symbol
      {"welle", "tau_t = M_t/W_t", 0},                  // description of the symbol the formula defines
      {"1/K", "Delta_l = alpha*l_0*Delta_T", 1},        // unit
      {"strasse", "Delta_l = alpha*l_0*Delta_T", 3},    // category, ß spelled ss
      {"querschnitt bruch", "Z = (S_0 - S_u)/S_0", 1},  // every word must match
      {"N*m", "tau_t = M_t/W_t", 1},                    // unit, written another way
      {"xylophon", "", 0},
      {"ab", "", 0},  // short words: no typos
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.anfrage);
    const std::vector<Suchtreffer> t = index.suche(f.anfrage);
    if (f.erste_formel.empty()) {
      EXPECT_TRUE(t.empty());
      continue;
    }
    ASSERT_FALSE(t.empty());
    const Knoten& formel = db.formeln[t[0].eintrag].liste_oder_leer("formeln")[t[0].formel];
    EXPECT_EQ(formel.text_oder("display_text"), f.erste_formel);
    EXPECT_EQ(t[0].rang, f.rang);
  }
}

// What users search for in the shipped collection, and the formula they expect first: the one
// that defines the quantity, before those that use it or describe it.
TEST(Suche, ErsteTrefferDerSammlung) {
  const FormelDB db(std::filesystem::path(VELTRINO_QUELL_DATEN) / "formeln.yaml");
  const Suchindex index(db.formeln);
  struct Fall {
    const char* anfrage;
    const char* erste;  // display_text of the first hit, or its beginning when it ends with "*"
  };
  const Fall faelle[] = {
      {"Dichte", "rho = m/V"},
      {"Brinell", "HBW = *"},
      {"Vickers", "HV = *"},
      {"N/mm2", "sigma*"},
      {"N/mm²", "sigma*"},
      {"MPa", "sigma*"},
      {"E-Modul", "E = sigma_z/epsilon"},
      {"Elastizitätsmodul", "E = sigma_z/epsilon"},
      {"Querkontraktionszahl", "nu = -epsilon_q/epsilon"},
      {"Poissonzahl", "nu = -epsilon_q/epsilon"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.anfrage);
    const std::vector<Suchtreffer> t = index.suche(f.anfrage);
    ASSERT_FALSE(t.empty());
    const std::string erste =
        db.formeln[t[0].eintrag].liste_oder_leer("formeln")[t[0].formel].text_oder("display_text");
    const std::string soll = f.erste;
    if (soll.ends_with('*')) {
      EXPECT_TRUE(erste.starts_with(soll.substr(0, soll.size() - 1))) << erste;
    } else {
      EXPECT_EQ(erste, soll);
    }
    EXPECT_EQ(t[0].rang, 0) << erste;
  }
  // ΔT in every spelling: the first hits hold ΔT (the temperature), never Δt (a time).
  for (const char* anfrage : {"Delta T", "ΔT", "Delta_T"}) {
    SCOPED_TRACE(anfrage);
    const std::vector<Suchtreffer> t = index.suche(anfrage);
    ASSERT_GE(t.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      const std::string text =
          db.formeln[t[i].eintrag].liste_oder_leer("formeln")[t[i].formel].text_oder("display_text");
      EXPECT_NE(text.find("Delta_T"), std::string::npos) << text;
    }
  }
}

// A formula that matches in its own meaning comes before one that matches in a description only.
TEST(Suche, EigeneBedeutungVorBeschreibung) {
  const FormelDB db(std::filesystem::path(VELTRINO_TEST_DATEN) / "suche" / "formeln.yaml");
  const std::vector<Suchtreffer> t = Suchindex(db.formeln).suche("zugspannung");
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[0].rang, 0);
  EXPECT_EQ(db.formeln[t[0].eintrag].text_oder("id"), "zug");
  EXPECT_LE(t[0].rang, t[1].rang);
}

}  // namespace
}  // namespace veltrino

namespace veltrino {
namespace {

// Whatever is typed (broken UTF-8, control characters, very long words) the search answers.
TEST(Suche, BeliebigeEingaben) {
  const FormelDB db(std::filesystem::path(VELTRINO_TEST_DATEN) / "suche" / "formeln.yaml");
  const Suchindex index(db.formeln);
  std::uint32_t zustand = 12345;
  const auto zufall = [&] {
    zustand = zustand * 1664525u + 1013904223u;
    return zustand >> 8;
  };
  for (int n = 0; n < 2000; ++n) {
    std::string text;
    const std::size_t laenge = zufall() % 40;
    for (std::size_t i = 0; i < laenge; ++i) text += static_cast<char>(zufall() % 256);
    for (const Suchtreffer& t : index.suche(text)) {
      ASSERT_LT(t.eintrag, db.formeln.size());
      ASSERT_LT(t.formel, db.formeln[t.eintrag].liste_oder_leer("formeln").size());
    }
  }
  EXPECT_TRUE(index.suche(std::string(100000, 'a')).empty());
}

}  // namespace
}  // namespace veltrino
