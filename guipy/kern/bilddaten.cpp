#include "kern/bilddaten.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrino {

namespace {

// What a read holds. It lives outside the function that calls setjmp, so that a jump back into
// that function clobbers nothing; the libpng frames it jumps over are C.
struct Lesung {
  png_structp png = nullptr;
  png_infop info = nullptr;
  char fehler[200] = {};
  std::vector<unsigned char> zeile;  // one row, allocated before the rows are read

  void schliessen() {
    if (png != nullptr) png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    png = nullptr;
    info = nullptr;
  }
  ~Lesung() { schliessen(); }
};

[[noreturn]] void bei_fehler(png_structp png, png_const_charp meldung) {
  auto* l = static_cast<Lesung*>(png_get_error_ptr(png));
  std::snprintf(l->fehler, sizeof l->fehler, "%s", meldung);
  png_longjmp(png, 1);
}

void bei_warnung(png_structp, png_const_charp) {}

enum class Ausgang { Gelesen, Fehler, MehrSpeicher };

// Reads every row (every pass of an interlaced image) into one row's memory, then the end of the
// file with its chunks. Asks for more memory when the row does not fit.
Ausgang lesen(std::FILE* datei, Lesung& l) {
  l.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &l, bei_fehler, bei_warnung);
  if (l.png == nullptr) return Ausgang::Fehler;
  l.info = png_create_info_struct(l.png);
  if (l.info == nullptr) return Ausgang::Fehler;
  if (setjmp(png_jmpbuf(l.png))) return Ausgang::Fehler;
  // The pixel rule is the program's (checked before); libpng's own limit of 1,000,000 a side is not.
  png_set_user_limits(l.png, 0x7fffffff, 0x7fffffff);
  png_init_io(l.png, datei);
  png_read_info(l.png, l.info);
  const int durchgaenge = png_set_interlace_handling(l.png);
  png_read_update_info(l.png, l.info);
  const png_uint_32 hoehe = png_get_image_height(l.png, l.info);
  const std::size_t bytes = png_get_rowbytes(l.png, l.info);
  if (l.zeile.size() < bytes) {
    l.zeile.reserve(bytes);  // so that the caller's resize cannot throw past libpng
    return Ausgang::MehrSpeicher;
  }
  for (int d = 0; d < durchgaenge; ++d)
    for (png_uint_32 y = 0; y < hoehe; ++y) png_read_row(l.png, l.zeile.data(), nullptr);
  png_read_end(l.png, nullptr);
  return Ausgang::Gelesen;
}

// libpng's reasons that a damaged file most often gives, in German; others as libpng words them.
std::string grund(const char* libpng) {
  static constexpr std::pair<std::string_view, std::string_view> DEUTSCH[] = {
      {"Not enough image data", "zu wenige Bilddaten"},
      {"Not a PNG file", "keine PNG-Datei"},
      {"Read Error", "die Datei endet vorzeitig"},
      {"CRC error", "Prüfsumme falsch"},
      {"incorrect data check", "Prüfsumme der Bilddaten falsch"},
  };
  const std::string_view text = libpng;
  if (text.empty()) return "nicht lesbar";
  for (const auto& [englisch, deutsch] : DEUTSCH) {
    if (text.find(englisch) != std::string_view::npos) return std::string(deutsch);
  }
  return std::string(text);
}

}  // namespace

std::string png_daten_fehler(const std::filesystem::path& pfad) {
  std::FILE* datei = std::fopen(pfad.c_str(), "rb");
  if (datei == nullptr) return "Bilddaten nicht lesbar";
  Lesung l;
  Ausgang ausgang = lesen(datei, l);
  if (ausgang == Ausgang::MehrSpeicher) {
    l.schliessen();
    l.zeile.resize(l.zeile.capacity());
    std::rewind(datei);
    ausgang = lesen(datei, l);
  }
  std::fclose(datei);
  if (ausgang == Ausgang::Gelesen) return {};
  return "Bilddaten beschädigt (" + grund(l.fehler) + ")";
}

}  // namespace veltrino
