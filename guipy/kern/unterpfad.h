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
// links). A pipe, a device or a socket could block the program or deliver without end.
enum class Dateiart { Fehlt, Gewoehnlich, Ungewoehnlich };
Dateiart dateiart(const std::filesystem::path& pfad);

}  // namespace veltrino
