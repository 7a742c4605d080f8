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

}  // namespace

std::string formeldatei_einlesen(const fs::path& pfad, std::string_view anzeige) {
  const std::string name(anzeige);
  std::error_code ec;
  fs::file_status status = fs::status(pfad, ec);
  if (status.type() == fs::file_type::not_found)
    throw DateiNichtGefunden("Formeldatei nicht gefunden: " + name);
  if (ec) {
    if (ec == std::errc::permission_denied) {
      throw LeseFehler("Keine Berechtigung, die Formeldatei zu lesen: " + name);
    }
    throw LeseFehler("Die Formeldatei kann nicht geöffnet werden: " + name);
  }
  if (fs::is_directory(status)) throw LeseFehler("Die Formeldatei ist ein Verzeichnis, keine Datei: " + name);
  // A device or a pipe could deliver without end.
  if (!fs::is_regular_file(status)) {
    throw LeseFehler("Die Formeldatei ist keine gewöhnliche Datei (Gerät, Pipe oder Socket): " + name);
  }

  errno = 0;
  std::ifstream ein(pfad, std::ios::binary);
  if (!ein) {
    if (errno == ENOENT) throw DateiNichtGefunden("Formeldatei nicht gefunden: " + name);
    if (errno == EACCES || errno == EPERM) {
      throw LeseFehler("Keine Berechtigung, die Formeldatei zu lesen: " + name);
    }
    throw LeseFehler("Die Formeldatei kann nicht geöffnet werden: " + name);
  }
  std::string inhalt;
  std::error_code groesse_fehler;
  std::uintmax_t groesse = fs::file_size(pfad, groesse_fehler);
  if (!groesse_fehler) inhalt.reserve(static_cast<std::size_t>(groesse));
  std::vector<char> puffer(1 << 16);
  while (ein) {
    ein.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
    inhalt.append(puffer.data(), static_cast<std::size_t>(ein.gcount()));
  }
  if (ein.bad()) throw LeseFehler("Die Formeldatei konnte nicht gelesen werden: " + name);
  return inhalt;
}

std::vector<Knoten> formeldatei_lesen(std::string_view inhalt, const Fortschritt& fortschritt) {
  // Editors on Windows like to start UTF-8 with a byte order mark: skipped. UTF-16 is named as such.
  if (inhalt.starts_with("\xEF\xBB\xBF")) inhalt.remove_prefix(3);
  if (inhalt.starts_with("\xFF\xFE") || inhalt.starts_with("\xFE\xFF"))
    throw LeseFehler("UTF-16 erkannt: bitte als UTF-8 speichern");
  utf8_pruefen(inhalt);
  YamlDokument dok = yaml_lesen(inhalt, fortschritt);
  if (dok.leer) return {};
  if (!dok.wurzel.ist_liste()) {
    std::string gefunden = dok.wurzel.ist_abbildung() ? "eine Abbildung" : "ein einzelner Wert";
    throw WertFehler(
        yaml_fehlertext("Die oberste Ebene der Formeldatei muss eine Liste von Einträgen sein "
                        "(jeder Eintrag beginnt mit „- “); gefunden wurde " +
                        gefunden + "."));
  }
  return dok.wurzel.elemente();
}

}  // namespace veltrino
