// The text module's character classes, in the form the expression reader uses (a negative code
// point for a byte that is not UTF-8).
#include "engine/algebra/zeichen.h"

#include "text/text.h"
#include "text/unicode.h"

namespace veltrino::algebra {

long code_point(std::string_view text, std::size_t pos, std::size_t& laenge) {
  const unicode::Zeichen z = unicode::lies(text, pos);
  laenge = z.laenge;
  return z.cp == unicode::UNGUELTIG ? -1 : static_cast<long>(z.cp);
}

bool ist_leerraum(long cp) { return cp >= 0 && unicode::ist_leerraum(static_cast<char32_t>(cp)); }

bool ist_wortzeichen(long cp) { return cp >= 0 && unicode::ist_wortzeichen(static_cast<char32_t>(cp)); }

bool ist_namensanfang(long cp) { return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp == '_'; }

}  // namespace veltrino::algebra
