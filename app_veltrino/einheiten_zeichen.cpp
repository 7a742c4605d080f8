// Code points, white space and decimal digits of any script, read with utf8proc.
#include <utf8proc.h>

#include "app_veltrino/einheiten_intern.h"

namespace veltrino::detail {

Zeichen lies_zeichen(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return {c, 1};
  utf8proc_int32_t cp = -1;
  const auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(s.data() + i),
                                  static_cast<utf8proc_ssize_t>(s.size() - i), &cp);
  if (n <= 0) return {-1, 1};
  return {cp, static_cast<std::size_t>(n)};
}

bool ist_leerraum(std::int32_t cp) {
  if (cp < 0x80) return cp == ' ' || (cp >= 0x09 && cp <= 0x0D);
  switch (cp) {
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return cp >= 0x2000 && cp <= 0x200A;
  }
}

int ziffer_wert(std::int32_t cp) {
  if (cp >= '0' && cp <= '9') return cp - '0';
  if (cp < 0x80 || utf8proc_category(cp) != UTF8PROC_CATEGORY_ND) return -1;
  // Every decimal digit lies in a contiguous run of ten, 0 to 9, and adjacent runs are complete:
  // the distance from the start of the stretch of digits gives the value.
  std::int32_t start = cp;
  while (start > 0 && utf8proc_category(start - 1) == UTF8PROC_CATEGORY_ND) --start;
  return static_cast<int>((cp - start) % 10);
}

std::string_view trimme(std::string_view s) {
  std::size_t anfang = 0;
  while (anfang < s.size()) {
    const Zeichen z = lies_zeichen(s, anfang);
    if (!ist_leerraum(z.cp)) break;
    anfang += z.laenge;
  }
  std::size_t ende = s.size();
  while (ende > anfang) {
    // step back to the start of the last code point
    std::size_t start = ende - 1;
    while (start > anfang && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80 && ende - start < 4)
      --start;
    const Zeichen z = lies_zeichen(s, start);
    if (start + z.laenge != ende || !ist_leerraum(z.cp)) break;
    ende = start;
  }
  return s.substr(anfang, ende - anfang);
}

}  // namespace veltrino::detail
