// Shipped thumbnails: where one lies, and when it may stand for its image (a regular file, a PNG of
// exactly the size the box gives the image, not older than the image but for two seconds).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "kern/vorschau.h"

namespace veltrino {
namespace {

namespace fs = std::filesystem;

// The test creates none of these folders, so the expected paths follow from the names alone. A
// subfolder is kept and the last extension is swapped or added, so unter/c.JPEG gives unter/c.png.
// A name that climbs out with "..", is absolute or is empty gives no path.
TEST(Vorschau, PfadUnterVorschauMitEndungPng) {
  struct Fall {
    const char* name;
    std::optional<fs::path> pfad;
  };
  const Fall faelle[] = {
      {"a.png", fs::path("/d/bilder/vorschau/a.png")},
      {"b.jpg", fs::path("/d/bilder/vorschau/b.png")},
      {"unter/c.JPEG", fs::path("/d/bilder/vorschau/unter/c.png")},
      {"ohne", fs::path("/d/bilder/vorschau/ohne.png")},
      {"../x.png", std::nullopt},
      {"/etc/x.png", std::nullopt},
      {"", std::nullopt},
  };
  for (const Fall& f : faelle) EXPECT_EQ(vorschau_pfad("/d/bilder", f.name), f.pfad) << f.name;
}

// Big-endian, as PNG stores its numbers: 600 becomes the bytes 0, 0, 2, 88. The braces build the
// string from four single chars, so zero bytes stay in it.
std::string be32(unsigned v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

// A PNG that claims b x h RGB pixels, with as much data as that can take.
std::string png(unsigned b, unsigned h) {
  // The fields after the type add up to the 13 bytes announced below: 4 + 4 + 2 + 3.
  const std::string ihdr = "IHDR" + be32(b) + be32(h) + "\x08\x02" + std::string(3, '\0');
  // Each row takes one filter byte plus three bytes per pixel, and deflate shrinks data to about a
  // thousandth at best. For 600 x 280 that is 504280 raw bytes, so 505 bytes of filler. 3ULL keeps
  // the product from wrapping in 32 bits.
  const std::string idat = "IDAT" + std::string((h * (1 + 3ULL * b)) / 1000 + 1, 'x');
  // A chunk's length leaves out its four type bytes, hence the minus 4. The checksums stay zero.
  return "\x89PNG\r\n\x1a\n" + be32(13) + ihdr + be32(0) + be32(static_cast<unsigned>(idat.size() - 4)) +
         idat + be32(0) + be32(0) + "IEND" + be32(0);
}

class Ordner {
 public:
  Ordner()
      : pfad_(fs::temp_directory_path() / ("veltrino_vorschau_" + std::to_string(std::random_device{}()))) {
    fs::create_directories(pfad_);
  }
  // Also runs when an ASSERT leaves the test early. The error code keeps a failed removal from
  // throwing out of the destructor.
  ~Ordner() {
    std::error_code e;
    fs::remove_all(pfad_, e);
  }
  fs::path schreibe(const std::string& name, const std::string& inhalt) const {
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // anyone reads the file or sets its time.
    std::ofstream(pfad_ / name, std::ios::binary) << inhalt;
    return pfad_ / name;
  }
  const fs::path& pfad() const { return pfad_; }

 private:
  fs::path pfad_;
};

TEST(Vorschau, PasstNurWennDateiGroesseUndZeitStimmen) {
  using std::chrono::seconds;
  Ordner o;
  const fs::path bild = o.schreibe("bild.png", png(600, 280));  // 300 x 140 in the box
  const auto zeit = fs::last_write_time(bild);
  const Bildkopf kopf = lies_bildkopf(bild);
  ASSERT_EQ(kopf.breite, 600);
  ASSERT_TRUE(kopf.unstimmig.empty()) << kopf.unstimmig;

  struct Fall {
    const char* name;
    std::optional<std::string> inhalt;  // nothing: a directory
    seconds versatz;                    // the thumbnail's time against the image's
    bool passt;
  };
  const Fall faelle[] = {
      {"gleich alt", png(300, 140), seconds(0), true},
      {"neuer", png(300, 140), seconds(3600), true},
      {"eine Sekunde älter", png(300, 140), seconds(-1), true},
      {"zwei Sekunden älter", png(300, 140), seconds(-2), true},
      {"drei Sekunden älter", png(300, 140), seconds(-3), false},
      {"ein Jahr älter", png(300, 140), seconds(-86400 * 365), false},
      {"ein Pixel zu niedrig", png(300, 139), seconds(0), false},
      {"für eine andere Box", png(600, 280), seconds(0), false},
      {"keine PNG", "\xff\xd8\xff", seconds(0), false},
      {"Verzeichnis", std::nullopt, seconds(0), false},
  };
  for (const Fall& f : faelle) {
    const fs::path vorschau = o.pfad() / "vorschau.png";
    // The previous row may have left a file or a directory here; remove_all takes either, or
    // nothing.
    fs::remove_all(vorschau);
    if (f.inhalt) {
      o.schreibe("vorschau.png", *f.inhalt);
    } else {
      fs::create_directory(vorschau);
    }
    // Must come after the writing, which would set the time to now.
    fs::last_write_time(vorschau, zeit + f.versatz);
    EXPECT_EQ(vorschau_passt(bild, kopf, vorschau, VORSCHAU_BREITE, VORSCHAU_HOEHE), f.passt) << f.name;
  }
  EXPECT_FALSE(vorschau_passt(bild, kopf, o.pfad() / "fehlt.png", VORSCHAU_BREITE, VORSCHAU_HOEHE));
  EXPECT_FALSE(vorschau_passt(bild, Bildkopf{}, o.pfad() / "vorschau.png", VORSCHAU_BREITE, VORSCHAU_HOEHE));
}

}  // namespace
}  // namespace veltrino
