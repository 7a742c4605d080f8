// Image headers read without decoding: format and claimed size, and the rule that the data must be
// able to hold the pixels the header claims (PNG: deflate's bound, JPEG: one bit per 8x8 block of
// the first component). The files are built byte by byte, so each case shows its one fault.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kern/bildkopf.h"

namespace veltrino {
namespace {

// Writes the number with the most significant byte first, as PNG and JPEG store theirs. The mask
// drops what lies above the requested width: be(600, 4) gives 00 00 02 58.
std::string be(unsigned long long wert, int bytes) {
  std::string s;
  for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>((wert >> (8 * i)) & 0xFF);
  return s;
}

// The mirror of be for GIF and BMP: least significant byte first, so le(320, 2) gives 40 01. A
// negative BMP height must be cast to 32 bits by the caller before it comes in here.
std::string le(unsigned long long wert, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((wert >> (8 * i)) & 0xFF);
  return s;
}

// A chunk with its length; the CRC is not checked by the header reader.
std::string chunk(const std::string& art, const std::string& daten, std::size_t laenge_angegeben = SIZE_MAX) {
  // SIZE_MAX stands for "the real size". Another value writes a length that the data do not have,
  // which is how the truncated PNG case claims 1000 bytes and carries 10.
  return be(laenge_angegeben == SIZE_MAX ? daten.size() : laenge_angegeben, 4) + art + daten + be(0, 4);
}

// Builds a PNG whose IDAT content is filler and no deflate stream, so only the chunk lengths and
// the header fields can decide a case. IHDR gets its 13 bytes: two sizes of 4, bit depth 8, the
// colour type and three zeros.
std::string png(unsigned b, unsigned h, int farbtyp, const std::vector<std::size_t>& idats) {
  std::string s = "\x89PNG\r\n\x1a\n" +
                  chunk("IHDR", be(b, 4) + be(h, 4) + char(8) + char(farbtyp) + std::string(3, '\0'));
  // One chunk per entry, so {400, 89} shows that the lengths of several IDAT chunks are added up
  // to 489.
  for (std::size_t n : idats) s += chunk("IDAT", std::string(n, 'x'));
  return s + chunk("IEND", "");
}

// Sampling factors of one JPEG component; sof packs both into one byte as h * 16 + v, so each must
// stay below 16.
struct Komponente {
  int h = 1, v = 1;
};

// The length field of a JPEG segment counts its own two bytes but not the marker, hence the + 2:
// six bytes of data are announced as 8.
std::string segment(unsigned char marke, const std::string& daten) {
  return std::string("\xff") + static_cast<char>(marke) + be(daten.size() + 2, 2) + daten;
}

// Builds a frame header with the height before the width, as JPEG orders them. The default is a
// single component with factors 1 x 1.
std::string sof(unsigned char marke, unsigned b, unsigned h, const std::vector<Komponente>& k = {{}}) {
  // The parentheses matter: this is one character of value 8, the sample precision. Braces would
  // make a string of two characters, 1 and 8.
  std::string d = std::string(1, 8) + be(h, 2) + be(b, 2) + static_cast<char>(k.size());
  for (std::size_t i = 0; i < k.size(); ++i)
    d += std::string{static_cast<char>(i + 1), static_cast<char>(k[i].h * 16 + k[i].v), 0};
  return segment(marke, d);
}

const std::string SOI = "\xff\xd8";
const std::string EOI = "\xff\xd9";
// The explicit length 6 is needed because the bytes contain zeros; without it the string would end
// after the second byte.
const std::string SOS = segment(0xDA, std::string("\x01\x01\x00\x00\x3f\x00", 6));
// The filler 'U' is never 0xFF, so it cannot be taken for a marker inside the scan data.
std::string daten(std::size_t n) { return std::string(n, 'U'); }

// An empty `unstimmig` means that the reader must find header and data consistent.
struct Fall {
  const char* name;
  std::string bytes;
  Bildformat format;
  long long breite, hoehe;
  std::string unstimmig;
};

TEST(Bildkopf, FormatGroesseUndStimmigkeit) {
  // 6000 x 6000 pixels are 750 x 750 = 562,500 blocks, which at one bit each need over 70,000
  // bytes; 177 fall far short.
  const std::string zu_wenig_6000 =
      "Bild unstimmig: der Dateikopf nennt 6000×6000 Pixel, die Datei enthält dafür zu wenige Bilddaten (177 "
      "Byte).";
  // The case that expects this text has 100 bytes for 16 x 16 pixels, where 4 blocks need only one
  // byte, so the missing end marker is its sole fault.
  const std::string ohne_eoi =
      "Bild unvollständig: JPEG-Datei ohne Endmarke (EOI) – die Bilddaten brechen ab.";
  // The cases sit on both sides of the bound. For PNG, 280 * 1801 = 504,280 bytes divided by 1032
  // is about 488.6, so 489 pass and 488 do not. With the first JPEG component at half resolution,
  // 64 x 64 pixels shrink to 32 x 32, which is 16 blocks and 2 bytes.
  const Fall faelle[] = {
      // PNG: 600 x 280 RGB has 280 rows of 1 + 1800 bytes; deflate needs at least 1/1032 of that.
      {"png genug", png(600, 280, 2, {489}), Bildformat::Png, 600, 280, ""},
      {"png zwei IDAT", png(600, 280, 2, {400, 89}), Bildformat::Png, 600, 280, ""},
      {"png zu wenig", png(600, 280, 2, {488}), Bildformat::Png, 600, 280,
       "Bild unstimmig: der Dateikopf nennt 600×280 Pixel, die Datei enthält dafür zu wenige Bilddaten (488 "
       "Byte)."},
      {"png abgeschnitten",
       "\x89PNG\r\n\x1a\n" + chunk("IHDR", be(600, 4) + be(280, 4) + "\x08\x02" + std::string(3, '\0')) +
           chunk("IDAT", daten(10), 1000).substr(0, 18),
       Bildformat::Png, 600, 280,
       "Bild unstimmig: der Dateikopf nennt 600×280 Pixel, die Datei enthält dafür zu wenige Bilddaten (10 "
       "Byte)."},
      {"png riesig", png(30000, 30000, 6, {2}), Bildformat::Png, 30000, 30000,
       "Bild unstimmig: der Dateikopf nennt 30000×30000 Pixel, die Datei enthält dafür zu wenige Bilddaten "
       "(2 Byte)."},
      // JPEG: 64 x 64 is 64 blocks, so 8 bytes of data and not 7.
      {"jpeg genug", SOI + sof(0xC0, 64, 64) + SOS + daten(8) + EOI, Bildformat::Jpeg, 64, 64, ""},
      {"jpeg zu wenig", SOI + sof(0xC0, 64, 64) + SOS + daten(7) + EOI, Bildformat::Jpeg, 64, 64,
       "Bild unstimmig: der Dateikopf nennt 64×64 Pixel, die Datei enthält dafür zu wenige Bilddaten (7 "
       "Byte)."},
      {"jpeg 177 Byte für 6000x6000", SOI + sof(0xC0, 6000, 6000) + SOS + daten(177) + EOI, Bildformat::Jpeg,
       6000, 6000, zu_wenig_6000},
      {"jpeg progressiv", SOI + sof(0xC2, 6000, 6000) + SOS + daten(177) + EOI, Bildformat::Jpeg, 6000, 6000,
       zu_wenig_6000},
      // 4:2:0: the first component has full resolution; a first component at half has a quarter.
      {"jpeg 4:2:0", SOI + sof(0xC0, 64, 64, {{2, 2}, {1, 1}, {1, 1}}) + SOS + daten(7) + EOI,
       Bildformat::Jpeg, 64, 64,
       "Bild unstimmig: der Dateikopf nennt 64×64 Pixel, die Datei enthält dafür zu wenige Bilddaten (7 "
       "Byte)."},
      {"jpeg erste Komponente halb", SOI + sof(0xC0, 64, 64, {{1, 1}, {2, 2}}) + SOS + daten(2) + EOI,
       Bildformat::Jpeg, 64, 64, ""},
      // Arithmetic coding can pack a plain picture into almost nothing: not weighed.
      {"jpeg arithmetisch", SOI + sof(0xC9, 6000, 6000) + SOS + daten(177) + EOI, Bildformat::Jpeg, 6000,
       6000, ""},
      // Markers that are no end: stuffed bytes, restarts, segments between scans, EOI bytes inside
      // a segment; data after EOI does not count.
      {"jpeg Füllbytes und Restart",
       SOI + sof(0xC0, 64, 64) + SOS + std::string("\xff\x00\xff\xd0", 4) + daten(4) + EOI, Bildformat::Jpeg,
       64, 64, ""},
      {"jpeg Segment zwischen Scans",
       SOI + sof(0xC2, 64, 64) + SOS + daten(4) + segment(0xC4, EOI + EOI) + SOS + daten(1) + EOI,
       Bildformat::Jpeg, 64, 64, ""},
      {"jpeg EOI in APP1", SOI + segment(0xE1, "Exif" + EOI) + sof(0xC0, 16, 16) + SOS + daten(1) + EOI,
       Bildformat::Jpeg, 16, 16, ""},
      {"jpeg Daten nach EOI", SOI + sof(0xC0, 64, 64) + SOS + daten(7) + EOI + daten(100), Bildformat::Jpeg,
       64, 64,
       "Bild unstimmig: der Dateikopf nennt 64×64 Pixel, die Datei enthält dafür zu wenige Bilddaten (7 "
       "Byte)."},
      {"jpeg ohne EOI", SOI + sof(0xC0, 16, 16) + SOS + daten(100), Bildformat::Jpeg, 16, 16, ohne_eoi},
      {"jpeg ohne SOS", SOI + sof(0xC0, 16, 16) + EOI, Bildformat::Jpeg, 16, 16,
       "Bild unvollständig: JPEG-Datei ohne Bilddaten (SOS)."},
      {"jpeg ohne SOF", SOI + SOS + daten(10) + EOI, Bildformat::Jpeg, 0, 0,
       "Bild unvollständig: JPEG-Datei ohne Bildkopf (SOF)."},
      {"jpeg nur SOI", SOI, Bildformat::Jpeg, 0, 0, "Bild unvollständig: JPEG-Datei ohne Bildkopf (SOF)."},
      {"gif", "GIF89a" + le(320, 2) + le(200, 2) + daten(20), Bildformat::Gif, 320, 200, ""},
      {"bmp von oben", "BM" + daten(12) + le(40, 4) + le(640, 4) + le(static_cast<std::uint32_t>(-480), 4),
       Bildformat::Bmp, 640, 480, ""},
      {"bmp os2", "BM" + daten(12) + le(12, 4) + le(64, 2) + le(32, 2), Bildformat::Bmp, 64, 32, ""},
      {"unbekannt", "kein Bild", Bildformat::Unbekannt, 0, 0, ""},
      {"leer", "", Bildformat::Unbekannt, 0, 0, ""},
  };
  for (const Fall& f : faelle) {
    // A fresh stream for each case, so that reading starts at the first byte whatever the case
    // before it consumed.
    std::istringstream ein(f.bytes);
    const Bildkopf k = lies_bildkopf(ein);
    EXPECT_EQ(k.format, f.format) << f.name;
    EXPECT_EQ(k.breite, f.breite) << f.name;
    EXPECT_EQ(k.hoehe, f.hoehe) << f.name;
    EXPECT_EQ(k.unstimmig, f.unstimmig) << f.name;
  }
}

TEST(Bildkopf, AblehnungNenntZuerstDieGroesse) {
  struct Groesse {
    long long b, h;
    std::string meldung;
  };
  // The limit is inclusive: exactly 40,000,000 pixels pass and one more is refused. The product of
  // the two largest sizes, about 1.8e19, does not fit into a signed 64-bit number, so a plain
  // multiplication would overflow here.
  const Groesse faelle[] = {
      {6325, 6324, ""},  // 39,999,300 pixels
      {40'000'000, 1, ""},
      {40'000'001, 1, "Bild zu groß: 40000001×1 Pixel (höchstens 40 Megapixel)"},
      {30000, 30000, "Bild zu groß: 30000×30000 Pixel (höchstens 40 Megapixel)"},
      {4294967295LL, 4294967295LL, "Bild zu groß: 4294967295×4294967295 Pixel (höchstens 40 Megapixel)"},
      {0, 5, ""},
  };
  for (const Groesse& f : faelle) EXPECT_EQ(zu_gross_meldung(f.b, f.h), f.meldung) << f.b << "x" << f.h;

  // This header has both faults, and the size message must win over the stored text; the next two
  // show the stored text alone and no fault at all.
  Bildkopf riesig{Bildformat::Jpeg, 30000, 30000, "unstimmig"};
  EXPECT_EQ(bild_ablehnung(riesig), "Bild zu groß: 30000×30000 Pixel (höchstens 40 Megapixel)");
  Bildkopf klein{Bildformat::Jpeg, 64, 64, "unstimmig"};
  EXPECT_EQ(bild_ablehnung(klein), "unstimmig");
  Bildkopf gut{Bildformat::Png, 64, 64, ""};
  EXPECT_EQ(bild_ablehnung(gut), "");
}

}  // namespace
}  // namespace veltrino
