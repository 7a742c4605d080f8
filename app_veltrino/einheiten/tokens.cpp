// The tokeniser: identifiers, numbers and operator characters; a character that matches none of
// them is skipped.
#include "einheiten/einheiten.h"
#include "einheiten/intern.h"

namespace veltrino {

namespace detail {

namespace {

bool ist_ascii_buchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool ist_wortzeichen(char c) { return ist_ascii_buchstabe(c) || (c >= '0' && c <= '9') || c == '_'; }
bool ist_operator(char c) {
  switch (c) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
    case '(':
    case ')':
      return true;
    default:
      return false;
  }
}
// The micro sign is two bytes in UTF-8. It can only begin a name, since ist_wortzeichen accepts
// ASCII alone.
bool ist_mikro(std::string_view s, std::size_t i) {
  return s[i] == '\xC2' && i + 1 < s.size() && s[i + 1] == '\xB5';
}

}  // namespace

// Appends to aus without clearing it, and the tokens are views into s. Digits after a letter
// belong to the name: "5mm^2" gives 5, mm, ^, 2, but "m2" is one name.
void zerlege(std::string_view s, std::vector<Token>& aus) {
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    std::size_t j = i;
    TokenArt art = TokenArt::Name;
    if (ist_ascii_buchstabe(c) || c == '_' || ist_mikro(s, i)) {
      j += c == '\xC2' ? 2 : 1;
      while (j < s.size() && ist_wortzeichen(s[j])) ++j;
    } else if (const std::size_t n = zahl_laenge(s, i); n > 0) {
      j += n;
      art = TokenArt::Zahl;
    } else if (ist_operator(c)) {
      j += 1;
      art = TokenArt::Zeichen;
    } else {
      // Skips the whole code point, so its later bytes are not read as characters. A skipped
      // character still separates: "N mm" is two names.
      i += lies_zeichen(s, i).laenge;
      continue;
    }
    aus.push_back({s.substr(i, j - i), art});
    i = j;
  }
}

// Recovers the kind for tokens kept as plain strings; whatever is neither operator nor complete
// number is a name.
TokenArt token_art(std::string_view token) {
  if (token.size() == 1 && ist_operator(token[0])) return TokenArt::Zeichen;
  if (!token.empty() && zahl_laenge(token, 0) == token.size()) return TokenArt::Zahl;
  return TokenArt::Name;
}

}  // namespace detail

// Copies the texts, so the result does not depend on the lifetime of normalisiert.
std::vector<std::string> tokenisiere(std::string_view normalisiert) {
  std::vector<detail::Token> tokens;
  detail::zerlege(normalisiert, tokens);
  std::vector<std::string> texte;
  texte.reserve(tokens.size());
  for (const auto& t : tokens) texte.emplace_back(t.text);
  return texte;
}

}  // namespace veltrino
