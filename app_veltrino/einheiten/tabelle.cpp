// The unit table, the one-character prefixes, the resolution of a unit symbol, and `Menge`.
#include <numbers>

#include "einheiten/einheiten.h"
#include "einheiten/intern.h"

namespace veltrino {

// Each entry gives the exponents of the base units and the factor to them. "gradC" has the
// dimension and factor of K, so the 273.15 offset is not part of it. Angles carry the marker "rad"
// as a dimension of their own, which menge_add ignores when it compares its operands.
const std::map<std::string, Einheit, std::less<>> UNITS = {
    {"kg", {{{"kg", 1}}, 1}},
    {"g", {{{"kg", 1}}, 0.001}},
    {"t", {{{"kg", 1}}, 1000}},
    {"m", {{{"m", 1}}, 1}},
    {"mm", {{{"m", 1}}, 0.001}},
    {"cm", {{{"m", 1}}, 0.01}},
    {"km", {{{"m", 1}}, 1000}},
    {"s", {{{"s", 1}}, 1}},
    {"min", {{{"s", 1}}, 60}},
    {"h", {{{"s", 1}}, 3600}},
    {"A", {{{"A", 1}}, 1}},
    {"K", {{{"K", 1}}, 1}},
    {"mol", {{{"mol", 1}}, 1}},
    {"cd", {{{"cd", 1}}, 1}},
    {"gradC", {{{"K", 1}}, 1}},
    {"rad", {{{"rad", 1}}, 1}},
    {"grad", {{{"rad", 1}}, std::numbers::pi / 180}},
    {"N", {{{"kg", 1}, {"m", 1}, {"s", -2}}, 1}},
    {"J", {{{"kg", 1}, {"m", 2}, {"s", -2}}, 1}},
    {"W", {{{"kg", 1}, {"m", 2}, {"s", -3}}, 1}},
    {"Wh", {{{"kg", 1}, {"m", 2}, {"s", -2}}, 3600}},
    {"Pa", {{{"kg", 1}, {"m", -1}, {"s", -2}}, 1}},
    {"bar", {{{"kg", 1}, {"m", -1}, {"s", -2}}, 100000}},
    // Units of older books and of other countries, with their exact definitions: the kilopond
    // (kilogram-force) is the weight of 1 kg under standard gravity 9.80665 m/s^2, the technical
    // atmosphere 1 kp/cm^2, the torr 1/760 of the standard atmosphere 101325 Pa, the psi one
    // pound-force (0.45359237 kg * 9.80665 m/s^2) per square inch (0.0254 m)^2.
    {"kp", {{{"kg", 1}, {"m", 1}, {"s", -2}}, 9.80665}},
    {"kgf", {{{"kg", 1}, {"m", 1}, {"s", -2}}, 9.80665}},
    {"kpm", {{{"kg", 1}, {"m", 2}, {"s", -2}}, 9.80665}},
    {"at", {{{"kg", 1}, {"m", -1}, {"s", -2}}, 98066.5}},
    {"Torr", {{{"kg", 1}, {"m", -1}, {"s", -2}}, 101325.0 / 760}},
    {"psi", {{{"kg", 1}, {"m", -1}, {"s", -2}}, 0.45359237 * 9.80665 / (0.0254 * 0.0254)}},
    {"Hz", {{{"s", -1}}, 1}},
    {"C", {{{"A", 1}, {"s", 1}}, 1}},
    {"V", {{{"kg", 1}, {"m", 2}, {"s", -3}, {"A", -1}}, 1}},
    {"Omega", {{{"kg", 1}, {"m", 2}, {"s", -3}, {"A", -2}}, 1}},
    {"Siemens", {{{"kg", -1}, {"m", -2}, {"s", 3}, {"A", 2}}, 1}},
    {"T", {{{"kg", 1}, {"s", -2}, {"A", -1}}, 1}},
    {"F", {{{"kg", -1}, {"m", -2}, {"s", 4}, {"A", 2}}, 1}},
    {"percent", {{}, 0.01}},
};

// Each key is one code point but not always one byte: the micro sign takes two in UTF-8.
const std::map<std::string, double, std::less<>> PREFIXES = {
    {"G", 1e9},  {"M", 1e6},  {"k", 1e3},       {"h", 1e2},  {"d", 0.1},
    {"c", 0.01}, {"m", 1e-3}, {"\u00B5", 1e-6}, {"u", 1e-6}, {"n", 1e-9},
};

// Written as normalisiere leaves them, which joins "Shore A" to "ShoreA". A new scale must be
// entered in its normalised form and be a single token, or the parser will not find it.
const std::vector<std::string_view> HAERTESKALEN = {"HBW", "HV", "HK",     "HRA",    "HRB", "HRC", "HRN",
                                                    "HRT", "HM", "ShoreA", "ShoreD", "HL",  "H_IT"};

// The whole text must be the name of a scale: "Shore A" matches, "HV 10" does not.
bool ist_haerteskala(std::string_view einheit) {
  const std::string normal(trimmen(normalisiere(trimmen(einheit))));
  for (const std::string_view s : HAERTESKALEN)
    if (normal == s) return true;
  return false;
}

// Tries hardness scales, then the exact table name, then one prefix plus a table name. A scale
// resolves to no dimension and factor 1, which makes it look like a plain number, so callers that
// must tell them apart ask ist_haerteskala. For "mbar" the prefix "m" gives 1e-3 and "bar" 100000,
// together 100.
std::optional<std::pair<Dimensionsvektor, double>> loese_einheit(std::string_view sym) {
  for (const std::string_view s : HAERTESKALEN)
    if (sym == s) return std::pair{Dimensionsvektor{}, 1.0};
  if (const auto it = UNITS.find(sym); it != UNITS.end()) return std::pair{it->second.dim, it->second.faktor};
  if (sym.empty()) return std::nullopt;
  const std::size_t laenge = detail::lies_zeichen(sym, 0).laenge;
  // A single character leaves no unit after the prefix, so "k" alone is unknown.
  if (laenge >= sym.size()) return std::nullopt;
  const auto vorsatz = PREFIXES.find(sym.substr(0, laenge));
  if (vorsatz == PREFIXES.end()) return std::nullopt;
  const auto it = UNITS.find(sym.substr(laenge));
  if (it == UNITS.end()) return std::nullopt;
  return std::pair{it->second.dim, it->second.faktor * vorsatz->second};
}

// wert stays in the unit as written, and faktor converts it to base units.
Menge::Menge(double w, Dimensionsvektor d, double f) : wert(w), dim(std::move(d)), faktor(f) {}

// For 5 km, wert is 5 and faktor 1000, which gives 5000 in metres.
double Menge::basiswert() const { return wert * faktor; }

std::string to_string(const Menge& m) {
  return "Menge(" + zahl_allgemein(m.wert) + ", " + dim_str(m.dim) + ", f=" + zahl_allgemein(m.faktor) + ")";
}

}  // namespace veltrino
