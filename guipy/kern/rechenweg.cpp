#include "kern/rechenweg.h"

#include <charconv>
#include <cmath>
#include <map>
#include <string>

#include "einheiten/einheiten.h"
#include "fehler.h"
#include "text/formatting.h"
#include "text/text.h"
#include "text/unicode.h"

namespace veltrino {

namespace {

constexpr std::string_view MINUS = "\u2212";

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// Display text with a decimal comma between digits and the typographic minus everywhere.
std::string mit_komma(std::string_view text) {
  std::string aus;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && i > 0 && i + 1 < text.size() && ziffer(text[i - 1]) && ziffer(text[i + 1])) {
      aus += ',';
    } else if (c == '-') {
      aus += MINUS;
    } else {
      aus += c;
    }
  }
  return aus;
}

std::string gleichung_lesbar(std::string_view text_form) { return mit_komma(formel_lesbar(text_form)); }

// An equation of the engine's text form split into its sides.
std::pair<std::string, std::string> seiten(const std::string& gleichung) {
  const std::size_t gleich = gleichung.find(" = ");
  if (gleich == std::string::npos) return {gleichung, ""};
  return {gleichung.substr(0, gleich), gleichung.substr(gleich + 3)};
}

// What a step does, as display text: the formula parts typeset, the words left alone.
std::string operation_lesbar(const std::string& op) {
  for (const std::string_view zeichen : {"\u00B7 ", ": ", "+ ", "\u2212 "}) {
    if (op.starts_with(zeichen)) return std::string(zeichen) + gleichung_lesbar(op.substr(zeichen.size()));
  }
  if (op.starts_with("Fall ")) return "Fall " + gleichung_lesbar(op.substr(5));
  constexpr std::string_view FORMEL = "Lösungsformel für ";
  if (op.starts_with(FORMEL)) {
    const std::size_t klammer = op.find(" (", FORMEL.size());
    if (klammer != std::string::npos)
      return std::string(FORMEL) + gleichung_lesbar(op.substr(FORMEL.size(), klammer - FORMEL.size())) +
             op.substr(klammer);
  }
  constexpr std::string_view QUADRIEREN = " allein stellen, quadrieren";
  if (op.ends_with(QUADRIEREN))
    return gleichung_lesbar(op.substr(0, op.size() - QUADRIEREN.size())) + std::string(QUADRIEREN);
  return op;
}

// A number for the quantity parser: exact, point as the separator.
std::string zahl_roh(double x) { return zahl_text(x, std::chars_format::general, 17); }

// The value of an input as it is put into the formula: in its symbol's unit where that fits (a
// temperature typed in °C shows in K), else in SI base units.
struct Eingesetzt {
  std::string anzeige;  // "150 N/mm²"
  std::string pruef;    // "(150*(N/mm^2))"
  bool mit_einheit;     // needs brackets inside a product
};

Eingesetzt eingesetzt(const Menge& m, std::string_view einheit) {
  const std::string_view u = trimmen(einheit);
  if (!u.empty() && u != "1") {
    try {
      const Menge e = einheit_menge(u);
      if (dims_equal(m.dim, e.dim)) {
        const double x = m.basiswert() / e.faktor;
        return {zahl_mit_komma(x) + " " + verschoenern_formel(u),
                "(" + zahl_roh(x) + "*(" + std::string(u) + "))", true};
      }
    } catch (const Fehler&) {
      // an unreadable unit: the base value below
    }
  }
  const double x = m.basiswert();
  if (m.dim.empty()) return {zahl_mit_komma(x), "(" + zahl_roh(x) + ")", x < 0};
  return {zahl_mit_komma(x) + " " + dim_schoen(m.dim), "(" + zahl_roh(x) + "*(" + dim_str(m.dim) + "))",
          true};
}

// A name that no formula, unit or Greek letter uses, and that the prettifier leaves as it is.
std::string platzhalter(std::size_t k) {
  static constexpr char BUCHSTABEN[] = "bcdfghjklmnpqrstvwxz";
  std::string name = "QQ";
  do {
    name += BUCHSTABEN[k % 20];
    k /= 20;
  } while (k > 0);
  return name + "QQ";
}

// The rearranged formula with every input's value put in: display and parser form.
Rechenzeile eingesetzte_zeile(const Auswertung& a, const std::string& loesung) {
  // A Zahlenwertgleichung puts in bare numbers, each already in its symbol's unit (the first line
  // of the worked solution names the units): shown as numbers, 0,42 for "0,42 %" and not 42 %.
  std::map<std::string, std::string> einheiten;
  if (!a.zahlenwertgleichung) {
    for (const Eingabefeld& f : a.felder) einheiten[f.var] = f.einheit;
  }
  std::string mit_platz, pruef;
  std::vector<std::pair<std::string, Eingesetzt>> werte;  // placeholder, value
  for (std::size_t i = 0; i < loesung.size();) {
    const char c = loesung[i];
    const bool anfang = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (!anfang || (i > 0 && (ziffer(loesung[i - 1]) || loesung[i - 1] == '.'))) {
      mit_platz += c;
      pruef += c;
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < loesung.size()) {
      const unicode::Zeichen z = unicode::lies(loesung, j);
      if (!unicode::ist_wortzeichen(z.cp)) break;
      j += z.laenge;
    }
    const std::string name = loesung.substr(i, j - i);
    const auto it = a.eingaben.find(name);
    if (it == a.eingaben.end()) {
      mit_platz += name;
      pruef += name;
    } else {
      const std::string platz = platzhalter(werte.size());
      Eingesetzt e = eingesetzt(it->second, einheiten[name]);
      mit_platz += platz;
      pruef += e.pruef;
      werte.emplace_back(platz, std::move(e));
    }
    i = j;
  }
  std::string anzeige = mit_komma(formel_lesbar(mit_platz));
  const bool allein = werte.size() == 1 && trimmen(mit_platz) == werte.front().first;
  for (const auto& [platz, e] : werte) {
    const std::string wert = e.mit_einheit && !allein ? "(" + e.anzeige + ")" : e.anzeige;
    for (std::size_t pos; (pos = anzeige.find(platz)) != std::string::npos;)
      anzeige.replace(pos, platz.size(), wert);
  }
  return {verschoenern_formel(a.ziel) + " = " + anzeige, "", a.ziel, pruef, true};
}

// The result line in the unit chosen, and the parser form of its value (°C back to K).
Rechenzeile ergebnis_zeile(const Auswertung& a, const Ergebniswert& w, std::string_view einheit) {
  const Wertangabe wert = wert_in_einheit(a, w, gewaehlte_einheit(a, einheit));
  std::string anzeige = verschoenern_formel(a.ziel) + " = " + zahl_mit_komma(wert.zahl);
  if (!wert.einheit.empty()) anzeige += " " + verschoenern_formel(wert.einheit);
  std::string pruef;
  if (a.numerisch) return {anzeige, "", "", ""};
  if (a.zahlenwertgleichung) {
    // the equation holds for bare numbers: the result's number in the target's own unit
    pruef = "(" + zahl_roh(wert_in_einheit(a, w, a.ziel_einheit).zahl) + ")";
  } else if (!wert.in_einheit) {
    pruef = "(" + zahl_roh(w.menge.basiswert()) +
            (w.menge.dim.empty() ? "" : "*(" + dim_str(w.menge.dim) + ")") + ")";
  } else if (a.temperatur == Temperaturart::AbsolutKelvin && ist_celsius_einheit(wert.einheit)) {
    pruef = "(" + zahl_roh(wert.zahl + NULLPUNKT_CELSIUS) + "*(K))";
  } else if (a.temperatur == Temperaturart::AbsolutCelsius && !ist_celsius_einheit(wert.einheit)) {
    // an absolute temperature in °C shown in K: the run holds it in °C
    pruef = "(" + zahl_roh(w.menge.basiswert()) + "*(K))";
  } else if (wert.einheit.empty() || wert.einheit == "1") {
    pruef = "(" + zahl_roh(wert.zahl) + ")";
  } else {
    pruef = "(" + zahl_roh(wert.zahl) + "*(" + wert.einheit + "))";
  }
  return {anzeige, "", a.ziel, pruef, true};
}

Rechenweg ein_weg(const Auswertung& a, const Ergebniswert& w, std::string_view einheit) {
  Rechenweg weg;
  if (a.numerisch) {
    weg.push_back({"numerisch gelöst: keine Umstellung möglich", "", "", ""});
    weg.push_back(ergebnis_zeile(a, w, einheit));
    return weg;
  }
  if (a.zahlenwertgleichung) {
    std::vector<std::pair<std::string, std::string>> einheiten{{a.ziel, a.ziel_einheit}};
    for (const Eingabefeld& f : a.felder) einheiten.emplace_back(f.var, f.einheit);
    weg.push_back({zahlenwert_zeile(einheiten), "", "", ""});
  }
  const Ausdruck& loesung = a.loesungen.at(w.loesung);
  const auto [links, rechts] = seiten(loesung.ausgangsgleichung());
  weg.push_back({gleichung_lesbar(links) + " = " + gleichung_lesbar(rechts), "", links, rechts});
  for (const Umformungsschritt& s : loesung.schritte()) {
    weg.back().operation = operation_lesbar(s.operation);
    const auto [l, r] = seiten(s.gleichung);
    weg.push_back({gleichung_lesbar(l) + " = " + gleichung_lesbar(r), "", l, r});
  }
  // Values taken from a list name their source before they are put in.
  for (const Eingabefeld& f : a.felder)
    if (!f.herkunft.empty()) weg.push_back({f.herkunft, "", "", ""});
  weg.push_back(eingesetzte_zeile(a, loesung.text()));
  weg.push_back(ergebnis_zeile(a, w, einheit));
  return weg;
}

std::string html_text(std::string_view text) {
  std::string aus;
  for (const char c : text) {
    if (c == '&') {
      aus += "&amp;";
    } else if (c == '<') {
      aus += "&lt;";
    } else if (c == '>') {
      aus += "&gt;";
    } else {
      aus += c;
    }
  }
  return aus;
}

// Display text as HTML: an underscore followed by word characters lowers them as an index.
std::string mit_indizes(std::string_view text) {
  std::string aus;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '_' && i + 1 < text.size() && unicode::ist_wortzeichen(unicode::lies(text, i + 1).cp)) {
      std::size_t j = i + 1;
      while (j < text.size()) {
        const unicode::Zeichen z = unicode::lies(text, j);
        if (!unicode::ist_wortzeichen(z.cp)) break;
        j += z.laenge;
      }
      aus += "<sub>" + html_text(text.substr(i + 1, j - i - 1)) + "</sub>";
      i = j;
      continue;
    }
    const unicode::Zeichen z = unicode::lies(text, i);
    aus += html_text(text.substr(i, z.laenge));
    i += z.laenge;
  }
  return aus;
}

}  // namespace

std::vector<Rechenweg> rechenwege(const Auswertung& a, std::string_view einheit) {
  std::vector<Rechenweg> wege;
  for (const Ergebniswert& w : a.gezeigt) wege.push_back(ein_weg(a, w, einheit));
  return wege;
}

std::string rechenweg_text(const std::vector<Rechenweg>& wege) {
  std::string text;
  for (const Rechenweg& weg : wege) {
    if (!text.empty()) text += "\n";
    for (const Rechenzeile& z : weg) {
      text += z.gleichung;
      if (!z.operation.empty()) text += "   | " + z.operation;
      text += "\n";
    }
  }
  return text;
}

std::string rechenweg_html(const std::vector<Rechenweg>& wege) {
  std::string html;
  for (const Rechenweg& weg : wege) {
    html += "<table cellspacing=\"0\" cellpadding=\"2\">";
    for (const Rechenzeile& z : weg) {
      html += "<tr><td>" + mit_indizes(z.gleichung) + "</td><td>&nbsp;&nbsp;";
      if (!z.operation.empty()) html += "| " + mit_indizes(z.operation);
      html += "</td></tr>";
    }
    html += "</table>";
  }
  return html;
}

}  // namespace veltrino
