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

Dateiart dateiart(const std::filesystem::path& pfad) {
  std::error_code fehler;
  const std::filesystem::file_status status = std::filesystem::status(pfad, fehler);
  if (fehler || !std::filesystem::exists(status)) return Dateiart::Fehlt;
  return std::filesystem::is_regular_file(status) ? Dateiart::Gewoehnlich : Dateiart::Ungewoehnlich;
}

}  // namespace veltrino
