// Thumbnails that ship with the data directory, made in advance by tools/bilder_rendern.sh with
// the program's own resampling: bilder/vorschau/<name>, the image's extension replaced by ".png".
// The program uses one only where it surely stands for its image; otherwise it makes the thumbnail
// itself. No Qt.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

#include "kern/bildkopf.h"

namespace veltrino {

// The thumbnail box of the sketch strip, in pixels (VeltrinoApp::THUMB_BREITE x THUMB_HOEHE); the
// shipped thumbnails are made for it.
inline constexpr int VORSCHAU_BREITE = 300;
inline constexpr int VORSCHAU_HOEHE = 140;

// Where the shipped thumbnail of the image `name` (a name below bilder/, as the formula file gives
// it) lies; nothing when the name does not stay below bilder/.
std::optional<std::filesystem::path> vorschau_pfad(const std::filesystem::path& bilder,
                                                   std::string_view name);

// "Not older than its image" with this much leeway: a checkout writes the files of a folder in any
// order within moments, and FAT file systems keep times in steps of two seconds. Equal times count
// as fresh, since installing and packaging may give every file the same time.
inline constexpr std::chrono::seconds VORSCHAU_SPIELRAUM{2};

// Whether the shipped thumbnail at `vorschau` may stand for the image at `bild`, whose header is
// `kopf`, in a box of box_breite x box_hoehe: it is a regular file, a PNG of exactly the size that
// the box gives the image (vorschau_groesse), and its modification time is not older than the
// image's (within VORSCHAU_SPIELRAUM).
bool vorschau_passt(const std::filesystem::path& bild, const Bildkopf& kopf,
                    const std::filesystem::path& vorschau, int box_breite, int box_hoehe);

}  // namespace veltrino
