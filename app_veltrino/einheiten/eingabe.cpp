// Preparation of a value typed into the calculation dialog: the temperature convention, decimal
// commas, the adoption of the symbol's unit, and the hints for the user.
#include <optional>

#include "einheiten/einheiten.h"
#include "einheiten/intern.h"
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

}  // namespace

GeleseneEingabe eingabe_lesen(std::string_view text, std::string_view ziel_einheit,
                              bool temperaturdifferenz) {
  const std::string eingabe = ersetze_minuszeichen(trimmen(text));
  if (eingabe.empty()) throw WertFehler("Leere Eingabe");
  const std::string_view ziel = trimmen(ziel_einheit);
  const std::string ziel_normal(trimmen(normalisiere(ziel)));
  const std::string ziel_zitat = "'" + std::string(ziel) + "'";
  const bool absolut_kelvin = ziel_normal == "K" && !temperaturdifferenz;

  GeleseneEingabe ergebnis{Menge(0), {}, false, false};
  std::string& hinweis = ergebnis.hinweis;
  std::optional<Menge> menge;
  if (const auto z = celsius_zahl(eingabe)) {
    if (absolut_kelvin) {
      const double k = detail::zahl_wert(*z) + 273.15;
      const std::string k_text = zahl_allgemein(k);
      menge.emplace(detail::zahl_wert(k_text), Dimensionsvektor{{"K", 1}}, 1.0);
      hinweis = "Absolute Temperatur: " + std::string(*z) + " \u00B0C \u2192 " + k_text + " K umgerechnet.";
    } else if (ziel_normal.find("gradC") != std::string::npos ||
               (temperaturdifferenz && ziel_normal == "K")) {
      hinweis = std::string(*z) + " \u00B0C als Temperaturdifferenz übernommen (keine Umrechnung nötig).";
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
    menge.emplace(menge_aus_string(mit_punkt));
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
  if (absolut_kelvin && dims_equal(menge->dim, {{"K", 1}}) && menge->basiswert() < 0) {
    throw WertFehler("Temperatur unter dem absoluten Nullpunkt (\u2212273,15 \u00B0C): '" +
                     std::string(trimmen(text)) + "'");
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
