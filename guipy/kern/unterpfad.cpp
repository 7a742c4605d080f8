#include "kern/unterpfad.h"
#include "text/text.h"

namespace veltrino {

std::optional<std::filesystem::path> unterpfad(const std::filesystem::path& ordner, std::string_view name) {
  const std::filesystem::path rel = text_als_pfad(name);
  if (rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  const std::filesystem::path normal = rel.lexically_normal();
  if (normal.empty() || normal == ".") return std::nullopt;
  if (*normal.begin() == "..") return std::nullopt;
  return ordner / rel;
}

}  // namespace veltrino
