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

}  // namespace veltrino
