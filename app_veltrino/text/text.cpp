/*
 * Trims, counts and cuts UTF-8 text by stepping over whole code points, turns numbers into text,
 * and carries paths to UTF-8 and back.
 */
#include "text/text.h"

#include <algorithm>

#include "text/unicode.h"

namespace veltrino {

std::string_view trimmen(std::string_view text) {
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    const unicode::Zeichen z = unicode::lies(text, anfang);
    if (!unicode::ist_leerraum(z.cp)) break;
    anfang += z.laenge;
  }
  std::size_t ende = text.size();
  while (ende > anfang) {
    const unicode::Zeichen z = unicode::lies_davor(text, ende);
    if (!unicode::ist_leerraum(z.cp)) break;
    ende -= z.laenge;
  }
  // A view into the caller's text, valid only as long as that text; input of nothing but white
  // space gives an empty one.
  return text.substr(anfang, ende - anfang);
}

std::size_t zeichenzahl(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); i += unicode::lies(text, i).laenge) ++n;
  return n;
}

std::string gekuerzt(std::string_view text, std::size_t zeichen) {
  std::size_t i = 0;
  for (std::size_t n = 0; i < text.size() && n < zeichen; ++n) i += unicode::lies(text, i).laenge;
  // Text of exactly the limit stays whole; "abcd" cut at 3 gives "abc" and the ellipsis, four code
  // points in all.
  if (i >= text.size()) return std::string(text);
  return std::string(text.substr(0, i)) + "\u2026";
}

std::string ganzzahl_text(std::uint64_t n) {
  char puffer[24];
  const auto r = std::to_chars(puffer, puffer + sizeof puffer, n);
  // to_chars writes no terminator, so r.ptr marks the end; the largest 64-bit count has 20 digits
  // and fits.
  return std::string(puffer, r.ptr);
}

std::string zahl_text(double x, std::chars_format format, int genauigkeit) {
  // 309 integer digits, a sign, a point and at most 700 decimals always fit.
  char puffer[1100];
  const auto r = genauigkeit < 0
                     ? std::to_chars(puffer, puffer + sizeof puffer, x, format)
                     : std::to_chars(puffer, puffer + sizeof puffer, x, format, std::min(genauigkeit, 700));
  if (r.ec != std::errc{}) return "?";
  return std::string(puffer, r.ptr);
}

std::string pfad_als_text(const std::filesystem::path& pfad) {
  const std::u8string u8 = pfad.u8string();
  return std::string(u8.begin(), u8.end());
}

std::filesystem::path text_als_pfad(std::string_view text) {
  // The char8_t element type makes path read the bytes as UTF-8 on every platform.
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace veltrino
