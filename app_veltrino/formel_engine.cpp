/*
 * Accepts a formula but computes nothing: the solving and evaluating methods throw WertFehler
 * whatever their arguments, and the other functions return an empty or negative answer. Only the
 * constructor looks at its input.
 */
#include "app_veltrino/formel_engine.h"

#include "app_veltrino/fehler.h"

namespace veltrino {

std::string Ausdruck::text() const { return {}; }

FormelEngine::FormelEngine(EngineDict engine_dict) : engine_dict_(std::move(engine_dict)) {
  // Tests the member, because the parameter has already been moved from.
  if (engine_dict_.variablen.empty()) throw SuchFehler("variablen");
}

std::vector<Ausdruck> FormelEngine::symbolisch_loesen_alle(const std::string&) const {
  throw WertFehler("noch nicht verfügbar");
}
Ausdruck FormelEngine::symbolisch_loesen(const std::string&) const { throw WertFehler("noch nicht verfügbar"); }
std::vector<double> FormelEngine::berechne_alle(const std::string&, const std::map<std::string, double>&,
                                                double) const {
  throw WertFehler("noch nicht verfügbar");
}
double FormelEngine::berechne(const std::string&,
                              const std::vector<std::pair<std::string, std::optional<double>>>&) const {
  throw WertFehler("noch nicht verfügbar");
}
std::vector<std::string> FormelEngine::fehlende_variablen(const std::string&, const std::set<std::string>&) const {
  return {};
}
// False here says nothing about the equation, which is not looked at.
bool FormelEngine::erfuellt(const std::string&, double, const std::map<std::string, double>&) const {
  return false;
}
std::vector<std::string> freie_variablen(std::string_view) { return {}; }
// Callers get nullopt, not an exception, so they must test the result before using it.
std::optional<AdapterErgebnis> berechnung_vorbereiten(std::string_view, std::string_view) { return std::nullopt; }

}  // namespace veltrino
