/*
 * Derives where the thumbnail of an image lies and decides whether it can stand in for that image.
 * The decision takes the image's header as already read, then looks at the thumbnail's file kind,
 * both modification times and the thumbnail's own header. A failure at one of these steps gives
 * false.
 */
#include "kern/vorschau.h"

#include <system_error>

#include "kern/bildmasse.h"
#include "kern/unterpfad.h"

namespace veltrino {

std::optional<std::filesystem::path> vorschau_pfad(const std::filesystem::path& bilder,
                                                   std::string_view name) {
  if (!unterpfad(bilder, name)) return std::nullopt;
  std::optional<std::filesystem::path> pfad = unterpfad(bilder / "vorschau", name);
  if (pfad) pfad->replace_extension(".png");
  return pfad;
}

bool vorschau_passt(const std::filesystem::path& bild, const Bildkopf& kopf,
                    const std::filesystem::path& vorschau, int box_breite, int box_hoehe) {
  if (kopf.breite <= 0 || kopf.hoehe <= 0 || kopf.breite > MAX_BILDPIXEL || kopf.hoehe > MAX_BILDPIXEL ||
      dateiart(vorschau) != Dateiart::Gewoehnlich)
    return false;
  std::error_code fehler;
  const auto zeit_bild = std::filesystem::last_write_time(bild, fehler);
  if (fehler) return false;
  const auto zeit_vorschau = std::filesystem::last_write_time(vorschau, fehler);
  // With two seconds of leeway, a thumbnail written at second 10 passes for an image of second 12,
  // but not for one of second 13.
  if (fehler || zeit_vorschau + VORSCHAU_SPIELRAUM < zeit_bild) return false;
  const Bildkopf klein = lies_bildkopf(vorschau);
  if (klein.format != Bildformat::Png || !klein.unstimmig.empty()) return false;
  const Groesse soll =
      vorschau_groesse(static_cast<int>(kopf.breite), static_cast<int>(kopf.hoehe), box_breite, box_hoehe);
  return klein.breite == soll.breite && klein.hoehe == soll.hoehe;
}

}  // namespace veltrino
