// The calculation dialog's window, its input rows and the live check.
#include "rechendialog.h"

#include "fenster_einpassen.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>
#include <utility>

#include "diagramm_fenster.h"
#include "einheiten/einheiten.h"
#include "einheiten/vorschlaege.h"
#include "kern/rechenweg.h"
#include "text/formatting.h"
#include "text/text.h"
#include "werkstoff_auswahl.h"
#include "werkstoff_fenster.h"
#include "widget_hilfen.h"

namespace veltrino {

namespace {

// Takes the text as UTF-8 and passes its length along, because a string_view need not end in a
// null character.
QString qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Plain text, so that a "<" in a formula is not read as markup. The label has no parent yet; the
// layout it is put into gives it one. Without a colour it keeps the palette's own.
QLabel* neues_label(std::string_view text, const QFont& font, std::string_view farbe = {}) {
  auto* label = new QLabel(qt(text));
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  if (!farbe.empty()) zeige(label, Anzeige{std::string(text), std::string(farbe)});
  return label;
}

// Puts a widget into a layout with its own outer margins.
void einfuegen(QVBoxLayout* layout, QWidget* widget, QMargins raender, Qt::Alignment ausrichtung = {},
               int dehnung = 0) {
  auto* huelle = new QHBoxLayout;
  huelle->setContentsMargins(raender);
  // With no alignment the widget fills the whole width between the margins; with one it keeps its
  // preferred width and moves to that side.
  huelle->addWidget(widget, 1, ausrichtung);
  layout->addLayout(huelle, dehnung);
}

// A width of n characters of the widget's font.
int zeichenbreite(const QWidget* widget, int n) {
  // Measured by the digit 0 in the font the widget has now, so the font must be set first. A digit
  // 7 pixels wide gives 84 pixels for n = 12.
  return QFontMetrics(widget->font()).horizontalAdvance(u'0') * n;
}

}  // namespace

void zeige(QLabel* label, const Anzeige& anzeige) {
  label->setText(qt(anzeige.text));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(qt(anzeige.farbe)));
  label->setPalette(palette);
}

// Takes over the engine and the variable names of the adapter; display_text serves only the title
// and the heading. rechenweg_zeigen must not be null, since it is dereferenced without a check,
// whereas an empty symbol_angaben or a null werkstoffe merely leaves out units, constants or
// source buttons.
RechenDialog::RechenDialog(QWidget* eltern, FormelEngine engine, AdapterErgebnis adapter,
                           std::string_view display_text, SymbolSuche symbol_angaben,
                           std::shared_ptr<bool> rechenweg_zeigen, bool zahlenwertgleichung,
                           std::shared_ptr<const GeladeneWerkstoffe> werkstoffe)
    : QDialog(eltern),
      engine_(std::move(engine)),
      alle_(std::move(adapter.alle)),
      symbol_angaben_(std::move(symbol_angaben)),
      zahlenwertgleichung_(zahlenwertgleichung),
      rechenweg_zeigen_(std::move(rechenweg_zeigen)),
      werkstoffe_(std::move(werkstoffe)) {
  const std::string formel = verschoenern_formel(display_text);
  setWindowTitle(qt("Berechnung: " + formel));
  // Wider and taller than the fields alone need: the worked solution has room below the result. On
  // a small (or scaled) screen the free area holds it with its title bar, centred over the window.
  fenster_einpassen(this, eltern, QSize(540, 760));
  // Closing the dialog by any route that emits finished also deletes it, so it has to be created
  // with new, and the caller must not keep a plain pointer beyond that.
  connect(this, &QDialog::finished, this, &QObject::deleteLater);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The order of these calls is the order from top to bottom in the window. felder_aufbauen has to
  // come last: it fills zeilen_, reads the target from var_auswahl and links the buttons and the
  // result widgets into the tab order, so all of them must exist by then.
  kopf_aufbauen(layout, formel);
  feldbereich_aufbauen(layout);
  ergebnisse_aufbauen(layout);
  rechenweg_aufbauen(layout);
  knoepfe_aufbauen(layout);

  felder_aufbauen();
  if (!felder_.empty()) felder_.front().eingabe->setFocus();
}

// The formula, and the choice of the wanted quantity: prettified names, the raw name as item data.
void RechenDialog::kopf_aufbauen(QVBoxLayout* layout, const std::string& formel) {
  auto* formel_label = neues_label(formel, schrift(SCHRIFT_FORMEL, 13, QFont::Bold), FARBE_AKZENT);
  formel_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  einfuegen(layout, formel_label, QMargins(15, 15, 15, 8), Qt::AlignLeft);
  // Lists each variable with its unit. Without a symbol lookup the units are empty strings.
  if (zahlenwertgleichung_) {
    std::vector<std::pair<std::string, std::string>> einheiten;
    for (const std::string& var : alle_)
      einheiten.emplace_back(var, symbol_angaben_ ? symbol_angaben_(var).einheit : std::string());
    auto* zahlenwert = neues_label(zahlenwert_zeile(einheiten), schrift(SCHRIFT_TEXT, 10), FARBE_GRAU);
    zahlenwert->setObjectName(QStringLiteral("zahlenwert_label"));
    zahlenwert->setWordWrap(true);
    einfuegen(layout, zahlenwert, QMargins(15, 0, 15, 6), Qt::AlignLeft);
  }

  auto* kopf = new QHBoxLayout;
  kopf->setContentsMargins(15, 5, 15, 5);
  kopf->setSpacing(0);
  kopf->addWidget(new QLabel(QStringLiteral("Gesuchte Größe:")));
  var_auswahl = new QComboBox;
  var_auswahl->setObjectName(QStringLiteral("var_auswahl"));
  var_auswahl->setEditable(false);
  var_auswahl->setFont(schrift(SCHRIFT_TEXT, 11));
  // The visible name is prettified and may differ from the raw one, so the raw name travels as
  // item data; ziel() reads it back from there to compare it with the entries of alle_.
  for (const std::string& var : alle_) var_auswahl->addItem(qt(verschoenern_formel(var)), qt(var));
  var_auswahl->setCurrentIndex(0);  // the result variable comes first
  var_auswahl->setMinimumContentsLength(12);
  var_auswahl->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  kopf->addSpacing(8);
  kopf->addWidget(var_auswahl);
  kopf->addSpacing(8);
  kopf->addStretch(1);
  layout->addLayout(kopf);
  // activated reports only a choice made by the user, so the setCurrentIndex above does not build
  // the rows before their layout exists.
  connect(var_auswahl, &QComboBox::activated, this, [this] { felder_aufbauen(); });
}

// The input rows: the area grows with the window and scrolls when a formula has many variables.
void RechenDialog::feldbereich_aufbauen(QVBoxLayout* layout) {
  auto* rollbereich = new InhaltsRollbereich;
  rollbereich->setFrameShape(QFrame::NoFrame);
  rollbereich->setWidgetResizable(true);
  rollbereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  feldbereich_ = new QWidget;
  auto* feldlayout = new QVBoxLayout(feldbereich_);
  feldlayout->setContentsMargins(0, 0, 0, 0);
  feldlayout->setSpacing(0);
  zeilen_ = new QVBoxLayout;
  zeilen_->setSpacing(0);
  feldlayout->addLayout(zeilen_);
  // Takes up the spare height, so that a few rows stay together at the top.
  feldlayout->addStretch(1);
  rollbereich->setWidget(feldbereich_);
  einfuegen(layout, rollbereich, QMargins(15, 5, 15, 5));  // as tall as its rows, where it fits
}

// The result, the dropped results beneath it, the stale note and the rearranged formula.
void RechenDialog::ergebnisse_aufbauen(QVBoxLayout* layout) {
  ergebnis_label = neues_label("", schrift(SCHRIFT_TEXT, 12), FARBE_AKZENT);
  ergebnis_label->setObjectName(QStringLiteral("ergebnis_label"));
  ergebnis_warnung = neues_label("", schrift(SCHRIFT_TEXT, 11), FARBE_ERSATZ);
  ergebnis_warnung->setObjectName(QStringLiteral("ergebnis_warnung"));
  ergebnis_warnung->hide();
  verworfen_label = neues_label("", schrift(SCHRIFT_TEXT, 10), FARBE_GRAU);
  verworfen_label->setObjectName(QStringLiteral("verworfen_label"));
  veraltet_label =
      neues_label("Eingaben geändert \u2013 Enter berechnet neu.", schrift(SCHRIFT_TEXT, 10), FARBE_VERALTET);
  veraltet_label->setObjectName(QStringLiteral("veraltet_label"));
  veraltet_label->hide();
  umgestellt_label = neues_label("", schrift(SCHRIFT_FORMEL, 11), FARBE_UMGESTELLT);
  umgestellt_label->setObjectName(QStringLiteral("umgestellt_label"));
  for (QLabel* label :
       {ergebnis_label, ergebnis_warnung, verworfen_label, veraltet_label, umgestellt_label}) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  ergebnis_einheit = new QComboBox;
  ergebnis_einheit->setObjectName(QStringLiteral("ergebnis_einheit"));
  // Editable, so a unit outside the suggestions can be typed; NoInsert keeps such entries from
  // joining the list.
  ergebnis_einheit->setEditable(true);
  ergebnis_einheit->setInsertPolicy(QComboBox::NoInsert);
  ergebnis_einheit->setMinimumContentsLength(8);
  ergebnis_einheit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ergebnis_einheit->setToolTip(QStringLiteral("Einheit des Ergebnisses"));
  ergebnis_einheit->setEnabled(false);
  // Fires on each keystroke as well as on a choice from the list, so in_einheit_zeigen also meets
  // half-typed units and has to cope with them.
  connect(ergebnis_einheit, &QComboBox::currentTextChanged, this,
          [this](const QString& e) { in_einheit_zeigen(e); });
  einheit_hinweis = neues_label("", schrift(SCHRIFT_TEXT, 9), FARBE_FEHLER);
  einheit_hinweis->setObjectName(QStringLiteral("einheit_hinweis"));
  // A fixed column, so that a hint does not move the result.
  const int spalte = zeichenbreite(ergebnis_einheit, 12);
  ergebnis_einheit->setFixedWidth(spalte);
  einheit_hinweis->setFixedWidth(spalte);
  einheit_hinweis->setWordWrap(true);
  auto* zeile = new QHBoxLayout;
  zeile->setContentsMargins(15, 5, 15, 0);
  auto* ergebnis_spalte = new QVBoxLayout;
  ergebnis_spalte->setSpacing(2);
  ergebnis_spalte->addWidget(ergebnis_label);
  ergebnis_spalte->addWidget(ergebnis_warnung);
  ergebnis_spalte->addStretch(1);
  // Only the result column stretches. The unit column keeps its fixed width at the right edge
  // while long results wrap.
  zeile->addLayout(ergebnis_spalte, 1);
  auto* einheit_spalte = new QVBoxLayout;
  einheit_spalte->addWidget(ergebnis_einheit);
  einheit_spalte->addWidget(einheit_hinweis);
  einheit_spalte->addStretch(1);
  zeile->addSpacing(8);
  zeile->addLayout(einheit_spalte);
  layout->addLayout(zeile);
  einfuegen(layout, verworfen_label, QMargins(15, 0, 15, 0));
  einfuegen(layout, veraltet_label, QMargins(15, 0, 15, 0));
  einfuegen(layout, umgestellt_label, QMargins(15, 5, 15, 0));
}

// The toggle, the copy buttons and the worked solution.
void RechenDialog::rechenweg_aufbauen(QVBoxLayout* layout) {
  rechenweg_schalter = new QCheckBox(QStringLiteral("Rechenweg anzeigen"));
  rechenweg_schalter->setObjectName(QStringLiteral("rechenweg_schalter"));
  // The setting lives in a shared bool, so the choice outlasts this dialog for whoever else holds
  // it. It is read before toggled is connected: the handler calls rechenweg_zeigen, which needs
  // rechenweg_text, created further down.
  rechenweg_schalter->setChecked(*rechenweg_zeigen_);
  knopf_kopieren = new QPushButton(QStringLiteral("Kopieren"));
  knopf_kopieren->setObjectName(QStringLiteral("knopf_kopieren"));
  knopf_kopieren->setToolTip(QStringLiteral("Ergebnis kopieren (Strg+Umschalt+C)"));
  knopf_rechenweg_kopieren = new QPushButton(QStringLiteral("Rechenweg kopieren"));
  knopf_rechenweg_kopieren->setObjectName(QStringLiteral("knopf_rechenweg_kopieren"));
  knopf_diagramm = new QPushButton(QStringLiteral("Diagramm …"));
  knopf_diagramm->setObjectName(QStringLiteral("knopf_diagramm"));
  knopf_diagramm->setToolTip(
      QStringLiteral("Eine Eingabe über einen Bereich ändern: Diagramm und Wertetabelle"));
  for (QPushButton* knopf : {knopf_kopieren, knopf_rechenweg_kopieren, knopf_diagramm}) {
    knopf->setAutoDefault(false);
    knopf->setEnabled(false);
  }
  auto* zeile = new QHBoxLayout;
  zeile->setContentsMargins(15, 8, 15, 0);
  zeile->addWidget(rechenweg_schalter);
  zeile->addStretch(1);
  zeile->addWidget(knopf_kopieren);
  zeile->addSpacing(6);
  zeile->addWidget(knopf_rechenweg_kopieren);
  zeile->addSpacing(6);
  zeile->addWidget(knopf_diagramm);
  layout->addLayout(zeile);

  rechenweg_text = new QTextBrowser;
  rechenweg_text->setObjectName(QStringLiteral("rechenweg_text"));
  rechenweg_text->setFont(schrift(SCHRIFT_TEXT, 11));
  rechenweg_text->setMinimumHeight(120);
  rechenweg_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);  // the rest, and it scrolls
  rechenweg_text->hide();
  // The stretch of 1 gives the worked solution the height that the parts with stretch 0 leave
  // over.
  einfuegen(layout, rechenweg_text, QMargins(15, 5, 15, 0), {}, 1);

  connect(rechenweg_schalter, &QCheckBox::toggled, this, [this](bool an) {
    *rechenweg_zeigen_ = an;
    rechenweg_zeigen();
  });
  connect(knopf_kopieren, &QPushButton::clicked, this, [this] { ergebnis_kopieren(); });
  connect(knopf_rechenweg_kopieren, &QPushButton::clicked, this, [this] { rechenweg_kopieren(); });
  connect(knopf_diagramm, &QPushButton::clicked, this, [this] { diagramm_oeffnen(); });
  auto* kuerzel = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")), this);
  connect(kuerzel, &QShortcut::activated, this, [this] { ergebnis_kopieren(); });
}

// Shows the present result in another unit without calculating again. If the unit does not fit,
// only the hint appears: the result stays as it was and gezeigte_einheit_ keeps the last unit that
// fitted, so copying still matches what is on the screen. After veraltet there is no evaluation
// and the call does nothing.
void RechenDialog::in_einheit_zeigen(const QString& einheit) {
  if (!auswertung_) return;
  const std::optional<Ergebnisanzeige> aus = ergebnis_anzeigen(*auswertung_, einheit.toStdString());
  if (!aus) {
    zeige(einheit_hinweis, Anzeige{"Einheit passt nicht zum Ergebnis", std::string(FARBE_FEHLER)});
    return;
  }
  einheit_hinweis->clear();
  gezeigte_einheit_ = einheit.toStdString();
  zeige(ergebnis_label, aus->ergebnis);
  zeige(verworfen_label, aus->verworfen);
  rechenweg_zeigen();
}

// Brings the worked solution and the three buttons into line with auswertung_, so it has to run
// after each change of auswertung_ or gezeigte_einheit_ that should be seen. An evaluation with no
// shown results counts as none. The diagram also needs at least one input to vary.
void RechenDialog::rechenweg_zeigen() {
  const bool da = auswertung_.has_value() && !auswertung_->gezeigt.empty();
  rechenweg_text->setVisible(da && *rechenweg_zeigen_);
  knopf_rechenweg_kopieren->setEnabled(da);
  knopf_kopieren->setEnabled(da);
  knopf_diagramm->setEnabled(da && !auswertung_->felder.empty());
  if (!da) {
    rechenweg_text->clear();
    return;
  }
  // Filled even while the view is hidden, so switching it on shows the current solution.
  rechenweg_text->setHtml(qt(rechenweg_html(rechenwege(*auswertung_, gezeigte_einheit_))));
}

// Returns null when there is no current result or no input to vary. The window belongs to this
// dialog and deletes itself on closing, so the returned pointer is good only until then; while it
// is open it blocks the dialog.
DiagrammFenster* RechenDialog::diagramm_oeffnen() {
  if (!auswertung_ || auswertung_->gezeigt.empty() || auswertung_->felder.empty()) return nullptr;
  auto* fenster = new DiagrammFenster(this, engine_, *auswertung_);
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  fenster->setWindowModality(Qt::WindowModal);
  fenster->show();
  return fenster;
}

void RechenDialog::ergebnis_kopieren() {
  // The keyboard shortcut gets here even while the button is disabled, so the state is checked
  // again.
  if (!auswertung_ || auswertung_->gezeigt.empty()) return;
  QApplication::clipboard()->setText(qt(ergebnis_zum_kopieren(*auswertung_, gezeigte_einheit_)));
}

void RechenDialog::rechenweg_kopieren() {
  if (!auswertung_ || auswertung_->gezeigt.empty()) return;
  const std::vector<Rechenweg> wege = rechenwege(*auswertung_, gezeigte_einheit_);
  auto* daten = new QMimeData;
  // The qualifier is needed: inside the class, rechenweg_text names the text browser and hides the
  // free function. The clipboard offers both forms, so the program pasted into can take formatted
  // or plain text.
  daten->setText(qt(veltrino::rechenweg_text(wege)));
  daten->setHtml(qt("<html><body>" + rechenweg_html(wege) + "</body></html>"));
  // The clipboard takes ownership of daten, so it is not deleted here.
  QApplication::clipboard()->setMimeData(daten);
}

void RechenDialog::knoepfe_aufbauen(QVBoxLayout* layout) {
  auto* rechnen = knopf_berechnen_ = new QPushButton(QStringLiteral("Berechnen"));
  auto* schliessen = knopf_schliessen_ = new QPushButton(QStringLiteral("Schließen"));
  rechnen->setObjectName(QStringLiteral("knopf_berechnen"));
  schliessen->setObjectName(QStringLiteral("knopf_schliessen"));
  for (QPushButton* knopf : {rechnen, schliessen}) {
    knopf->setAutoDefault(false);  // Return in a field calculates; it must not also click a button
    knopf->setDefault(false);
  }
  connect(rechnen, &QPushButton::clicked, this, [this] { berechnen(); });
  connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
  einfuegen(layout, rechnen, QMargins(0, 8, 0, 8), Qt::AlignHCenter);
  einfuegen(layout, schliessen, QMargins(0, 0, 0, 10), Qt::AlignHCenter);
}

std::string RechenDialog::ziel() const { return var_auswahl->currentData().toString().toStdString(); }

// Rebuilds the rows for the chosen target and carries typed texts over by variable name. Say alle_
// holds a, b and c, the target is a, and b and c are filled in: choosing b turns its row into
// "(wird berechnet)" and drops its text, a gets an empty field or its constant, and c keeps its
// text.
void RechenDialog::felder_aufbauen() {
  std::map<std::string, std::string> getippt;
  for (const Feld& feld : felder_) {
    // a constant's value that was not edited comes back as the constant
    if (!feld.eingabe->property("konstante").toBool()) getippt[feld.var] = feld.eingabe->text().toStdString();
  }
  // The mappings first: a field that loses the focus while it is destroyed finds no entry.
  felder_.clear();
  // takeAt hands the item to the caller, and deleting a layout item does not delete its widget, so
  // widget, item and row layout go one by one. For a spacing widget() is null, and deleting null
  // does nothing.
  while (QLayoutItem* zeile = zeilen_->takeAt(0)) {
    if (QLayout* inhalt = zeile->layout()) {
      while (QLayoutItem* teil = inhalt->takeAt(0)) {
        delete teil->widget();
        delete teil;
      }
    }
    delete zeile;
  }
  const std::string gesucht = ziel();
  // A variable without an entry gets an empty text from the map, which lets zeile_anlegen fall
  // back to its constant. The same happens to a constant whose field was emptied.
  for (const std::string& var : alle_) zeile_anlegen(var, gesucht, getippt[var]);
  // Tab goes from the choice of the target into the new fields, not past them.
  QWidget* vorher = var_auswahl;
  // std::exchange yields the previous widget and moves vorher on to the current one. For fields b
  // and c the pairs are (var_auswahl, b) and (b, c).
  for (const Feld& feld : felder_) setTabOrder(std::exchange(vorher, feld.eingabe), feld.eingabe);
  // The kept texts get their hints again.
  for (const Feld& feld : felder_)
    if (!feld.eingabe->text().isEmpty() && feld.eingabe->property("konstante").toBool() == false)
      _pruefe_eingabe(feld.var);
  tab_reihenfolge();
  veraltet();
}

// Null means that the row gets no button: there are no materials, the symbol has no quantity, or
// no material has a value for it in this unit. The object name matters, because eventFilter looks
// for the button by it to decide whether ↓ offers anything.
QToolButton* RechenDialog::quelle_knopf(const std::string& var, const Symbolangaben& angaben) {
  if (!werkstoffe_ || angaben.groesse.empty()) return nullptr;
  if (werte_fuer_symbol(werkstoffe_->katalog.werkstoffe, angaben.groesse, angaben.einheit).empty())
    return nullptr;
  auto* knopf = new QToolButton;
  knopf->setObjectName(qt("quelle_" + var));
  knopf->setText(QStringLiteral("…"));
  knopf->setToolTip(qt("Werkstoffwert übernehmen (" + angaben.groesse + ")"));
  knopf->setFocusPolicy(Qt::NoFocus);  // ↓ in the field offers the same
  return knopf;
}

// Opens the list of material values just below the widget `an`, which is the source button or,
// after ↓, the field itself. An unknown variable or missing materials open nothing.
void RechenDialog::quelle_anbieten(const std::string& var, QWidget* an) {
  for (const Feld& feld : felder_) {
    if (feld.var != var || !werkstoffe_) continue;
    auto* menue = new WerkstoffAuswahl(
        werkstoffe_,
        werte_fuer_symbol(werkstoffe_->katalog.werkstoffe, feld.angaben.groesse, feld.angaben.einheit), this);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    connect(menue, &WerkstoffAuswahl::gewaehlt, this,
            [this, var](const QString& eingabe, const QString& herkunft) {
              // The row is looked up by name once a value is chosen, not held by pointer, because
              // felder_aufbauen replaces the fields and their entries.
              for (Feld& f : felder_) {
                if (f.var != var) continue;
                // setText does not emit textEdited, so the slots for typed input stay silent; the
                // origin, the check and the stale mark are therefore handled here.
                f.eingabe->setText(eingabe);
                f.eingabe->setProperty("konstante", false);
                f.herkunft = herkunft.toStdString();
                _pruefe_eingabe(var);
                veraltet();
              }
            });
    menue->popup(an->mapToGlobal(QPoint(0, an->height())));
    return;
  }
}

// Chains the whole dialog: target, fields in row order, calculate, the copy buttons, close, then
// the unit box, the toggle and the solution. setTabOrder links only two widgets at a time, so each
// is joined to the one before it. New fields join at the end of Qt's chain, so this has to run
// after every rebuild.
void RechenDialog::tab_reihenfolge() {
  std::vector<QWidget*> reihe{var_auswahl};
  for (const Feld& feld : felder_) reihe.push_back(feld.eingabe);
  for (QWidget* w : std::initializer_list<QWidget*>{knopf_berechnen_, knopf_kopieren,
                                                    knopf_rechenweg_kopieren, knopf_schliessen_,
                                                    ergebnis_einheit, rechenweg_schalter, rechenweg_text})
    reihe.push_back(w);
  for (std::size_t i = 1; i < reihe.size(); ++i) QWidget::setTabOrder(reihe[i - 1], reihe[i]);
}

// Adds one row. Only a row with an input gets an entry in felder_; the target's row has none and
// so never reaches the calculation as an input. The parameter ziel hides the method of the same
// name here.
void RechenDialog::zeile_anlegen(const std::string& var, const std::string& ziel, const std::string& text) {
  auto* zeile = new QHBoxLayout;
  zeile->setContentsMargins(0, 3, 0, 3);
  zeile->setSpacing(0);

  auto* name = neues_label(verschoenern_formel(var), schrift(SCHRIFT_TEXT, 11, QFont::Bold));
  name->setMinimumWidth(zeichenbreite(name, 6));
  zeile->addWidget(name);

  Symbolangaben angaben = symbol_angaben_ ? symbol_angaben_(var) : Symbolangaben{};
  // A reference into angaben, which is moved into felder_ at the end, so it must not be read after
  // that.
  const std::string& einheit = angaben.einheit;
  auto* einheit_label = neues_label(einheit.empty() ? "" : "[" + einheit + "]", font(), FARBE_GRAU);
  zeile->addSpacing(6);
  zeile->addWidget(einheit_label);
  zeile->addSpacing(6);

  if (var == ziel) {
    zeile->addSpacing(6);
    zeile->addWidget(
        neues_label("(wird berechnet)", schrift(SCHRIFT_TEXT, 10, QFont::Normal, true), FARBE_AKZENT));
    zeile->addStretch(1);
  } else {
    // Typed text wins over the constant. With a constant of 5, an empty text shows 5 as a
    // constant, while a text of 7 shows 7 as the user's own value.
    const bool konstante = text.empty() && !angaben.wert.empty();
    auto* eingabe = new QLineEdit(qt(konstante ? angaben.wert : text));
    eingabe->setObjectName(qt("eingabe_" + var));
    eingabe->setFont(schrift(SCHRIFT_TEXT, 11, QFont::Normal, konstante));
    eingabe->setFixedWidth(zeichenbreite(eingabe, 14) + 8);
    auto* hinweis = neues_label("", schrift(SCHRIFT_TEXT, 9), FARBE_GRAU);
    hinweis->setObjectName(qt("hinweis_" + var));
    hinweis->setWordWrap(true);  // long hints wrap inside the dialog's width
    zeile->addSpacing(6);
    zeile->addWidget(eingabe);
    QToolButton* quelle = quelle_knopf(var, angaben);
    if (quelle) {
      zeile->addSpacing(2);
      zeile->addWidget(quelle);
    }
    zeile->addSpacing(10);
    zeile->addWidget(hinweis, 1);
    // Lets eventFilter see the field's ↓ key and its loss of focus.
    eingabe->installEventFilter(this);
    connect(eingabe, &QLineEdit::returnPressed, this, [this] { berechnen(); });
    // textEdited reports only changes by the user, so filling the field from code does not mark
    // the result as stale.
    connect(eingabe, &QLineEdit::textEdited, this, [this] { veraltet(); });
    if (konstante) {
      // A constant's value stands in grey italics until it is edited.
      eingabe->setProperty("konstante", true);
      eingabe->setCursorPosition(0);  // the value's beginning in view, not its unit
      QPalette grau = eingabe->palette();
      grau.setColor(QPalette::Text, farbe(FARBE_GRAU));
      eingabe->setPalette(grau);
      zeige(hinweis, Anzeige{"Konstante", std::string(FARBE_GRAU)});
      // The first edit turns the constant into an ordinary input: the property falls to false, and
      // colour and slant return to normal. Later edits stop at the check. The field is also the
      // context object, so the connection ends with it.
      connect(eingabe, &QLineEdit::textEdited, eingabe, [eingabe] {
        if (!eingabe->property("konstante").toBool()) return;
        eingabe->setProperty("konstante", false);
        eingabe->setPalette(QPalette());
        QFont f = eingabe->font();
        f.setItalic(false);
        eingabe->setFont(f);
      });
    }
    connect(eingabe, &QLineEdit::textEdited, this, [this, var] {
      for (Feld& f : felder_)
        if (f.var == var) f.herkunft.clear();  // an edited value is the user's own
    });
    if (quelle) {
      connect(quelle, &QToolButton::clicked, this, [this, var, quelle] { quelle_anbieten(var, quelle); });
    }
    // The entry starts without an origin; quelle_anbieten fills it in when a material value is
    // chosen.
    felder_.push_back(Feld{var, eingabe, hinweis, std::move(angaben)});
  }
  zeilen_->addLayout(zeile);
}

// Watches the input fields. ↓ is consumed only when the field is empty and has a source button;
// otherwise it goes on as usual. Losing the focus renews the hint and is passed on, since the
// field needs that event itself.
bool RechenDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Down) {
    // ↓ in an empty field offers what its source button offers
    for (const Feld& feld : felder_) {
      if (feld.eingabe != objekt || !feld.eingabe->text().isEmpty()) continue;
      if (findChild<QToolButton*>(qt("quelle_" + feld.var)) != nullptr) {
        quelle_anbieten(feld.var, feld.eingabe);
        return true;
      }
    }
  }
  if (ereignis->type() == QEvent::FocusOut) {
    for (const Feld& feld : felder_) {
      if (feld.eingabe == objekt) {
        _pruefe_eingabe(feld.var);
        break;
      }
    }
  }
  return QDialog::eventFilter(objekt, ereignis);
}

// Return on a button that has the focus clicks that button (the buttons are no default buttons).
void RechenDialog::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
    // In an input field the cast gives null and the event goes to QDialog, which finds no default
    // button to click; the field's own returnPressed starts the calculation.
    if (auto* knopf = qobject_cast<QPushButton*>(focusWidget())) {
      knopf->click();
      return;
    }
  }
  QDialog::keyPressEvent(ereignis);
}

// Renews the hint of one field from its text, unit, range and usual values, without calculating.
// The checking itself is done by the free function pruefe_eingabe. A name without a field, such as
// the target, changes nothing.
void RechenDialog::_pruefe_eingabe(const std::string& var) {
  for (const Feld& feld : felder_) {
    if (feld.var == var) {
      zeige(feld.hinweis, pruefe_eingabe(feld.eingabe->text().toStdString(), feld.angaben.einheit, feld.var,
                                         feld.angaben.bereich, feld.angaben.ueblich));
    }
  }
}

// Marks the shown result as out of date and does nothing before the first calculation. Texts stay
// readable in the stale colour; each label gets its own text back with only the colour changed.
// rechenweg_zeigen is not called, because without an evaluation it would clear the old solution
// instead of greying it.
void RechenDialog::veraltet() {
  if (!ergebnis_gezeigt_) return;
  for (QLabel* label : {ergebnis_label, ergebnis_warnung, verworfen_label, umgestellt_label})
    zeige(label, Anzeige{label->text().toStdString(), std::string(FARBE_VERALTET)});
  veraltet_label->show();
  // A stale result is neither copied nor shown in another unit.
  auswertung_.reset();
  ergebnis_einheit->setEnabled(false);
  knopf_kopieren->setEnabled(false);
  knopf_rechenweg_kopieren->setEnabled(false);
  knopf_diagramm->setEnabled(false);
  QPalette grau = rechenweg_text->palette();
  grau.setColor(QPalette::Text, farbe(FARBE_VERALTET));
  rechenweg_text->setPalette(grau);
}

// Collects the raw texts of the fields, lets the free function of the same name calculate, and
// spreads its answer over hints, labels, unit box and solution. Reading and judging the texts is
// left to that function, so empty or wrong inputs are passed on as they are.
void RechenDialog::berechnen() {
  const std::string gesucht = ziel();
  std::vector<Eingabefeld> eingaben;
  for (const Feld& feld : felder_) {
    eingaben.push_back({feld.var, feld.eingabe->text().toStdString(), feld.angaben.einheit,
                        feld.angaben.bereich, feld.angaben.ueblich, feld.herkunft});
  }
  const Symbolangaben ziel_angaben = symbol_angaben_ ? symbol_angaben_(gesucht) : Symbolangaben{};
  const Laufergebnis lauf = veltrino::berechnen(engine_, gesucht, eingaben, ziel_angaben.einheit,
                                                ziel_angaben.bereich, zahlenwertgleichung_);
  // The hints come back by variable name and replace those from typing or leaving a field.
  for (const auto& [var, anzeige] : lauf.hinweise) {
    for (const Feld& feld : felder_) {
      if (feld.var == var) zeige(feld.hinweis, anzeige);
    }
  }
  if (lauf.umgestellt) zeige(umgestellt_label, *lauf.umgestellt);
  if (lauf.ergebnis) zeige(ergebnis_label, *lauf.ergebnis);
  if (lauf.warnung) zeige(ergebnis_warnung, *lauf.warnung);
  // Hidden both when there is no warning and when its text is empty, so no blank line is left
  // under the result.
  ergebnis_warnung->setVisible(lauf.warnung && !lauf.warnung->text.empty());
  if (lauf.verworfen) zeige(verworfen_label, *lauf.verworfen);
  veraltet_label->hide();
  ergebnis_gezeigt_ = true;
  // A default palette takes away the grey that veraltet has set.
  rechenweg_text->setPalette(QPalette());
  einheit_hinweis->clear();
  // The unit chosen for the previous result no longer counts. This and auswertung_ must be set
  // before rechenweg_zeigen below, which reads both.
  gezeigte_einheit_.clear();
  auswertung_ = lauf.auswertung;
  {
    const QSignalBlocker still(ergebnis_einheit);  // filling the box re-shows nothing
    // Unblocked, clearing and filling would emit currentTextChanged, and in_einheit_zeigen would
    // answer with the new evaluation already in place, setting gezeigte_einheit_ and rewriting the
    // labels. The inner block ends the blocking, so later choices by the user get through.
    ergebnis_einheit->clear();
    if (auswertung_) {
      // Whether the target is an absolute temperature affects which units are suggested for it.
      const bool absolut = temperatur_art(gesucht, ziel_angaben.einheit) == Temperaturart::AbsolutKelvin;
      for (const std::string& e : einheiten_vorschlaege(ziel_angaben.einheit, absolut))
        ergebnis_einheit->addItem(qt(e));
      ergebnis_einheit->setCurrentIndex(0);
    }
  }
  // The unit can be changed only while there is a shown result to convert.
  ergebnis_einheit->setEnabled(auswertung_.has_value() && !auswertung_->gezeigt.empty());
  rechenweg_zeigen();
}

}  // namespace veltrino
