/*
 * Collects the units that can stand in for a symbol's own unit. Candidates come from the unit
 * table, partly with prefixes, and from a fixed list of composite units. Each is read by the
 * quantity parser like typed text and kept when its dimension matches and its factor is within
 * nine powers of ten of the symbol's. The own unit leads the list, °C follows on request, and the
 * rest is sorted from the smallest unit to the largest.
 */
#include "einheiten/vorschlaege.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "einheiten/einheiten.h"
#include "fehler.h"
#include "text/text.h"

namespace veltrino {

namespace {

// Names of the unit table as a user writes them; the table's own spelling where it is the same.
std::string angezeigt(std::string_view name) {
  if (name == "Omega") return "\u03A9";
  // normalisiere maps "°" and "%" back to "grad" and "percent", so the displayed text can be
  // parsed again.
  if (name == "grad") return "\u00B0";
  if (name == "percent") return "%";
  if (name == "Siemens") return "S";
  return std::string(name);
}

// The prefixes a materials engineer uses; the others (h, d, n, u) only clutter the list.
constexpr std::string_view VORSAETZE[] = {"", "k", "M", "G", "m", "\u00B5"};

// Composite units of the field that no single table entry gives.
constexpr std::string_view ZUSAMMENGESETZT[] = {"N/mm\u00B2",
                                                "kN/mm\u00B2",
                                                "N/m\u00B2",
                                                "N\u00B7m",
                                                "kN\u00B7m",
                                                "N\u00B7mm",
                                                "mm\u00B2",
                                                "cm\u00B2",
                                                "m\u00B2",
                                                "mm\u00B3",
                                                "cm\u00B3",
                                                "dm\u00B3",
                                                "m\u00B3",
                                                "kg/m\u00B3",
                                                "g/cm\u00B3",
                                                "kg/dm\u00B3",
                                                "m/s",
                                                "mm/s",
                                                "km/h",
                                                "1/K",
                                                "1/s",
                                                "mm\u00B2/s",
                                                "m\u00B2/s",
                                                "W/(m\u00B7K)",
                                                "kJ/mol",
                                                "J/mol",
                                                "\u00B5m/h",
                                                "mm/min",
                                                "MPa\u00B7\u221A(m)",
                                                "N/mm^(3/2)",
                                                "\u03A9\u00B7mm\u00B2/m"};

// A Fehler becomes an empty result, so a candidate the parser rejects just drops out of the list.
std::optional<Menge> lesen(std::string_view einheit) {
  try {
    return einheit_menge(einheit);
  } catch (const Fehler&) {
    return std::nullopt;
  }
}

}  // namespace

std::vector<std::string> einheiten_vorschlaege(std::string_view symbol_einheit, bool absolute_temperatur) {
  const std::string eigene(trimmen(symbol_einheit));
  std::vector<std::string> liste;
  if (!eigene.empty()) liste.push_back(eigene);
  const std::optional<Menge> ziel = lesen(eigene.empty() ? "1" : eigene);
  // A hardness scale reads as a dimensionless 1, so without this exit "%" would be offered for it.
  // The own unit stays in the list even when it cannot be read.
  if (!ziel || eigene == "1" || eigene.empty() || ist_haerteskala(eigene)) return liste;

  std::vector<std::pair<double, std::string>> gleich;  // factor, text
  auto pruefen = [&](std::string text) {
    if (text == eigene || text == "gradC" || text.empty()) return;
    // The same text can arise twice: "km" is a table entry and also "k" plus "m".
    for (const auto& [f, t] : gleich)
      if (t == text) return;
    const std::optional<Menge> m = lesen(text);
    // The angle marker counts in this comparison, unlike in menge_add. The negated test also
    // rejects a factor that is not a number.
    if (!m || !dims_equal(m->dim, ziel->dim) || !(m->faktor > 0) || !std::isfinite(m->faktor)) return;
    // Far beyond the symbol's own scale a unit only clutters the list.
    const double verhaeltnis = m->faktor / ziel->faktor;
    // For GW, kW has the ratio 1e-6 and stays, while µW has 1e-15 and goes.
    if (verhaeltnis < 1e-9 || verhaeltnis > 1e9) return;
    gleich.emplace_back(m->faktor, std::move(text));
  };
  for (const auto& [name, einheit] : UNITS) {
    if (name == "gradC") continue;
    const std::string n = angezeigt(name);
    for (const std::string_view v : VORSAETZE) {
      // Prefixes go only onto units with factor 1: Pa also yields kPa and MPa, while bar and mm
      // stay as they are. kg has factor 1 too but already carries a prefix, so it is named here.
      if (!v.empty() && (einheit.faktor != 1 || name == "kg" || name == "percent" || name == "grad"))
        continue;
      pruefen(std::string(v) + n);
    }
  }
  for (const std::string_view z : ZUSAMMENGESETZT) pruefen(std::string(z));
  // Stable, so units with equal factors keep the order of insertion: J from the table stays ahead
  // of the composite N·m.
  std::stable_sort(gleich.begin(), gleich.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Added by request and not through pruefen, since the offset between °C and K does not show in
  // the factors compared there.
  if (absolute_temperatur) liste.push_back("\u00B0C");
  for (auto& [f, t] : gleich) liste.push_back(std::move(t));
  return liste;
}

}  // namespace veltrino
