// The unit of a variable, looked up in the symbol list of the category shown, and the trimming of
// text that the dialog needs for it.
#include <string>
#include <string_view>

#include "app_veltrino/formatting.h"
#include "guipy/berechnung.h"

namespace veltrino {

namespace {

bool ist_leerraum(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The code point that starts at byte i of valid UTF-8 text, and its length in bytes.
std::pair<char32_t, std::size_t> zeichen_ab(std::string_view t, std::size_t i) {
  auto b = static_cast<unsigned char>(t[i]);
  std::size_t laenge = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  if (i + laenge > t.size()) return {0xFFFD, 1};
  char32_t c = laenge == 1 ? b : laenge == 2 ? (b & 0x1F) : laenge == 3 ? (b & 0x0F) : (b & 0x07);
  for (std::size_t k = 1; k < laenge; ++k) c = (c << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
  return {c, laenge};
}

}  // namespace

std::string_view getrimmt(std::string_view text) {
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    auto [c, laenge] = zeichen_ab(text, anfang);
    if (!ist_leerraum(c)) break;
    anfang += laenge;
  }
  std::size_t ende = text.size();
  while (ende > anfang) {
    std::size_t start = ende - 1;
    while (start > anfang && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    if (!ist_leerraum(zeichen_ab(text, start).first)) break;
    ende = start;
  }
  return text.substr(anfang, ende - anfang);
}

std::string einheit_fuer_symbol(const std::vector<Knoten>& formelzeichen, std::string_view symbol_name) {
  for (const Knoten& fz : formelzeichen) {
    if (getrimmt(fz.text_oder("symbol")) == symbol_name) return fz.text_oder("einheit");
  }
  std::string gesucht = verschoenern_formel(symbol_name);
  for (const Knoten& fz : formelzeichen) {
    if (verschoenern_formel(fz.text_oder("symbol")) == gesucht) return fz.text_oder("einheit");
  }
  return {};
}

}  // namespace veltrino
