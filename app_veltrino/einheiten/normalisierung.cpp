// Normalisation of a quantity text into parser syntax: Greek letters to calculation names, Unicode
// notation (superscripts, multiplication dots, root signs, degree and percent signs) to plain text.
#include "einheiten/einheiten.h"
#include "einheiten/intern.h"
#include "text/formatting.h"

namespace veltrino {

namespace {

// What a rule does to the text it replaces.
enum class Wirkung {
  Text,           // writes its replacement
  Stern,          // a multiplication sign; two in a row are the power operator
  Exponent,       // a superscript digit: "^" and the digits of the whole superscript run
  MinusExponent,  // the superscript minus: "^-", and the superscript digits after it
};

struct Regel {
  std::string_view von, nach;
  Wirkung wirkung;
  bool in_ersatz;  // one of the documented rows of ERSATZ
};

// The one table of the normalisation, in the order in which the rows of ERSATZ apply. The scan of
// normalisiere() gives the same text as these rows one after another; superscripts 5 to 9 are
// exponent digits too, and the typographic minus reads as a minus.
constexpr Regel REGELN[] = {
    {"\u00B2", "^2", Wirkung::Exponent, true},  {"\u00B3", "^3", Wirkung::Exponent, true},
    {"\u2074", "^4", Wirkung::Exponent, true},  {"\u00B9", "^1", Wirkung::Exponent, true},
    {"\u2070", "^0", Wirkung::Exponent, true},  {"\u207B", "^-", Wirkung::MinusExponent, true},
    {"\u221A", "sqrt", Wirkung::Text, true},    {"\u221B", "cbrt", Wirkung::Text, true},
    {"\u03A9", "Omega", Wirkung::Text, true},   {"\u03BC", "\u00B5", Wirkung::Text, true},
    {"\u00B7", "*", Wirkung::Stern, true},      {"\u2219", "*", Wirkung::Stern, true},
    {"\u00D7", "*", Wirkung::Stern, true},      {"**", "^", Wirkung::Stern, true},
    {"*", "*", Wirkung::Stern, false},          {"\u00B0C", " gradC ", Wirkung::Text, true},
    {"\u00B0", " grad ", Wirkung::Text, true},  {"%", " percent", Wirkung::Text, true},
    {"\u2075", "^5", Wirkung::Exponent, false}, {"\u2076", "^6", Wirkung::Exponent, false},
    {"\u2077", "^7", Wirkung::Exponent, false}, {"\u2078", "^8", Wirkung::Exponent, false},
    {"\u2079", "^9", Wirkung::Exponent, false}, {"\u2212", "-", Wirkung::Text, false},
};

std::vector<std::pair<std::string, std::string>> ersatz_zeilen() {
  std::vector<std::pair<std::string, std::string>> zeilen;
  for (const Regel& r : REGELN)
    if (r.in_ersatz) zeilen.emplace_back(r.von, r.nach);
  return zeilen;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>> ERSATZ = ersatz_zeilen();

namespace {

// The digit of a superscript digit, or -1.
int hochziffer(std::int32_t cp) {
  switch (cp) {
    case 0x2070:
      return 0;
    case 0x00B9:
      return 1;
    case 0x00B2:
      return 2;
    case 0x00B3:
      return 3;
    default:
      return cp >= 0x2074 && cp <= 0x2079 ? static_cast<int>(cp - 0x2070) : -1;
  }
}

// Whether transliteriere can change anything: its letters all lie in U+0380 to U+03FF, whose UTF-8
// forms start with the byte 0xCE or 0xCF.
bool hat_griechisch(std::string_view s) {
  for (const char c : s)
    if (c == '\xCE' || c == '\xCF') return true;
  return false;
}

// Greek letters to calculation names; the Greek mu is the micro sign here, never the name mu.
std::string ohne_griechisch(std::string_view text) {
  std::string mit_mikro;
  mit_mikro.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\xCE' && i + 1 < text.size() && text[i + 1] == '\xBC') {
      mit_mikro += "\u00B5";
      ++i;
    } else {
      mit_mikro += text[i];
    }
  }
  return transliteriere(mit_mikro);
}

class Schreiber {
 public:
  explicit Schreiber(std::string_view quelle) : quelle_(quelle) { text_.reserve(quelle.size() + 8); }

  // Applies the rule that matches at byte i, or copies one code point; returns the byte after it.
  std::size_t schritt(std::size_t i) {
    // The Shore scales are one name each ("Shore A"), not Shore times ampere.
    if (quelle_[i] == 'S' &&
        (quelle_.compare(i, 7, "Shore A") == 0 || quelle_.compare(i, 7, "Shore D") == 0)) {
      add("Shore");
      add(quelle_.substr(i + 6, 1));
      return i + 7;
    }
    if (static_cast<unsigned char>(quelle_[i]) < 0x80 && quelle_[i] != '*' && quelle_[i] != '%') {
      add(std::string_view(&quelle_[i], 1));
      return i + 1;
    }
    for (const Regel& r : REGELN) {
      if (quelle_.compare(i, r.von.size(), r.von) != 0) continue;
      const std::size_t weiter = i + r.von.size();
      switch (r.wirkung) {
        case Wirkung::Text:
          add(r.nach);
          return weiter;
        case Wirkung::Stern:
          stern();
          if (r.von == "**") stern();
          return weiter;
        case Wirkung::Exponent:
          add("^");
          return ziffernlauf(i);
        case Wirkung::MinusExponent:
          add("^-");
          return ziffernlauf(weiter);
      }
    }
    const detail::Zeichen z = detail::lies_zeichen(quelle_, i);
    add(quelle_.substr(i, z.laenge));
    return i + z.laenge;
  }

  std::string fertig() { return std::move(text_); }

 private:
  void add(std::string_view s) {
    text_ += s;
    stern_offen_ = false;
  }
  // A multiplication sign; two in a row are the power operator.
  void stern() {
    if (stern_offen_) {
      text_.back() = '^';
      stern_offen_ = false;
    } else {
      text_ += '*';
      stern_offen_ = true;
    }
  }
  // A run of superscript digits from byte j, written as ASCII digits; returns the byte after it.
  std::size_t ziffernlauf(std::size_t j) {
    std::string ziffern;
    while (j < quelle_.size()) {
      const detail::Zeichen h = detail::lies_zeichen(quelle_, j);
      const int d = hochziffer(h.cp);
      if (d < 0) break;
      ziffern += static_cast<char>('0' + d);
      j += h.laenge;
    }
    add(ziffern);
    return j;
  }

  std::string_view quelle_;
  std::string text_;
  bool stern_offen_ = false;
};

}  // namespace

std::string normalisiere(std::string_view text) {
  std::string transliteriert;
  if (hat_griechisch(text)) {
    transliteriert = ohne_griechisch(text);
    text = transliteriert;
  }
  Schreiber aus(text);
  for (std::size_t i = 0; i < text.size();) i = aus.schritt(i);
  return aus.fertig();
}

}  // namespace veltrino
