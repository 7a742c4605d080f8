// The quantity parser: recursive descent over the tokens of the normalised text, evaluating as it
// reads. From loosest to tightest: infix + and -; *, / and implicit multiplication; prefix - and +; ^.
#include <numbers>

#include "einheiten/einheiten.h"
#include "einheiten/intern.h"
#include "fehler.h"

namespace veltrino {

// Looked up in basis after functions and variables and before units, so a variable named "e" hides
// the constant. std::less<> lets find take the token's string_view directly.
const std::map<std::string, double, std::less<>> WERTKONSTANTEN = {{"pi", std::numbers::pi},
                                                                   {"e", std::numbers::e}};

namespace detail {

namespace {

// Brackets, prefix signs and function calls nest at most this deep.
constexpr int MAX_TIEFE = 200;

// What messages show where a token was expected and the text had ended.
constexpr std::string_view ENDE = "(Ende des Ausdrucks)";

std::string zitat(std::string_view s) { return "'" + std::string(s) + "'"; }

// Holds references to the tokens and the variables, so both must outlive it. There is no syntax
// tree: each method consumes its tokens and returns the quantity computed from them, and one token
// of lookahead decides what comes next.
class Leser {
 public:
  Leser(const std::vector<Token>& tokens, std::size_t pos, const VarMengen& vars)
      : tokens_(tokens), pos_(pos), vars_(vars) {}

  // expr stops at the first token it cannot use, so a token left here is an error. "2)" fails this
  // way, and so does "2^3^2" at its second "^".
  Menge parse() {
    Menge ergebnis = expr();
    if (const Token* t = peek()) throw WertFehler("Unerwartetes Token " + zitat(t->text));
    return ergebnis;
  }

  std::size_t pos() const { return pos_; }

 private:
  const Token* peek() const { return pos_ < tokens_.size() ? &tokens_[pos_] : nullptr; }
  // Advances at the end of the text too, so pos_ can go past the token count; peek compares with <
  // and still returns nullptr.
  const Token* next() {
    const Token* t = peek();
    ++pos_;
    return t;
  }
  bool ist(const Token* t, char c) const { return t && t->art == TokenArt::Zeichen && t->text[0] == c; }
  void _expect(char c) {
    const Token* t = next();
    if (!ist(t, c))
      throw WertFehler(zitat(std::string_view(&c, 1)) + " erwartet, " + zitat(t ? t->text : ENDE) +
                       " gefunden");
  }
  // A name, a number or "(" right after a factor means multiplication, so "2(3+4)" is 14. Signs
  // are left out: "5 -3" has to stay a subtraction.
  static bool _startet_atom(const Token* t) {
    return t && (t->art != TokenArt::Zeichen || t->text[0] == '(');
  }

  // Works from left to right, so "5-2-1" is (5-2)-1. menge_add keeps the unit factor of the left
  // operand: "1 m + 20 cm" is 1 + 20 · 0.01 / 1 = 1.2 in metres.
  Menge expr() {
    Menge ergebnis = term();
    while (true) {
      const Token* t = peek();
      if (!ist(t, '+') && !ist(t, '-')) return ergebnis;
      ++pos_;
      ergebnis = menge_add(ergebnis, term(), t->text[0] == '+' ? 1 : -1);
    }
  }

  // Implicit multiplication has the same rank as "*" and "/" and runs from left to right: "W/m K"
  // is (W/m)·K, and only "W/(m K)" puts K in the denominator.
  Menge term() {
    Menge ergebnis = faktor();
    while (true) {
      const Token* t = peek();
      if (ist(t, '*')) {
        ++pos_;
        ergebnis = menge_mul(ergebnis, faktor());
      } else if (ist(t, '/')) {
        ++pos_;
        ergebnis = menge_div(ergebnis, faktor());
      } else if (_startet_atom(t)) {
        ergebnis = menge_mul(ergebnis, faktor());
      } else {
        return ergebnis;
      }
    }
  }

  // Takes at most one exponent. A prefix sign is read in basis, which calls back here for its
  // operand, so "-2^2" negates 2^2 and gives -4.
  Menge faktor() {
    Menge b = basis();
    if (ist(peek(), '^')) {
      ++pos_;
      b = menge_pow(b, _exponent());
    }
    return b;
  }

  double zahl_in_klammer() {
    const Token* t = next();
    if (!t || t->art != TokenArt::Zahl)
      throw WertFehler("Ungültiger Exponent in Klammer: " + zitat(t ? t->text : ENDE));
    return zahl_wert(t->text);
  }

  // The sign stands before the bracket: "^-(1/2)" gives -0.5. Without brackets only the number is
  // consumed and a following "/" goes back to term, so "x^1/3" is (x^1)/3.
  double _exponent() {
    double vorzeichen = 1;
    if (ist(peek(), '-')) {
      ++pos_;
      vorzeichen = -1;
    }
    const Token* t = next();
    if (ist(t, '(')) {
      double wert = zahl_in_klammer();
      if (ist(peek(), '/')) {
        ++pos_;
        const double nenner = zahl_in_klammer();
        // Checked before the division, which would otherwise hand an infinite or undefined
        // exponent to menge_pow.
        if (nenner == 0) throw WertFehler("Exponent-Nenner darf nicht 0 sein");
        wert /= nenner;
      }
      _expect(')');
      return vorzeichen * wert;
    }
    if (!t || t->art != TokenArt::Zahl)
      throw WertFehler("Nach '^' erwartete Zahl oder Klammer, gefunden: " + zitat(t ? t->text : ENDE) +
                       ". Brüche müssen geklammert werden: ^(1/3) statt ^1/3.");
    return vorzeichen * zahl_wert(t->text);
  }

  // One level deeper for a bracket, a prefix sign or a function argument.
  struct Ebene {
    // Bounds the recursion of the descent. When this throws, the destructor does not run and the
    // count stays raised; the exception ends the parse, and the count goes with its Leser.
    explicit Ebene(int& tiefe) : tiefe_(tiefe) {
      if (++tiefe_ > MAX_TIEFE)
        throw WertFehler("Ausdruck zu tief verschachtelt: höchstens " + std::to_string(MAX_TIEFE) +
                         " Ebenen aus Klammern und Vorzeichen");
    }
    ~Ebene() { --tiefe_; }
    // A copy would lower the shared counter a second time.
    Ebene(const Ebene&) = delete;
    Ebene& operator=(const Ebene&) = delete;
    int& tiefe_;
  };

  // Opens no Ebene itself; the callers in basis do, so a function name and its bracket count as
  // one level. The bracket is required: "sin 30" is an error.
  Menge klammer_ausdruck() {
    _expect('(');
    Menge argument = expr();
    _expect(')');
    return argument;
  }

  // exp, log and the trigonometric functions: the argument in brackets, then the function.
  Menge _funktion(std::string_view name) { return funktion_anwenden(name, klammer_ausdruck()); }

  // The order of the tests sets which meaning of a name wins: function, variable, constant, unit.
  // An operator that cannot start an operand, such as the ")" in "2*)", matches nothing and ends
  // in the last throw.
  Menge basis() {
    const Token* t = next();
    if (!t) throw WertFehler("Ausdruck endet unerwartet");
    const std::string_view text = t->text;
    if (t->art == TokenArt::Zeichen) {
      if (text[0] == '(') {
        Ebene ebene(tiefe_);
        Menge innen = expr();
        _expect(')');
        return innen;
      }
      if (text[0] == '-' || text[0] == '+') {
        Ebene ebene(tiefe_);
        Menge f = faktor();
        if (text[0] == '-') f.wert = -f.wert;
        return f;
      }
    } else if (t->art == TokenArt::Name) {
      // A root is a power with exponent 1/2 or 1/3, so menge_pow also divides the dimension
      // exponents: sqrt(4 m^2) is 2 m.
      if (const int grad = wurzel_grad(text)) {
        Ebene ebene(tiefe_);
        return menge_pow(klammer_ausdruck(), 1.0 / grad);
      }
      if (ist_funktion(text)) {
        Ebene ebene(tiefe_);
        return _funktion(text);
      }
    } else {
      return Menge(zahl_wert(text));
    }
    // A variable hides a unit of the same name: with a variable "m", the text "2 m" multiplies by
    // its value, not by metres.
    if (!vars_.empty()) {
      if (const auto it = vars_.find(std::string(text)); it != vars_.end()) return it->second;
    }
    if (const auto it = WERTKONSTANTEN.find(text); it != WERTKONSTANTEN.end()) return Menge(it->second);
    // The value is 1 and the scale goes into the factor, so "5 kN" keeps the value 5 with factor
    // 1000.
    if (auto einheit = loese_einheit(text)) return Menge(1.0, std::move(einheit->first), einheit->second);
    throw WertFehler("Unbekanntes Formelzeichen oder Einheit: " + zitat(text));
  }

  const std::vector<Token>& tokens_;
  std::size_t pos_;
  const VarMengen& vars_;
  int tiefe_ = 0;
};

}  // namespace

// pos is written back on success and on failure, so the caller can see how far the reading got.
Menge lies_tokens(const std::vector<Token>& tokens, std::size_t& pos, const VarMengen& var_mengen) {
  Leser leser(tokens, pos, var_mengen);
  try {
    Menge ergebnis = leser.parse();
    pos = leser.pos();
    return ergebnis;
  } catch (...) {
    pos = leser.pos();
    throw;
  }
}

}  // namespace detail

MengenParser::MengenParser(std::string_view text, const VarMengen& vm)
    : tokens(tokenisiere(normalisiere(text))), var_mengen(vm) {}

// The views in eigene point into the strings of tokens, which must stay unchanged during the call.
// pos moves to the end, so a second call finds no token and throws.
Menge MengenParser::parse() {
  std::vector<detail::Token> eigene;
  eigene.reserve(tokens.size());
  for (const auto& t : tokens) eigene.push_back({t, detail::token_art(t)});
  return detail::lies_tokens(eigene, pos, var_mengen);
}

// normalisiert must live until lies_tokens returns, since the tokens are views into it. "210
// kN/mm²" becomes 210, kN, /, mm, ^, 2 and yields the value 210 with factor 1000 / 0.001² = 1e9.
Menge menge_aus_string(std::string_view text, const VarMengen& var_mengen) {
  const std::string normalisiert = normalisiere(text);
  std::vector<detail::Token> tokens;
  tokens.reserve(16);
  detail::zerlege(normalisiert, tokens);
  std::size_t pos = 0;
  return detail::lies_tokens(tokens, pos, var_mengen);
}

Menge einheit_menge(std::string_view einheit_str) { return menge_aus_string(einheit_str); }

}  // namespace veltrino
