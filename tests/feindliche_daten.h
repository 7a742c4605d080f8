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

// PNG files built here, without an image library.
namespace png {

// Appends `v` with its most significant byte first, the order that PNG lengths and CRCs and the
// zlib checksum use: 0x01020304 becomes the bytes 01 02 03 04.
inline void be32(std::string& a, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) a.push_back(static_cast<char>((v >> s) & 0xFF));
}

// Appends one chunk: its length, type and data, and their CRC.
inline void chunk(std::string& png, const std::string& art_und_daten) {
  // `art_und_daten` must begin with the four letters of the chunk type: they count for the CRC but
  // not for the length, hence the size() - 4 below. "IEND" alone gives length 0.
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char c : art_und_daten) {
    // Without the cast a byte from 0x80 up could be sign-extended where char is signed, and would
    // flip the upper 24 bits of the CRC as well.
    crc ^= static_cast<unsigned char>(c);
    // Bitwise CRC-32, lowest bit first. 0u - (crc & 1u) is a mask of all ones when the bit shifted
    // out is 1 and of zeros otherwise, so the polynomial is applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  be32(png, static_cast<std::uint32_t>(art_und_daten.size() - 4));
  png += art_und_daten;
  be32(png, ~crc);
}

// The signature and IHDR of an 8-bit RGBA image.
inline std::string anfang(std::uint32_t breite, std::uint32_t hoehe) {
  std::string ihdr = "IHDR";
  be32(ihdr, breite);
  be32(ihdr, hoehe);
  // The explicit length keeps the three zero bytes at the end; read as a C string, the literal
  // would stop after two bytes and IHDR would be too short.
  ihdr.append("\x08\x06\x00\x00\x00", 5);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  chunk(png, ihdr);
  return png;
}

}  // namespace png

// A PNG file whose header claims the given size, with a token of data: a reader learns the size
// without decoding anything.
inline std::string png_kopf(std::uint32_t breite, std::uint32_t hoehe) {
  std::string png = png::anfang(breite, hoehe);
  // Six bytes are the type and two bytes of data, just a zlib header with no block after it. The
  // chunk's own CRC is right, so the size can be read, but a decoder runs out of data.
  png::chunk(png, std::string("IDAT\x78\x9c", 6));
  png::chunk(png, "IEND");
  return png;
}

// A whole, valid RGBA PNG of the given size, every pixel transparent black. Its zlib stream is
// written by hand: one fixed-Huffman block of a literal 0 and copies of 258 bytes at distance 1,
// 13 bits for 258 bytes, so that 6000×6000 pixels (144 MB of rows) take 0.9 MB.
inline std::string png_leer(std::uint32_t breite, std::uint32_t hoehe) {
  // The zlib header. Its two bytes read as one big-endian number must be divisible by 31, and
  // 0x7801 = 30721 = 31 × 991 is.
  std::string z("\x78\x01", 2);
  std::uint32_t bits = 0;
  int anzahl = 0;
  // Collects bits in `bits` and writes out whole bytes. At most 7 bits stay behind between calls
  // and no call adds more than 8, so the 32-bit buffer cannot overflow.
  auto schreiben = [&](std::uint32_t wert, int n) {  // least significant bit first
    bits |= wert << anzahl;
    anzahl += n;
    for (; anzahl >= 8; anzahl -= 8, bits >>= 8) z.push_back(static_cast<char>(bits & 0xFF));
  };
  // Deflate packs Huffman codes from their top bit but other fields from their lowest, so the code
  // is reversed before schreiben takes it. The literal 0 has the code 00110000 and goes in as
  // 00001100.
  auto code = [&](std::uint32_t wert, int n) {  // a Huffman code: most significant bit first
    std::uint32_t umgekehrt = 0;
    for (int i = 0; i < n; ++i) umgekehrt |= ((wert >> i) & 1u) << (n - 1 - i);
    schreiben(umgekehrt, n);
  };
  // Counted in 64 bits, since the rows of a large image would overflow 32. `hoehe` must be at
  // least 1: with no rows, roh - 1 below would wrap around to a huge count.
  const std::uint64_t roh = std::uint64_t{hoehe} * (1 + std::uint64_t{breite} * 4);  // filter byte per row
  schreiben(1, 1);                                                                   // the last block
  schreiben(1, 2);                                                                   // fixed Huffman codes
  // The first byte has to be a literal, because a copy at distance 1 repeats the byte before it
  // and there is none yet.
  code(0x30, 8);                                                                     // the literal 0
  std::uint64_t rest = roh - 1;
  // An 8×8 image has 8 × 33 = 264 bytes of rows: one literal, one copy of 258, and 5 more literals
  // from the loop after this one. Neither the length 258 nor the distance 1 takes extra bits,
  // which makes the 13 bits per copy.
  for (; rest >= 258; rest -= 258) {
    code(0xC5, 8);  // length 258 (symbol 285)
    code(0, 5);     // distance 1
  }
  for (; rest > 0; --rest) code(0x30, 8);
  code(0, 7);  // end of block (symbol 256)
  // The checksum starts on a byte boundary, so a partly filled last byte is padded with zeros.
  // Here `anzahl` is between 0 and 7.
  if (anzahl > 0) schreiben(0, 8 - anzahl);
  // Over zeros the low sum of Adler-32 stays at its start value 1, and the high sum grows by 1 per
  // byte, so it is the byte count modulo 65521. For the 264 bytes of an 8×8 image this gives
  // 0x01080001. The checksum covers the unpacked rows, not the packed stream.
  png::be32(z, static_cast<std::uint32_t>((roh % 65521) << 16 | 1));  // Adler-32 of zeros
  std::string png = png::anfang(breite, hoehe);
  png::chunk(png, "IDAT" + z);
  png::chunk(png, "IEND");
  return png;
}

// Replaces a file that is already there. The length comes from the view, so zero bytes within
// `inhalt` are written too. The stream is a temporary and closes at the end of the statement, so a
// row may resize the file right afterwards.
inline void datei_schreiben(const std::filesystem::path& pfad, std::string_view inhalt) {
  std::ofstream(pfad, std::ios::binary).write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

// mkfifo fails when the name is taken, so a row that puts a pipe in place of formeln.yaml removes
// the file first. Opening a pipe for reading normally blocks until a writer comes, and the tests
// have none: a reader has to look at the file's kind before it opens it.
inline void rohr_anlegen(const std::filesystem::path& pfad) {
  if (::mkfifo(pfad.c_str(), 0600) != 0) throw std::filesystem::filesystem_error("mkfifo", pfad, {});
}

// One row of the table: the data to lay out and what both programs should make of it. The defaults
// describe a harmless row, with no load error, no red tiles and exit code 0, so a row written with
// names states just what differs. Several rows are filled by position, so a new member belongs at
// the end, or those rows would shift.
struct FeindlicheDaten {
  std::string name{};
  std::string formeldatei{};  // the bytes of formeln.yaml
  // More of the data directory (pipes, images), or formeln.yaml made over.
  std::function<void(const std::filesystem::path& daten)> dazu{};

  // The program. Texts may name "{daten}", the data directory.
  // The text of the load error box after "Datenbank konnte nicht geladen werden:\n"; empty: the
  // window shows, with the rest of this block.
  std::string ladefehler{};
  std::string kopf{};                         // the header's category name
  // No value means that the description is not checked; an empty string is an expectation of its
  // own, as in the row "Falsche Arten", where the description must come out empty.
  std::optional<std::string> beschreibung{};  // of the first formula, where checked
  std::vector<std::string> bild_fehler{};     // the red tiles in the footer
  std::string tabelle{};                      // the box after a click on the one table button

  // The checker: its exit code, and the lines of its messages ("warnung: ...") or, with exit code
  // 2, its error.
  int pruefen_rc = 0;
  // In the rows with exit code 1 these lines begin with "warnung:" or "hinweis:", in the one with
  // exit code 3 with "fehler:". With exit code 2 the text is the load error, and it may name
  // "{daten}" as well.
  std::vector<std::string> pruefen{};

  // The program, again: the first formula's text is cut with "…", its tooltip holding more.
  bool formel_gekuerzt = false;

  // Material files (werkstoffe/ in the data directory, made by `dazu`): the checker's message
  // lines about them, and the files the material window names as unreadable, in its status.
  std::vector<std::string> werkstoff_pruefen = {};
  // The texts equal the checker's "fehler:" lines without that prefix. Files that can be read but
  // hold doubtful entries, such as a.yaml, are not named here. Faults in material files leave
  // `pruefen_rc` at 0 in the row that has them.
  std::vector<std::string> werkstoff_fehler = {};
};

// A `kopf` that ends with "…" stands for a header cut there: it begins with the text before the
// "…" (the line breaks of its wrapping read as blanks) and ends with "…".
inline constexpr std::string_view GEKUERZT = "…";

// Where a row puts files outside the data directory `daten`; FeindlicherOrdner removes it too.
inline std::filesystem::path draussen(const std::filesystem::path& daten) {
  // Appends to the folder's name instead of adding a path segment: "/tmp/x" gives
  // "/tmp/x_draussen", a neighbour of the data directory. With the / operator the folder would lie
  // inside it and the links to it would no longer lead out. `daten` must not end in a slash.
  return daten.string() + "_draussen";
}

// `text` with "{daten}" replaced by the data directory.
inline std::string mit_daten(std::string text, const std::filesystem::path& daten) {
  const std::string marke = "{daten}";
  // Each search starts again at the beginning, so the path put in must not contain "{daten}"
  // itself, or the loop would not end.
  for (std::size_t pos; (pos = text.find(marke)) != std::string::npos;)
    text.replace(pos, marke.size(), daten.string());
  return text;
}

// The table of cases. Building it touches no files: the lambdas in `dazu` run when a
// FeindlicherOrdner is made from their row. The texts keep "{daten}" as it stands, because the
// directory's name is not known before then; pass them through mit_daten before comparing.
inline const std::vector<FeindlicheDaten>& feindliche_daten() {
  namespace fs = std::filesystem;
  // Built at the first call and kept until the program ends, since some rows hold megabytes of
  // text. References to rows therefore stay valid between calls.
  static const std::vector<FeindlicheDaten> faelle = [] {
    // A display-only formula: a complete entry, on which the checker has nothing to say.
    const std::string formel = "  formeln: [{display_text: y = x, bedeutung: Gerade, typ: anzeige}]\n";
    // Gives "T/1/2/…/9999": the T and 9999 numbers. The last segment is the one the header must
    // show, hence "9999" as `kopf` in that row.
    std::string tief = "T";
    for (int i = 1; i < 10000; ++i) tief += "/" + std::to_string(i);  // 10,000 segments
    std::string lang_gezeigt(2000, 'x');                              // cut after 2000 characters
    lang_gezeigt += "…";
    // The byte order mark of little-endian UTF-16. The row without a mark drops these two bytes
    // with substr(2) and expects the same error.
    std::string utf16 = "\xFF\xFE";
    // Little-endian UTF-16 puts the low byte first, so an ASCII character is itself followed by a
    // zero byte. This works for ASCII text alone.
    for (const char c : std::string("- kategorie: K\n")) utf16 += std::string{c, '\0'};
    // Shared by the rows where formeln.yaml is a pipe, a directory or a link to a device. The
    // window and the checker must give the same words here, without the "Formeldatei konnte nicht
    // geladen werden:" that the checker puts before other load errors.
    const std::string nicht_gefunden =
        "Formeldatei ist keine gewöhnliche Datei (etwa ein Verzeichnis, eine Pipe oder ein Gerät): "
        "{daten}/formeln.yaml";
    std::string riesenformel = "y = F";  // 10 MB
    while (riesenformel.size() < (std::size_t{10} << 20)) riesenformel += "+F";
    // Starts at 1 character and grows by 2, so it ends at exactly 1001, one more than the 1000
    // that the expected warning names. Changing the start or the step can miss that edge.
    std::string langer_ausdruck = "x";  // 1001 characters
    while (langer_ausdruck.size() < 1001) langer_ausdruck += "+x";
    // Counted in characters: the "ü" takes two bytes in UTF-8, so the string has 61 bytes. The row
    // expects no warning and the uncut text in the header, so a limit of 60 applied to bytes would
    // fail it.
    const std::string sechzig = "Werkstoffprüfung der Metalle und Kunststoffe im Maschinenbau";  // 60
    // size() counts bytes, 17 for the first word and 18 for each further one with its blank, so
    // woerter(3000) stops at 3005 bytes. That is far above the limits of 60 and 300 characters in
    // the expected warnings, so the exact length does not matter.
    auto woerter = [](std::size_t zeichen) {
      std::string text = "Werkstoffprüfung";
      while (text.size() < zeichen) text += " Werkstoffprüfung";
      return text;
    };
    // The middle of a message; the rows add the ending, "zeigt es nicht." for a sketch and "öffnet
    // sie nicht." for a table.
    const std::string hinaus =
        "außerhalb des Datenverzeichnisses (über einen symbolischen Verweis) – das Programm ";
    // The first rows give their values by position, the later ones by name, which must follow the
    // order of the members too. By position, {} for the description means unchecked, while ""
    // expects an empty one.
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
         1,
         {"warnung: Tabelle 't.pdf': keine gewöhnliche Datei (etwa ein Verzeichnis oder eine Pipe) – das "
          "Programm öffnet sie nicht."}},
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
         {"warnung: Kategorie hat mehr als 12 Ebenen – die tieferen stehen im Menü in einem Titel.",
          "warnung: Kategorie länger als 300 Zeichen – zu lang für Menü und Suche."}},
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
           // FeindlicherOrdner makes bilder/ and tabellen/ but not this folder, so the row has to
           // create it before it writes the files.
           fs::create_directory(d / "werkstoffe");
           // Three entries for four messages: the first has a unit that does not fit a density and
           // names no source, the second is complete but repeats the name W, and the third has a
           // very long name and no values.
           datei_schreiben(
               d / "werkstoffe" / "a.yaml",
               "- {name: W, gruppe: G, werte: [{groesse: Dichte, wert: 7, einheit: g/cm}]}\n"
               "- {name: W, gruppe: G, quelle: Q, werte: [{groesse: Dichte, wert: 7, einheit: g/cm^3}]}\n"
               "- {name: " +
                   std::string(100000, 'n') + ", gruppe: G, quelle: Q, werte: []}\n");
           // 100,000 open brackets on one line, one nesting level per character. The limit of 512
           // levels is passed at the 513th, which is the column that the expected error names.
           datei_schreiben(d / "werkstoffe" / "b.yaml", std::string(100000, '['));
           // resize_file needs a file that exists, so an empty one is written first. It then grows
           // to 20 MB without taking that space on most file systems, and is over the limit of 16
           // MB by its size alone.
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
         false,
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
           // The constructor has already written formeln.yaml by the time this runs, and mkfifo
           // would fail on the taken name.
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
           // The regular file has to go first, as a directory cannot be made under its name.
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
        {.name = "Formeldatei als Verweis auf /dev/zero",
         .dazu =
             [](const fs::path& d) {
               // Reading /dev/zero never comes to an end, so a loader that judged the name and not
               // the link's target would read on without limit.
               fs::remove(d / "formeln.yaml");
               fs::create_symlink("/dev/zero", d / "formeln.yaml");
             },
         .ladefehler = nicht_gefunden,
         .pruefen_rc = 2,
         .pruefen = {nicht_gefunden}},
        {.name = "Formeltext von 10 MB",
         .formeldatei = "- kategorie: Lang\n  formeln: [{display_text: \"" + riesenformel +
                        "\", bedeutung: Gerade, typ: anzeige}]\n",
         .kopf = "Lang",
         .beschreibung = "Gerade",
         .pruefen_rc = 1,
         .pruefen = {"warnung: Formel 1: display_text länger als 300 Zeichen – breiter als ein Bildschirm, "
                     "die Anzeige "
                     "kürzt ihn."},
         .formel_gekuerzt = true},
        {.name = "Symbol, Einheit und Ausdruck zu lang",
         .formeldatei = "- kategorie: Grenzen\n"
                        "  formeln: [{display_text: y = x, sympy_expression: \"" +
                        langer_ausdruck +
                        "\", bedeutung: Gerade}]\n"
                        "  formelzeichen: [{symbol: y, einheit: m}, {symbol: x, einheit: m}, {symbol: " +
                        std::string(41, 'a') + ", einheit: " + std::string(61, 'm') + "}]\n",
         .kopf = "Grenzen",
         .beschreibung = "Gerade",
         .pruefen_rc = 1,
         .pruefen = {"warnung: Formelzeichen 3: symbol länger als 40 Zeichen – die Anzeige kürzt es.",
                     "warnung: Formelzeichen 3: einheit länger als 60 Zeichen – die Anzeige kürzt sie.",
                     "warnung: Formel 1: sympy_expression länger als 1000 Zeichen – zu lang für den "
                     "Berechnungsdialog."}},
        {.name = "Kategorie mit 60 Zeichen",
         .formeldatei = "- kategorie: " + sechzig + "\n" + formel,
         .kopf = sechzig},
        {.name = "Kategorie mit 3000 Zeichen",
         .formeldatei = "- kategorie: " + woerter(3000) + "\n" + formel,
         .kopf = "Werkstoffprüfung Werkstoffprüfung" + std::string(GEKUERZT),
         .pruefen_rc = 1,
         .pruefen = {"warnung: Kategorie länger als 300 Zeichen – zu lang für Menü und Suche.",
                     "warnung: Kategorie: Ebene 1 länger als 60 Zeichen – Menü und Kopfzeile kürzen sie."}},
        {.name = "Kategorie mit 1000000 Zeichen",
         .formeldatei = "- kategorie: " + std::string(1000000, 'K') + "\n" + formel,
         .kopf = "KKKKKKKKKK" + std::string(GEKUERZT),
         .pruefen_rc = 1,
         .pruefen = {"warnung: Kategorie länger als 300 Zeichen – zu lang für Menü und Suche.",
                     "warnung: Kategorie: Ebene 1 länger als 60 Zeichen – Menü und Kopfzeile kürzen sie."}},
        {.name = "Skizze 6000x6000 RGBA",
         .formeldatei = "- kategorie: Groß\n" + formel + "  bilder: [{dateiname: gross.png}]\n",
         .dazu = [](const fs::path& d) { datei_schreiben(d / "bilder" / "gross.png", png_leer(6000, 6000)); },
         .kopf = "Groß",
         .beschreibung = "Gerade"},
        {.name = "Skizzen leer und kaputt",
         .formeldatei = "- kategorie: Kaputt\n" + formel +
                        "  bilder: [{dateiname: leer.png}, {dateiname: kaputt.png}]\n",
         .dazu =
             [](const fs::path& d) {
               // No bytes at all, in contrast to kaputt.png: each of the two files has to get a
               // message of its own.
               datei_schreiben(d / "bilder" / "leer.png", "");
               // The header is valid and 4×4 is well below the pixel limit, so this file passes a
               // check of the size and fails at decoding.
               datei_schreiben(d / "bilder" / "kaputt.png", png_kopf(4, 4));
             },
         .kopf = "Kaputt",
         .beschreibung = "Gerade",
         .bild_fehler = {"Fehler: Die Datei ist leer.", "Fehler: Die Bilddaten konnten nicht gelesen werden"},
         .pruefen_rc = 1,
         .pruefen = {"warnung: Bild 'leer.png': leere Datei – das Programm zeigt sie nicht.",
                     "warnung: Bild 'kaputt.png': Bilddaten beschädigt (zu wenige Bilddaten) – das Programm "
                     "zeigt es nicht."}},
        {.name = "Skizzennamen absolut und hinaus",
         .formeldatei = "- kategorie: Namen\n" + formel +
                        "  bilder: [{dateiname: /etc/passwd}, {dateiname: ../formeln.yaml}]\n"
                        "  tabellen: [{datei: ../formeln.yaml, titel: T}]\n",
         .kopf = "Namen",
         .beschreibung = "Gerade",
         .bild_fehler = {"Nicht gefunden:\n/etc/passwd", "Nicht gefunden:\n../formeln.yaml"},
         .tabelle = "Hinweis|Datei nicht gefunden:\n{daten}/tabellen/../formeln.yaml",
         .pruefen_rc = 1,
         .pruefen =
             {"warnung: Bild '/etc/passwd': absoluter Pfad – das Programm liest nur Dateien aus bilder/.",
              "warnung: Bild '../formeln.yaml': der Name verlässt den Ordner bilder/ – das Programm liest "
              "ihn nicht.",
              "warnung: Tabelle '../formeln.yaml': der Name verlässt den Ordner tabellen/ – das Programm "
              "liest ihn nicht."}},
        {.name = "Verweise hinaus",
         .formeldatei =
             "- kategorie: Hinaus\n" + formel +
             "  bilder: [{dateiname: passwd.png}, {dateiname: etc/passwd}, {dateiname: fremd.png}]\n"
             "  tabellen: [{datei: t.pdf, titel: T}]\n",
         .dazu =
             [](const fs::path& d) {
               fs::create_symlink("/etc/passwd", d / "bilder" / "passwd.png");
               // Links a whole directory. The name "etc/passwd" is relative and has no "..", so a
               // check of the name's text lets it through; where it leads shows only once the link
               // is resolved.
               fs::create_symlink("/etc", d / "bilder" / "etc");
               const fs::path fremd = draussen(d);
               fs::create_directory(fremd);
               // A valid image, so nothing but its place can be the reason that it is refused. The
               // other links lead to a file that is no image.
               datei_schreiben(fremd / "fremd.png", png_leer(8, 8));
               fs::create_symlink(fremd / "fremd.png", d / "bilder" / "fremd.png");
               fs::create_symlink("/etc/passwd", d / "tabellen" / "t.pdf");
             },
         .kopf = "Hinaus",
         .beschreibung = "Gerade",
         .bild_fehler = {"Nicht geöffnet:\npasswd.png\n(außerhalb des Datenverzeichnisses)",
                         "Nicht geöffnet:\netc/passwd\n(außerhalb des Datenverzeichnisses)",
                         "Nicht geöffnet:\nfremd.png\n(außerhalb des Datenverzeichnisses)"},
         .tabelle =
             "Hinweis|Datei nicht geöffnet:\n{daten}/tabellen/t.pdf\n(außerhalb des Datenverzeichnisses)",
         .pruefen_rc = 1,
         .pruefen = {"warnung: Bild 'passwd.png': " + hinaus + "zeigt es nicht.",
                     "warnung: Bild 'etc/passwd': " + hinaus + "zeigt es nicht.",
                     "warnung: Bild 'fremd.png': " + hinaus + "zeigt es nicht.",
                     "warnung: Tabelle 't.pdf': " + hinaus + "öffnet sie nicht."}},
        {.name = "Verweise innerhalb",
         .formeldatei = "- kategorie: Innen\n" + formel + "  bilder: [{dateiname: innen.png}]\n",
         .dazu =
             [](const fs::path& d) {
               fs::create_directory(d / "echt");
               datei_schreiben(d / "echt" / "bild.png", png_leer(8, 8));
               // A relative target counts from the folder that holds the link:
               // bilder/../echt/bild.png is echt/bild.png in the data directory. This row is the
               // counterpart to the links that lead out: the link must be followed, with no
               // message.
               fs::create_symlink("../echt/bild.png", d / "bilder" / "innen.png");
             },
         .kopf = "Innen",
         .beschreibung = "Gerade"},
        {.name = "Verweisschleifen",
         .formeldatei = "- kategorie: Kreis\n" + formel +
                        "  bilder: [{dateiname: a.png}]\n  tabellen: [{datei: t.pdf, titel: T}]\n",
         .dazu =
             [](const fs::path& d) {
               // A link may be made before its target exists, so a.png can name b.png here. The
               // two then point at each other, and t.pdf below points at itself: a loop of two
               // links and one of a single link.
               fs::create_symlink("b.png", d / "bilder" / "a.png");
               fs::create_symlink("a.png", d / "bilder" / "b.png");
               fs::create_symlink("t.pdf", d / "tabellen" / "t.pdf");
             },
         .kopf = "Kreis",
         .beschreibung = "Gerade",
         .bild_fehler = {"Nicht gefunden:\na.png\n(Verweisschleife)"},
         .tabelle = "Hinweis|Datei nicht gefunden:\n{daten}/tabellen/t.pdf\n(Verweisschleife)",
         .pruefen_rc = 1,
         .pruefen = {"warnung: Bild 'a.png': nicht gefunden (Verweisschleife) – das Programm zeigt es nicht.",
                     "warnung: Tabelle 't.pdf': nicht gefunden (Verweisschleife) – das Programm öffnet sie "
                     "nicht."}},
        {.name = "Einheiten mit riesigem Exponenten",
         .formeldatei =
             "- kategorie: Exponent\n"
             "  formeln: [{display_text: sigma = F/A, sympy_expression: F/A, bedeutung: Spannung}]\n"
             "  formelzeichen: [{symbol: sigma, einheit: N/mm^999}, {symbol: F, einheit: N}, "
             "{symbol: A, einheit: mm^99999}]\n"
             "- kategorie: Danach\n"
             "  formeln: [{display_text: y = x, sympy_expression: x, bedeutung: Gerade}]\n"
             "  formelzeichen: [{symbol: y, einheit: m}, {symbol: x, einheit: \"1/0\"}]\n",
         .kopf = "Exponent",
         .beschreibung = "Spannung",
         .pruefen_rc = 3,
         .pruefen =
             {"fehler: Formelzeichen 1: Exponent zu groß in 'N/mm^999' (höchstens 30) – die Einheit lässt "
              "sich nicht rechnen.",
              "fehler: Formelzeichen 3: Exponent zu groß in 'mm^99999' (höchstens 30) – die Einheit lässt "
              "sich nicht rechnen.",
              "fehler: Formel 1: Rechenfehler in der Einheit: x → '1/0': Division durch Null."}},
        {.name = "Steuerzeichen",
         .formeldatei = "- kategorie: \"K\\e[2J\\e]0;Titel\\a\\0\\u202E\"\n"
                        "  formeln: [{display_text: \"y = x\\e[31m\", bedeutung: Gerade}]\n",
         .kopf = std::string("K\x1b[2J\x1b]0;Titel\a\0\u202e", 19),
         .beschreibung = "Gerade",
         .pruefen_rc = 1,
         .pruefen =
             {"warnung: Formel 1: '=' vorhanden ('y = x\\x1b[31m'), aber keine sympy_expression – Formel "
              "ist nicht berechenbar. Absicht? (Reine Anzeige-Formeln sind erlaubt; bewusst markieren mit "
              "'| anzeige' am Zeilenende.)"}},
        {.name = "formeln als Text",
         .formeldatei = "- kategorie: Text\n  formeln: y = x\n",
         .kopf = "Text",
         .pruefen_rc = 1,
         .pruefen = {"warnung: 'formeln' muss eine Liste sein, ist aber Text.",
                     "hinweis: Eintrag enthält keine Formeln."}},
        {.name = "Listeneinträge ohne Schlüssel",
         .formeldatei =
             "- kategorie: Listen\n"
             "  formeln: [null, 42, \"F\", {display_text: y = x, bedeutung: Gerade, typ: anzeige}]\n"
             "  formelzeichen: [null, 42, \"F\", {symbol: y, einheit: m}]\n",
         .kopf = "Listen",
         .beschreibung = "Gerade",
         .pruefen_rc = 1,
         .pruefen =
             {"warnung: Formel 1: leerer Listeneintrag (null) – wird übergangen.",
              "warnung: Formel 2: muss eine Abbildung sein, ist aber Text ('42') – wird übergangen.",
              "warnung: Formel 3: muss eine Abbildung sein, ist aber Text ('F') – wird übergangen.",
              "warnung: Formelzeichen 1: leerer Listeneintrag (null) – wird übergangen.",
              "warnung: Formelzeichen 2: muss eine Abbildung sein, ist aber Text ('42') – wird übergangen.",
              "warnung: Formelzeichen 3: muss eine Abbildung sein, ist aber Text ('F') – wird "
              "übergangen."}},
    };
  }();
  return faelle;
}

// A data directory of its own (formeln.yaml, bilder/, tabellen/) for one row, removed afterwards.
class FeindlicherOrdner {
 public:
  // The order matters. The folders and formeln.yaml must be there before `dazu` runs, because the
  // rows put files into the folders and resize or replace the formula file. mkdtemp writes the
  // final name over the X's in `muster`, so pfad_ is taken from it afterwards.
  explicit FeindlicherOrdner(const FeindlicheDaten& fall) {
    std::string muster = (std::filesystem::temp_directory_path() / "veltrino_feindlich_XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) throw std::filesystem::filesystem_error("mkdtemp", muster, {});
    pfad_ = muster;
    std::filesystem::create_directory(pfad_ / "bilder");
    std::filesystem::create_directory(pfad_ / "tabellen");
    datei_schreiben(pfad_ / "formeln.yaml", fall.formeldatei);
    if (fall.dazu) fall.dazu(pfad_);
  }
  // The error_code overloads keep a failed removal from throwing out of the destructor. remove_all
  // deletes symbolic links themselves and does not follow them, so the targets of links such as
  // the one to /etc stay untouched. A row without an outside folder is no error: there is nothing
  // to remove.
  ~FeindlicherOrdner() {
    std::error_code ec;
    std::filesystem::remove_all(pfad_, ec);
    std::filesystem::remove_all(draussen(pfad_), ec);
  }
  // A copy would hold the same path, and the first of the two to be destroyed would delete the
  // directory under the other.
  FeindlicherOrdner(const FeindlicherOrdner&) = delete;
  FeindlicherOrdner& operator=(const FeindlicherOrdner&) = delete;
  const std::filesystem::path& pfad() const { return pfad_; }

 private:
  std::filesystem::path pfad_;
};

}  // namespace veltrino::test
