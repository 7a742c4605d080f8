#include "kern/bildkopf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace veltrino {

namespace {

// Reads a stream in blocks, with the position counted from its start and the total size known,
// so that long segments are skipped by seeking instead of reading.
class Leser {
 public:
  explicit Leser(std::istream& ein) : ein_(ein), puffer_(std::size_t{1} << 16) {
    ein_.clear();  // a reader before may have read to the end
    ein_.seekg(0, std::ios::end);
    const auto groesse = ein_.tellg();
    groesse_ = groesse < 0 ? 0 : static_cast<std::uint64_t>(groesse);
    ein_.clear();
    ein_.seekg(0, std::ios::beg);
  }

  std::uint64_t position() const { return basis_ + pos_; }
  std::uint64_t rest() const { return groesse_ > position() ? groesse_ - position() : 0; }

  // The next byte, or -1 at the end.
  int byte() {
    if (pos_ == ende_ && !fuellen()) return -1;
    return puffer_[pos_++];
  }

  // `n` bytes as one number, big-endian or little-endian; false at the end.
  bool zahl(int n, std::uint64_t& wert, bool gross_ende = true) {
    wert = 0;
    for (int i = 0; i < n; ++i) {
      const int b = byte();
      if (b < 0) return false;
      wert = gross_ende ? (wert << 8) | static_cast<std::uint64_t>(b)
                        : wert | (static_cast<std::uint64_t>(b) << (8 * i));
    }
    return true;
  }

  // False when the data ends before `n` more bytes.
  bool ueberspringen(std::uint64_t n) {
    if (n <= ende_ - pos_) {
      pos_ += static_cast<std::size_t>(n);
      return true;
    }
    const std::uint64_t ziel = position() + n;
    if (ziel > groesse_) return false;
    basis_ = ziel;
    pos_ = ende_ = 0;
    ein_.clear();
    ein_.seekg(static_cast<std::streamoff>(ziel), std::ios::beg);
    return true;
  }

  // Consumes everything up to and including the next 0xFF byte; false at the end.
  bool hinter_ff() {
    for (;;) {
      if (pos_ == ende_ && !fuellen()) return false;
      const void* ff = std::memchr(puffer_.data() + pos_, 0xFF, ende_ - pos_);
      if (ff != nullptr) {
        pos_ = static_cast<std::size_t>(static_cast<const unsigned char*>(ff) - puffer_.data()) + 1;
        return true;
      }
      pos_ = ende_;
    }
  }

 private:
  bool fuellen() {
    basis_ += ende_;
    pos_ = ende_ = 0;
    ein_.read(reinterpret_cast<char*>(puffer_.data()), static_cast<std::streamsize>(puffer_.size()));
    ende_ = static_cast<std::size_t>(std::max<std::streamsize>(0, ein_.gcount()));
    return ende_ > 0;
  }

  std::istream& ein_;
  std::vector<unsigned char> puffer_;
  std::uint64_t groesse_ = 0;
  std::uint64_t basis_ = 0;  // position of the buffer's first byte
  std::size_t pos_ = 0;
  std::size_t ende_ = 0;
};

std::string zu_wenig_daten(const Bildkopf& k, std::uint64_t bytes) {
  return "Bild unstimmig: der Dateikopf nennt " + ganzzahl_text(static_cast<std::uint64_t>(k.breite)) + "×" +
         ganzzahl_text(static_cast<std::uint64_t>(k.hoehe)) + " Pixel, die Datei enthält dafür zu wenige " +
         "Bilddaten (" + ganzzahl_text(bytes) + " Byte).";
}

constexpr std::uint64_t typ(const char (&name)[5]) {
  return (std::uint64_t{static_cast<unsigned char>(name[0])} << 24) |
         (std::uint64_t{static_cast<unsigned char>(name[1])} << 16) |
         (std::uint64_t{static_cast<unsigned char>(name[2])} << 8) | static_cast<unsigned char>(name[3]);
}

// After the signature: IHDR, then every chunk up to IEND, adding up the IDAT data present.
Bildkopf png(Leser& l) {
  Bildkopf k;
  k.format = Bildformat::Png;
  std::uint64_t laenge = 0, art = 0, breite = 0, hoehe = 0, tiefe = 0, farbtyp = 0;
  if (!l.zahl(4, laenge) || !l.zahl(4, art) || art != typ("IHDR") || laenge < 13) return k;
  if (!l.zahl(4, breite) || !l.zahl(4, hoehe) || !l.zahl(1, tiefe) || !l.zahl(1, farbtyp)) return k;
  k.breite = static_cast<long long>(breite);
  k.hoehe = static_cast<long long>(hoehe);
  std::uint64_t idat = 0;
  bool weiter = l.ueberspringen(laenge - 10 + 4);  // rest of IHDR and its CRC
  while (weiter && l.zahl(4, laenge) && l.zahl(4, art) && art != typ("IEND")) {
    if (art == typ("IDAT")) idat += std::min(laenge, l.rest());
    weiter = l.ueberspringen(laenge + 4);
  }
  if (breite == 0 || hoehe == 0) return k;
  int kanaele = 1;
  if (farbtyp == 2) kanaele = 3;
  if (farbtyp == 4) kanaele = 2;
  if (farbtyp == 6) kanaele = 4;
  const long double zeile =
      1.0L + std::ceil(static_cast<long double>(breite) * std::max<std::uint64_t>(tiefe, 1) * kanaele / 8.0L);
  if (static_cast<long double>(idat) * 1032.0L < zeile * static_cast<long double>(hoehe))
    k.unstimmig = zu_wenig_daten(k, idat);
  return k;
}

bool ist_sof(int marke) {
  return marke >= 0xC0 && marke <= 0xCF && marke != 0xC4 && marke != 0xC8 && marke != 0xCC;
}

// The next marker code after optional junk and fill bytes; -1 at the end.
int naechste_marke(Leser& l) {
  if (!l.hinter_ff()) return -1;
  int b = l.byte();
  while (b == 0xFF) b = l.byte();
  return b;
}

// SOF: size, and the 8x8 blocks of the first component (0 when unknown).
struct Rahmen {
  long long breite = 0, hoehe = 0, bloecke = 0;
  bool arithmetisch = false;
};

bool lies_rahmen(Leser& l, int marke, std::uint64_t laenge, Rahmen& r) {
  std::uint64_t p = 0, y = 0, x = 0, n = 0;
  if (laenge < 8 || !l.zahl(1, p) || !l.zahl(2, y) || !l.zahl(2, x) || !l.zahl(1, n)) return false;
  std::uint64_t h1 = 1, v1 = 1, hmax = 1, vmax = 1;
  for (std::uint64_t i = 0; i < n && 8 + 3 * i + 3 <= laenge; ++i) {
    std::uint64_t id = 0, faktoren = 0, tq = 0;
    if (!l.zahl(1, id) || !l.zahl(1, faktoren) || !l.zahl(1, tq)) return false;
    const std::uint64_t h = std::clamp<std::uint64_t>(faktoren >> 4, 1, 4);
    const std::uint64_t v = std::clamp<std::uint64_t>(faktoren & 15, 1, 4);
    if (i == 0) h1 = h, v1 = v;
    hmax = std::max(hmax, h);
    vmax = std::max(vmax, v);
  }
  const std::uint64_t gelesen = 8 + 3 * std::min<std::uint64_t>(n, (laenge - 8) / 3);
  if (!l.ueberspringen(laenge - gelesen)) return false;
  r.breite = static_cast<long long>(x);
  r.hoehe = static_cast<long long>(y);
  const std::uint64_t kb = (x * h1 + hmax - 1) / hmax, kh = (y * v1 + vmax - 1) / vmax;
  r.bloecke = static_cast<long long>(((kb + 7) / 8) * ((kh + 7) / 8));
  r.arithmetisch = marke >= 0xC9;
  return true;
}

// After SOI: the segments up to the first SOS, then the scans up to EOI.
Bildkopf jpeg(Leser& l) {
  Bildkopf k;
  k.format = Bildformat::Jpeg;
  std::optional<Rahmen> rahmen;
  bool scan = false;
  while (!scan) {
    const int marke = naechste_marke(l);
    if (marke < 0 || marke == 0xD9) break;
    if ((marke >= 0xD0 && marke <= 0xD7) || marke == 0x01) continue;
    std::uint64_t laenge = 0;
    if (!l.zahl(2, laenge) || laenge < 2) break;
    if (ist_sof(marke) && !rahmen) {
      Rahmen r;
      if (!lies_rahmen(l, marke, laenge, r)) break;
      rahmen = r;
      k.breite = r.breite;
      k.hoehe = r.hoehe;
      continue;
    }
    if (!l.ueberspringen(laenge - 2)) break;
    scan = marke == 0xDA;
  }
  if (!rahmen) {
    k.unstimmig = "Bild unvollständig: JPEG-Datei ohne Bildkopf (SOF).";
    return k;
  }
  if (!scan) {
    k.unstimmig = "Bild unvollständig: JPEG-Datei ohne Bilddaten (SOS).";
    return k;
  }
  // Entropy-coded data: 0xFF is followed by a stuffed 0x00 or a restart marker; any other marker
  // is a segment between scans (progressive JPEG) or EOI.
  const std::uint64_t anfang = l.position();
  for (;;) {
    const int marke = naechste_marke(l);
    if (marke < 0) {
      k.unstimmig = "Bild unvollständig: JPEG-Datei ohne Endmarke (EOI) – die Bilddaten brechen ab.";
      return k;
    }
    if (marke == 0x00 || (marke >= 0xD0 && marke <= 0xD7) || marke == 0x01) continue;
    if (marke == 0xD9) break;
    std::uint64_t laenge = 0;
    if (!l.zahl(2, laenge) || laenge < 2 || !l.ueberspringen(laenge - 2)) {
      k.unstimmig = "Bild unvollständig: JPEG-Datei ohne Endmarke (EOI) – die Bilddaten brechen ab.";
      return k;
    }
  }
  const std::uint64_t daten = l.position() - 2 - anfang;
  if (!rahmen->arithmetisch && rahmen->bloecke > 0 && daten * 8 < static_cast<std::uint64_t>(rahmen->bloecke))
    k.unstimmig = zu_wenig_daten(k, daten);
  return k;
}

Bildkopf gif(Leser& l) {
  Bildkopf k;
  k.format = Bildformat::Gif;
  std::uint64_t b = 0, h = 0;
  if (l.zahl(2, b, false) && l.zahl(2, h, false)) {
    k.breite = static_cast<long long>(b);
    k.hoehe = static_cast<long long>(h);
  }
  return k;
}

Bildkopf bmp(Leser& l) {
  Bildkopf k;
  k.format = Bildformat::Bmp;
  std::uint64_t kopf = 0, b = 0, h = 0;
  if (!l.ueberspringen(14) || !l.zahl(4, kopf, false)) return k;  // after the 14-byte file header
  const int breite = kopf == 12 ? 2 : 4;                          // OS/2 1.x: 16-bit sizes
  if (!l.zahl(breite, b, false) || !l.zahl(breite, h, false)) return k;
  // Signed 32-bit values; a negative height means rows from the top.
  const auto mit_vorzeichen = [breite](std::uint64_t w) {
    return breite == 4 ? static_cast<long long>(static_cast<std::int32_t>(static_cast<std::uint32_t>(w)))
                       : static_cast<long long>(w);
  };
  k.breite = std::max(0LL, mit_vorzeichen(b));
  k.hoehe = std::abs(mit_vorzeichen(h));
  return k;
}

}  // namespace

Bildkopf lies_bildkopf(std::istream& ein) {
  Leser l(ein);
  std::array<int, 8> anfang{};
  for (int& b : anfang) b = l.byte();
  const auto beginnt_mit = [&](std::string_view signatur) {
    for (std::size_t i = 0; i < signatur.size(); ++i) {
      if (anfang[i] != static_cast<unsigned char>(signatur[i])) return false;
    }
    return true;
  };
  if (beginnt_mit("\x89PNG\r\n\x1a\n")) return png(l);
  Leser neu(ein);  // the other formats read from the start again
  if (beginnt_mit("\xff\xd8")) {
    neu.ueberspringen(2);
    return jpeg(neu);
  }
  if (beginnt_mit("GIF87a") || beginnt_mit("GIF89a")) {
    neu.ueberspringen(6);
    return gif(neu);
  }
  if (beginnt_mit("BM")) return bmp(neu);
  return {};
}

Bildkopf lies_bildkopf(const std::filesystem::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  if (!ein) return {};
  return lies_bildkopf(ein);
}

std::string zu_gross_meldung(long long breite, long long hoehe) {
  if (breite <= 0 || hoehe <= 0) return {};
  // b × h may not fit in 64 bits when both are huge: compare by division.
  if (breite <= MAX_BILDPIXEL / hoehe) return {};
  return "Bild zu groß: " + ganzzahl_text(static_cast<std::uint64_t>(breite)) + "×" +
         ganzzahl_text(static_cast<std::uint64_t>(hoehe)) + " Pixel (höchstens 40 Megapixel)";
}

std::string bild_ablehnung(const Bildkopf& kopf) {
  std::string meldung = zu_gross_meldung(kopf.breite, kopf.hoehe);
  return meldung.empty() ? kopf.unstimmig : meldung;
}

}  // namespace veltrino
