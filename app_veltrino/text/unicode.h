// Code points of UTF-8 text and the Unicode classes that the text rules use, from utf8proc:
// letter = Lu, Ll, Lt, Lm, Lo; decimal digit = Nd; word character = letter, decimal digit, the
// superscript digits, the subscript digits or "_"; white space = the White_Space property.
// Bytes that are not UTF-8 read as one code point each that belongs to no class.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace veltrino::unicode {

inline constexpr char32_t UNGUELTIG = 0xFFFFFFFF;

struct Zeichen {
  char32_t cp = UNGUELTIG;  // UNGUELTIG for a byte that does not begin a UTF-8 sequence
  std::size_t laenge = 0;   // bytes
};

// The code point that begins at byte `pos` (pos < text.size()).
Zeichen lies(std::string_view text, std::size_t pos);
// The code point that ends just before byte `pos` (pos > 0).
Zeichen lies_davor(std::string_view text, std::size_t pos);

bool ist_buchstabe(char32_t cp);
bool ist_dezimalziffer(char32_t cp);
// The value 0-9 of a decimal digit of any script (its distance from the start of its run).
int ziffernwert(char32_t cp);
bool ist_wortzeichen(char32_t cp);
bool ist_leerraum(char32_t cp);

void anhaengen(std::string& ziel, char32_t cp);

}  // namespace veltrino::unicode
