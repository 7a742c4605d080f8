// Main window timings, offscreen: start-up with a large formula file (load and menus), showing a
// category, and the thumbnails of large images.
#include <benchmark/benchmark.h>

#include <chrono>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "bild_laden.h"
#include "formel_spalte.h"
#include "formeldatei/formel_datenbank.h"
#include "gui_bench.h"
#include "gui_veltrino.h"
#include "kategorie_menue.h"
#include "lanczos.h"
#include "symbol_liste.h"
#include "testdatei.h"

using namespace veltrino;

namespace {

// The returned path does not keep the directory alive: it is deleted together with the
// `QTemporaryDir`, which must outlive every use of the path.
std::filesystem::path ordner(const QTemporaryDir& dir) {
  return std::filesystem::path(dir.path().toStdString());
}

// Binary mode keeps the line ends as written on every platform.
void schreibe(const std::filesystem::path& pfad, const std::string& text) {
  std::filesystem::create_directories(pfad.parent_path());
  std::ofstream(pfad, std::ios::binary) << text;
}

// A photo-like test image: gradients with shapes and fine detail, so the encoders do real work.
QImage testbild(int b, int h) {
  QImage bild(b, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    // Format_RGB32 stores each pixel as one 32-bit value, which is what makes the cast to QRgb
    // valid.
    auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
    // Since x < b and y < h, the gradients stay within 0 to 254; x = 2000 of 4000 gives 127. The
    // mask folds the third channel into one byte, which makes it jump between neighbouring pixels.
    for (int x = 0; x < b; ++x) zeile[x] = qRgb((x * 255) / b, (y * 255) / h, ((x ^ y) * 7) & 255);
  }
  QPainter maler(&bild);
  maler.setBrush(QColor(109, 74, 255));
  // The factors with the modulo scatter the centres over the image: for 4000 x 3000, i = 5 lands
  // at (885, 65). Ellipses near an edge are clipped.
  for (int i = 0; i < 40; ++i) maler.drawEllipse(QPoint((i * 977) % b, (i * 613) % h), 120, 80);
  return bild;
}

// 10,000 entries: 50,000 formulas in 1,000 categories.
const QTemporaryDir& grosse_datei() {
  // Both statics are initialised once, on the first call, and `dir` has to come first because the
  // lambda writes into it. The directory then lasts until the program ends, so all benches that
  // ask for it read the same file.
  static QTemporaryDir dir;
  static const bool geschrieben = [] {
    schreibe(ordner(dir) / "formeln.yaml", bench::erzeuge_formeldatei(10000));
    return true;
  }();
  (void)geschrieben;
  return dir;
}

void BM_Start_grosse_Datei(benchmark::State& state) {
  const auto pfad = ordner(grosse_datei());
  for (auto _ : state) {
    QMainWindow fenster;
    // `app` is declared after the window it is given, so it is destroyed first. Both destructors
    // run inside the iteration and count towards the time.
    VeltrinoApp app(&fenster, pfad);
    benchmark::DoNotOptimize(app.kategorien_map.size());
  }
}
BENCHMARK(BM_Start_grosse_Datei)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Loads the same file without a window; the gap to the start-up bench is what the window, menus
// and first display cost.
void BM_nur_Laden_grosse_Datei(benchmark::State& state) {
  const auto pfad = ordner(grosse_datei()) / "formeln.yaml";
  for (auto _ : state) {
    FormelDB db(pfad);
    benchmark::DoNotOptimize(db.formeln.size());
  }
}
BENCHMARK(BM_nur_Laden_grosse_Datei)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_nur_Menues_1000_Kategorien(benchmark::State& state) {
  FormelDB db(ordner(grosse_datei()) / "formeln.yaml");
  std::vector<std::string> pfade;
  for (const auto& e : db.formeln) {
    const std::string k = e.text_oder("kategorie");
    // Keeps each category once, in order of first appearance. The linear search is slow for many
    // categories but runs before the timed loop.
    if (std::find(pfade.begin(), pfade.end(), k) == pfade.end()) pfade.push_back(k);
  }
  for (auto _ : state) {
    QMenuBar leiste;
    // Building the tree from the paths is timed together with the menus, and so is destroying the
    // bar at the end of the iteration. The callback is empty because no entry is triggered.
    menu_rekursiv(&leiste, kategorie_baum(pfade), [](const std::string&) {});
    benchmark::DoNotOptimize(leiste.actions().size());
  }
  state.counters["kategorien"] = static_cast<double>(pfade.size());
}
BENCHMARK(BM_nur_Menues_1000_Kategorien)->Unit(benchmark::kMillisecond);

// One category of 50 formulas (40 main, 10 additional) and 30 symbols, no images.
void BM_Kategorie_zeigen(benchmark::State& state) {
  std::string y = "- kategorie: Prüfung/Zugversuch\n  formeln:\n";
  for (int i = 0; i < 50; ++i) {
    y += "    - display_text: sigma_z" + std::to_string(i) + " = F_m / (pi * d_0^2 / 4)\n";
    y += "      sympy_expression: F_m / (pi * d_0**2 / 4)\n";
    y += "      bedeutung: Zugspannung aus Kraft und Durchmesser<br>nach dem Bruch gemessen\n";
    if (i >= 40) y += "      typ: zusatz\n";
  }
  y += "  formelzeichen:\n";
  for (int i = 0; i < 30; ++i)
    y += "    - {symbol: sigma_" + std::to_string(i) +
         ", einheit: N/mm^2, beschreibung: Spannung im Querschnitt der Probe, bezogen auf den "
         "Anfangsquerschnitt}\n";
  QTemporaryDir dir;
  schreibe(ordner(dir) / "formeln.yaml", y);
  QMainWindow fenster;
  VeltrinoApp app(&fenster, ordner(dir));
  fenster.show();
  // Handles the events of the first showing here, so that they do not fall into the first timed
  // iteration.
  QApplication::processEvents();
  for (auto _ : state) {
    app._show_kategorie("Prüfung/Zugversuch");
    if (state.range(0)) QApplication::processEvents();  // layout and paint as well
  }
}
BENCHMARK(BM_Kategorie_zeigen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same category's panes one by one: where the time of showing it goes.
Sammlung kategorie_50_30() {
  // Builds the nodes directly in memory, so the pane benches need neither a file nor a parser.
  // Formulas 40 to 49 get the type "zusatz", which gives the same 40 to 10 split as the text
  // above.
  Sammlung s;
  for (int i = 0; i < 50; ++i) {
    Knoten::Abbildung f{
        {"display_text", Knoten::aus_text("sigma_z" + std::to_string(i) + " = F_m / (pi * d_0^2 / 4)")},
        {"sympy_expression", Knoten::aus_text("F_m / (pi * d_0**2 / 4)")},
        {"bedeutung", Knoten::aus_text("Zugspannung aus Kraft und Durchmesser<br>nach dem Bruch")}};
    if (i >= 40) f.emplace_back("typ", Knoten::aus_text("zusatz"));
    s.formeln.push_back(Knoten::aus_abbildung(std::move(f)));
  }
  for (int i = 0; i < 30; ++i)
    s.formelzeichen.push_back(
        Knoten::aus_abbildung({{"symbol", Knoten::aus_text("sigma_" + std::to_string(i))},
                               {"einheit", Knoten::aus_text("N/mm^2")},
                               {"beschreibung", Knoten::aus_text("Spannung im Querschnitt")}}));
  return s;
}

void BM_nur_Formelspalte_50(benchmark::State& state) {
  const Sammlung s = kategorie_50_30();
  // The column is never shown, so this times `render` without painting.
  FormelSpalte spalte([](const Knoten&) {});
  for (auto _ : state) spalte.render(s);
}
BENCHMARK(BM_nur_Formelspalte_50)->Unit(benchmark::kMillisecond);

// A category of `n` formulas in a shown column: rebuilt and painted. Only the rows in view are
// made, so 20 and 20,000 formulas should cost about the same.
void BM_Formelspalte_zeigen_und_malen(benchmark::State& state) {
  Sammlung s;
  for (int i = 0; i < state.range(0); ++i)
    s.formeln.push_back(Knoten::aus_abbildung(
        {{"display_text", Knoten::aus_text("sigma_z" + std::to_string(i) + " = F_m / (pi * d_0^2 / 4)")},
         {"sympy_expression", Knoten::aus_text("F_m / (pi * d_0**2 / 4)")},
         {"bedeutung", Knoten::aus_text("Zugspannung aus Kraft und Durchmesser")}}));
  FormelSpalte spalte([](const Knoten&) {});
  // The fixed size keeps the number of rows in view equal for both arguments; otherwise their
  // times could not be compared.
  spalte.resize(1100, 700);
  spalte.show();
  QApplication::processEvents();
  for (auto _ : state) {
    spalte.render(s);
    // `grab` paints the widget into a pixmap at once, without waiting for the event loop, so the
    // painting belongs to the iteration.
    benchmark::DoNotOptimize(spalte.grab());
  }
}
BENCHMARK(BM_Formelspalte_zeigen_und_malen)->Arg(20)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_nur_Symbolliste_30(benchmark::State& state) {
  const Sammlung s = kategorie_50_30();
  SymbolListe liste;
  for (auto _ : state) liste.render(s);
}
BENCHMARK(BM_nur_Symbolliste_30)->Unit(benchmark::kMillisecond);

// Writes one 12-megapixel image in both formats on the first call, which the benches make before
// their loops, so encoding is not timed.
const QTemporaryDir& grosse_bilder() {
  static QTemporaryDir dir;
  static const bool geschrieben = [] {
    const QImage bild = testbild(4000, 3000);
    bild.save(dir.filePath(QStringLiteral("gross.jpg")), "JPEG", 90);
    bild.save(dir.filePath(QStringLiteral("gross.png")), "PNG");
    return true;
  }();
  (void)geschrieben;
  return dir;
}

void BM_Vorschau_JPEG_4000x3000(benchmark::State& state) {
  const auto pfad = ordner(grosse_bilder()) / "gross.jpg";
  for (auto _ : state) {
    const GeladenesBild b = lade_vorschaubild(pfad, VeltrinoApp::THUMB_BREITE, VeltrinoApp::THUMB_HOEHE);
    // A height of 140 leaves 4000 * 140 / 3000 = 186.67 columns, cut to 186. Any other size marks
    // the bench as failed, so a wrong thumbnail cannot pass as a fast one.
    if (b.bild.size() != QSize(186, 140)) state.SkipWithError("falsche Größe");
  }
}
BENCHMARK(BM_Vorschau_JPEG_4000x3000)->Unit(benchmark::kMillisecond);

// Covers decoding and shrinking together; the Lanczos bench below measures the shrinking alone.
void BM_Vorschau_PNG_4000x3000_gesamt(benchmark::State& state) {
  const auto pfad = ordner(grosse_bilder()) / "gross.png";
  for (auto _ : state) {
    const GeladenesBild b = lade_vorschaubild(pfad, VeltrinoApp::THUMB_BREITE, VeltrinoApp::THUMB_HOEHE);
    if (b.bild.size() != QSize(186, 140)) state.SkipWithError("falsche Größe");
  }
}
BENCHMARK(BM_Vorschau_PNG_4000x3000_gesamt)->Unit(benchmark::kMillisecond);

// One shipped sketch (1200 x 560 PNG): its thumbnail read from bilder/vorschau/ against made anew.
void BM_Vorschau_Skizze(benchmark::State& state) {
  const std::filesystem::path bilder = std::filesystem::path(VELTRINO_QUELL_DATEN) / "bilder";
  // Argument 0 passes no ready thumbnail, which forces the one made from the sketch. The lookup of
  // the path is not timed.
  const auto mitgeliefert = state.range(0) ? vorschau_pfad(bilder, "zugprobe_rund.png") : std::nullopt;
  for (auto _ : state) {
    const GeladenesBild b = lade_vorschaubild(bilder / "zugprobe_rund.png", VeltrinoApp::THUMB_BREITE,
                                              VeltrinoApp::THUMB_HOEHE, mitgeliefert);
    // 1200 x 560 shrinks by exactly four, so nothing is rounded here.
    if (b.bild.size() != QSize(300, 140)) state.SkipWithError("falsche Größe");
  }
}
BENCHMARK(BM_Vorschau_Skizze)->ArgName("mitgeliefert")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The resampling step alone, from the decoded PNG.
void BM_Lanczos_4000x3000_nach_186x140(benchmark::State& state) {
  // Decoded once before the loop, so only the scaling is timed.
  const QImage bild(QString::fromStdString((ordner(grosse_bilder()) / "gross.png").string()));
  for (auto _ : state) benchmark::DoNotOptimize(lanczos_skalieren(bild, 186, 140));
}
BENCHMARK(BM_Lanczos_4000x3000_nach_186x140)->Unit(benchmark::kMillisecond);

// The shipped collection, in a window of desktop size: start until the first paint and until the
// sketches of the first category are in; switching to "Zugversuch" (which has sketches) until
// they are painted. `gesperrt_ms` is how long the call itself holds the window's thread.
using Uhr = bench::Uhr;
using bench::Malzeit;

double ms_seit(Uhr::time_point t0) {
  return std::chrono::duration<double, std::milli>(Uhr::now() - t0).count();
}

// All tiles (thumbnails or their error labels) of the category shown are in the strip.
bool kacheln_da(const VeltrinoApp& app) {
  // Without a selected formula there are no images to wait for.
  if (!app._selected_formel) return true;
  int n = 0;
  for (const QWidget* w : app.thumb_inner->findChildren<QWidget*>()) {
    // Error labels count as well: an image that cannot be loaded would otherwise keep the count
    // short and the wait below would never end.
    if (w->objectName() == QLatin1String("thumb") || w->objectName() == QLatin1String("bild_fehler")) ++n;
  }
  // Demands equality, so tiles left over from another category also count as not ready. A
  // selection without images is ready once the strip holds none.
  return n == static_cast<int>(app._selected_formel->bilder.size());
}

// Blocks until events arrive instead of spinning, and lets them be handled until the tiles are in.
void bis_kacheln_gemalt(QMainWindow& fenster, const VeltrinoApp& app) {
  while (!kacheln_da(app)) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // `repaint` draws immediately, whereas `update` would only queue it; when this returns, the
  // tiles are painted and the caller can read the clock.
  fenster.repaint();
}

void BM_Start_ausgeliefert_bis_gemalt(benchmark::State& state) {
  double erste_malung = 0, gesperrt = 0;
  for (auto _ : state) {
    const auto t0 = Uhr::now();
    QMainWindow fenster;
    fenster.resize(1280, 820);
    Malzeit malzeit;
    // Must be installed before `show`, or the first paint could be missed and the loop below would
    // wait for a time that is never set.
    fenster.installEventFilter(&malzeit);
    VeltrinoApp app(&fenster, std::filesystem::path(VELTRINO_QUELL_DATEN));
    fenster.show();
    // Taken before any event is processed here: it covers creating the window and the app and the
    // call to `show`.
    gesperrt += ms_seit(t0);
    while (!malzeit.erste) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    erste_malung += std::chrono::duration<double, std::milli>(*malzeit.erste - t0).count();
    bis_kacheln_gemalt(fenster, app);
    // The manual time is given in seconds, so 250 ms becomes 0.25. It is read before the window
    // and the app are destroyed, which keeps their teardown out of the result.
    state.SetIterationTime(ms_seit(t0) / 1000.0);
  }
  // The variables hold sums over all iterations; `kAvgIterations` divides them by the iteration
  // count.
  state.counters["erste_malung_ms"] = benchmark::Counter(erste_malung, benchmark::Counter::kAvgIterations);
  state.counters["gesperrt_ms"] = benchmark::Counter(gesperrt, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Start_ausgeliefert_bis_gemalt)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Wechsel_Zugversuch_bis_gemalt(benchmark::State& state) {
  QMainWindow fenster;
  fenster.resize(1280, 820);
  VeltrinoApp app(&fenster, std::filesystem::path(VELTRINO_QUELL_DATEN));
  fenster.show();
  // Finishes the start-up, including its tiles, so none of that work runs into the first switch.
  bis_kacheln_gemalt(fenster, app);
  double gesperrt = 0;
  for (auto _ : state) {
    app._show_kategorie("Festigkeitslehre");  // no sketches: away and back
    // Waits until the old tiles are gone. With manual timing only the span from `t0` counts, so
    // this way back is free.
    bis_kacheln_gemalt(fenster, app);
    const auto t0 = Uhr::now();
    app._show_kategorie("Werkstoffprüfung/Zugversuch");
    gesperrt += ms_seit(t0);
    bis_kacheln_gemalt(fenster, app);
    state.SetIterationTime(ms_seit(t0) / 1000.0);
  }
  state.counters["gesperrt_ms"] = benchmark::Counter(gesperrt, benchmark::Counter::kAvgIterations);
  // Relies on the loop ending on the category with sketches, so a formula is selected here.
  state.counters["bilder"] = static_cast<double>(app._selected_formel->bilder.size());
}
BENCHMARK(BM_Wechsel_Zugversuch_bis_gemalt)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A category that names the shipped sketches 2,000 times (six files, as a collection copied into
// itself many times would): switching to it until all its tiles are painted.
void BM_Wechsel_2000_Skizzen_bis_gemalt(benchmark::State& state) {
  QTemporaryDir dir;
  const auto daten = ordner(dir);
  // A link suffices because only the formula file has to differ; it is written next to the link in
  // the temporary directory.
  std::filesystem::create_directory_symlink(std::filesystem::path(VELTRINO_QUELL_DATEN) / "bilder",
                                            daten / "bilder");
  const char* dateien[] = {"zugprobe_rund.png",         "zugprobe_flach.png", "spannung_dehnung_stahl.png",
                           "spannung_dehnung_rp02.png", "hooke_gerade.png",   "zugversuch_dehnungen.png"};
  // A category without images comes first, to have somewhere to switch away to between the timed
  // switches.
  std::string text = "- kategorie: Leer\n  formeln:\n  - display_text: a = b\n";
  // All 200 entries carry the same category, so their ten images each add up to the 2,000 tiles of
  // one strip.
  for (int e = 0; e < 200; ++e) {
    text += "- kategorie: Skizzen\n  formeln:\n  - display_text: F = m*a\n  bilder:\n";
    for (int i = 0; i < 10; ++i) {
      // Each entry starts one file further on: entry 0 takes files 0 to 5 and then 0 to 3, entry 1
      // begins with file 1. Neighbouring tiles thus show different files.
      text += "  - dateiname: " + std::string(dateien[(e + i) % 6]) + "\n    beschreibung: Skizze " +
              std::to_string(i) + "\n";
    }
  }
  schreibe(daten / "formeln.yaml", text);
  QMainWindow fenster;
  fenster.resize(1280, 820);
  VeltrinoApp app(&fenster, daten);
  fenster.show();
  bis_kacheln_gemalt(fenster, app);
  for (auto _ : state) {
    app._show_kategorie("Leer");
    // The strip must be empty again before the clock starts; otherwise the old 2,000 tiles could
    // satisfy the count at once.
    bis_kacheln_gemalt(fenster, app);
    const auto t0 = Uhr::now();
    app._show_kategorie("Skizzen");
    bis_kacheln_gemalt(fenster, app);
    state.SetIterationTime(ms_seit(t0) / 1000.0);
  }
  state.counters["bilder"] = static_cast<double>(app._selected_formel->bilder.size());
}
BENCHMARK(BM_Wechsel_2000_Skizzen_bis_gemalt)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// Widgets need a QApplication, which `gui_benches` creates before running any bench. The shared
// directories are function statics, created only once a bench asks for them and removed after main
// returns.
int main(int argc, char** argv) { return veltrino::bench::gui_benches(argc, argv); }
