// Reading images from the data directory: thumbnails and the enlarged view, both resampled with
// Lanczos-3. Errors come back as German text, never as exceptions. Every function here is safe to
// run off the window's thread: it touches no widget and no pixmap.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace veltrino {

struct GeladenesBild {
  QImage bild;     // null on failure
  QString fehler;  // the reason when `bild` is null
};

// The image at `pfad` fitted into box_breite x box_hoehe both ways (enlarged or reduced).
// An image whose header claims more than 40 megapixels, or more than its data can hold, is refused
// before decoding. When `mitgeliefert` names a shipped thumbnail that may stand for the image
// (vorschau_passt), that small file is read instead. A JPEG is decoded at a reduced scale as long as
// the resampling still starts from at least twice the thumbnail's size.
GeladenesBild lade_vorschaubild(const std::filesystem::path& pfad, int box_breite, int box_hoehe,
                                const std::optional<std::filesystem::path>& mitgeliefert = std::nullopt);

// The image at `pfad`, reduced to the limits only when it exceeds them; refused as above.
GeladenesBild lade_ansicht(const std::filesystem::path& pfad, int grenze_breite, int grenze_hoehe);

// What one tile of the sketch strip shows for the image `name` below the folder `bilder` of the
// data directory: the thumbnail, or the text of its red label ("Nicht gefunden:\n{name}" for a
// name that is missing or leaves the folder, with "\n(keine gewöhnliche Datei)" or
// "\n(Verweisschleife)" where that is why; "Nicht geöffnet:\n{name}\n(außerhalb des
// Datenverzeichnisses)" for a symbolic link out of the data directory; "Fehler: Die Datei ist
// leer." for an empty file; "Fehler: {reason}" when reading fails).
struct KachelInhalt {
  std::optional<std::filesystem::path> pfad;  // the image's file, when there is one to open
  QImage bild;
  QString meldung;  // when `bild` is null
};
KachelInhalt lade_kachel(const std::filesystem::path& bilder, const std::string& name, int box_breite,
                         int box_hoehe);

// Hands the memory that the decoders freed (in the pool's threads) back to the system; glibc keeps
// it otherwise. Call after a batch, on any thread.
void speicher_zurueckgeben();

}  // namespace veltrino
