// The physical constants that the material window lists, with their values after CODATA 2018
// (exact since the SI of 2019 where no uncertainty is given) and the standard acceleration of
// gravity.
#pragma once

#include <array>
#include <string_view>

namespace veltrino {

struct Konstante {
  std::string_view name;
  std::string_view zeichen;
  std::string_view wert;     // as tables show it
  std::string_view einheit;  // as tables show it
  std::string_view eingabe;  // as the unit parser reads it, value and unit
  std::string_view anmerkung;
};

inline constexpr std::array<Konstante, 9> KONSTANTEN_CODATA{{
    {"Normfallbeschleunigung", "gₙ", "9,806 65", "m/s²", "9.80665 m/s^2", "exakt (festgelegt, 3. CGPM 1901)"},
    {"universelle Gaskonstante", "R", "8,314 462 618…", "J/(mol·K)", "8.314462618 J/(mol*K)",
     "exakt (N_A · k_B), CODATA 2018"},
    {"Avogadro-Konstante", "N_A", "6,022 140 76 · 10²³", "1/mol", "6.02214076e23 1/mol",
     "exakt, CODATA 2018"},
    {"Boltzmann-Konstante", "k_B", "1,380 649 · 10⁻²³", "J/K", "1.380649e-23 J/K", "exakt, CODATA 2018"},
    {"Faraday-Konstante", "F", "96 485,332 12…", "C/mol", "96485.33212 C/mol",
     "exakt (N_A · e), CODATA 2018"},
    {"elektrische Feldkonstante", "ε₀", "8,854 187 8128(13) · 10⁻¹²", "F/m", "8.8541878128e-12 F/m",
     "CODATA 2018, relative Unsicherheit 1,5 · 10⁻¹⁰"},
    {"magnetische Feldkonstante", "μ₀", "1,256 637 062 12(19) · 10⁻⁶", "N/A²", "1.25663706212e-6 N/A^2",
     "CODATA 2018, relative Unsicherheit 1,5 · 10⁻¹⁰"},
    {"Lichtgeschwindigkeit im Vakuum", "c", "299 792 458", "m/s", "299792458 m/s", "exakt, CODATA 2018"},
    {"Planck-Konstante", "h", "6,626 070 15 · 10⁻³⁴", "J·s", "6.62607015e-34 J*s", "exakt, CODATA 2018"},
}};

}  // namespace veltrino
