// Reading images from the data directory: thumbnails and the enlarged view, both resampled with
// Lanczos-3. Errors come back as German text, never as exceptions.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>

namespace veltrino {

struct GeladenesBild {
  QImage bild;     // null on failure
  QString fehler;  // the reader's message when `bild` is null
};

// The image at `pfad` fitted into box_breite x box_hoehe both ways (enlarged or reduced).
// A JPEG is decoded at a reduced scale as long as the resampling still starts from at least twice
// the thumbnail's size.
GeladenesBild lade_vorschaubild(const std::filesystem::path& pfad, int box_breite, int box_hoehe);

// The image at `pfad`, reduced to the limits only when it exceeds them.
GeladenesBild lade_ansicht(const std::filesystem::path& pfad, int grenze_breite, int grenze_hoehe);

}  // namespace veltrino
