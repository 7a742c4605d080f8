// veltrino-vorschau: makes the shipped thumbnails of the sketches with the program's own reading
// and Lanczos resampling, into ORDNER/vorschau/<name>.png, or checks that they are there and current.
// Exit code 0 when all is well, 1 when a check found faults, 2 on a wrong call or a write failure.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "bild_laden.h"
#include "kern/bildkopf.h"
#include "kern/vorschau.h"
#include "text/text.h"

namespace fs = std::filesystem;
using namespace veltrino;

namespace {

void schreibe(std::FILE* ziel, const std::string& text) { std::fwrite(text.data(), 1, text.size(), ziel); }

std::string aufruf() { return "Aufruf: veltrino-vorschau [--pruefen] ORDNER [BILD ...]\n"; }

std::string hilfe() {
  // The size in the text comes from the constants that erzeugen and pruefen also use, so the help
  // follows a change to them.
  return aufruf() +
         "\n"
         "Erzeugt zu jedem Bild in ORDNER (PNG, JPEG, GIF, BMP; ohne BILD: alle) das Vorschaubild,\n"
         "wie das Programm es für die Skizzenleiste rechnet (" +
         ganzzahl_text(VORSCHAU_BREITE) + "×" + ganzzahl_text(VORSCHAU_HOEHE) +
         " Pixel, Lanczos-3), als\n"
         "ORDNER/vorschau/<Name>.png. Das Programm nimmt ein solches Bild statt des eigenen,\n"
         "wenn es eine gewöhnliche Datei in der erwarteten Größe und nicht älter als sein Bild ist.\n"
         "\n"
         "Optionen:\n"
         "  --pruefen   nichts schreiben, sondern prüfen: jedes Vorschaubild ist da, wird vom\n"
         "              Programm genommen und gleicht Pixel für Pixel dem neu gerechneten; keine\n"
         "              Datei in vorschau/ ohne ihr Bild\n"
         "  -h, --help  diese Hilfe anzeigen\n"
         "\n"
         "Rückgabewert: 0 in Ordnung, 1 Prüfung mit Befunden, 2 falscher Aufruf oder Schreibfehler\n";
}

// Judges by the extension alone, so a directory named "a.png" passes too and the caller has to
// test for a regular file. A file named just ".png" has no extension for std::filesystem and is
// refused.
bool ist_bild(const fs::path& pfad) {
  std::string endung = pfad.extension().string();
  // Lowers only A to Z, independent of the locale: ".JPG" becomes ".jpg", other bytes stay as they
  // are.
  std::transform(endung.begin(), endung.end(), endung.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return endung == ".png" || endung == ".jpg" || endung == ".jpeg" || endung == ".gif" || endung == ".bmp";
}

QString als_qt(const fs::path& pfad) { return QString::fromStdString(pfad_als_text(pfad)); }

// The thumbnail as it is written: opaque images without alpha channel, so the files stay small.
QImage zum_schreiben(QImage bild) {
  if (bild.isNull()) return bild;
  for (int y = 0; y < bild.height(); ++y) {
    // Reading the line as QRgb requires 32 bits per pixel with alpha in the top byte; another
    // format from the loader would break this loop. constScanLine avoids a deep copy of shared
    // image data.
    const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
    for (int x = 0; x < bild.width(); ++x) {
      // One pixel that is not fully opaque is enough to keep the image, alpha included, unchanged.
      if (qAlpha(zeile[x]) != 255) return bild;
    }
  }
  return bild.convertToFormat(QImage::Format_RGB32);
}

struct Auftrag {
  bool pruefen = false;
  fs::path ordner;
  // File names relative to ordner, as given on the command line or, without any, collected and
  // sorted by main.
  std::vector<std::string> namen;
};

// Stops at the first image that fails; thumbnails written before it stay in place.
int erzeugen(const Auftrag& a) {
  for (const std::string& name : a.namen) {
    const std::optional<fs::path> ziel = vorschau_pfad(a.ordner, name);
    const GeladenesBild b =
        lade_vorschaubild(a.ordner / text_als_pfad(name), VORSCHAU_BREITE, VORSCHAU_HOEHE);
    if (!ziel || b.bild.isNull()) {
      schreibe(stderr, "veltrino-vorschau: " + name + ": " + b.fehler.toStdString() + "\n");
      return 2;
    }
    std::error_code fehler;
    // The error code is not examined here: if the folder could not be made, opening the file below
    // fails and is reported there.
    fs::create_directories(ziel->parent_path(), fehler);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure on
    // the way leaves an existing thumbnail untouched.
    QSaveFile datei(als_qt(*ziel));
    QImageWriter schreiber(&datei, "png");
    schreiber.setQuality(0);  // strongest compression; PNG stays lossless
    // The order matters: open before writing, and commit only after a complete write. Returning
    // without commit discards the temporary file.
    if (!datei.open(QIODevice::WriteOnly) || !schreiber.write(zum_schreiben(b.bild)) || !datei.commit()) {
      schreibe(stderr, "veltrino-vorschau: " + pfad_als_text(*ziel) +
                           " nicht geschrieben: " + datei.errorString().toStdString() + "\n");
      return 2;
    }
    schreibe(stdout, "vorschau/" + fs::relative(*ziel, a.ordner / "vorschau").generic_string() + "\n");
  }
  return 0;
}

int pruefen(const Auftrag& a) {
  std::vector<std::string> befunde;
  // Used as a set of the thumbnail paths that belong to an image; the value is always true and
  // only the key counts.
  std::map<fs::path, bool> erwartet;
  for (const std::string& name : a.namen) {
    const fs::path bild = a.ordner / text_als_pfad(name);
    const std::optional<fs::path> vorschau = vorschau_pfad(a.ordner, name);
    if (!vorschau) continue;
    // Entered before the thumbnail is tested, so an outdated one is not reported a second time as
    // having no image. weakly_canonical also accepts a path that does not exist yet, and gives the
    // same spelling as the lookup below.
    erwartet[fs::weakly_canonical(*vorschau)] = true;
    if (!vorschau_passt(bild, lies_bildkopf(bild), *vorschau, VORSCHAU_BREITE, VORSCHAU_HOEHE)) {
      befunde.push_back(name +
                        ": Vorschaubild fehlt, hat nicht die erwartete Größe oder ist älter als das Bild");
      continue;
    }
    // The new image takes the same way through zum_schreiben as in erzeugen, so both sides have
    // had the same alpha treatment.
    const QImage neu = zum_schreiben(lade_vorschaubild(bild, VORSCHAU_BREITE, VORSCHAU_HOEHE).bild);
    const QImage da(als_qt(*vorschau), "PNG");
    // Both go to one format first, since QImage images of different formats compare as unequal. A
    // null neu is tested separately because two null images would be equal; an unreadable
    // thumbnail alone already differs.
    if (neu.isNull() ||
        da.convertToFormat(QImage::Format_ARGB32) != neu.convertToFormat(QImage::Format_ARGB32))
      befunde.push_back(name + ": Vorschaubild weicht vom neu gerechneten ab");
  }
  std::error_code fehler;
  // If vorschau/ is missing, the iterator sets fehler and the loop does not run; the missing
  // thumbnails were already found above.
  for (fs::recursive_directory_iterator it(a.ordner / "vorschau", fehler), ende; !fehler && it != ende;
       it.increment(fehler)) {
    if (it->is_regular_file() && !erwartet.count(fs::weakly_canonical(it->path())))
      befunde.push_back("vorschau/" + fs::relative(it->path(), a.ordner / "vorschau").generic_string() +
                        ": kein Bild dazu");
  }
  for (const std::string& b : befunde) schreibe(stdout, b + "\n");
  // Befunde can exceed the number of faulty images, as files without an image count too: three
  // images, one outdated, plus one stray file give "Bilder: 3, Befunde: 2" and code 1.
  schreibe(stdout,
           "Bilder: " + ganzzahl_text(a.namen.size()) + ", Befunde: " + ganzzahl_text(befunde.size()) + "\n");
  return befunde.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the image plugins (JPEG) are found through it
  Auftrag a;
  std::optional<fs::path> ordner;
  // The first free argument is the folder and later ones are image names; options may stand
  // anywhere between them. Help ends the run at once, before later arguments are looked at.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      schreibe(stdout, hilfe());
      return 0;
    }
    if (arg == "--pruefen") {
      a.pruefen = true;
    } else if (arg.size() > 1 && arg.front() == '-') {
      schreibe(stderr, "veltrino-vorschau: unbekannte Option '" + std::string(arg) + "'\n" + aufruf());
      return 2;
    } else if (!ordner) {
      ordner = text_als_pfad(arg);
    } else {
      a.namen.emplace_back(arg);
    }
  }
  if (!ordner || !fs::is_directory(*ordner)) {
    schreibe(stderr, "veltrino-vorschau: ORDNER fehlt oder ist kein Verzeichnis\n" + aufruf());
    return 2;
  }
  a.ordner = *ordner;
  if (a.namen.empty()) {
    std::error_code fehler;
    // Not recursive, so the PNG files in vorschau/ are not themselves taken as images to shrink.
    for (const fs::directory_entry& e : fs::directory_iterator(a.ordner, fehler)) {
      if (e.is_regular_file() && ist_bild(e.path())) a.namen.push_back(pfad_als_text(e.path().filename()));
    }
    // Directory order is unspecified; sorting keeps the output the same from run to run.
    std::sort(a.namen.begin(), a.namen.end());
  }
  return a.pruefen ? pruefen(a) : erzeugen(a);
}
