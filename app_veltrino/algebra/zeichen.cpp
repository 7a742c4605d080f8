/*
 * Decodes UTF-8 text one code point at a time and sorts code points into white space, word
 * characters and name starts. The decoder reports undecodable bytes as -1, which each of the
 * classifiers turns down, so their callers need no separate error check. Trimming builds on both
 * and returns a view into the given text, so that text must outlive the result.
 */
#include "app_veltrino/algebra/zeichen.h"

#include <utf8proc.h>

namespace veltrino::algebra {

long code_point(std::string_view text, std::size_t pos, std::size_t& laenge) {
  utf8proc_int32_t cp = -1;
  auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + pos),
                            static_cast<utf8proc_ssize_t>(text.size() - pos), &cp);
  // Zero (nothing left) and negative results (malformed UTF-8) both set a length of 1, so a caller
  // that advances by `laenge` never stalls on the same byte.
  if (n <= 0) {
    laenge = 1;
    return -1;
  }
  laenge = static_cast<std::size_t>(n);
  return cp;
}

bool ist_leerraum(long cp) {
  return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000;
}

bool ist_wortzeichen(long cp) {
  if (cp < 0) return false;
  if (cp == '_') return true;
  // Superscript and subscript digits have the Unicode category No, not Nd, so the switch below
  // would turn them down.
  if (cp == 0xB2 || cp == 0xB3 || cp == 0xB9 || cp == 0x2070 || (cp >= 0x2074 && cp <= 0x2079) ||
      (cp >= 0x2080 && cp <= 0x2089))
    return true;
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(cp))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_ND:
      return true;
    default:
      return false;
  }
}

bool ist_namensanfang(long cp) { return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp == '_'; }

std::string_view trimme(std::string_view text) {
  std::size_t anfang = 0, ende = text.size();
  while (anfang < ende) {
    std::size_t n = 0;
    if (!ist_leerraum(code_point(text, anfang, n))) break;
    anfang += n;
  }
  // Trailing white space: step back over whole code points.
  while (ende > anfang) {
    // Continuation bytes have the form 10xxxxxx; U+00A0 is stored as C2 A0, so `start` moves from
    // A0 back to C2 and both bytes go together.
    std::size_t start = ende - 1;
    while (start > anfang && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    std::size_t n = 0;
    if (!ist_leerraum(code_point(text, start, n))) break;
    ende = start;
  }
  return text.substr(anfang, ende - anfang);
}

}  // namespace veltrino::algebra
