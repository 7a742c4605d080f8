/*
 * Reads material files into records and turns records into materials with parsed numbers. A file
 * or text first becomes a Werkstoffdatei, which holds raw records or an error text; exceptions of
 * type Fehler from the reader end there, so one bad file does not stop a folder's run. Both folder
 * functions take their paths from the same sorted, capped listing: one keeps the raw records,
 * which the checker needs, the other only the finished materials and the error texts.
 */
#include "werkstoffe/werkstoff.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "fehler.h"
#include "formeldatei/formel_datenbank.h"
#include "text/text.h"

namespace veltrino {

namespace {

namespace fs = std::filesystem;

constexpr double KEINE_GRENZE = 1e300;

// The quantities in the order tables show them. The ranges hold every real engineering material
// (foams to diamond) with room to spare; they catch a slipped unit or exponent, not an odd value.
constexpr Werkstoffgroesse GROESSEN[] = {
    {"Elastizitätsmodul", "E", "E", "N/mm^2", 1e-3, 1.5e6},
    {"Schubmodul", "G", "G", "N/mm^2", 1e-3, 1e6},
    {"Querkontraktionszahl", "nu", "ν", "1", 0, 0.5},
    {"Streckgrenze", "R_e", "Rₑ", "N/mm^2", 0, 5000},
    {"Dehngrenze", "R_p02", "R_p0,2", "N/mm^2", 0, 5000},
    {"Streckspannung", "sigma_y", "σ_y", "N/mm^2", 0, 5000},
    {"Zugfestigkeit", "R_m", "Rₘ", "N/mm^2", 0, 10000},
    {"Druckfestigkeit", "sigma_dB", "σ_dB", "N/mm^2", 0, 10000},
    {"Biegefestigkeit", "sigma_bB", "σ_bB", "N/mm^2", 0, 10000},
    {"Bruchdehnung", "A", "A", "%", 0, 2000},
    {"Kerbschlagarbeit", "KV", "KV", "J", 0, 1000},
    {"Dichte", "rho", "ρ", "kg/m^3", 1, 25000},
    {"Längenausdehnungskoeffizient", "alpha", "α", "1/K", -1e-4, 1e-3},
    {"Wärmeleitfähigkeit", "lambda", "λ", "W/(m*K)", 0, 3000},
    {"spezifische Wärmekapazität", "c", "c", "J/(kg*K)", 1, 20000},
    {"Brinellhärte", "HBW", "HBW", "HBW", 1, 1000, true},
    {"Vickershärte", "HV", "HV", "HV", 1, 15000, true},
    {"Rockwellhärte C", "HRC", "HRC", "HRC", 0, 100, true},
    {"Shore-Härte D", "Shore_D", "Shore D", "Shore D", 0, 100, true},
};

std::string text_von(const Knoten& satz, std::string_view schluessel) {
  return std::string(trimmen(satz.text_oder(schluessel)));
}

// A message of the formula file's reader, which names its own kind of file, about a material file.
std::string als_werkstoffdatei(std::string text, const std::string& name) {
  const std::string_view formeldatei = "Formeldatei";
  // Replaces each occurrence; the loop ends because the replacement does not contain the searched
  // word. The prefix below is added only when the text does not already begin with the file kind.
  for (std::size_t pos; (pos = text.find(formeldatei)) != std::string::npos;)
    text.replace(pos, formeldatei.size(), "Werkstoffdatei");
  return text.starts_with("Werkstoffdatei") ? text : "Werkstoffdatei " + name + ": " + text;
}

}  // namespace

std::span<const Werkstoffgroesse> werkstoffgroessen() { return GROESSEN; }

// The match is exact after trimming, case included. The pointer refers to the static table, so it
// stays valid for the whole program.
const Werkstoffgroesse* werkstoffgroesse(std::string_view name) {
  const std::string_view n = trimmen(name);
  for (const Werkstoffgroesse& g : GROESSEN)
    if (g.name == n) return &g;
  return nullptr;
}

std::optional<double> werkstoff_zahl(std::string_view text) {
  std::string s(trimmen(text));
  if (s.empty() || s.front() == '+') return std::nullopt;
  // One decimal separator at most, a point or a comma.
  if (s.find(',') != std::string::npos && s.find('.') != std::string::npos) return std::nullopt;
  // There are no thousands separators: "7.850" is 7.85. Two commas, as in "1,2,3", become "1.2.3"
  // and fail below, because parsing stops at the second point.
  std::replace(s.begin(), s.end(), ',', '.');
  double wert = 0;
  const auto [ende, fehler] =
      std::from_chars(s.data(), s.data() + s.size(), wert, std::chars_format::general);
  // The whole text must be consumed, so "235 MPa" is refused rather than read as 235. from_chars
  // also accepts "inf" and "nan"; the finiteness test removes them.
  if (fehler != std::errc{} || ende != s.data() + s.size() || !std::isfinite(wert)) return std::nullopt;
  if (std::abs(wert) >= KEINE_GRENZE) return std::nullopt;
  return wert;
}

std::optional<Werkstoffwert> werkstoff_wert_lesen(std::string_view text) {
  Werkstoffwert w;
  const std::string_view t = trimmen(text);
  // The range mark is sought before any number is parsed: in "360 .. 510" it sits at index 4, and
  // werkstoff_zahl trims the halves "360 " and " 510". An open range such as "360 .." fails
  // because its empty half is no number.
  const std::size_t punkte = t.find("..");
  if (punkte == std::string_view::npos) {
    const auto zahl = werkstoff_zahl(t);
    if (!zahl) return std::nullopt;
    w.von = w.bis = *zahl;
    return w;
  }
  const auto von = werkstoff_zahl(t.substr(0, punkte));
  const auto bis = werkstoff_zahl(t.substr(punkte + 2));
  if (!von || !bis || *von > *bis) return std::nullopt;
  w.von = *von;
  w.bis = *bis;
  // "5 .. 5" is allowed, so equal bounds do not prove a single value; this flag tells the two
  // apart.
  w.bereich = true;
  return w;
}

// Unusable parts are dropped without a message, but a named material whose values all fail is kept
// with an empty list. Units are copied as written, so a consumer must not assume that they fit the
// quantity.
std::vector<Werkstoff> werkstoffe_aus_knoten(std::span<const Knoten> saetze, std::string_view datei) {
  std::vector<Werkstoff> ergebnis;
  for (const Knoten& satz : saetze) {
    Werkstoff w;
    w.name = text_von(satz, "name");
    if (w.name.empty()) continue;
    w.nummer = text_von(satz, "nummer");
    w.gruppe = text_von(satz, "gruppe");
    w.bemerkung = text_von(satz, "bemerkung");
    w.datei = std::string(datei);
    const std::string quelle = text_von(satz, "quelle");
    for (const Knoten& wert : satz.liste_oder_leer("werte")) {
      const std::string groesse = text_von(wert, "groesse");
      if (werkstoffgroesse(groesse) == nullptr) continue;
      std::optional<Werkstoffwert> gelesen = werkstoff_wert_lesen(wert.text_oder("wert"));
      if (!gelesen) continue;
      gelesen->groesse = groesse;
      gelesen->einheit = text_von(wert, "einheit");
      gelesen->bedingung = text_von(wert, "bedingung");
      gelesen->quelle = text_von(wert, "quelle");
      if (gelesen->quelle.empty()) gelesen->quelle = quelle;
      w.werte.push_back(std::move(*gelesen));
    }
    ergebnis.push_back(std::move(w));
  }
  return ergebnis;
}

Werkstoffdatei werkstoffdatei_aus_text(std::string_view inhalt, std::string name) {
  Werkstoffdatei datei;
  datei.name = std::move(name);
  try {
    // If the reader throws, the assignment does not happen: `saetze` stays empty and `fehler` is
    // set. `pfad` is left empty for the caller to fill in.
    datei.saetze = formeldatei_lesen(inhalt, &datei.doppelte_schluessel);
  } catch (const Fehler& e) {
    datei.fehler = als_werkstoffdatei(e.what(), datei.name);
  }
  return datei;
}

Werkstoffdatei werkstoffdatei_lesen(const fs::path& pfad) {
  Werkstoffdatei datei;
  datei.pfad = pfad;
  datei.name = pfad_als_text(pfad.filename());
  std::error_code ec;
  const fs::file_status status = fs::status(pfad, ec);
  // The type is tested rather than `ec`, which may be set for a missing file too. Other status
  // errors pass on to the read below, whose Fehler then supplies the reason.
  if (status.type() == fs::file_type::not_found) {
    datei.fehler = "Werkstoffdatei nicht gefunden: " + pfad_als_text(pfad);
    return datei;
  }
  // A pipe or a device could block or deliver without end: never opened.
  if (!ec && !fs::is_regular_file(status)) {
    datei.fehler = "Werkstoffdatei " + datei.name + ": keine gewöhnliche Datei";
    return datei;
  }
  try {
    const std::string inhalt = formeldatei_einlesen(pfad, pfad_als_text(pfad), MAX_WERKSTOFFDATEI_BYTES);
    Werkstoffdatei gelesen = werkstoffdatei_aus_text(inhalt, datei.name);
    gelesen.pfad = pfad;
    return gelesen;
  } catch (const Fehler& e) {
    datei.fehler = als_werkstoffdatei(e.what(), datei.name);
  }
  return datei;
}

namespace {

// The *.yaml files of a folder in code-point order, at most MAX_WERKSTOFFDATEIEN of them.
std::vector<fs::path> werkstoffdateien(const fs::path& ordner, bool* zu_viele) {
  std::vector<fs::path> pfade;
  std::error_code ec;
  // A missing folder sets `ec` and gives an empty list; an error midway ends the loop with the
  // paths found so far. Subfolders are not entered, and the extension must match in case, so
  // "a.YAML" and "a.yml" are passed over.
  for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec))
    if (it->path().extension() == ".yaml") pfade.push_back(it->path());
  // Sorting comes before the cut, so which files survive the limit does not depend on the order
  // the file system delivers.
  std::sort(pfade.begin(), pfade.end(),
            [](const fs::path& a, const fs::path& b) { return pfad_als_text(a) < pfad_als_text(b); });
  // Must be taken before the resize: 300 paths give true here and are then cut to 256, which no
  // longer exceeds the limit.
  if (zu_viele) *zu_viele = pfade.size() > MAX_WERKSTOFFDATEIEN;
  if (pfade.size() > MAX_WERKSTOFFDATEIEN) pfade.resize(MAX_WERKSTOFFDATEIEN);
  return pfade;
}

std::string zu_viele_werkstoffdateien() {
  return "Mehr als " + ganzzahl_text(MAX_WERKSTOFFDATEIEN) +
         " Werkstoffdateien – die übrigen werden nicht gelesen.";
}

}  // namespace

std::vector<Werkstoffdatei> werkstoffdateien_lesen(const fs::path& ordner) {
  bool zu_viele = false;
  std::vector<Werkstoffdatei> dateien;
  for (const fs::path& p : werkstoffdateien(ordner, &zu_viele)) dateien.push_back(werkstoffdatei_lesen(p));
  // The surplus is reported as an extra item without records, so the checker lists it like an
  // unreadable file.
  if (zu_viele) {
    Werkstoffdatei rest;
    rest.pfad = ordner;
    rest.name = pfad_als_text(ordner.filename());
    rest.fehler = zu_viele_werkstoffdateien();
    dateien.push_back(std::move(rest));
  }
  return dateien;
}

Werkstoffkatalog werkstoffe_laden(const fs::path& ordner) {
  Werkstoffkatalog katalog;
  bool zu_viele = false;
  // One file at a time: only the materials are kept, not every file's tree.
  for (const fs::path& p : werkstoffdateien(ordner, &zu_viele)) {
    const Werkstoffdatei d = werkstoffdatei_lesen(p);
    if (!d.fehler.empty()) katalog.fehler.push_back(d.fehler);
    // A failed file has no records, so it adds its message above and no materials here. The
    // returned vector lives until the loop ends, which lets its elements be moved out.
    for (Werkstoff& w : werkstoffe_aus_knoten(d.saetze, d.name)) katalog.werkstoffe.push_back(std::move(w));
  }
  if (zu_viele) katalog.fehler.push_back(zu_viele_werkstoffdateien());
  return katalog;
}

}  // namespace veltrino
