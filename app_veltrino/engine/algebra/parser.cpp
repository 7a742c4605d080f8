/*
 * Turns formula text into a GiNaC expression in two passes. The first cuts the text into tokens,
 * with numbers already exact; the second reads them by recursive descent, one method per level of
 * precedence: sum, product, sign, power, atom. An atom leads back to the sum for brackets and
 * function arguments. The methods share one position in the token list and one depth counter.
 * Length, depth, digits and the size of powers are checked before GiNaC does the costly work, and
 * refusals are thrown as errors with German text.
 */
#include "engine/algebra/parser.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "einheiten/funktionstabelle.h"
#include "engine/algebra/drucker.h"
#include "engine/algebra/funktionen.h"
#include "engine/algebra/zahlen.h"
#include "engine/algebra/zeichen.h"
#include "fehler.h"
#include "text/formatting.h"

namespace veltrino::algebra {

using namespace GiNaC;

namespace {

constexpr std::size_t MAX_LAENGE = 2000;  // bytes of a formula text (UTF-8)
// summe(), vorzeichen() and atom() each take a level, so a plain x uses 3 and each pair of
// brackets 3 more: x fits in 19 pairs. A further sign or a power's exponent adds 1.
constexpr int MAX_TIEFE = 60;             // nesting of brackets, signs and powers
constexpr std::size_t MAX_ZIFFERN = 40;   // digits of one literal
constexpr int MAX_ZEHNERPOTENZ = 300;     // exponent part of a literal

// Ende closes the token list, so the reader can look at the current token without a bounds check.
enum class Art { Zahl, Name, Zeichen, Ende };

struct Token {
  Art art;
  std::string text;  // the name, the digits as written, or the operator ("^" also for "**")
  ex zahl;           // the exact value of a number
};

// Builds the value without a double in between: 1.25e3 becomes the digits 125 and the power 3 - 2
// = 1, so 125 * 10 = 1250, and 0.1 is exactly 1/10.
ex zahl_aus_text(std::string_view ziffern, std::string_view nachkomma, int zehnerpotenz,
                 std::string_view original) {
  // Leading and trailing zeros count as digits too. Checked before the power of ten is built,
  // which could otherwise be enormous.
  if (ziffern.size() + nachkomma.size() > MAX_ZIFFERN || std::abs(zehnerpotenz) > MAX_ZEHNERPOTENZ)
    throw WertFehler("Zahl außerhalb des zulässigen Bereichs: '" + std::string(original) + "'");
  std::string ganz = std::string(ziffern) + std::string(nachkomma);
  // 0.05 arrives as 005 and is cut to 5; a text of zeros alone becomes a single 0.
  std::size_t erste = ganz.find_first_not_of('0');
  ganz = erste == std::string::npos ? "0" : ganz.substr(erste);
  numeric wert(ganz.c_str());
  int potenz = zehnerpotenz - static_cast<int>(nachkomma.size());
  return wert * numeric(10).power(numeric(potenz));
}

// Tests the bound itself, so callers may ask about a position past the end, such as pos + 1.
bool ascii_ziffer(std::string_view text, std::size_t p) {
  return p < text.size() && text[p] >= '0' && text[p] <= '9';
}

// A number from byte pos: digits, optionally a point and digits, optionally an exponent "e" or "E"
// with a sign and digits (only when digits follow: 2e stays 2 and the name e). Moves pos past it.
Token lies_zahl(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (ascii_ziffer(text, pos)) ++pos;
  const std::string_view ganz = text.substr(start, pos - start);
  std::string_view nachkomma;
  // Digits after the point may be missing: 5. is 5. A second point ends the number, so 1.2.3
  // becomes 1.2 and .3, which the reader then refuses.
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t b = ++pos;
    while (ascii_ziffer(text, pos)) ++pos;
    nachkomma = text.substr(b, pos - b);
  }
  int zehner = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    // Looks ahead with p and moves pos after a digit is found; otherwise the e stays for the next
    // token.
    std::size_t p = pos + 1;
    bool negativ = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) negativ = text[p++] == '-';
    if (ascii_ziffer(text, p)) {
      long wert = 0;
      while (ascii_ziffer(text, p)) {
        // Stops growing once it has six digits, at most 999999, so a long exponent cannot
        // overflow. The remaining digits are still consumed, and the value is far above
        // MAX_ZEHNERPOTENZ, so the literal is refused.
        if (wert < 100000) wert = wert * 10 + (text[p] - '0');
        ++p;
      }
      zehner = static_cast<int>(negativ ? -wert : wert);
      pos = p;
    }
  }
  const std::string_view original = text.substr(start, pos - start);
  return {Art::Zahl, std::string(original), zahl_aus_text(ganz, nachkomma, zehner, original)};
}

// A name from byte pos (its first code point, of n bytes, starts a name): word characters follow.
Token lies_name(std::string_view text, std::size_t& pos, std::size_t n) {
  const std::size_t start = pos;
  // The caller has already tested the first code point, for which a stricter rule may hold than
  // for those that follow.
  pos += n;
  while (pos < text.size()) {
    const long c = code_point(text, pos, n);
    if (!ist_wortzeichen(c)) break;
    pos += n;
  }
  return {Art::Name, std::string(text.substr(start, pos - start)), ex()};
}

// The order of the tests matters: a point starts a number just when a digit follows, and ** must
// be tried before the single characters, or it would become two multiplications.
std::vector<Token> zerlege(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t n = 0;
    const long cp = code_point(text, pos, n);
    if (ist_leerraum(cp)) {
      pos += n;
    } else if (ascii_ziffer(text, pos) || (cp == '.' && ascii_ziffer(text, pos + 1))) {
      tokens.push_back(lies_zahl(text, pos));
    } else if (ist_namensanfang(cp)) {
      tokens.push_back(lies_name(text, pos, n));
    } else if (text.compare(pos, 2, "**") == 0) {
      tokens.push_back({Art::Zeichen, "^", ex()});
      pos += 2;
    } else if (cp >= 0 && cp < 128 &&
               std::string_view("+-*/^(),").find(static_cast<char>(cp)) != std::string_view::npos) {
      tokens.push_back({Art::Zeichen, std::string(1, static_cast<char>(cp)), ex()});
      ++pos;
    } else {
      // Quotes all n bytes of the code point, so that a character such as § is not cut in half in
      // the message.
      throw WertFehler("Unerwartetes Zeichen '" + std::string(text.substr(pos, n)) + "' im Ausdruck");
    }
  }
  tokens.push_back({Art::Ende, "", ex()});
  return tokens;
}

// A power: refused when evaluating it would build a number of more than MAX_ZAHLBITS bits, be it a
// power of numbers (2**99999) or a number inside a power ((3*a)**99999).
ex potenz(const ex& basis, const ex& exponent) {
  // Both cases of a zero base are settled before pow(), so that they get their own message instead
  // of GiNaC's.
  if (basis.is_zero() && exponent.is_zero()) throw WertFehler("0^0 ist nicht definiert");
  if (basis.is_zero() && is_exactly_a<numeric>(exponent) && ex_to<numeric>(exponent).is_negative())
    throw RechenFehler(std::string(NULL_HOCH_NEGATIV));
  // Must come before pow(), which works out a power of exact numbers at once.
  if (potenz_zahlbits(basis, exponent) > MAX_ZAHLBITS)
    throw WertFehler("Zahl zu groß: Potenz mit zu großem Exponenten");
  return pow(basis, exponent);
}

class Leser {
 public:
  // Keeps a reference to the symbol table, which must outlive the reader.
  Leser(std::vector<Token> tokens, SymbolTabelle& symbole) : t_(std::move(tokens)), symbole_(symbole) {}

  ex lies() {
    ex e = summe();
    // There is no implied multiplication: in "2 x" the sum ends after 2, and the x left over is an
    // error.
    if (t_[pos_].art != Art::Ende) throw WertFehler("Unerwartetes Token '" + t_[pos_].text + "'");
    return e;
  }

 private:
  // Counts a level for as long as the calling method runs, leaving by exception included. If the
  // constructor itself throws, the count stays raised, which does no harm because the reader is
  // then given up.
  struct Tiefe {
    explicit Tiefe(int& t) : t_(t) {
      if (++t_ > MAX_TIEFE) throw WertFehler("Ausdruck zu tief verschachtelt");
    }
    ~Tiefe() { --t_; }
    int& t_;
  };

  bool ist(const char* zeichen) const { return t_[pos_].art == Art::Zeichen && t_[pos_].text == zeichen; }

  // Steps over the given operator or bracket, or reports what stands in its place.
  void erwarte(const char* zeichen) {
    if (!ist(zeichen)) {
      const Token& t = t_[pos_];
      throw WertFehler("'" + std::string(zeichen) + "' erwartet, " +
                       (t.art == Art::Ende ? std::string("Ende des Ausdrucks") : "'" + t.text + "'") +
                       " gefunden");
    }
    ++pos_;
  }

  ex summe() {
    Tiefe tiefe(tiefe_);
    ex e = produkt();
    // The loop groups from the left: a - b - c is (a - b) - c.
    while (ist("+") || ist("-")) {
      bool minus = ist("-");
      ++pos_;
      ex r = produkt();
      e = minus ? e - r : e + r;
    }
    return e;
  }

  ex produkt() {
    ex e = vorzeichen();
    while (ist("*") || ist("/")) {
      bool geteilt = ist("/");
      ++pos_;
      ex r = vorzeichen();
      if (geteilt) {
        // GiNaC has already combined r, so 1/(a - a) is caught here too.
        if (r.is_zero()) throw RechenFehler(std::string(DIVISION_DURCH_NULL));
        // Multiplying by the reciprocal also groups from the left: a/b*c is (a/b)*c.
        e = e * potenz(r, -1);
      } else {
        e = e * r;
      }
    }
    return e;
  }

  // Prefix signs bind less tightly than a power: -x**2 is the negative of x squared.
  ex vorzeichen() {
    // Signs recurse, so a long run of them is stopped by the depth limit before it can exhaust the
    // stack.
    Tiefe tiefe(tiefe_);
    if (ist("-")) {
      ++pos_;
      return -vorzeichen();
    }
    if (ist("+")) {
      ++pos_;
      return vorzeichen();
    }
    return hoch();
  }

  // A power is right-associative, and its exponent may carry a sign: a**-2*b is b/a**2.
  ex hoch() {
    ex basis = atom();
    if (!ist("^")) return basis;
    ++pos_;
    // Reading the exponent through vorzeichen() leads back into hoch(), which gives the grouping
    // from the right: 2**3**2 is 2**9 = 512.
    ex exponent = vorzeichen();
    return potenz(basis, exponent);
  }

  ex atom() {
    Tiefe tiefe(tiefe_);
    // The reference stays valid after pos_ moves on, because the token list does not change while
    // reading.
    const Token& t = t_[pos_];
    switch (t.art) {
      case Art::Ende:
        throw WertFehler("Ausdruck endet unerwartet");
      case Art::Zahl:
        ++pos_;
        return t.zahl;
      case Art::Name:
        ++pos_;
        // A name before a bracket is taken as a call, so x(2) is an unknown function and not a
        // product.
        if (ist("(")) return aufruf(t.text);
        // Comes before the symbol table, so no variable can be called pi.
        if (t.text == "pi") return Pi;
        return symbol_fuer(t.text);
      case Art::Zeichen:
        if (t.text == "(") {
          ++pos_;
          ex e = summe();
          erwarte(")");
          return e;
        }
        throw WertFehler("Unerwartetes Token '" + t.text + "'");
    }
    throw WertFehler("Ausdruck endet unerwartet");
  }

  // GiNaC tells symbols apart by identity, not by name: two separately made symbols m would not
  // cancel in m - m. The table gives one symbol per name, also across several formulas read with
  // the same table.
  ex symbol_fuer(const std::string& name) {
    auto it = symbole_.find(name);
    if (it == symbole_.end()) it = symbole_.emplace(name, symbol(name)).first;
    return it->second;
  }

  // Accepts an empty argument list; whether the number of arguments fits is decided in
  // funktion_bilden().
  ex aufruf(const std::string& name) {
    erwarte("(");
    exvector args;
    if (!ist(")")) {
      args.push_back(summe());
      while (ist(",")) {
        ++pos_;
        args.push_back(summe());
      }
    }
    erwarte(")");
    return funktion(name, args);
  }

  // A function of the arguments; GiNaC's refusal of a pole (tan(pi/2)) in German words.
  static ex funktion(const std::string& name, const exvector& a) {
    try {
      return funktion_bilden(name, a);
    } catch (const pole_error&) {
      std::string argumente;
      for (const ex& arg : a) argumente += (argumente.empty() ? "" : ", ") + drucke(arg);
      throw WertFehler("Polstelle: " + verschoenern_formel(name + "(" + argumente + ")") +
                       " ist nicht definiert");
    }
  }

  static ex funktion_bilden(const std::string& name, const exvector& a) {
    if (const Schreibweise* s = finde_schreibweise(name)) {
      // ln(x) is log(x), lg(x) is log(x, 10)
      if (a.size() != 1)
        throw WertFehler("Falsche Zahl von Argumenten für '" + name + "': " + std::to_string(a.size()));
      // lg(x) gets 10 as a second argument and goes round again under the table's name log, ending
      // as log(x)/log(10).
      exvector mit_basis = a;
      if (s->basis > 0) mit_basis.push_back(numeric(s->basis));
      return funktion_bilden(std::string(funktionseintrag(s->art).name), mit_basis);
    }
    const Funktionseintrag* f = finde_funktion(name);
    if (f == nullptr || !f->in_formeln) throw WertFehler("Unbekannte Funktion '" + name + "'");
    if (a.size() < static_cast<std::size_t>(f->min_argumente) ||
        a.size() > static_cast<std::size_t>(f->max_argumente))
      throw WertFehler("Falsche Zahl von Argumenten für '" + name + "': " + std::to_string(a.size()));
    switch (f->art) {
      case Funktion::Max:
      case Funktion::Min: {
        // Nests from the left, since the GiNaC functions take two arguments: Max(a, b, c) becomes
        // Max(Max(a, b), c).
        ex e = a[0];
        for (std::size_t i = 1; i < a.size(); ++i)
          e = f->art == Funktion::Max ? groesstes(e, a[i]) : kleinstes(e, a[i]);
        return e;
      }
      case Funktion::Atan2:
        return atan2(a[0], a[1]);
      case Funktion::Log:  // log(x, b) is the logarithm of x to the base b
        if (a.size() == 2) return log(a[0]) / log(a[1]);
        if (a[0].is_zero()) throw WertFehler("log(0) ist nicht definiert");
        return log(a[0]);
      case Funktion::Sqrt:
        // Roots become powers, so the solver undoes them like other powers, and the size check of
        // potenz() applies to them.
        return potenz(a[0], numeric(1, 2));
      case Funktion::Cbrt:
        return potenz(a[0], numeric(1, 3));
      case Funktion::Abs:
        return abs(a[0]);
      case Funktion::Sin:
        return sin(a[0]);
      case Funktion::Cos:
        return cos(a[0]);
      case Funktion::Tan:
        return tan(a[0]);
      case Funktion::Asin:
        return asin(a[0]);
      case Funktion::Acos:
        return acos(a[0]);
      case Funktion::Atan:
        return atan(a[0]);
      case Funktion::Exp:
        return exp(a[0]);
      case Funktion::Erf:
        return fehlerfunktion(a[0]);
      case Funktion::Erfinv:
        return umkehr_fehlerfunktion(a[0]);
    }
    throw WertFehler("Unbekannte Funktion '" + name + "'");
  }

  std::vector<Token> t_;
  SymbolTabelle& symbole_;
  // Moves on just past a token that was recognised and is not Ende, so it cannot run off the list.
  std::size_t pos_ = 0;
  int tiefe_ = 0;
};

}  // namespace

// Names met in the text are added to symbole, and they stay there even when reading fails later
// on.
ex lies_ausdruck(std::string_view text, SymbolTabelle& symbole) {
  if (text.size() > MAX_LAENGE)
    throw WertFehler("Ausdruck zu lang (höchstens " + std::to_string(MAX_LAENGE) + " Bytes)");
  try {
    return Leser(zerlege(text), symbole).lies();
  } catch (const Fehler&) {
    // Keeps the parser's own errors out of the handlers below, which would wrap their text in a
    // second message.
    throw;
  } catch (const std::runtime_error& e) {
    // GiNaC refuses some exact values on its own (a pole such as tan(pi/2)).
    throw WertFehler(std::string("Ausdruck nicht auswertbar: ") + e.what());
  } catch (const std::logic_error& e) {
    throw WertFehler(std::string("Ausdruck nicht auswertbar: ") + e.what());
  }
}

}  // namespace veltrino::algebra
