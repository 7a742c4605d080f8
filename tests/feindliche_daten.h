// Hostile data directories, made by the tests themselves, and what the program and the checker
// veltrino-pruefen make of each: the window's test and the checker's test run the same table.
// No Qt: the logic tests use it too.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace veltrino::test {

// A PNG file whose header claims the given size, with a token of data: a reader learns the size
// without decoding anything.
inline std::string png_kopf(std::uint32_t breite, std::uint32_t hoehe) {
  auto be32 = [](std::string& a, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) a.push_back(static_cast<char>((v >> s) & 0xFF));
  };
  auto chunk = [&](std::string& png, const std::string& art_und_daten) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char c : art_und_daten) {
      crc ^= static_cast<unsigned char>(c);
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    be32(png, static_cast<std::uint32_t>(art_und_daten.size() - 4));
    png += art_und_daten;
    be32(png, ~crc);
  };
  std::string ihdr = "IHDR";
  be32(ihdr, breite);
  be32(ihdr, hoehe);
  ihdr.append("\x08\x06\x00\x00\x00", 5);  // 8 bit RGBA
  std::string png("\x89PNG\r\n\x1a\n", 8);
  chunk(png, ihdr);
  chunk(png, std::string("IDAT\x78\x9c", 6));
  chunk(png, "IEND");
  return png;
}

inline void datei_schreiben(const std::filesystem::path& pfad, std::string_view inhalt) {
  std::ofstream(pfad, std::ios::binary).write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

inline void rohr_anlegen(const std::filesystem::path& pfad) {
  if (::mkfifo(pfad.c_str(), 0600) != 0) throw std::filesystem::filesystem_error("mkfifo", pfad, {});
}

struct FeindlicheDaten {
  std::string name;
  std::string formeldatei;  // the bytes of formeln.yaml
  // More of the data directory (pipes, images), or formeln.yaml made over.
  std::function<void(const std::filesystem::path& daten)> dazu;

  // The program. Texts may name "{daten}", the data directory.
  // The text of the load error box after "Datenbank konnte nicht geladen werden:\n"; empty: the
  // window shows, with the rest of this block.
  std::string ladefehler;
  std::string kopf;                         // the header's category name
  std::optional<std::string> beschreibung;  // of the first formula, where checked
  std::vector<std::string> bild_fehler;     // the red tiles in the footer
  std::string tabelle;                      // the box after a click on the one table button

  // The checker: its exit code, and the lines of its messages ("warnung: ...") or, with exit code
  // 2, its error.
  int pruefen_rc = 0;
  std::vector<std::string> pruefen;

  // Material files (werkstoffe/ in the data directory, made by `dazu`): the checker's message
  // lines about them, and the files the material window names as unreadable, in its status.
  std::vector<std::string> werkstoff_pruefen = {};
  std::vector<std::string> werkstoff_fehler = {};
};

// `text` with "{daten}" replaced by the data directory.
inline std::string mit_daten(std::string text, const std::filesystem::path& daten) {
  const std::string marke = "{daten}";
  for (std::size_t pos; (pos = text.find(marke)) != std::string::npos;)
    text.replace(pos, marke.size(), daten.string());
  return text;
}

inline const std::vector<FeindlicheDaten>& feindliche_daten() {
  namespace fs = std::filesystem;
  static const std::vector<FeindlicheDaten> faelle = [] {
    // A display-only formula: a complete entry, on which the checker has nothing to say.
    const std::string formel = "  formeln: [{display_text: y = x, bedeutung: Gerade, typ: anzeige}]\n";
    std::string tief = "T";
    for (int i = 1; i < 10000; ++i) tief += "/" + std::to_string(i);  // 10,000 segments
    std::string lang_gezeigt(2000, 'x');                              // cut after 2000 characters
    lang_gezeigt += "…";
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("- kategorie: K\n")) utf16 += std::string{c, '\0'};
    const std::string nicht_gefunden =
        "Formeldatei nicht gefunden: {daten}/formeln.yaml\n(keine gewöhnliche Datei)";
    return std::vector<FeindlicheDaten>{
        {"Pipe als Skizze",
         "- kategorie: Skizzen\n" + formel + "  bilder: [{dateiname: x.png}]\n",
         [](const fs::path& d) { rohr_anlegen(d / "bilder" / "x.png"); },
         "",
         "Skizzen",
         "Gerade",
         {"Nicht gefunden:\nx.png\n(keine gewöhnliche Datei)"},
         "",
         1,
         {"warnung: Bild 'x.png': keine gewöhnliche Datei (etwa ein Verzeichnis oder eine Pipe) – das "
          "Programm "
          "zeigt sie nicht."}},
        {"Pipe als Tabelle",
         "- kategorie: Tabellen\n" + formel + "  tabellen: [{datei: t.pdf, titel: T}]\n",
         [](const fs::path& d) { rohr_anlegen(d / "tabellen" / "t.pdf"); },
         "",
         "Tabellen",
         "Gerade",
         {},
         "Hinweis|Datei nicht gefunden:\n{daten}/tabellen/t.pdf\n(keine gewöhnliche Datei)",
         0,
         {}},
        {"Bildkopf 30000x30000",
         "- kategorie: Riese\n" + formel + "  bilder: [{dateiname: riese.png}]\n",
         [](const fs::path& d) { datei_schreiben(d / "bilder" / "riese.png", png_kopf(30000, 30000)); },
         "",
         "Riese",
         "Gerade",
         {"Fehler: Bild zu groß: 30000×30000 Pixel (höchstens 40 Megapixel)"},
         "",
         1,
         {"warnung: Bild 'riese.png': Bild zu groß: 30000×30000 Pixel (höchstens 40 Megapixel)"}},
        {"Kategorie mit 10000 Ebenen",
         "- kategorie: \"" + tief + "\"\n" + formel,
         {},
         "",
         "9999",
         "Gerade",
         {},
         "",
         1,
         {"warnung: Kategorie hat mehr als 12 Ebenen – die tieferen stehen im Menü in einem Titel."}},
        {"Beschreibung von 1 MB ohne Umbruch",
         "- kategorie: Lang\n  formeln: [{display_text: y = x, typ: anzeige, bedeutung: " +
             std::string(1 << 20, 'x') + "}]\n",
         {},
         "",
         "Lang",
         lang_gezeigt,
         {},
         "",
         1,
         {"warnung: Formel 1: Beschreibung länger als 2000 Zeichen – die Anzeige kürzt sie."}},
        {"UTF-8 mit BOM",
         "\xEF\xBB\xBF- kategorie: Mit BOM\n" + formel,
         {},
         "",
         "Mit BOM",
         "Gerade",
         {},
         "",
         0,
         {}},
        {"UTF-16",
         utf16,
         {},
         "UTF-16 erkannt: bitte als UTF-8 speichern",
         "",
         {},
         {},
         "",
         2,
         {"Formeldatei konnte nicht geladen werden: UTF-16 erkannt: bitte als UTF-8 speichern"}},
        {"UTF-16 ohne BOM",
         utf16.substr(2),
         {},
         "UTF-16 erkannt: bitte als UTF-8 speichern",
         "",
         {},
         {},
         "",
         2,
         {"Formeldatei konnte nicht geladen werden: UTF-16 erkannt: bitte als UTF-8 speichern"}},
        {"Schlüssel doppelt",
         "- kategorie: Erst\n" + formel + "  kategorie: Zweit\n",
         {},
         "",
         "Zweit",
         "Gerade",
         {},
         "",
         1,
         {"warnung: Schlüssel 'kategorie' doppelt (Zeilen 1 und 3) – es gilt der Wert aus Zeile 3, der "
          "frühere wird übergangen."}},
        {"Falsche Arten",
         "- kategorie: Arten\n  formeln:\n    - {display_text: y = x, typ: anzeige, beschreibung: [a, b]}\n"
         "  formelzeichen: [{symbol: y, einheit: {si: m}}]\n",
         {},
         "",
         "Arten",
         "",
         {},
         "",
         1,
         {"warnung: Formelzeichen 1: 'einheit' muss Text sein, ist aber eine Abbildung.",
          "warnung: Formel 1: 'beschreibung' muss Text sein, ist aber eine Liste."}},
        {"Formeldatei über 256 MB",
         "",
         [](const fs::path& d) { fs::resize_file(d / "formeln.yaml", std::uintmax_t{300} << 20); },  // sparse
         "Formeldatei zu groß (300 MB, höchstens 256 MB): {daten}/formeln.yaml",
         "",
         {},
         {},
         "",
         2,
         {"Formeldatei konnte nicht geladen werden: Formeldatei zu groß (300 MB, höchstens 256 MB): "
          "{daten}/formeln.yaml"}},
        {"Werkstoffdateien mit Fehlern, tief, riesig und als Pipe",
         "- kategorie: Werkstoffe\n" + formel,
         [](const fs::path& d) {
           fs::create_directory(d / "werkstoffe");
           datei_schreiben(
               d / "werkstoffe" / "a.yaml",
               "- {name: W, gruppe: G, werte: [{groesse: Dichte, wert: 7, einheit: g/cm}]}\n"
               "- {name: W, gruppe: G, quelle: Q, werte: [{groesse: Dichte, wert: 7, einheit: g/cm^3}]}\n"
               "- {name: " +
                   std::string(100000, 'n') + ", gruppe: G, quelle: Q, werte: []}\n");
           datei_schreiben(d / "werkstoffe" / "b.yaml", std::string(100000, '['));
           datei_schreiben(d / "werkstoffe" / "c.yaml", "");
           fs::resize_file(d / "werkstoffe" / "c.yaml", std::uintmax_t{20} << 20);  // sparse
           rohr_anlegen(d / "werkstoffe" / "d.yaml");
         },
         "",
         "Werkstoffe",
         "Gerade",
         {},
         "",
         0,
         {},
         {"warnung: Wert 1 (Dichte): Einheit 'g/cm' passt nicht zur Größe (erwartet wie kg/m^3).",
          "warnung: Wert 1 (Dichte): Quelle fehlt ('quelle' am Wert oder am Werkstoff).",
          "warnung: Werkstoff 'W' doppelt – schon in a.yaml, Werkstoff 1: W.",
          "hinweis: Werkstoff ohne Werte.",
          "fehler: Werkstoffdatei b.yaml: Fehler beim Parsen der YAML-Datei: Das Dokument ist in Zeile 1, "
          "Spalte 513 tiefer als 512 Ebenen verschachtelt.",
          "fehler: Werkstoffdatei zu groß (20 MB, höchstens 16 MB): {daten}/werkstoffe/c.yaml",
          "fehler: Werkstoffdatei d.yaml: keine gewöhnliche Datei"},
         {"Werkstoffdatei b.yaml: Fehler beim Parsen der YAML-Datei: Das Dokument ist in Zeile 1, Spalte 513 "
          "tiefer als 512 Ebenen verschachtelt.",
          "Werkstoffdatei zu groß (20 MB, höchstens 16 MB): {daten}/werkstoffe/c.yaml",
          "Werkstoffdatei d.yaml: keine gewöhnliche Datei"}},
        {"Pipe als Formeldatei",
         "",
         [](const fs::path& d) {
           fs::remove(d / "formeln.yaml");
           rohr_anlegen(d / "formeln.yaml");
         },
         nicht_gefunden,
         "",
         {},
         {},
         "",
         2,
         {nicht_gefunden}},
        {"Verzeichnis als Formeldatei",
         "",
         [](const fs::path& d) {
           fs::remove(d / "formeln.yaml");
           fs::create_directory(d / "formeln.yaml");
         },
         nicht_gefunden,
         "",
         {},
         {},
         "",
         2,
         {nicht_gefunden}},
    };
  }();
  return faelle;
}

// A data directory of its own (formeln.yaml, bilder/, tabellen/) for one row, removed afterwards.
class FeindlicherOrdner {
 public:
  explicit FeindlicherOrdner(const FeindlicheDaten& fall) {
    std::string muster = (std::filesystem::temp_directory_path() / "veltrino_feindlich_XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) throw std::filesystem::filesystem_error("mkdtemp", muster, {});
    pfad_ = muster;
    std::filesystem::create_directory(pfad_ / "bilder");
    std::filesystem::create_directory(pfad_ / "tabellen");
    datei_schreiben(pfad_ / "formeln.yaml", fall.formeldatei);
    if (fall.dazu) fall.dazu(pfad_);
  }
  ~FeindlicherOrdner() {
    std::error_code ec;
    std::filesystem::remove_all(pfad_, ec);
  }
  FeindlicherOrdner(const FeindlicherOrdner&) = delete;
  FeindlicherOrdner& operator=(const FeindlicherOrdner&) = delete;
  const std::filesystem::path& pfad() const { return pfad_; }

 private:
  std::filesystem::path pfad_;
};

}  // namespace veltrino::test
