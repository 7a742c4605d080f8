// The header of a raster image, read without decoding it: its format, the size it claims, and
// whether the file can hold that many pixels at all. The program asks before it decodes an image,
// and veltrino-pruefen warns with the same texts. No Qt.
#pragma once

#include <filesystem>
#include <istream>
#include <string>

namespace veltrino {

enum class Bildformat { Unbekannt, Png, Jpeg, Gif, Bmp };

struct Bildkopf {
  Bildformat format = Bildformat::Unbekannt;
  long long breite = 0;  // as the header claims; 0 when it does not say
  long long hoehe = 0;
  // Why header and data disagree, in German; empty when the data may hold what the header claims.
  std::string unstimmig;
};

// Reads the header of the image in `ein` (from its start) and, for PNG and JPEG, walks its segments
// to weigh the header against the data:
// - PNG: IHDR gives the size; all IDAT chunks together must hold at least 1/1032 of the raw rows
//   (deflate packs at most 258 bytes into 2 bits).
// - JPEG: SOF gives the size; the entropy-coded data from the first SOS to EOI must hold at least
//   1 bit per 8x8 block of the first component (with Huffman coding every block needs a code of
//   at least one bit for its DC value). Arithmetic coding has no such bound and is not weighed.
//   A JPEG without SOF, without SOS or without EOI is incomplete.
// - GIF and BMP: the size only.
// Other formats: Unbekannt, nothing claimed.
Bildkopf lies_bildkopf(std::istream& ein);
// The same for a file; a file that cannot be opened gives Unbekannt.
Bildkopf lies_bildkopf(const std::filesystem::path& pfad);

// Images above this many pixels are not decoded: they would take hundreds of megabytes.
inline constexpr long long MAX_BILDPIXEL = 40'000'000;

// "Bild zu groß: {b}×{h} Pixel (höchstens 40 Megapixel)" when b × h exceeds MAX_BILDPIXEL; else empty.
std::string zu_gross_meldung(long long breite, long long hoehe);

// Why the image must not be decoded (too large, or header and data disagree); empty otherwise.
std::string bild_ablehnung(const Bildkopf& kopf);

}  // namespace veltrino
