// Code points, white space and decimal digits of any script: the text module's classes, in the
// form the quantity parser uses (negative code point for a byte that is not UTF-8).
#include "einheiten/intern.h"
#include "text/text.h"
#include "text/unicode.h"

namespace veltrino::detail {

Zeichen lies_zeichen(std::string_view s, std::size_t i) {
  const unicode::Zeichen z = unicode::lies(s, i);
  if (z.cp == unicode::UNGUELTIG) return {-1, 1};
  return {static_cast<std::int32_t>(z.cp), z.laenge};
}

bool ist_leerraum(std::int32_t cp) { return cp >= 0 && unicode::ist_leerraum(static_cast<char32_t>(cp)); }

int ziffer_wert(std::int32_t cp) {
  if (cp < 0 || !unicode::ist_dezimalziffer(static_cast<char32_t>(cp))) return -1;
  return unicode::ziffernwert(static_cast<char32_t>(cp));
}

}  // namespace veltrino::detail
