/*
 * Plots the target of a finished calculation against one of its inputs, as curves and as a table
 * of values. Choosing x makes x_gewaehlt propose a range and call zeichnen, which reads the
 * fields, has wertetabelle compute the points and hands them to diagramm_bauen and
 * tabelle_fuellen. The last good result stays in tabelle_, which is empty after an error; copying
 * reads it from there, while saving renders the chart view as it stands.
 */
#include "diagramm_fenster.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

#include "einheiten/einheiten.h"
#include "fehler.h"
#include "kern/thema.h"
#include "text/formatting.h"
#include "text/text.h"
#include "widget_hilfen.h"

namespace veltrino {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// Comma and point both count as the decimal mark: "1,5" and "1.5" give 1.5, and "1.250" is 1.25.
// With two marks, as in "1.250,5", the text becomes "1.250.5" and is refused. Empty text, infinity
// and NaN give nothing as well.
std::optional<double> deutsche_zahl(const QString& text) {
  const std::string roh = text.toStdString();
  std::string s(trimmen(roh));
  for (char& c : s)
    if (c == ',') c = '.';
  bool ok = false;
  const double x = QString::fromStdString(s).toDouble(&ok);
  if (!ok || !std::isfinite(x)) return std::nullopt;
  return x;
}

QString achsentitel(const std::string& name, const std::string& einheit) {
  std::string t = verschoenern_formel(name);
  if (!trimmen(einheit).empty()) t += " in " + verschoenern_formel(trimmen(einheit));
  return qt(t);
}

// The same as rich text for an axis: an index after "_" lowered, as the formula column shows it.
QString achsentitel_gesetzt(const std::string& name, const std::string& einheit) {
  const QString text = achsentitel(name, einheit);
  QString html;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'_' && i + 1 < text.size() && (text[i + 1].isLetterOrNumber())) {
      // "F_max in N" becomes "F<sub>max</sub> in N": the index runs up to the first character that
      // is neither letter nor digit, and the underscore is dropped. An underscore with no such
      // character after it stays as it is. All text is escaped, since the title is read as markup.
      qsizetype ende = i + 1;
      while (ende < text.size() && text[ende].isLetterOrNumber()) ++ende;
      html +=
          QStringLiteral("<sub>") + text.mid(i + 1, ende - i - 1).toHtmlEscaped() + QStringLiteral("</sub>");
      // One short of the end, because the loop's ++i still follows: in "F_max" ende is 5, so i
      // becomes 4 and then 5.
      i = ende - 1;
    } else {
      html += QString(text[i]).toHtmlEscaped();
    }
  }
  return html;
}

// Used in turn, so a fifth curve has the first colour again.
const QColor KURVENFARBEN[] = {QColor(0x6d, 0x4a, 0xff), QColor(0xcc, 0x55, 0x00), QColor(0x2c, 0xa4, 0x44),
                               QColor(0x00, 0x77, 0xaa)};

}  // namespace

DiagrammFenster::DiagrammFenster(QWidget* eltern, FormelEngine engine, Auswertung a)
    : QDialog(eltern), engine_(std::move(engine)), a_(std::move(a)) {
  setObjectName(QStringLiteral("diagramm"));
  setWindowTitle(qt("Diagramm: " + verschoenern_formel(a_.ziel)));
  resize(760, 560);

  auto* layout = new QVBoxLayout(this);
  auto* wahl = new QHBoxLayout;
  x_ = new QComboBox;
  x_->setObjectName(QStringLiteral("diagramm_x"));
  // The entry shows the prettified name but carries the raw one as its data; lookups in a_ need
  // the raw name.
  for (const Eingabefeld& f : a_.felder) x_->addItem(qt(verschoenern_formel(f.var)), qt(f.var));
  von_ = new QLineEdit;
  von_->setObjectName(QStringLiteral("diagramm_von"));
  bis_ = new QLineEdit;
  bis_->setObjectName(QStringLiteral("diagramm_bis"));
  for (QLineEdit* feld : {von_, bis_}) feld->setMaximumWidth(110);
  log_x_ = new QCheckBox(QStringLiteral("x logarithmisch"));
  log_x_->setObjectName(QStringLiteral("diagramm_log_x"));
  log_y_ = new QCheckBox(QStringLiteral("y logarithmisch"));
  log_y_->setObjectName(QStringLiteral("diagramm_log_y"));
  punkte_ = new QSpinBox;
  punkte_->setObjectName(QStringLiteral("diagramm_punkte"));
  punkte_->setRange(2, 10000);
  punkte_->setValue(200);
  punkte_->setToolTip(QStringLiteral("Zahl der Punkte"));
  auto* zeichnen_knopf = new QPushButton(QStringLiteral("Zeichnen"));
  // In a dialog, Return would also press an auto-default button, although returnPressed of the
  // range fields already draws.
  zeichnen_knopf->setAutoDefault(false);
  wahl->addWidget(new QLabel(QStringLiteral("x:")));
  wahl->addWidget(x_);
  wahl->addWidget(new QLabel(QStringLiteral("von")));
  wahl->addWidget(von_);
  wahl->addWidget(new QLabel(QStringLiteral("bis")));
  wahl->addWidget(bis_);
  wahl->addWidget(log_x_);
  wahl->addWidget(log_y_);
  wahl->addWidget(new QLabel(QStringLiteral("Punkte")));
  wahl->addWidget(punkte_);
  wahl->addWidget(zeichnen_knopf);
  wahl->addStretch(1);
  layout->addLayout(wahl);

  hinweis_ = new QLabel;
  hinweis_->setObjectName(QStringLiteral("diagramm_hinweis"));
  hinweis_->setWordWrap(true);
  layout->addWidget(hinweis_);

  auto* reiter = new QTabWidget;
  ansicht_ = new QChartView;
  ansicht_->setObjectName(QStringLiteral("diagramm_ansicht"));
  ansicht_->setRenderHint(QPainter::Antialiasing);
  wertetabelle_ = new QTableWidget;
  wertetabelle_->setObjectName(QStringLiteral("wertetabelle"));
  wertetabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  wertetabelle_->verticalHeader()->setVisible(false);
  reiter->addTab(ansicht_, QStringLiteral("Diagramm"));
  reiter->addTab(wertetabelle_, QStringLiteral("Wertetabelle"));
  layout->addWidget(reiter, 1);

  zeiger_ = new QLabel;
  zeiger_->setObjectName(QStringLiteral("diagramm_zeiger"));
  auto* knoepfe = new QHBoxLayout;
  auto* kopieren = new QPushButton(QStringLiteral("Tabelle kopieren"));
  auto* speichern_knopf = new QPushButton(QStringLiteral("Diagramm speichern …"));
  auto* schliessen = new QPushButton(QStringLiteral("Schließen"));
  for (QPushButton* k : {kopieren, speichern_knopf, schliessen}) k->setAutoDefault(false);
  knoepfe->addWidget(zeiger_, 1);
  knoepfe->addWidget(kopieren);
  knoepfe->addWidget(speichern_knopf);
  knoepfe->addWidget(schliessen);
  layout->addLayout(knoepfe);

  // activated fires on the user's choice only, and also when the same entry is picked again, which
  // resets the range.
  connect(x_, &QComboBox::activated, this, [this] { x_gewaehlt(); });
  connect(zeichnen_knopf, &QPushButton::clicked, this, [this] { zeichnen(); });
  for (QLineEdit* feld : {von_, bis_}) connect(feld, &QLineEdit::returnPressed, this, [this] { zeichnen(); });
  connect(kopieren, &QPushButton::clicked, this, [this] { tabelle_kopieren(); });
  connect(speichern_knopf, &QPushButton::clicked, this, [this] {
    const QString pfad = QFileDialog::getSaveFileName(this, QStringLiteral("Diagramm speichern"), QString(),
                                                      QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)"));
    if (!pfad.isEmpty()) speichern(pfad);
  });
  connect(schliessen, &QPushButton::clicked, this, &QDialog::close);

  // Must come last: it leads to zeichnen, which needs the fields, the hint, the chart view and the
  // table to exist.
  x_gewaehlt();
}

// A new x: its range around the value of the run, then the diagram.
void DiagrammFenster::x_gewaehlt() {
  const std::string x = x_->currentData().toString().toStdString();
  // Stays 1 when the run has no value for x, which gives the range 0.5 to 2.
  double wert = 1;
  for (const Eingabefeld& f : a_.felder) {
    if (f.var != x) continue;
    if (const auto it = a_.eingaben.find(x); it != a_.eingaben.end()) {
      // Converts from the base unit to the unit of the field: a base value of 0.02 with a factor
      // of 0.001 gives 20. In a zahlenwertgleichung the value is taken without conversion.
      wert = it->second.basiswert() / (a_.zahlenwertgleichung ? 1.0 : einheit_faktor(f.einheit));
    }
  }
  // From half to double the value: 20 gives 10 to 40. For -20 the bounds come out as -10 and -40
  // and are swapped; 0 would give an empty range and takes -1 to 1 instead.
  double von = wert / 2, bis = wert * 2;
  if (wert < 0) std::swap(von, bis);
  if (wert == 0) von = -1, bis = 1;
  // The range reaches zeichnen only as the text of these fields, so deutsche_zahl must be able to
  // read what tabellenzahl writes.
  von_->setText(qt(tabellenzahl(von)));
  bis_->setText(qt(tabellenzahl(bis)));
  zeichnen();
}

// Returns whether a diagram was drawn. Each failure goes through fehler, which also clears the
// stored table, the chart and the value table, so that no old result stands beside the message.
bool DiagrammFenster::zeichnen() {
  const std::optional<double> von = deutsche_zahl(von_->text()), bis = deutsche_zahl(bis_->text());
  const auto fehler = [this](const std::string& text) {
    hinweis_->setText(qt(text));
    QPalette p = hinweis_->palette();
    p.setColor(QPalette::WindowText, QColor(qt(std::string(FARBE_FEHLER))));
    hinweis_->setPalette(p);
    tabelle_.reset();
    ansicht_->setChart(new QChart);
    wertetabelle_->clear();
    wertetabelle_->setRowCount(0);
    wertetabelle_->setColumnCount(0);
    return false;
  };
  if (!von || !bis) return fehler("Bitte Zahlen für „von“ und „bis“ eingeben.");
  Diagrammwunsch w{x_->currentData().toString().toStdString(), *von, *bis, log_x_->isChecked(),
                   punkte_->value()};
  Diagrammergebnis e = wertetabelle(engine_, a_, w);
  // When no table can be computed, the result carries its reason in hinweis, and that is shown as
  // the error.
  if (!e.tabelle) return fehler(e.hinweis);
  tabelle_ = std::move(e.tabelle);
  QPalette p = hinweis_->palette();
  p.setColor(QPalette::WindowText, QColor(qt(std::string(FARBE_ERSATZ))));
  hinweis_->setPalette(p);
  // Set before diagramm_bauen, which may append its note about the y axis to this text.
  hinweis_->setText(tabelle_->numerisch
                        ? QStringLiteral("numerisch: jeder Punkt ohne Einheitenprüfung berechnet")
                        : QString());
  diagramm_bauen(*tabelle_);
  tabelle_fuellen(*tabelle_);
  return true;
}

// Needs at least one x value, in ascending order, and in each curve one y per x value. The chart
// takes over the axes and series added to it.
void DiagrammFenster::diagramm_bauen(const Wertetabelle& t) {
  auto* chart = new QChart;
  chart->setLocalizeNumbers(true);
  QLocale deutsch(QLocale::German, QLocale::Germany);
  deutsch.setNumberOptions(
      QLocale::OmitGroupSeparator);  // 1.250 would read as one thousand two hundred fifty
  chart->setLocale(deutsch);
  chart->legend()->setVisible(t.kurven.size() > 1 || !t.punkte_des_laufs.empty());
  chart->legend()->setAlignment(Qt::AlignBottom);

  // A local copy: one finite y ≤ 0 makes this diagram linear, while the check box keeps its state.
  // Values that are not finite do not count, as they are gaps anyway.
  bool log_y = log_y_->isChecked();
  if (log_y) {
    for (const std::vector<double>& k : t.kurven)
      for (const double y : k)
        if (std::isfinite(y) && y <= 0) log_y = false;
    if (!log_y)
      hinweis_->setText(hinweis_->text() + (hinweis_->text().isEmpty() ? "" : " – ") +
                        QStringLiteral("y hat Werte ≤ 0: die y-Achse bleibt linear."));
  }
  const auto neue_achse = [](bool logarithmisch) -> QAbstractAxis* {
    if (logarithmisch) {
      auto* achse = new QLogValueAxis;
      achse->setBase(10);
      achse->setLabelFormat(QStringLiteral("%.6g"));
      return achse;
    }
    auto* achse = new QValueAxis;
    achse->setLabelFormat(QStringLiteral("%.6g"));
    return achse;
  };
  // The x scale follows the table, whose points were computed for it; the y scale is only a matter
  // of display.
  QAbstractAxis* x_achse = neue_achse(t.logarithmisch);
  QAbstractAxis* y_achse = neue_achse(log_y);
  x_achse->setTitleText(achsentitel_gesetzt(t.x, t.x_einheit));
  y_achse->setTitleText(achsentitel_gesetzt(t.y, t.y_einheit));
  chart->addAxis(x_achse, Qt::AlignBottom);
  chart->addAxis(y_achse, Qt::AlignLeft);

  // These stay infinite when no curve has a finite value, which the range setting below tests for.
  double y_min = INFINITY, y_max = -INFINITY;
  for (std::size_t k = 0; k < t.kurven.size(); ++k) {
    const QColor farbe = KURVENFARBEN[k % std::size(KURVENFARBEN)];
    const QString name =
        qt(verschoenern_formel(t.kurven.size() > 1 ? t.y + "_" + std::to_string(k + 1) : t.y));
    // One series per piece between breaks: no line is drawn across a gap or a pole.
    QList<QPointF> stueck;
    bool erstes = true;
    // Turns the points collected so far into a series and starts a new piece. Without points it
    // does nothing, so a break at the start or several in a row leave no empty series.
    const auto abschliessen = [&] {
      if (stueck.isEmpty()) return;
      auto* reihe = new QLineSeries;
      reihe->setName(name);
      reihe->setPen(QPen(farbe, 2));
      reihe->replace(stueck);
      chart->addSeries(reihe);
      // An axis can be attached only once it and the series both belong to the chart.
      reihe->attachAxis(x_achse);
      reihe->attachAxis(y_achse);
      // Later pieces of the same curve hide their legend entry, so a curve in three pieces is
      // listed once. The marker exists only after addSeries.
      if (!erstes) chart->legend()->markers(reihe).front()->setVisible(false);
      erstes = false;
      connect(reihe, &QLineSeries::hovered, this,
              [this, t_x = t.x, t_y = t.y](const QPointF& punkt, bool drin) {
                if (!drin) return;
                zeiger_->setText(qt(verschoenern_formel(t_x) + " = " + tabellenzahl(punkt.x()) + "; " +
                                    verschoenern_formel(t_y) + " = " + tabellenzahl(punkt.y())));
              });
      stueck.clear();
    };
    for (std::size_t i = 0; i < t.x_werte.size(); ++i) {
      const double y = t.kurven[k][i];
      // The y values 1, 2, infinity, 4, 5 give two pieces, 1–2 and 4–5.
      if (!std::isfinite(y) || (log_y && y <= 0)) {
        abschliessen();
        continue;
      }
      stueck.append(QPointF(t.x_werte[i], y));
      y_min = std::min(y_min, y);
      y_max = std::max(y_max, y);
    }
    abschliessen();
  }
  if (!t.punkte_des_laufs.empty()) {
    auto* punkt = new QScatterSeries;
    punkt->setName(QStringLiteral("Rechnung"));
    punkt->setMarkerSize(10);
    punkt->setColor(QColor(qt(std::string(FARBE_FEHLER))));
    for (const auto& [x, y] : t.punkte_des_laufs) {
      // The test for log_y looked at the curves only, so a point of the run can still be ≤ 0 here;
      // a logarithmic axis has no place for it. Points outside the x range are left out too.
      if (x < t.x_werte.front() || x > t.x_werte.back() || !std::isfinite(y) || (log_y && y <= 0)) continue;
      punkt->append(x, y);
    }
    chart->addSeries(punkt);
    punkt->attachAxis(x_achse);
    punkt->attachAxis(y_achse);
  }
  x_achse->setRange(t.x_werte.front(), t.x_werte.back());
  if (std::isfinite(y_min)) {
    // A constant curve has no height to scale. A constant 50 is widened to 45 to 55, a constant 0
    // to -1 to 1; the margin below is added to that.
    if (y_min == y_max) {
      const double rand = y_min == 0 ? 1 : std::fabs(y_min) * 0.1;
      y_min -= rand, y_max += rand;
    }
    if (log_y) {
      // Dividing keeps the lower bound above 0, as a logarithmic axis requires: 1 to 1000 becomes
      // 0.8 to 1250.
      y_achse->setRange(y_min / 1.25, y_max * 1.25);  // room above and below, as the linear axis has
    } else {
      // Five percent of the height on each side: 0 to 10 becomes -0.5 to 10.5.
      const double rand = (y_max - y_min) * 0.05;
      y_achse->setRange(y_min - rand, y_max + rand);
    }
  }
  // Only after both ranges are set, since applyNiceNumbers rounds the range it finds. For a
  // logarithmic axis the cast gives null and the range stays.
  for (QAbstractAxis* achse : {x_achse, y_achse}) {
    if (auto* linear = qobject_cast<QValueAxis*>(achse)) linear->applyNiceNumbers();
  }
  ansicht_->setChart(chart);
}

// Column 0 holds x and column k + 1 holds curve k, one row per x value.
void DiagrammFenster::tabelle_fuellen(const Wertetabelle& t) {
  wertetabelle_->clear();
  wertetabelle_->setColumnCount(static_cast<int>(t.kurven.size() + 1));
  wertetabelle_->setRowCount(static_cast<int>(t.x_werte.size()));
  // Uses the plain titles, as header cells would show the tags of achsentitel_gesetzt as text.
  QStringList koepfe{achsentitel(t.x, t.x_einheit)};
  for (std::size_t k = 0; k < t.kurven.size(); ++k)
    koepfe << achsentitel(t.kurven.size() > 1 ? t.y + "_" + std::to_string(k + 1) : t.y, t.y_einheit);
  wertetabelle_->setHorizontalHeaderLabels(koepfe);
  for (std::size_t i = 0; i < t.x_werte.size(); ++i) {
    const int zeile = static_cast<int>(i);
    wertetabelle_->setItem(zeile, 0, new QTableWidgetItem(qt(tabellenzahl(t.x_werte[i]))));
    for (std::size_t k = 0; k < t.kurven.size(); ++k) {
      const double y = t.kurven[k][i];
      // A gap gets a dash instead of being skipped, so every row stays beside its x value.
      wertetabelle_->setItem(
          zeile, static_cast<int>(k + 1),
          new QTableWidgetItem(std::isfinite(y) ? qt(tabellenzahl(y)) : QStringLiteral("–")));
    }
  }
  wertetabelle_->resizeColumnsToContents();
}

void DiagrammFenster::tabelle_kopieren() {
  // After a failed drawing there is nothing to copy, and the clipboard keeps its content.
  if (!tabelle_) return;
  auto* daten = new QMimeData;
  daten->setText(qt(wertetabelle_text(*tabelle_)));
  // The same table goes out in two formats, and the program that pastes picks the one it
  // understands. The clipboard then owns the data object.
  daten->setData(QStringLiteral("text/csv"), QByteArray::fromStdString(wertetabelle_csv(*tabelle_)));
  QApplication::clipboard()->setMimeData(daten);
}

bool DiagrammFenster::speichern(const QString& pfad) {
  // QSaveFile writes beside the target and replaces it only on commit, so a failed save leaves an
  // existing file as it was.
  QSaveFile datei(pfad);
  bool ok = datei.open(QIODevice::WriteOnly);
  if (ok) {
    // The ending alone decides, in upper or lower case; any name without .svg is written as PNG.
    if (pfad.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
      QBuffer puffer;
      QSvgGenerator svg;
      svg.setOutputDevice(&puffer);
      svg.setSize(ansicht_->size());
      svg.setViewBox(QRect(QPoint(0, 0), ansicht_->size()));
      svg.setTitle(windowTitle());
      QPainter maler(&svg);
      ansicht_->render(&maler);
      // Ends the SVG document; the buffer is complete only after this and must not be read
      // earlier.
      maler.end();
      ok = datei.write(puffer.data()) == puffer.data().size();
    } else {
      ok = ansicht_->grab().save(&datei, "PNG");
    }
  }
  // Commits only when everything was written; otherwise the temporary file is discarded with
  // datei.
  ok = ok && datei.commit();
  if (!ok) {
    QMessageBox::warning(this, QStringLiteral("Fehler"),
                         QStringLiteral("Das Diagramm konnte nicht gespeichert werden:\n") + pfad + "\n" +
                             datei.errorString());
  }
  return ok;
}

}  // namespace veltrino
