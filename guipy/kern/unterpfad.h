// Files named in the formula file must lie below their folder of the data directory.
// No Qt.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace veltrino {

// `ordner` joined with `name`, or nothing when `name` is absolute (a root or a drive), leaves
// `ordner` (through ".."), or names `ordner` itself. Only the text is judged; nothing is opened.
std::optional<std::filesystem::path> unterpfad(const std::filesystem::path& ordner, std::string_view name);

// Whether a file of the data directory may be opened: it must be a regular file (after symbolic
// links). A pipe, a device or a socket could block the program or deliver without end. A chain of
// symbolic links that runs in a circle is a Schleife.
enum class Dateiart { Fehlt, Gewoehnlich, Ungewoehnlich, Ausserhalb, Schleife };
Dateiart dateiart(const std::filesystem::path& pfad);

// The same with the data directory `daten` as a boundary: a file whose resolved path (symbolic
// links followed) lies outside `daten` is Ausserhalb, whatever it is. A link that stays inside
// `daten` is followed.
Dateiart dateiart(const std::filesystem::path& pfad, const std::filesystem::path& daten);

// The reason in a message for a file that is not opened, after "nicht gefunden" or alone:
// "keine gewöhnliche Datei", "außerhalb des Datenverzeichnisses", "Verweisschleife"; empty for
// Fehlt and Gewoehnlich.
const char* dateiart_grund(Dateiart art);

}  // namespace veltrino
