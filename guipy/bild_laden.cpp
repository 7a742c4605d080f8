#include "bild_laden.h"

#include <optional>

#include <QImageReader>

#include "kern/bildmasse.h"
#include "lanczos.h"
#include "widget_hilfen.h"

namespace veltrino {

namespace {

GeladenesBild fehlschlag(const QImageReader& leser) {
  QString text = leser.errorString();
  if (text.isEmpty()) text = QStringLiteral("Das Bild konnte nicht gelesen werden.");
  return {QImage(), text};
}

// The JPEG decoder scales by 1/2, 1/4 or 1/8 in the transform itself; choose the strongest
// reduction that keeps at least twice the target size, so the Lanczos step has enough to work on.
QSize verkleinerte_dekodierung(QSize original, Groesse ziel) {
  for (int teiler = 8; teiler >= 2; teiler /= 2) {
    const int b = (original.width() + teiler - 1) / teiler;
    const int h = (original.height() + teiler - 1) / teiler;
    if (b >= 2 * ziel.breite && h >= 2 * ziel.hoehe) return {b, h};
  }
  return {};
}

// Refused before decoding: an image whose header claims more than 40 megapixels would take the
// window's thread and hundreds of megabytes.
constexpr long long MAX_PIXEL = 40'000'000;

std::optional<GeladenesBild> zu_gross(QSize groesse) {
  if (!groesse.isValid() || static_cast<long long>(groesse.width()) * groesse.height() <= MAX_PIXEL)
    return std::nullopt;
  return GeladenesBild{QImage(), QStringLiteral("Bild zu groß: %1×%2 Pixel (höchstens 40 Megapixel)")
                                     .arg(groesse.width())
                                     .arg(groesse.height())};
}

}  // namespace

GeladenesBild lade_vorschaubild(const std::filesystem::path& pfad, int box_breite, int box_hoehe) {
  QImageReader leser(pfad_qt(pfad));
  const QSize original = leser.size();
  if (auto fehler = zu_gross(original)) return *fehler;
  if (!original.isValid()) {
    QImage bild = leser.read();
    if (bild.isNull()) return fehlschlag(leser);
    const Groesse ziel = vorschau_groesse(bild.width(), bild.height(), box_breite, box_hoehe);
    return {lanczos_skalieren(bild, ziel.breite, ziel.hoehe), {}};
  }
  const Groesse ziel = vorschau_groesse(original.width(), original.height(), box_breite, box_hoehe);
  if (leser.format() == "jpeg" && leser.supportsOption(QImageIOHandler::ScaledSize)) {
    const QSize reduziert = verkleinerte_dekodierung(original, ziel);
    if (reduziert.isValid()) leser.setScaledSize(reduziert);
  }
  QImage bild = leser.read();
  if (bild.isNull()) return fehlschlag(leser);
  return {lanczos_skalieren(bild, ziel.breite, ziel.hoehe), {}};
}

GeladenesBild lade_ansicht(const std::filesystem::path& pfad, int grenze_breite, int grenze_hoehe) {
  QImageReader leser(pfad_qt(pfad));
  if (auto fehler = zu_gross(leser.size())) return *fehler;
  QImage bild = leser.read();
  if (bild.isNull()) return fehlschlag(leser);
  const Groesse ziel = ansicht_groesse(bild.width(), bild.height(), grenze_breite, grenze_hoehe);
  if (ziel.breite == bild.width() && ziel.hoehe == bild.height()) return {bild, {}};
  return {lanczos_skalieren(bild, ziel.breite, ziel.hoehe), {}};
}

}  // namespace veltrino
