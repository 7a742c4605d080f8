// Every worked example of tests/daten/lehrbuch_beispiele.yaml through the calculation run, with the
// units that the shipped collection's symbol list gives: the number shown must match the textbook
// value within 0.5 % (textbook values are rounded), in the unit of the wanted symbol.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/formel_engine.h"
#include "formeldatei/formel_datenbank.h"
#include "kern/berechnung.h"
#include "kern/rechenweg.h"
#include "kern/sammlung.h"
#include "logik/rechenweg_pruefung.h"
#include "text/text.h"

namespace veltrino {
namespace {

// Runs textbook examples end to end: the entry is found by its id, the formula by its display
// text, its variables get the example's inputs with the units of the category's symbol list, and
// the numbers in the result text are compared with the expected one. One strict number reader
// serves both sides; it drops spaces first, so "1 234.5" is 1234.5 while "5 mm" is no number. The
// comparison therefore depends on how results are written as text. A second test holds the example
// list against the formulas marked as Zahlenwertgleichung and calculates nothing.
std::optional<double> zahl(std::string text) {
  std::erase(text, ' ');
  double wert = 0;
  auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (fehler != std::errc{} || ende != text.data() + text.size()) return std::nullopt;
  return wert;
}

// The symbol list of a category as the main window merges it.
std::vector<Knoten> formelzeichen_der_kategorie(const FormelDB& db, const std::string& kategorie) {
  std::vector<Knoten> eintraege;
  for (const Knoten* eintrag : db.formeln_nach_kategorie(kategorie)) eintraege.push_back(*eintrag);
  return sammle(eintraege, kategorie).formelzeichen;
}

// The numbers and what follows them in the result lines ("σ = 150 N/mm^2   (...)").
struct Zeile {
  double wert;
  std::string rest;
};

std::vector<Zeile> ergebniszeilen(const std::string& text) {
  // Thousands must be grouped by spaces: "1 500" is read whole, an ungrouped "1500" would give 150
  // with the rest "0".
  static const std::regex muster(R"( = (-?[0-9]{1,3}(?: [0-9]{3})*(?:\.[0-9]+)?(?:e[-+][0-9]+)?)(.*))");
  std::vector<Zeile> zeilen;
  std::size_t anfang = 0;
  while (anfang <= text.size()) {
    // Without the clamp the last line, which has no line end, would give npos, and npos + 1 wraps
    // to 0: the loop would start over for ever.
    std::size_t ende = std::min(text.find('\n', anfang), text.size());
    std::string zeile = text.substr(anfang, ende - anfang);
    std::smatch treffer;  // the first " = " of a line is the result, later ones belong to the formula
    if (std::regex_search(zeile, treffer, muster)) {
      if (auto w = zahl(treffer[1].str())) zeilen.push_back({*w, treffer[2].str()});
    }
    anfang = ende + 1;
  }
  return zeilen;
}

struct Beispiel {
  std::string id, formel, gesucht, erwartet;
  std::vector<std::pair<std::string, std::string>> eingaben;
};

std::string beschreibung(const Beispiel& b) { return b.id + " | " + b.formel + " | gesucht " + b.gesucht; }

TEST(Lehrbuch, AlleBeispieleStimmen) {
  const std::filesystem::path datei = std::filesystem::path(VELTRINO_TEST_DATEN) / "lehrbuch_beispiele.yaml";
  if (!std::filesystem::exists(datei)) GTEST_SKIP() << "keine Lehrbuchbeispiele: " << datei;
  FormelDB db(std::filesystem::path(VELTRINO_QUELL_DATEN) / "formeln.yaml");
  std::vector<Knoten> eintraege = formeldatei_lesen(formeldatei_einlesen(datei, datei.string()));
  // An empty list would otherwise pass, since the final count would compare 0 with 0.
  ASSERT_FALSE(eintraege.empty());
  int geprueft = 0;
  for (const Knoten& e : eintraege) {
    Beispiel b{e.text_oder("id"), e.text_oder("formel"), e.text_oder("gesucht"), e.text_oder("erwartet"), {}};
    if (const Knoten* ein = e.finde("eingaben")) {
      for (const auto& [name, wert] : ein->eintraege()) b.eingaben.emplace_back(name, wert.text());
    }
    SCOPED_TRACE(beschreibung(b));
    const Knoten* eintrag = db.suche_nach_id(b.id);
    if (!eintrag) {
      ADD_FAILURE() << "kein Eintrag mit dieser id";
      continue;
    }
    const Knoten* formel = nullptr;
    for (const Knoten& f : eintrag->liste_oder_leer("formeln")) {
      // The texts must agree exactly; if several formulas of the entry match, the last one counts.
      if (f.text_oder("display_text") == b.formel) formel = &f;
    }
    if (!formel) {
      ADD_FAILURE() << "keine Formel mit diesem display_text im Eintrag";
      continue;
    }
    std::optional<AdapterErgebnis> adapter =
        berechnung_vorbereiten(formel->text_oder("display_text"), formel->text_oder("sympy_expression"));
    if (!adapter) {
      ADD_FAILURE() << "nicht berechenbar";
      continue;
    }
    std::vector<Knoten> zeichen = formelzeichen_der_kategorie(db, eintrag->text_oder("kategorie"));

    std::vector<Eingabefeld> felder;
    bool vollstaendig = true;
    // The formula decides which inputs are needed, so an example input that matches no variable is
    // left out. A missing one only clears the flag, so that the remaining gaps of the same example
    // are reported too before it is dropped.
    for (const std::string& var : adapter->alle) {
      if (var == b.gesucht) continue;
      auto it =
          std::find_if(b.eingaben.begin(), b.eingaben.end(), [&](const auto& p) { return p.first == var; });
      if (it == b.eingaben.end()) {
        ADD_FAILURE() << "keine Eingabe für " << var;
        vollstaendig = false;
        continue;
      }
      const Symbolangaben angaben = symbol_angaben(zeichen, var);
      felder.push_back({var, it->second, angaben.einheit, angaben.bereich, angaben.ueblich});
    }
    if (!vollstaendig) continue;
    FormelEngine engine(adapter->engine_dict);
    const Symbolangaben ziel = symbol_angaben(zeichen, b.gesucht);
    const std::string& einheit = ziel.einheit;
    const bool zahlenwert = trimmen(formel->text_oder("zahlenwertgleichung")) == "true";
    // The inputs go in as the example's text, each with its unit, so the run has to read them
    // itself as it would typed values.
    Laufergebnis lauf = berechnen(engine, b.gesucht, felder, einheit, ziel.bereich, zahlenwert);
    if (!lauf.ergebnis) {
      ADD_FAILURE() << "kein Ergebnis; Umgestellt: " << (lauf.umgestellt ? lauf.umgestellt->text : "");
      continue;
    }
    const std::string& text = lauf.ergebnis->text;
    std::optional<double> erwartet = zahl(b.erwartet);
    if (!erwartet) {
      ADD_FAILURE() << "erwartet ist keine Zahl: " << b.erwartet;
      continue;
    }
    EXPECT_EQ(lauf.ergebnis->farbe, "#6d4aff") << text;
    for (const auto& [var, hinweis] : lauf.hinweise)  // every textbook value lies inside its range
      EXPECT_NE(hinweis.farbe, "#cc8800") << var << ": " << hinweis.text;
    // One matching line is enough, because a formula can have several solutions and the textbook
    // names one of them.
    bool getroffen = false;
    for (const Zeile& z : ergebniszeilen(text)) {
      // An expected 150 allows 0.75 either way, so 149.25 to 150.75 match. For an expected 0 the
      // relative part vanishes, and the small floor still admits rounding noise.
      double toleranz = std::max(std::fabs(*erwartet) * 5e-3, 1e-12);
      if (std::fabs(z.wert - *erwartet) > toleranz) continue;
      getroffen = true;
      std::string_view e_getrimmt = trimmen(einheit);
      if (!e_getrimmt.empty() && e_getrimmt != "1") {
        // Compares only the start of the rest: for "N/mm^2" the first seven characters must be "
        // N/mm^2", and a remark behind them does not matter. A shorter rest fails the comparison
        // without an exception, since substr stops at the end.
        EXPECT_EQ(z.rest.substr(0, einheit.size() + 1), " " + einheit)
            << "nicht in der Einheit gezeigt: " << text;
      }
    }
    EXPECT_TRUE(getroffen) << "erwartet " << b.erwartet << " [" << einheit << "], gezeigt: " << text;
    // Its worked solution: every line an equation that holds at the inputs and the result.
    ASSERT_TRUE(lauf.auswertung.has_value());
    // A fatal failure in there leaves only the helper, so the example still counts as run and the
    // loop goes on.
    test::pruefe_zeilen(*lauf.auswertung, rechenwege(*lauf.auswertung));
    ++geprueft;
  }
  // The early exits in the loop report their own failures; the count also catches one added later
  // that skips an example silently.
  EXPECT_EQ(geprueft, static_cast<int>(eintraege.size()));
}

}  // namespace
}  // namespace veltrino

namespace veltrino {
namespace {

// A formula that holds only for numbers in given units is easy to get wrong: each has an example.
TEST(Lehrbuch, JedeZahlenwertgleichungHatEinBeispiel) {
  const std::filesystem::path datei = std::filesystem::path(VELTRINO_TEST_DATEN) / "lehrbuch_beispiele.yaml";
  FormelDB db(std::filesystem::path(VELTRINO_QUELL_DATEN) / "formeln.yaml");
  // The pair is the key, so an example for the same display text under another id does not count.
  std::set<std::pair<std::string, std::string>> beispiele;
  for (const Knoten& e : formeldatei_lesen(formeldatei_einlesen(datei, datei.string())))
    beispiele.emplace(e.text_oder("id"), e.text_oder("formel"));
  int markiert = 0;
  for (const Knoten& eintrag : db.formeln) {
    for (const Knoten& f : eintrag.liste_oder_leer("formeln")) {
      // Only the text "true" marks a formula, the same condition that switches the calculation to
      // bare numbers in the test above.
      if (trimmen(f.text_oder("zahlenwertgleichung")) != "true") continue;
      ++markiert;
      EXPECT_TRUE(beispiele.contains({eintrag.text_oder("id"), f.text_oder("display_text")}))
          << eintrag.text_oder("id") << ": " << f.text_oder("display_text");
    }
  }
  // Guards against a test that checks nothing: if the key were renamed in the data, no formula
  // would be marked and the loop would pass.
  EXPECT_GT(markiert, 0);
}

}  // namespace
}  // namespace veltrino
