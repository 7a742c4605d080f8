// From Return in an input field of the calculation dialog to the updated labels and the worked
// solution, for the textbook examples of the shipped collection: all of them in turn (the typical
// formula), and the slowest; and a change of the result's unit.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "formeldatei/formel_datenbank.h"
#include "kern/sammlung.h"
#include "rechendialog.h"

using namespace veltrino;

namespace {

struct Fall {
  std::string name;
  std::unique_ptr<RechenDialog> dialog;
  QLineEdit* letztes = nullptr;
};

// One open dialog per textbook example, target chosen and every field filled.
std::vector<Fall> faelle_aufbauen() {
  FormelDB db(std::filesystem::path(VELTRINO_QUELL_DATEN) / "formeln.yaml");
  const auto datei = std::filesystem::path(VELTRINO_TEST_DATEN) / "lehrbuch_beispiele.yaml";
  std::vector<Fall> faelle;
  for (const Knoten& b : formeldatei_lesen(formeldatei_einlesen(datei, datei.string()))) {
    const Knoten* eintrag = db.suche_nach_id(b.text_oder("id"));
    if (!eintrag) continue;
    for (const Knoten& f : eintrag->liste_oder_leer("formeln")) {
      if (f.text_oder("display_text") != b.text_oder("formel")) continue;
      auto adapter = berechnung_vorbereiten(f.text_oder("display_text"), f.text_oder("sympy_expression"));
      if (!adapter) continue;
      std::vector<Knoten> eintraege;
      for (const Knoten* e : db.formeln_nach_kategorie(eintrag->text_oder("kategorie")))
        eintraege.push_back(*e);
      std::vector<Knoten> zeichen = sammle(eintraege, eintrag->text_oder("kategorie")).formelzeichen;
      FormelEngine engine(adapter->engine_dict);
      Fall fall{b.text_oder("id") + " " + b.text_oder("formel") + " -> " + b.text_oder("gesucht"),
                std::make_unique<RechenDialog>(
                    nullptr, std::move(engine), std::move(*adapter), f.text_oder("display_text"),
                    [zeichen](std::string_view n) { return symbol_angaben(zeichen, n); }),
                nullptr};
      QComboBox* auswahl = fall.dialog->var_auswahl;
      auswahl->setCurrentIndex(auswahl->findData(QString::fromStdString(b.text_oder("gesucht"))));
      fall.dialog->felder_aufbauen();
      if (const Knoten* ein = b.finde("eingaben")) {
        for (const auto& [var, text] : ein->eintraege()) {
          auto* feld =
              fall.dialog->findChild<QLineEdit*>(QString::fromStdString("eingabe_" + std::string(var)));
          if (!feld) continue;
          feld->setText(QString::fromUtf8(text.text()));
          fall.letztes = feld;
        }
      }
      if (fall.letztes) faelle.push_back(std::move(fall));
      break;
    }
  }
  return faelle;
}

void druecke_return(QLineEdit* feld) {
  QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(feld, &druck);
}

std::vector<Fall>& faelle() {
  static std::vector<Fall> alle = faelle_aufbauen();
  return alle;
}

void BM_ReturnAlleBeispiele(benchmark::State& state) {
  auto& alle = faelle();
  std::size_t i = 0;
  for (auto _ : state) {
    druecke_return(alle[i].letztes);
    i = (i + 1) % alle.size();
  }
  state.SetLabel(std::to_string(alle.size()) + " Beispiele reihum");
}

void BM_ReturnLangsamstes(benchmark::State& state) {
  auto& alle = faelle();
  // the slowest example by the median of a few runs each
  std::size_t langsamstes = 0;
  double hoechste = 0;
  for (std::size_t i = 0; i < alle.size(); ++i) {
    std::vector<double> zeiten;
    for (int k = 0; k < 7; ++k) {
      auto start = std::chrono::steady_clock::now();
      druecke_return(alle[i].letztes);
      zeiten.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(zeiten.begin(), zeiten.begin() + 3, zeiten.end());
    if (zeiten[3] > hoechste) hoechste = zeiten[3], langsamstes = i;
  }
  for (auto _ : state) druecke_return(alle[langsamstes].letztes);
  state.SetLabel(alle[langsamstes].name);
}

// Choosing another unit in the unit box re-shows the result and the worked solution without
// solving again: every example in turn, between the symbol's unit and the next one offered.
void BM_EinheitWechseln(benchmark::State& state) {
  auto& alle = faelle();
  for (Fall& f : alle) druecke_return(f.letztes);  // a fresh result in every dialog
  std::vector<RechenDialog*> mit_auswahl;
  for (Fall& f : alle)
    if (f.dialog->ergebnis_einheit->count() > 1) mit_auswahl.push_back(f.dialog.get());
  std::size_t i = 0;
  int wahl = 1;
  for (auto _ : state) {
    mit_auswahl[i]->ergebnis_einheit->setCurrentIndex(wahl);
    if (++i == mit_auswahl.size()) i = 0, wahl = 1 - wahl;
  }
  state.SetLabel(std::to_string(mit_auswahl.size()) + " Beispiele mit Einheitenauswahl");
}

BENCHMARK(BM_ReturnAlleBeispiele)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EinheitWechseln)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReturnLangsamstes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  faelle().clear();
  benchmark::Shutdown();
  return 0;
}
