// Reading the formula file: its bytes, their encoding, and the top level of its YAML.
#include <utf8proc.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "fehler.h"
#include "formeldatei/formel_datenbank.h"
#include "formeldatei/yaml_lesen.h"
#include "text/text.h"

namespace veltrino {

namespace {

namespace fs = std::filesystem;

// Refuses bytes that are not UTF-8 (also overlong forms, surrogates and code points beyond
// U+10FFFF), naming the first bad byte and its line.
void utf8_pruefen(std::string_view inhalt) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(inhalt.data());
  std::size_t i = 0;
  while (i < inhalt.size()) {
    // Eight ASCII bytes at a time: no byte of the word has its high bit set.
    std::uint64_t wort = 0;
    if (inhalt.size() - i >= sizeof wort) {
      std::memcpy(&wort, bytes + i, sizeof wort);
      if ((wort & 0x8080808080808080ULL) == 0) {
        i += sizeof wort;
        continue;
      }
    }
    if (bytes[i] < 0x80) {
      ++i;
      continue;
    }
    utf8proc_int32_t zeichen = 0;
    auto rest = static_cast<utf8proc_ssize_t>(inhalt.size() - i);
    utf8proc_ssize_t laenge = utf8proc_iterate(bytes + i, rest, &zeichen);
    if (laenge <= 0) {
      std::size_t zeile = 1 + static_cast<std::size_t>(std::count(inhalt.begin(), inhalt.begin() + i, '\n'));
      throw LeseFehler("Die Formeldatei ist nicht in UTF-8 kodiert: ungültige Bytefolge bei Byte " +
                       ganzzahl_text(i) + " (Zeile " + ganzzahl_text(zeile) + ").");
    }
    i += static_cast<std::size_t>(laenge);
  }
}

// "UTF-16" or "UTF-32" for text in one of these, told by its byte order mark or, without one, by
// the zero bytes that stand beside an ASCII first character (YAML text holds no zero byte);
// nullptr for anything else.
const char* breite_kodierung(std::string_view b) {
  using namespace std::string_view_literals;
  if (b.starts_with("\xFF\xFE\0\0"sv) || b.starts_with("\0\0\xFE\xFF"sv)) return "UTF-32";
  if (b.starts_with("\xFF\xFE"sv) || b.starts_with("\xFE\xFF"sv)) return "UTF-16";
  if (b.size() >= 4 && (b.substr(1, 3) == "\0\0\0"sv) != (b.substr(0, 3) == "\0\0\0"sv)) return "UTF-32";
  if (b.size() >= 2 && (b[0] == '\0') != (b[1] == '\0')) return "UTF-16";
  return nullptr;
}

constexpr std::uintmax_t MB = std::uintmax_t{1} << 20;

// In whole megabytes, rounded up: a file one byte over the limit does not read as the limit.
std::string megabyte(std::uintmax_t bytes) { return ganzzahl_text(bytes / MB + (bytes % MB != 0)); }

[[noreturn]] void zu_gross(std::uintmax_t groesse, std::uintmax_t hoechstens, const std::string& name) {
  throw LeseFehler("Formeldatei zu groß (" + megabyte(groesse) + " MB, höchstens " + megabyte(hoechstens) +
                   " MB): " + name);
}

}  // namespace

std::string formeldatei_einlesen(const fs::path& pfad, std::string_view anzeige, std::uintmax_t hoechstens) {
  const std::string name(anzeige);
  std::error_code ec;
  fs::file_status status = fs::status(pfad, ec);
  if (status.type() == fs::file_type::not_found)
    throw DateiNichtGefunden("Formeldatei nicht gefunden: " + name);
  if (ec == std::errc::too_many_symbolic_link_levels)
    throw DateiNichtGefunden("Formeldatei nicht gefunden (Verweisschleife): " + name);
  if (ec) {
    if (ec == std::errc::permission_denied) {
      throw LeseFehler("Keine Berechtigung, die Formeldatei zu lesen: " + name);
    }
    throw LeseFehler("Die Formeldatei kann nicht geöffnet werden: " + name);
  }
  // A directory holds no formulas, and a pipe or a device could block the program or deliver
  // without end: such a path is not opened at all, as with sketches and tables.
  if (!fs::is_regular_file(status))
    throw DateiNichtGefunden(
        "Formeldatei ist keine gewöhnliche Datei (etwa ein Verzeichnis, eine Pipe "
        "oder ein Gerät): " +
        name);
  std::uintmax_t groesse = fs::file_size(pfad, ec);
  if (!ec && groesse > hoechstens) zu_gross(groesse, hoechstens, name);

  errno = 0;
  std::ifstream ein(pfad, std::ios::binary);
  if (!ein) {
    if (errno == ENOENT) throw DateiNichtGefunden("Formeldatei nicht gefunden: " + name);
    if (errno == EACCES || errno == EPERM) {
      throw LeseFehler("Keine Berechtigung, die Formeldatei zu lesen: " + name);
    }
    throw LeseFehler("Die Formeldatei kann nicht geöffnet werden: " + name);
  }
  // Read straight into the text, in steps of the size told (or 64 KB), one byte beyond it to see
  // whether the file has grown meanwhile: a file that grows while it is read is bounded all the same.
  std::string inhalt;
  std::size_t gelesen = 0;
  std::size_t schritt = !ec && groesse > 0 ? static_cast<std::size_t>(groesse) + 1 : std::size_t{1} << 16;
  while (ein) {
    inhalt.resize(gelesen + schritt);
    ein.read(inhalt.data() + gelesen, static_cast<std::streamsize>(schritt));
    gelesen += static_cast<std::size_t>(ein.gcount());
    if (gelesen > hoechstens) zu_gross(gelesen, hoechstens, name);
    schritt = std::size_t{1} << 16;
  }
  inhalt.resize(gelesen);
  if (ein.bad()) throw LeseFehler("Die Formeldatei konnte nicht gelesen werden: " + name);
  return inhalt;
}

std::vector<Knoten> formeldatei_lesen(std::string_view inhalt,
                                      std::vector<DoppelterSchluessel>* doppelte_schluessel,
                                      const Fortschritt& fortschritt) {
  // Editors on Windows like to start UTF-8 with a byte order mark: skipped. UTF-16 and UTF-32
  // are named as such.
  if (inhalt.starts_with("\xEF\xBB\xBF")) inhalt.remove_prefix(3);
  if (const char* kodierung = breite_kodierung(inhalt))
    throw LeseFehler(std::string(kodierung) + " erkannt: bitte als UTF-8 speichern");
  utf8_pruefen(inhalt);
  YamlDokument dok = yaml_lesen(inhalt, fortschritt);
  if (doppelte_schluessel != nullptr) *doppelte_schluessel = std::move(dok.doppelte_schluessel);
  if (dok.leer) return {};
  if (!dok.wurzel.ist_liste()) {
    std::string gefunden = dok.wurzel.ist_abbildung() ? "eine Abbildung" : "ein einzelner Wert";
    throw WertFehler(
        yaml_fehlertext("Die oberste Ebene der Formeldatei muss eine Liste von Einträgen sein "
                        "(jeder Eintrag beginnt mit „- “); gefunden wurde " +
                        gefunden + "."));
  }
  return Knoten::Liste(dok.wurzel.elemente());
}

}  // namespace veltrino
