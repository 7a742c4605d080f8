// Units and quantities: the unit table and dimension algebra, the quantity expression parser,
// the preparation of typed input and the formatting of quantities.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "einheiten/temperatur.h"

namespace veltrino {

using Dimensionsvektor = std::map<std::string, double>;

struct Menge {
  double wert = 0;
  Dimensionsvektor dim;
  double faktor = 1.0;
  Menge(double wert, Dimensionsvektor dim = {}, double faktor = 1.0);
  double basiswert() const;
};

std::string to_string(const Menge&);  // "Menge(1500, m, f=0.001)"
Dimensionsvektor dim_mul(const Dimensionsvektor& a, const Dimensionsvektor& b, int sign = 1);
Dimensionsvektor dim_pow(const Dimensionsvektor& a, double exp);
bool dims_equal(const Dimensionsvektor& a, const Dimensionsvektor& b);
std::string dim_str(const Dimensionsvektor& d);
std::optional<std::pair<Dimensionsvektor, double>> loese_einheit(std::string_view sym);
Menge menge_mul(const Menge& a, const Menge& b);
Menge menge_div(const Menge& a, const Menge& b);
Menge menge_pow(const Menge& a, double exp);
Menge menge_add(const Menge& a, const Menge& b, int sign = 1);
std::string normalisiere(std::string_view text);

using VarMengen = std::map<std::string, Menge>;

class MengenParser {
 public:
  MengenParser(std::string_view text, const VarMengen& var_mengen = {});
  Menge parse();
  std::vector<std::string> tokens;
  std::size_t pos = 0;
  VarMengen var_mengen;  // a copy: the parser owns what it reads
};

Menge menge_aus_string(std::string_view text, const VarMengen& var_mengen = {});
Menge einheit_menge(std::string_view einheit_str);
std::pair<Menge, std::string> menge_aus_eingabe(std::string_view text, std::string_view ziel_einheit = "");

// A value typed for a symbol, read as menge_aus_eingabe reads it, with what the calculation dialog
// needs to know beyond the quantity and the hint text.
struct GeleseneEingabe {
  Menge menge;
  std::string hinweis;                // the hint text of menge_aus_eingabe
  bool einheit_uebernommen = false;   // a bare number took the symbol's unit
  bool dimension_abweichend = false;  // its dimension is not the unit's (an angle for "1" is fine)
  std::string warnung = {};  // what the reader may have misread: "'1.500' als 1,5 gelesen – …"; empty: none
};
// `temperatur`: what kind of temperature the symbol holds (see temperatur.h). Without it the unit
// alone decides, as menge_aus_eingabe reads it: K is an absolute temperature, °C a difference.
// An absolute temperature below its zero point is refused; a difference may be negative. A number
// typed below the smallest normal double (but not 0) is refused with "Zahl zu klein: '{text}'".
GeleseneEingabe eingabe_lesen(std::string_view text, std::string_view ziel_einheit = "",
                              std::optional<Temperaturart> temperatur = std::nullopt);

using Bevorzugt = std::map<std::string, std::pair<std::string, double>>;  // signature -> (unit, scale)
std::string format_menge(const Menge& menge, const Bevorzugt& bevorzugt = {}, int dezimalstellen = 3);
std::string format_menge(const std::pair<Menge, std::string>& eingabe, const Bevorzugt& bevorzugt = {},
                         int dezimalstellen = 3);

extern const std::set<std::string> FUNKTIONEN, KONSTANTEN;

// The constant tables of the module.
struct Einheit {
  Dimensionsvektor dim;
  double faktor;
};
extern const std::map<std::string, Einheit, std::less<>> UNITS;          // symbol -> dimension and factor
extern const std::map<std::string, double, std::less<>> PREFIXES;        // one character (UTF-8) -> factor
extern const std::vector<std::pair<std::string, std::string>> ERSATZ;    // rows of the normalisation
extern const std::map<std::string, double, std::less<>> WERTKONSTANTEN;  // pi, e
extern const Bevorzugt BEVORZUGT;  // preferred output units by dimension text

// The hardness scales: units of their own that only carry a name (a hardness number is no
// stress). Each reads as the plain number 1; the unit box offers no other unit for them. Written
// as the parser reads them ("Shore A" normalises to ShoreA).
extern const std::vector<std::string_view> HAERTESKALEN;
// Is the unit, as written, one of the hardness scales?
bool ist_haerteskala(std::string_view einheit);

// A dimension as the result labels show it, typeset so that it reads one way: kg/(m·s²), m²,
// 1/K. dim_str keeps its plain form (kg/m*s^2) for hints and for the quantity parser's tests.
std::string dim_schoen(const Dimensionsvektor& d);

// The dimension vector without its angle marker `rad`.
Dimensionsvektor _ohne_rad(const Dimensionsvektor& d);

// The inverse of the Gaussian error function erf on (-1, 1): erf(umkehr_fehlerfunktion(y)) = y.
double umkehr_fehlerfunktion(double y);

// A number in general format with `stellen` significant digits ("%g"), independent of the locale.
std::string zahl_allgemein(double x, int stellen = 6);

// The tokens of an already normalised text: identifiers, numbers and operator characters;
// every other character is skipped.
std::vector<std::string> tokenisiere(std::string_view normalisiert);

}  // namespace veltrino
