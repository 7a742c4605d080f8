// Normalisation of a quantity text into parser syntax: Greek letters to calculation names, Unicode
// notation (superscripts, multiplication dots, root signs, degree and percent signs) to plain text.
#include "einheiten/einheiten.h"
#include "einheiten/intern.h"
#include "text/formatting.h"

namespace veltrino {

// The replacement rows, in the order in which they apply. normalisiere() applies them in one scan
// that gives the same text; a superscript minus before superscript digits and a run of superscript
// digits form one exponent (s⁻¹ is s^-1, m¹² is m^12).
const std::vector<std::pair<std::string, std::string>> ERSATZ = {
    {"\u00B2", "^2"},     {"\u00B3", "^3"},   {"\u2074", "^4"},   {"\u00B9", "^1"},    {"\u2070", "^0"},
    {"\u207B", "^-"},     {"\u221A", "sqrt"}, {"\u221B", "cbrt"}, {"\u03A9", "Omega"}, {"\u03BC", "\u00B5"},
    {"\u00B7", "*"},      {"\u2219", "*"},    {"\u00D7", "*"},    {"**", "^"},         {"\u00B0C", " gradC "},
    {"\u00B0", " grad "}, {"%", " percent"},
};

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

class Schreiber {
 public:
  explicit Schreiber(std::size_t groesse) { text_.reserve(groesse + 8); }
  void add(std::string_view s) {
    text_ += s;
    stern_offen_ = false;
  }
  void add(char c) {
    text_ += c;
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
  std::string fertig() { return std::move(text_); }

 private:
  std::string text_;
  bool stern_offen_ = false;
};

}  // namespace

std::string normalisiere(std::string_view text) {
  std::string transliteriert;
  if (hat_griechisch(text)) {
    // The Greek mu is the micro sign here, never the name mu.
    transliteriert.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\xCE' && i + 1 < text.size() && text[i + 1] == '\xBC') {
        transliteriert += "\u00B5";
        ++i;
      } else {
        transliteriert += text[i];
      }
    }
    transliteriert = transliteriere(transliteriert);
    text = transliteriert;
  }
  Schreiber aus(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (static_cast<unsigned char>(c) < 0x80) {
      if (c == '*')
        aus.stern();
      else if (c == '%')
        aus.add(" percent");
      else
        aus.add(c);
      ++i;
      continue;
    }
    const detail::Zeichen z = detail::lies_zeichen(text, i);
    const std::size_t weiter = i + z.laenge;
    const auto folgt_hochziffer = [&](std::size_t j) {
      return j < text.size() && hochziffer(detail::lies_zeichen(text, j).cp) >= 0;
    };
    // A run of superscript digits from byte j: its digits as ASCII; returns the byte after it.
    const auto ziffernlauf = [&](std::size_t j) {
      std::string ziffern;
      while (j < text.size()) {
        const detail::Zeichen h = detail::lies_zeichen(text, j);
        const int d = hochziffer(h.cp);
        if (d < 0) break;
        ziffern += static_cast<char>('0' + d);
        j += h.laenge;
      }
      aus.add(ziffern);
      return j;
    };
    if (hochziffer(z.cp) >= 0) {
      aus.add('^');
      i = ziffernlauf(i);
      continue;
    }
    switch (z.cp) {
      case 0x207B:  // superscript minus
        aus.add("^-");
        i = folgt_hochziffer(weiter) ? ziffernlauf(weiter) : weiter;
        continue;
      case 0x221A:
        aus.add("sqrt");
        break;
      case 0x221B:
        aus.add("cbrt");
        break;
      case 0x03A9:
        aus.add("Omega");
        break;
      case 0x03BC:
        aus.add("\u00B5");
        break;
      case 0x00B7:
      case 0x2219:
      case 0x00D7:
        aus.stern();
        break;
      case detail::GRAD:
        if (weiter < text.size() && text[weiter] == 'C') {
          aus.add(" gradC ");
          i = weiter + 1;
          continue;
        }
        aus.add(" grad ");
        break;
      case detail::MINUS:
        aus.add('-');
        break;
      default:
        aus.add(text.substr(i, z.laenge));
    }
    i = weiter;
  }
  return aus.fertig();
}

}  // namespace veltrino
