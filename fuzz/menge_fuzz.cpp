// Fuzz target of the quantity parser, the normalisation and the typed input. The input bytes are
// split at the first zero byte into the text and a target unit. Only the module's own error kinds
// may leave these functions.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "einheiten/einheiten.h"
#include "fehler.h"

namespace {

template <typename F>
void nur_eigene_fehler(F&& f) {
  try {
    f();
  } catch (const veltrino::WertFehler&) {
  } catch (const veltrino::RechenFehler&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view alles(reinterpret_cast<const char*>(data), size);
  const std::size_t trenner = alles.find('\0');
  const std::string_view text = alles.substr(0, trenner);
  const std::string_view ziel =
      trenner == std::string_view::npos ? std::string_view{} : alles.substr(trenner + 1);

  (void)veltrino::normalisiere(text);
  nur_eigene_fehler([&] {
    const veltrino::VarMengen vars = {{"x", veltrino::Menge(2, {{"m", 1}}, 0.001)},
                                      {"e", veltrino::Menge(-3)},
                                      {"alpha", veltrino::Menge(30, {{"rad", 1}}, 0.0174532925199432958)}};
    const veltrino::Menge m = veltrino::menge_aus_string(text, vars);
    (void)veltrino::format_menge(m);
    (void)veltrino::to_string(m);
  });
  nur_eigene_fehler([&] {
    const auto ergebnis = veltrino::menge_aus_eingabe(text, ziel);
    (void)veltrino::format_menge(ergebnis);
  });
  nur_eigene_fehler([&] { (void)veltrino::einheit_menge(ziel); });
  nur_eigene_fehler([&] {
    veltrino::MengenParser parser(ziel);
    (void)parser.parse();
  });
  return 0;
}
