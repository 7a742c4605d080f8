#include "text/unicode.h"

#include <utf8proc.h>

namespace veltrino::unicode {

Zeichen lies(std::string_view text, std::size_t pos) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data()) + pos;
  if (bytes[0] < 0x80) return {static_cast<char32_t>(bytes[0]), 1};
  utf8proc_int32_t cp = 0;
  utf8proc_ssize_t n = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - pos), &cp);
  if (n <= 0) return {UNGUELTIG, 1};
  return {static_cast<char32_t>(cp), static_cast<std::size_t>(n)};
}

Zeichen lies_davor(std::string_view text, std::size_t pos) {
  std::size_t anfang = pos - 1;
  // At most three continuation bytes (10xxxxxx) precede the first byte of a sequence.
  while (anfang > 0 && pos - anfang < 4 && (static_cast<unsigned char>(text[anfang]) & 0xC0) == 0x80)
    --anfang;
  Zeichen z = lies(text, anfang);
  if (anfang + z.laenge != pos) return {UNGUELTIG, 1};
  return z;
}

namespace {
utf8proc_category_t kategorie(char32_t cp) {
  if (cp > 0x10FFFF) return UTF8PROC_CATEGORY_CN;
  return utf8proc_category(static_cast<utf8proc_int32_t>(cp));
}
}  // namespace

bool ist_buchstabe(char32_t cp) {
  switch (kategorie(cp)) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
      return true;
    default:
      return false;
  }
}

bool ist_dezimalziffer(char32_t cp) {
  if (cp < 0x80) return cp >= '0' && cp <= '9';
  return kategorie(cp) == UTF8PROC_CATEGORY_ND;
}

int ziffernwert(char32_t cp) {
  if (cp >= '0' && cp <= '9') return static_cast<int>(cp - '0');
  // Every decimal digit lies in a contiguous run of ten, 0 to 9, and adjacent runs are complete
  // (the mathematical digits hold five in a row): the distance from the start of the stretch of
  // digits, modulo ten, is the value.
  char32_t start = cp;
  while (start > 0 && ist_dezimalziffer(start - 1)) --start;
  return static_cast<int>((cp - start) % 10);
}

bool ist_wortzeichen(char32_t cp) {
  if (cp < 0x80) {
    return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9') || cp == '_';
  }
  bool hochziffer =
      cp == 0x2070 || cp == 0x00B9 || cp == 0x00B2 || cp == 0x00B3 || (cp >= 0x2074 && cp <= 0x2079);
  bool tiefziffer = cp >= 0x2080 && cp <= 0x2089;
  return hochziffer || tiefziffer || ist_buchstabe(cp) || ist_dezimalziffer(cp);
}

bool ist_leerraum(char32_t cp) {
  return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000;
}

void anhaengen(std::string& ziel, char32_t cp) {
  utf8proc_uint8_t puffer[4];
  utf8proc_ssize_t n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(cp), puffer);
  ziel.append(reinterpret_cast<const char*>(puffer), static_cast<std::size_t>(n));
}

}  // namespace veltrino::unicode
