// The number format of calculation results.
#include <charconv>
#include <cmath>
#include <string>

#include "kern/berechnung.h"
#include "text/text.h"

namespace veltrino {

namespace {

// Groups the integer digits of a fixed-notation text in threes with blanks.
std::string gruppiert(const std::string& fest) {
  std::size_t anfang = (!fest.empty() && fest[0] == '-') ? 1 : 0;
  std::size_t punkt = fest.find('.');
  if (punkt == std::string::npos) punkt = fest.size();
  std::string ergebnis = fest.substr(0, anfang);
  for (std::size_t i = anfang; i < punkt; ++i) {
    // Counting back from the decimal point puts a blank before each full group of three, and i >
    // anfang keeps one from following the sign: "-123456.5" becomes "-123 456.5".
    if (i > anfang && (punkt - i) % 3 == 0) ergebnis += ' ';
    ergebnis += fest[i];
  }
  return ergebnis + fest.substr(punkt);
}

}  // namespace

std::string _zahl_schoen(double w) {
  if (std::isnan(w)) return "nan";
  if (w == 0) return "0";  // negative zero too
  double betrag = std::fabs(w);
  // Infinity leaves here too, before any grouping. Below 1e-4, six decimals would keep at most two
  // significant digits.
  if (betrag >= 1e16 || betrag < 1e-4) return zahl_text(w, std::chars_format::general, 3);
  // The six decimals guarantee a point where the stripping of zeros stops, so "1500.000000" ends
  // as "1 500" and not as "15".
  std::string fest = zahl_text(w, std::chars_format::fixed, 6);
  while (!fest.empty() && fest.back() == '0') fest.pop_back();
  if (!fest.empty() && fest.back() == '.') fest.pop_back();
  return gruppiert(fest);
}

std::string zahl_mit_komma(double w) {
  std::string aus;
  for (const char c : _zahl_schoen(w)) {
    if (c == '.') {
      aus += ',';
    } else if (c == '-') {
      // The minus of a negative exponent is replaced here as well, not just the leading sign.
      aus += "\u2212";
    } else {
      aus += c;
    }
  }
  return aus;
}

}  // namespace veltrino
