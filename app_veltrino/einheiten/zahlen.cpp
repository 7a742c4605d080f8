// Numbers in text, both ways, without the locale: std::from_chars and std::to_chars only.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "einheiten/einheiten.h"
#include "einheiten/intern.h"
#include "fehler.h"
#include "text/text.h"

namespace veltrino {

namespace detail {

namespace {

// Length of the run of decimal digits at byte i.
std::size_t ziffern_ab(std::string_view s, std::size_t i) {
  std::size_t j = i;
  while (j < s.size()) {
    const auto c = static_cast<unsigned char>(s[j]);
    if (c >= '0' && c <= '9') {
      ++j;
      continue;
    }
    if (c < 0x80) break;
    const Zeichen z = lies_zeichen(s, j);
    if (ziffer_wert(z.cp) < 0) break;
    j += z.laenge;
  }
  return j - i;
}

}  // namespace

std::size_t zahl_laenge(std::string_view s, std::size_t i) {
  std::size_t j = i + ziffern_ab(s, i);
  if (j == i) return 0;
  if (j + 1 < s.size() && s[j] == '.') {
    const std::size_t n = ziffern_ab(s, j + 1);
    if (n > 0) j += 1 + n;
  }
  if (j + 1 < s.size() && (s[j] == 'e' || s[j] == 'E')) {
    std::size_t k = j + 1;
    if (s[k] == '+' || s[k] == '-') ++k;
    const std::size_t n = k < s.size() ? ziffern_ab(s, k) : 0;
    if (n > 0) j = k + n;
  }
  return j - i;
}

double zahl_wert(std::string_view zahl) {
  // The digits as ASCII, and the decimal exponent of the leading significant digit, which tells
  // an overflow from an underflow when from_chars finds the value out of range.
  std::string ascii;
  ascii.reserve(zahl.size());
  long vor_komma = 0;         // significant digits before the point
  long fuehrende_nullen = 0;  // zeros after the point before the first significant digit
  bool nach_komma = false, signifikant = false, im_exponent = false;
  bool exp_negativ = false;
  long exponent = 0;
  for (std::size_t i = 0; i < zahl.size();) {
    const Zeichen z = lies_zeichen(zahl, i);
    i += z.laenge;
    if (z.cp == '.' || z.cp == ',') {
      ascii += '.';
      nach_komma = true;
    } else if (z.cp == 'e' || z.cp == 'E') {
      ascii += 'e';
      im_exponent = true;
    } else if (z.cp == '+' || z.cp == '-') {
      ascii += static_cast<char>(z.cp);
      exp_negativ = z.cp == '-';
    } else {
      const int w = ziffer_wert(z.cp);
      if (w < 0) continue;
      ascii += static_cast<char>('0' + w);
      if (im_exponent) {
        if (exponent < 100000000) exponent = exponent * 10 + w;
      } else if (!nach_komma) {
        if (signifikant || w != 0) ++vor_komma, signifikant = true;
      } else if (!signifikant) {
        if (w == 0)
          ++fuehrende_nullen;
        else
          signifikant = true;
      }
    }
  }
  double wert = 0;
  const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), wert);
  if (r.ec == std::errc::result_out_of_range) {
    const long ordnung =
        (vor_komma > 0 ? vor_komma - 1 : -fuehrende_nullen - 1) + (exp_negativ ? -exponent : exponent);
    if (ordnung > 0) throw RechenFehler("Zahl außerhalb des Zahlenbereichs: '" + std::string(zahl) + "'");
    return 0.0;
  }
  if (r.ec != std::errc()) throw WertFehler("Ungültige Zahl: '" + std::string(zahl) + "'");
  return wert;
}

double runde_dezimal(double x, int stellen) {
  if (!std::isfinite(x)) return x;
  if (stellen < 0) {
    if (stellen < -308) return 0.0 * x;
    const double p = std::pow(10.0, -stellen);
    return std::nearbyint(x / p) * p;
  }
  if (stellen > 400) return x;
  char puffer[800];
  const auto r = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, stellen);
  double wert = x;
  std::from_chars(puffer, r.ptr, wert);
  return wert;
}

}  // namespace detail

double umkehr_fehlerfunktion(double y) {
  if (!(y > -1 && y < 1)) return std::nan("");
  if (y == 0) return y;
  // A start within a few per cent (Winitzki's approximation), then Newton steps on erf itself.
  constexpr double a = 0.147;
  const double l = std::log(1 - y * y);
  const double t = 2 / (M_PI * a) + l / 2;
  double x = std::copysign(std::sqrt(std::sqrt(t * t - l / a) - t), y);
  for (int i = 0; i < 60; ++i) {
    const double schritt = (std::erf(x) - y) / (2 / std::sqrt(M_PI) * std::exp(-x * x));
    if (!std::isfinite(schritt)) break;
    x -= schritt;
    if (std::fabs(schritt) <= 1e-15 * std::max(1.0, std::fabs(x))) break;
  }
  return x;
}

std::string zahl_allgemein(double x, int stellen) {
  if (std::isnan(x)) return "nan";
  if (stellen < 1) stellen = 1;
  if (stellen > 120) stellen = 120;
  return zahl_text(x, std::chars_format::general, stellen);
}

}  // namespace veltrino
