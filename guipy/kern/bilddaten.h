// Whether the data of a PNG sketch decode: read row by row with libpng, the decoder under the
// window's image reader, into one row's memory. For veltrino-pruefen, which must not pass an image
// that the window cannot show. No Qt.
#pragma once

#include <filesystem>
#include <string>

namespace veltrino {

// Why the PNG file at `pfad` does not decode ("Bilddaten beschädigt ({libpng's reason})"); empty
// when every row and the end of the file read.
std::string png_daten_fehler(const std::filesystem::path& pfad);

}  // namespace veltrino
