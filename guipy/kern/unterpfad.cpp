/*
 * Judges names by their text and files by what the file system says about them. The two halves
 * share no state: a name can pass the textual test and still lead out through a symbolic link,
 * which only the two-argument check notices. That check first asks the one-argument one for the
 * kind of file, then compares the resolved paths, and its result can be turned into words for a
 * message.
 */
#include "kern/unterpfad.h"
#include "text/text.h"

#include <iterator>
#include <system_error>

namespace veltrino {

std::optional<std::filesystem::path> unterpfad(const std::filesystem::path& ordner, std::string_view name) {
  const std::filesystem::path rel = text_als_pfad(name);
  if (rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  // Normalising first lets "a/../b" pass as "b", while "a/../../b" becomes "../b" and is caught by
  // its first part.
  const std::filesystem::path normal = rel.lexically_normal();
  if (normal.empty() || normal == ".") return std::nullopt;
  if (*normal.begin() == "..") return std::nullopt;
  return ordner / rel;
}

Dateiart dateiart(const std::filesystem::path& pfad) {
  std::error_code fehler;
  const std::filesystem::file_status status = std::filesystem::status(pfad, fehler);
  if (fehler == std::errc::too_many_symbolic_link_levels) return Dateiart::Schleife;
  if (fehler || !std::filesystem::exists(status)) return Dateiart::Fehlt;
  return std::filesystem::is_regular_file(status) ? Dateiart::Gewoehnlich : Dateiart::Ungewoehnlich;
}

Dateiart dateiart(const std::filesystem::path& pfad, const std::filesystem::path& daten) {
  const Dateiart art = dateiart(pfad);
  if (art == Dateiart::Fehlt || art == Dateiart::Schleife) return art;
  std::error_code fehler;
  const std::filesystem::path echt = std::filesystem::weakly_canonical(pfad, fehler);
  if (fehler) return Dateiart::Fehlt;
  const std::filesystem::path grenze = std::filesystem::weakly_canonical(daten, fehler);
  if (fehler) return Dateiart::Fehlt;
  // Inside: the boundary's parts begin the resolved path (a trailing "/" gives an empty last part).
  auto g = grenze.begin();
  // Comparing whole parts keeps /daten2 from counting as inside /daten, which a comparison of
  // characters would allow.
  for (auto e = echt.begin(); g != grenze.end(); ++g, ++e) {
    if (g->empty() && std::next(g) == grenze.end()) break;
    if (e == echt.end() || *e != *g) return Dateiart::Ausserhalb;
  }
  return art;
}

const char* dateiart_grund(Dateiart art) {
  switch (art) {
    case Dateiart::Ungewoehnlich:
      return "keine gewöhnliche Datei";
    case Dateiart::Ausserhalb:
      return "außerhalb des Datenverzeichnisses";
    case Dateiart::Schleife:
      return "Verweisschleife";
    case Dateiart::Fehlt:
    case Dateiart::Gewoehnlich:
      break;
  }
  return "";
}

}  // namespace veltrino
