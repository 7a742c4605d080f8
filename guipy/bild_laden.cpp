#include "bild_laden.h"

#include <QImageReader>
#include <exception>
#include <system_error>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "kern/bildkopf.h"
#include "kern/bildmasse.h"
#include "kern/unterpfad.h"
#include "kern/vorschau.h"
#include "lanczos.h"
#include "text/text.h"

namespace veltrino {

namespace {

QString als_qt(const std::filesystem::path& pfad) { return QString::fromStdString(pfad_als_text(pfad)); }

// A reader of sketches: its allocation limit follows the rule of 40 megapixels (at up to 16 bytes a
// pixel, as in 16-bit RGBA and the float formats), so that every image the header check lets
// through also decodes. Qt's default of 128 MB would refuse a 6000×6000 RGBA PNG.
void skizzen_grenze(QImageReader& leser) {
  constexpr long long BYTES_JE_PIXEL = 16;
  constexpr long long MB = 1024 * 1024;
  leser.setAllocationLimit(static_cast<int>((MAX_BILDPIXEL * BYTES_JE_PIXEL + MB - 1) / MB));
}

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

// Refused before decoding: what our header reading finds (the formats it knows), then what the
// image reader's plugin says about the size (the other formats).
std::optional<GeladenesBild> abgelehnt(const Bildkopf& kopf, const QImageReader& leser) {
  std::string nein = bild_ablehnung(kopf);
  if (nein.empty() && leser.size().isValid())
    nein = zu_gross_meldung(leser.size().width(), leser.size().height());
  if (nein.empty()) return std::nullopt;
  return GeladenesBild{QImage(), QString::fromStdString(nein)};
}

// The shipped thumbnail, when it may stand for the image and reads at the expected size.
std::optional<QImage> mitgelieferte(const std::filesystem::path& pfad, const Bildkopf& kopf,
                                    const std::filesystem::path& vorschau, int box_breite, int box_hoehe) {
  if (!vorschau_passt(pfad, kopf, vorschau, box_breite, box_hoehe)) return std::nullopt;
  QImage bild(als_qt(vorschau), "PNG");
  const Groesse soll =
      vorschau_groesse(static_cast<int>(kopf.breite), static_cast<int>(kopf.hoehe), box_breite, box_hoehe);
  if (bild.width() != soll.breite || bild.height() != soll.hoehe) return std::nullopt;
  return bild;
}

}  // namespace

GeladenesBild lade_vorschaubild(const std::filesystem::path& pfad, int box_breite, int box_hoehe,
                                const std::optional<std::filesystem::path>& mitgeliefert) {
  const Bildkopf kopf = lies_bildkopf(pfad);
  QImageReader leser(als_qt(pfad));
  skizzen_grenze(leser);
  if (auto fehler = abgelehnt(kopf, leser)) return *fehler;
  if (mitgeliefert) {
    if (auto bild = mitgelieferte(pfad, kopf, *mitgeliefert, box_breite, box_hoehe)) return {*bild, {}};
  }
  const QSize original = leser.size();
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
  QImageReader leser(als_qt(pfad));
  skizzen_grenze(leser);
  if (auto fehler = abgelehnt(lies_bildkopf(pfad), leser)) return *fehler;
  QImage bild = leser.read();
  if (bild.isNull()) return fehlschlag(leser);
  const Groesse ziel = ansicht_groesse(bild.width(), bild.height(), grenze_breite, grenze_hoehe);
  if (ziel.breite == bild.width() && ziel.hoehe == bild.height()) return {bild, {}};
  return {lanczos_skalieren(bild, ziel.breite, ziel.hoehe), {}};
}

KachelInhalt lade_kachel(const std::filesystem::path& bilder, const std::string& name, int box_breite,
                         int box_hoehe) {
  KachelInhalt inhalt;
  const std::filesystem::path daten = bilder.parent_path();
  const auto pfad = unterpfad(bilder, name);
  const Dateiart art = pfad ? dateiart(*pfad, daten) : Dateiart::Fehlt;
  if (art != Dateiart::Gewoehnlich) {
    inhalt.meldung = (art == Dateiart::Ausserhalb ? QStringLiteral("Nicht geöffnet:\n")
                                                  : QStringLiteral("Nicht gefunden:\n")) +
                     QString::fromStdString(name);
    if (const QString grund = QString::fromUtf8(dateiart_grund(art)); !grund.isEmpty())
      inhalt.meldung += QStringLiteral("\n(") + grund + u')';
    return inhalt;
  }
  inhalt.pfad = pfad;
  std::error_code fehler;
  if (std::filesystem::file_size(*pfad, fehler) == 0 && !fehler) {
    inhalt.meldung = QStringLiteral("Fehler: Die Datei ist leer.");
    return inhalt;
  }
  // A shipped thumbnail counts only inside the data directory too.
  std::optional<std::filesystem::path> vorschau = vorschau_pfad(bilder, name);
  if (vorschau && dateiart(*vorschau, daten) != Dateiart::Gewoehnlich) vorschau.reset();
  try {
    GeladenesBild geladen = lade_vorschaubild(*pfad, box_breite, box_hoehe, vorschau);
    inhalt.bild = std::move(geladen.bild);
    if (inhalt.bild.isNull()) inhalt.meldung = QStringLiteral("Fehler: ") + geladen.fehler;
  } catch (const std::exception& e) {
    inhalt.bild = QImage();
    inhalt.meldung = QStringLiteral("Fehler: ") + QString::fromUtf8(e.what());
  }
  return inhalt;
}

void speicher_zurueckgeben() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace veltrino
