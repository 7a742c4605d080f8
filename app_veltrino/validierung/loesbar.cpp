// Solving every computable formula for each of its variables, as the calculation dialog would.
#include "validierung/loesbar.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/formel_engine.h"
#include "fehler.h"
#include "text/text.h"
#include "validierung/intern.h"

namespace veltrino {

namespace {

// Goes through three stages: prepare the calculation, build the engine, solve for each variable. A
// failure in the first two ends the formula with one hint, while a failed variable costs only that
// variable and the loop goes on.
void pruefe_formel(const Knoten& frm, const std::string& nr, std::vector<Meldung>& meldungen) {
  const std::string display = frm.text_oder("display_text");
  const std::string expr = frm.text_oder("sympy_expression");
  if (std::string(trimmen(expr)).empty()) return;

  std::optional<AdapterErgebnis> erg;
  try {
    erg = berechnung_vorbereiten(display, expr);
  } catch (const Fehler& e) {
    meldungen.push_back({Stufe::Hinweis, nr + ": sympy_expression nicht parsebar: " + e.what()});
    return;
  }
  if (!erg) return;  // no result variable: the entry check says so

  std::optional<FormelEngine> engine;
  try {
    engine.emplace(erg->engine_dict);
  } catch (const Fehler& e) {
    meldungen.push_back({Stufe::Hinweis, nr + ": Engine-Fehler: " + e.what()});
    return;
  }
  for (const std::string& v : erg->alle) {
    try {
      // The solutions are discarded; only whether the call throws matters here.
      engine->symbolisch_loesen_alle(v);
    } catch (const Fehler& e) {
      meldungen.push_back({Stufe::Hinweis, nr + ", Variable '" + v + "': " + e.what()});
    }
  }
}

}  // namespace

std::vector<Meldung> pruefe_loesbarkeit(const Knoten& eintrag) {
  std::vector<Meldung> meldungen;
  const auto& liste = eintrag.liste_oder_leer("formeln");
  for (std::size_t i = 0; i < liste.size(); ++i) {
    // The number comes from the position in the full list, so skipped items still count: with a
    // plain text in first place, the next record is "Formel 2".
    if (liste[i].ist_abbildung()) pruefe_formel(liste[i], "Formel " + ganzzahl_text(i + 1), meldungen);
  }
  return meldungen;
}

}  // namespace veltrino
