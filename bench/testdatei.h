// A generated formula file of realistic shape for benchmarks: `eintraege` entries of five
// formulas each (four main, one additional), six symbols with units and descriptions, a sketch
// and a table on every tenth entry, and 1,000 categories of three levels (10 x 10 x 10) where
// there are at least 1,000 entries. 10,000 entries make about 13 MB with 50,000 formulas.
// The text is the same on every call; the formulas are computable and their symbols defined.
#pragma once

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace veltrino::bench {

namespace testdatei_detail {

// Sixteen characters hold any 32-bit int, the longest being -2147483648 with eleven, so the error
// code can be ignored. The result has no terminating zero; its length comes from the end pointer.
inline std::string zahl(int n) {
  char puffer[16];
  auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, n);
  (void)fehler;
  return std::string(puffer, ende);
}

// display_text carries the whole equation, sympy_expression only its right side, in which powers
// are written ** and names may differ: Delta_T is shown, dT is calculated with. The views point to
// string literals, which live as long as the program.
struct Formel {
  std::string_view display_text, sympy_expression, bedeutung;
};
// An empty einheit stands for a symbol without a unit, as with HB.
struct Zeichen {
  std::string_view symbol, einheit, beschreibung;
};
struct Satz {
  std::array<Formel, 5> formeln;
  std::array<Zeichen, 6> zeichen;
};

// Three kinds of entries, taken in turn.
inline const std::array<Satz, 3>& saetze() {
  static const std::array<Satz, 3> s{{
      {{{{"sigma_z = F/S_0", "F/S_0", "Zugspannung: Kraft bezogen auf den Anfangsquerschnitt"},
         {"S_0 = pi*d_0^2/4", "pi*d_0**2/4", "Anfangsquerschnitt einer Rundprobe"},
         {"epsilon = Delta_L/L_0", "dL/L_0", "Dehnung als Längenänderung bezogen auf die Messlänge"},
         {"E = sigma_z/epsilon", "sigma_z/eps", "Elastizitätsmodul im Hookeschen Bereich"},
         {"d_0 = sqrt(4*S_0/pi)", "sqrt(4*S_0/pi)", "Durchmesser aus dem Querschnitt"}}},
       {{{"sigma_z", "N/mm^2", "Zugspannung"},
         {"F", "N", "Zugkraft"},
         {"S_0", "mm^2", "Anfangsquerschnitt der Probe"},
         {"d_0", "mm", "Anfangsdurchmesser"},
         {"epsilon", "%", "Dehnung"},
         {"E", "N/mm^2", "Elastizitätsmodul"}}}},
      {{{{"HB = 0.102*2*F/(pi*D*(D - sqrt(D^2 - d^2)))", "0.102*2*F/(pi*D*(D - sqrt(D**2 - d**2)))",
          "Brinellhärte aus Prüfkraft und Eindruckdurchmesser"},
         {"d = (d_1 + d_2)/2", "(d_1 + d_2)/2", "Mittlerer Eindruckdurchmesser"},
         {"F = HB*pi*D*(D - sqrt(D^2 - d^2))/(0.204)", "HB*pi*D*(D - sqrt(D**2 - d**2))/0.204",
          "Prüfkraft aus der Härte"},
         {"d_1 = 2*d - d_2", "2*d - d_2", "Erster Eindruckdurchmesser"},
         {"D = 2*d", "2*d", "Kugeldurchmesser für eine mittlere Eindrucktiefe"}}},
       {{{"HB", "", "Brinellhärte"},
         {"F", "N", "Prüfkraft"},
         {"D", "mm", "Kugeldurchmesser"},
         {"d", "mm", "Mittlerer Eindruckdurchmesser"},
         {"d_1", "mm", "Eindruckdurchmesser, erste Richtung"},
         {"d_2", "mm", "Eindruckdurchmesser, zweite Richtung"}}}},
      {{{{"Delta_l = l_0*alpha*Delta_T", "l_0*alpha*dT", "Wärmedehnung eines Stabes"},
         {"Q = m*c*Delta_T", "m*c*dT", "Wärmemenge beim Erwärmen"},
         {"lambda_w = Q*s/(A*Delta_T*t)", "Q*s/(A*dT*t)", "Wärmeleitfähigkeit aus einem Plattenversuch"},
         {"rho = m/V", "m/V", "Dichte"},
         {"alpha = Delta_l/(l_0*Delta_T)", "dl/(l_0*dT)", "Längenausdehnungskoeffizient"}}},
       {{{"Delta_l", "mm", "Längenänderung"},
         {"l_0", "mm", "Ausgangslänge"},
         {"alpha", "1/K", "Längenausdehnungskoeffizient"},
         {"Delta_T", "K", "Temperaturänderung"},
         {"m", "kg", "Masse"},
         {"c", "J/(kg*K)", "Spezifische Wärmekapazität"}}}},
  }};
  return s;
}

// Indexed by the hundreds digit of a number below 1000, so there must be exactly ten names.
inline constexpr std::array<std::string_view, 10> BEREICHE{
    "Werkstoffprüfung", "Wärmebehandlung", "Korrosion",     "Kunststoffe",    "Verbundwerkstoffe",
    "Keramik",          "Gießerei",        "Umformtechnik", "Schweißtechnik", "Ökobilanz"};

// YAML single-quoted text: quotes doubled.
inline void zitiert(std::string& aus, std::string_view text) {
  // Appends to aus and leaves what is there. The quotes let a text hold a colon and a space, start
  // with % or be empty, none of which a plain YAML string can do; a'b would come out as 'a''b'.
  aus += '\'';
  for (char c : text) {
    if (c == '\'') aus += '\'';
    aus += c;
  }
  aus += '\'';
}

}  // namespace testdatei_detail

// Builds the text in memory, one entry per pass, and leaves writing it to the caller. With 0 only
// the heading comment comes back. The count must not be negative, as the cast below would turn it
// into a huge size.
inline std::string erzeuge_formeldatei(int eintraege) {
  using namespace testdatei_detail;
  std::string aus = "# Erzeugte Formeldatei für Messungen\n";
  // An estimate of 1400 bytes an entry, 14 MB for 10,000, which spares repeated regrowing and
  // copying; a longer text would still fit by growing.
  aus.reserve(static_cast<std::size_t>(eintraege) * 1400);
  for (int i = 0; i < eintraege; ++i) {
    // The three digits of k choose the three category levels. For i = 1234, k is 234, which gives
    // Korrosion/Gruppe 3/Thema 4; entry 234 lands in the same category, and only nr tells the two
    // apart.
    const int k = i % 1000;
    const std::string nr = zahl(i);
    // 1000 leaves a remainder of 1 when divided by 3, so the kind shifts with each round of
    // categories: entries 234, 1234 and 2234 share a category but take sets 0, 1 and 2.
    const Satz& satz = saetze()[static_cast<std::size_t>(i % 3)];
    aus += "- kategorie: ";
    aus += BEREICHE[static_cast<std::size_t>(k / 100)];
    aus += "/Gruppe " + zahl(k / 10 % 10) + "/Thema " + zahl(k % 10) + "\n";
    aus += "  id: eintrag_" + nr + "\n";
    aus += "  name: Eintrag " + nr + "\n";
    aus += "  formeln:\n";
    for (std::size_t f = 0; f < satz.formeln.size(); ++f) {
      // Formulas go in unquoted, which holds only while none contains a colon followed by a space
      // or starts with a character special to YAML.
      aus += "  - display_text: ";
      aus += satz.formeln[f].display_text;
      aus += "\n    sympy_expression: ";
      aus += satz.formeln[f].sympy_expression;
      aus += "\n    bedeutung: ";
      // Some meanings contain a colon and a space, so this one is quoted. The entry number makes
      // the text differ from entry to entry although the sets repeat.
      zitiert(aus, std::string(satz.formeln[f].bedeutung) + " (Nr. " + nr + ")");
      aus += "\n";
      // Only the fifth formula gets a typ key; the four before it are written without one.
      if (f + 1 == satz.formeln.size()) aus += "    typ: zusatz\n";
    }
    aus += "  formelzeichen:\n";
    for (const Zeichen& z : satz.zeichen) {
      aus += "  - symbol: ";
      aus += z.symbol;
      aus += "\n    einheit: ";
      // Quoted because a bare % is not valid at the start of a YAML value and a bare empty one
      // would read as null.
      zitiert(aus, z.einheit);
      aus += "\n    beschreibung: ";
      aus += z.beschreibung;
      aus += "\n";
    }
    // The last digit of i is also the Thema number, so sketches and tables turn up only in
    // categories ending in Thema 0. The files are merely named here, not created.
    if (i % 10 == 0) {
      aus +=
          "  bilder:\n  - dateiname: skizze_" + nr + ".png\n    beschreibung: Skizze zu Eintrag " + nr + "\n";
      aus += "  tabellen:\n  - datei: tabelle_" + nr + ".pdf\n    titel: Kennwerte " + nr + "\n";
    }
  }
  return aus;
}

}  // namespace veltrino::bench
