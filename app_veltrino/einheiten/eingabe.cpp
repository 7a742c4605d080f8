// Preparation of a value typed into the calculation dialog: the temperature convention, decimal
// commas, the adoption of the symbol's unit, and the hints for the user.
#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

#include "einheiten/einheiten.h"
#include "einheiten/intern.h"
#include "einheiten/temperatur.h"
#include "fehler.h"
#include "text/text.h"

namespace veltrino {

namespace {

using detail::lies_zeichen;

// The number of a plain Celsius input (optional minus, digits, optionally a point or a comma and
// digits, optional white space, °C), as typed; nullopt when the input is anything else.
std::optional<std::string_view> celsius_zahl(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  const auto ziffern = [&](std::size_t j) {
    std::size_t k = j;
    while (k < s.size()) {
      const detail::Zeichen z = lies_zeichen(s, k);
      if (detail::ziffer_wert(z.cp) < 0) break;
      k += z.laenge;
    }
    return k;
  };
  std::size_t j = ziffern(i);
  if (j == i) return std::nullopt;
  if (j < s.size() && (s[j] == '.' || s[j] == ',')) {
    const std::size_t k = ziffern(j + 1);
    if (k > j + 1) j = k;
  }
  const std::string_view zahl = s.substr(0, j);
  while (j < s.size()) {
    const detail::Zeichen z = lies_zeichen(s, j);
    if (!detail::ist_leerraum(z.cp)) break;
    j += z.laenge;
  }
  if (s.substr(j) != "\u00B0C") return std::nullopt;
  return zahl;
}

std::string ersetze_minuszeichen(std::string_view s) {
  std::string aus;
  aus.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 3, "\u2212") == 0) {
      aus += '-';
      i += 2;
    } else {
      aus += s[i];
    }
  }
  return aus;
}

// The target unit read as a quantity; a value error (an unreadable unit) gives nullopt.
std::optional<Menge> ziel_menge(std::string_view ziel) {
  try {
    return einheit_menge(ziel);
  } catch (const WertFehler&) {
    return std::nullopt;
  }
}

// A number that holds two decimal separators ("1,5,5", "1.5.5", "2,,5") is a typo, not a product
// of numbers; the text is refused before the quantity parser would read it as one.
bool zahl_mit_zwei_trennern(std::string_view s) {
  std::size_t trenner = 0;
  bool ziffer = false;
  for (std::size_t i = 0; i < s.size();) {
    const detail::Zeichen z = lies_zeichen(s, i);
    if (detail::ziffer_wert(z.cp) >= 0) {
      ziffer = true;
    } else if (z.cp == '.' || z.cp == ',') {
      ++trenner;
    } else {
      if (ziffer && trenner >= 2) return true;
      trenner = 0;
      ziffer = false;
    }
    i += z.laenge;
  }
  return ziffer && trenner >= 2;
}

bool ascii_ziffer(char c) { return c >= '0' && c <= '9'; }

// A German reader writes 1.500 for one thousand five hundred: a number at the start of the input
// whose only separator is one point, with one to three digits before it that are not all zero and
// exactly three after it. It still reads as a decimal point; the warning says so.
std::string tausenderpunkt_warnung(std::string_view s) {
  std::size_t i = 0;
  std::string vorzeichen;
  if (i < s.size() && s[i] == '-') {
    vorzeichen = "\u2212";
    ++i;
  }
  const std::size_t anfang = i;
  while (i < s.size() && ascii_ziffer(s[i])) ++i;
  const std::size_t vor = i - anfang;
  if (vor < 1 || vor > 3 || i >= s.size() || s[i] != '.') return {};
  const std::string_view ganz = s.substr(anfang, vor);
  if (ganz.find_first_not_of('0') == std::string_view::npos) return {};
  const std::size_t nach_anfang = ++i;
  while (i < s.size() && ascii_ziffer(s[i])) ++i;
  if (i - nach_anfang != 3) return {};
  if (i < s.size() && (s[i] == '.' || s[i] == ',' || s[i] == 'e' || s[i] == 'E')) return {};
  std::string nachkomma(s.substr(nach_anfang, 3));
  while (!nachkomma.empty() && nachkomma.back() == '0') nachkomma.pop_back();
  const std::string gelesen = vorzeichen + std::string(ganz) + (nachkomma.empty() ? "" : "," + nachkomma);
  return "'" + std::string(s.substr(0, i)) + "' als " + gelesen + " gelesen \u2013 für " + vorzeichen +
         std::string(ganz) + std::string(s.substr(nach_anfang, 3)) + " ohne Punkt schreiben.";
}

// A number typed below the smallest normal double (but not 0) would silently become 0 or lose its
// digits: a value error.
void zu_klein_pruefen(const std::string& mit_punkt, std::string_view text) {
  std::vector<detail::Token> tokens;
  const std::string normal = normalisiere(mit_punkt);
  detail::zerlege(normal, tokens);
  for (const detail::Token& t : tokens) {
    if (t.art != detail::TokenArt::Zahl) continue;
    const double w = detail::zahl_wert(t.text);
    bool ziffer_ungleich_null = false;
    for (const char c : t.text) {
      if (c == 'e' || c == 'E') break;
      if (c >= '1' && c <= '9') ziffer_ungleich_null = true;
    }
    if (ziffer_ungleich_null && std::fabs(w) < DBL_MIN)
      throw WertFehler("Zahl zu klein: '" + std::string(trimmen(text)) + "'");
  }
}

// The kind menge_aus_eingabe reads a unit as: K is an absolute temperature, °C a difference.
Temperaturart art_der_einheit(std::string_view einheit) {
  if (ist_kelvin_einheit(einheit)) return Temperaturart::AbsolutKelvin;
  if (ist_celsius_einheit(einheit)) return Temperaturart::Differenz;
  return Temperaturart::Keine;
}

std::string deutsch(double x) {
  std::string t = zahl_allgemein(x);
  for (char& c : t)
    if (c == '.') c = ',';
  if (!t.empty() && t.front() == '-') t.replace(0, 1, "\u2212");
  return t;
}

}  // namespace

GeleseneEingabe eingabe_lesen(std::string_view text, std::string_view ziel_einheit,
                              std::optional<Temperaturart> temperatur) {
  const std::string eingabe = ersetze_minuszeichen(trimmen(text));
  if (eingabe.empty()) throw WertFehler("Leere Eingabe");
  const std::string_view ziel = trimmen(ziel_einheit);
  const std::string ziel_normal(trimmen(normalisiere(ziel)));
  const std::string ziel_zitat = "'" + std::string(ziel) + "'";
  const Temperaturart art = temperatur.value_or(art_der_einheit(ziel));
  const bool absolut_kelvin = art == Temperaturart::AbsolutKelvin && ziel_normal == "K";
  const bool absolut_celsius = art == Temperaturart::AbsolutCelsius && ziel_normal == "gradC";
  const std::string unter_null =
      "Temperatur unter dem absoluten Nullpunkt (\u2212273,15 \u00B0C): '" + std::string(trimmen(text)) + "'";

  GeleseneEingabe ergebnis{Menge(0), {}, false, false};
  std::string& hinweis = ergebnis.hinweis;
  std::optional<Menge> menge;
  const auto celsius = celsius_zahl(eingabe);
  if (celsius) {
    const auto z = *celsius;
    if (absolut_kelvin) {
      const double k = detail::zahl_wert(z) + NULLPUNKT_CELSIUS;
      const std::string k_text = zahl_allgemein(k);
      menge.emplace(detail::zahl_wert(k_text), Dimensionsvektor{{"K", 1}}, 1.0);
      hinweis = "Absolute Temperatur: " + std::string(z) + " \u00B0C \u2192 " + k_text + " K umgerechnet.";
    } else if (absolut_celsius) {
      // °C typed for °C: nothing to say
    } else if (ziel_normal.find("gradC") != std::string::npos ||
               (art == Temperaturart::Differenz && ziel_normal == "K")) {
      hinweis = std::string(z) + " \u00B0C als Temperaturdifferenz übernommen (keine Umrechnung nötig).";
    } else {
      hinweis =
          "Hinweis: \u00B0C-Eingabe, aber erwartete Einheit ist " + ziel_zitat + ". Passt das zusammen?";
    }
  }
  if (!menge) {
    if (eingabe.find('.') != std::string::npos && eingabe.find(',') != std::string::npos)
      throw WertFehler("Mehrdeutige Zahl '" + eingabe +
                       "': bitte entweder Komma oder Punkt als Dezimaltrenner verwenden.");
    if (zahl_mit_zwei_trennern(eingabe)) throw WertFehler("Ungültige Zahl '" + eingabe + "'");
    std::string mit_punkt = eingabe;
    for (char& c : mit_punkt)
      if (c == ',') c = '.';
    zu_klein_pruefen(mit_punkt, text);
    menge.emplace(menge_aus_string(mit_punkt));
    ergebnis.warnung = tausenderpunkt_warnung(eingabe);
  }

  if (!ziel.empty()) {
    const std::string uebernommen =
        " Einheit [" + std::string(ziel) + "] aus der Formelzeichen-Tabelle übernommen.";
    if (menge->dim.empty()) {
      if (const auto z = ziel_menge(ziel)) {
        if (!z->dim.empty() || (menge->faktor == 1.0 && z->faktor != 1.0)) {
          menge.emplace(menge->wert, z->dim, z->faktor);
          hinweis += uebernommen;
          ergebnis.einheit_uebernommen = true;
        }
      }
    } else if (const auto z = ziel_menge(ziel); z && !dims_equal(menge->dim, z->dim)) {
      hinweis += " Achtung: Eingabe hat Dimension " + dim_str(menge->dim) + ", erwartet wurde " +
                 dim_str(z->dim) + ".";
      const bool winkel_fuer_zahl = z->dim.empty() && _ohne_rad(menge->dim).empty();
      ergebnis.dimension_abweichend = !winkel_fuer_zahl;
    }
  }
  const bool in_kelvin = dims_equal(menge->dim, {{"K", 1}});
  if (absolut_kelvin && in_kelvin && menge->basiswert() < 0) throw WertFehler(unter_null);
  if (absolut_celsius && in_kelvin) {
    // A kelvin value typed for an absolute temperature in °C is converted with the offset; a value
    // typed in °C (or a bare number, which takes °C) stays.
    const bool in_celsius =
        celsius || ergebnis.einheit_uebernommen || normalisiere(eingabe).find("gradC") != std::string::npos;
    if (!in_celsius) {
      const double c = menge->basiswert() - NULLPUNKT_CELSIUS;
      menge.emplace(c, Dimensionsvektor{{"K", 1}}, 1.0);
      hinweis = "Absolute Temperatur: " + std::string(trimmen(text)) + " \u2192 " + deutsch(c) +
                " \u00B0C umgerechnet.";
    }
    if (menge->basiswert() < -NULLPUNKT_CELSIUS - 1e-9) throw WertFehler(unter_null);
  }
  ergebnis.menge = std::move(*menge);
  hinweis = std::string(trimmen(hinweis));
  return ergebnis;
}

std::pair<Menge, std::string> menge_aus_eingabe(std::string_view text, std::string_view ziel_einheit) {
  GeleseneEingabe e = eingabe_lesen(text, ziel_einheit);
  return {std::move(e.menge), std::move(e.hinweis)};
}

}  // namespace veltrino
