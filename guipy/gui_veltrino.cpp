#include "gui_veltrino.h"

#include "fehler.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "bildansicht.h"
#include "fenster_einpassen.h"
#include "fokusrahmen.h"
#include "formel_spalte.h"
#include "formeldatei_laden.h"
#include "fusszeile.h"
#include "hilfe.h"
#include "kategorie_menue.h"
#include "kern/bildmasse.h"
#include "kern/pfade.h"
#include "kern/thema.h"
#include "kern/unterpfad.h"
#include "kopf_titel.h"
#include "mausrad.h"
#include "programmsymbol.h"
#include "suchfeld.h"
#include "symbol_liste.h"
#include "tabelle_oeffnen.h"
#include "text/text.h"
#include "werkstoff_fenster.h"
#include "widget_hilfen.h"

#ifndef VELTRINO_AUTOR
#define VELTRINO_AUTOR "Veltrino-Team"
#endif

namespace veltrino {

namespace {

// The labelled frames draw their title in Arial 10 bold; a group box's font would leak into its
// children, so they get the application font back with every property set explicitly.
QFont normale_schrift() {
  QFont f = QApplication::font();
  f.setFamily(f.family());
  f.setPointSizeF(f.pointSizeF());
  f.setWeight(QFont::Normal);
  return f;
}

QGroupBox* beschrifteter_rahmen(const QString& titel) {
  auto* rahmen = new QGroupBox(titel);
  rahmen->setFont(schrift(SCHRIFT_RAHMEN, 10, QFont::Bold));
  return rahmen;
}

// Each top-level menu opens with Alt and a letter of its own: the first letter of its title that no
// menu before it took ("&&" in a title is a plain "&").
void mnemonics_setzen(QMenuBar* leiste) {
  QSet<QChar> vergeben;
  for (QAction* a : leiste->actions()) {
    const QString text = a->text();
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i] == u'&') {  // "&&": skip both
        ++i;
        continue;
      }
      if (!text[i].isLetter() || vergeben.contains(text[i].toLower())) continue;
      vergeben.insert(text[i].toLower());
      a->setText(text.left(i) + u'&' + text.mid(i));
      break;
    }
  }
}

// The labels of the header are KopfTitel.
void kopf_setzen(QLabel* kopf, const QString& text) { static_cast<KopfTitel*>(kopf)->setzen(text); }

void in_rahmen(QGroupBox* rahmen, QWidget* inhalt) {
  inhalt->setFont(normale_schrift());
  auto* l = new QVBoxLayout(rahmen);
  l->setContentsMargins(10, 10, 10, 10);  // the labelled-frame style's inner margin
  l->addWidget(inhalt);
}

}  // namespace

namespace {

// Lays out a window that is not shown yet, as showing it would: each layout places its widgets, and
// each widget hears of its size at once rather than when it is shown.
void vorab_anordnen(QWidget* w) {
  if (QLayout* l = w->layout()) l->activate();
  for (QObject* o : w->children()) {
    auto* kind = qobject_cast<QWidget*>(o);
    if (kind == nullptr || kind->isWindow() || kind->isHidden()) continue;
    QResizeEvent groesse(kind->size(), kind->size());
    QCoreApplication::sendEvent(kind, &groesse);
    vorab_anordnen(kind);
  }
}

}  // namespace

VeltrinoApp::VeltrinoApp(QMainWindow* fenster, std::optional<std::filesystem::path> daten_verzeichnis)
    : root(fenster), daten_verzeichnis_(std::move(daten_verzeichnis)) {
  root->setWindowTitle(QStringLiteral("Veltrino Werkstofftechnik"));
  Fokusrahmen::einrichten();
  const QScreen* schirm = QGuiApplication::primaryScreen();
  const QSize s = schirm ? schirm->geometry().size() : QSize(1920, 1080);
  const Fenstergeometrie g = fenster_geometrie(s.width(), s.height());
  // The preferred size where it fits; on a small (or scaled) screen the free area holds it all,
  // title bar included.
  fenster_einpassen(root, nullptr, QSize(g.breite, g.hoehe));

  try {
    db.emplace(formeldatei_laden(root, daten() / "formeln.yaml"));
  } catch (const Fehler& e) {
    programmsymbol_setzen();
    QMessageBox::critical(
        root, QStringLiteral("Fehler"),
        QStringLiteral("Datenbank konnte nicht geladen werden:\n") + QString::fromUtf8(e.what()));
    root->close();
    return;
  }
  _selected_formel.reset();

  auto* zentrum = new QWidget;
  auto* stapel = new QVBoxLayout(zentrum);
  stapel->setContentsMargins(0, 0, 0, 0);
  stapel->setSpacing(0);
  root->setCentralWidget(zentrum);

  werkstoffe_ = new WerkstoffQuelle(daten() / "werkstoffe", this);
  _build_menu();
  _build_header();
  _build_two_column_layout();
  _build_footer();
  root->installEventFilter(this);
  _build_suche();
  _sterne_verbinden();

  // The window is laid out before its first category is rendered: the formula column then knows
  // its size and makes and measures only the rows it shows, once.
  root->ensurePolished();
  vorab_anordnen(root);
  // The first category's sketches are read once the window has painted its first frame; a window
  // not shown at the first turn of the event loop, or not painted within half a second (started
  // minimised, say), gets them then.
  fusszeile_->zurueckhalten();
  QTimer::singleShot(0, this, [this] {
    if (!root->isVisible()) _nach_dem_ersten_bild();
  });
  QTimer::singleShot(500, this, &VeltrinoApp::_nach_dem_ersten_bild);
  for (const Knoten& eintrag : db->formeln) {
    const Knoten* k = eintrag.finde("kategorie");
    if (k && k->ist_text()) {
      _show_kategorie(std::string(k->text()));
      break;
    }
  }
  if (db->formeln.empty()) {
    // An empty window needs a word why.
    kopf_setzen(lbl_name, QStringLiteral("Keine Formeln geladen: %1 enthält keine Einträge.")
                              .arg(QString::fromStdString(db->dateipfad)));
  }
}

VeltrinoApp::~VeltrinoApp() {
  // The worker reads the database: it ends before the database does.
  if (suchindex_bau_) suchindex_bau_->wait();
}

// What the first frame does not need: the program's icon and the first category's sketches.
void VeltrinoApp::_nach_dem_ersten_bild() {
  programmsymbol_setzen();
  fusszeile_->freigeben();
}

std::filesystem::path VeltrinoApp::daten() const {
  return daten_verzeichnis_ ? *daten_verzeichnis_ : std::filesystem::path(daten_pfad());
}

void VeltrinoApp::_build_suche() {
  suchfeld_ = new Suchfeld(db->formeln, root->centralWidget());
  root->menuBar()->setCornerWidget(mit_rand(suchfeld_, 4, 2, 4, 2), Qt::TopRightCorner);
  suchfeld_->menueleiste_beobachten(root->menuBar());
  connect(suchfeld_, &Suchfeld::zeigen, this,
          [this](std::size_t e, std::size_t f) { _formel_zeigen(e, f, false); });
  connect(suchfeld_, &Suchfeld::oeffnen, this,
          [this](std::size_t e, std::size_t f) { _formel_zeigen(e, f, true); });
  connect(symbol_liste_, &SymbolListe::symbol_gewaehlt, suchfeld_, &Suchfeld::suchen_nach);
  connect(suchfeld_, &Suchfeld::werkstoff_zeigen, this,
          [this](const QString& name) { _werkstoffe_zeigen(name); });
  connect(werkstoffe_, &WerkstoffQuelle::geladen, suchfeld_, &Suchfeld::werkstoffe_setzen);
  auto* suchen = new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), root);
  connect(suchen, &QShortcut::activated, this, [this] {
    suchfeld_->setFocus(Qt::ShortcutFocusReason);
    suchfeld_->selectAll();
  });
  auto* anleitung = new QShortcut(QKeySequence(Qt::Key_F1), root);
  connect(anleitung, &QShortcut::activated, this, &VeltrinoApp::_anleitung_zeigen);
  auto* beenden = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Q")), root);
  connect(beenden, &QShortcut::activated, root, &QWidget::close);
}

// The index is built on a worker thread once the window has painted its first frame (see
// eventFilter): the window shows without sharing the processor with it, and stays usable while it
// is built. A query typed before it is there is searched when it arrives.
void VeltrinoApp::_suchindex_bauen() {
  if (suchindex_ || suchindex_bau_) return;
  suchindex_bau_.reset(
      QThread::create([this] { neuer_suchindex_ = std::make_shared<const Suchindex>(db->formeln); }));
  connect(suchindex_bau_.get(), &QThread::finished, this, [this] {
    suchindex_bau_->wait();
    suchindex_bau_.reset();
    suchindex_ = std::move(neuer_suchindex_);
    suchfeld_->index_setzen(suchindex_);
  });
  suchindex_bau_->start();
}

void VeltrinoApp::_werkstoffe_zeigen(const QString& suche) { werkstoffe_->fenster_zeigen(suche); }

void VeltrinoApp::_formel_zeigen(std::size_t eintrag, std::size_t formel, bool oeffnen) {
  if (eintrag >= db->formeln.size()) return;
  const Knoten& e = db->formeln[eintrag];
  const Knoten::Elemente liste = e.liste_oder_leer("formeln");
  if (formel >= liste.size()) return;
  _show_kategorie(e.text_oder("kategorie"));
  if (FormelZeile* zeile = formel_spalte_->zeigen(liste[formel])) {
    zeile->setFocus(Qt::OtherFocusReason);
    zeile->hervorheben();
    if (oeffnen && zeile->berechenbar()) _formel_oeffnen(liste[formel]);
  }
}

void VeltrinoApp::_build_menu() {
  kategorien_map.clear();
  kategorie_index_.clear();
  for (const Knoten& eintrag : db->formeln) {
    const Knoten* k = eintrag.finde("kategorie");
    if (!k || !k->ist_text()) continue;  // no category: in no menu
    const auto [it, neu] = kategorie_index_.try_emplace(std::string(k->text()), kategorien_map.size());
    if (neu) kategorien_map.emplace_back(k->text(), std::vector<Knoten>{});
    kategorien_map[it->second].second.push_back(eintrag);
  }
  std::vector<std::string> pfade;
  pfade.reserve(kategorien_map.size());
  for (const auto& [pfad, eintraege] : kategorien_map) pfade.push_back(pfad);

  QMenuBar* leiste = root->menuBar();
  leiste->clear();
  menu_rekursiv(leiste, kategorie_baum(pfade), [this](const std::string& pfad) { _show_kategorie(pfad); });
  QMenu* werkstoffe = leiste->addMenu(QStringLiteral("Werkstoffe"));
  QAction* werkstoffwerte = werkstoffe->addAction(QStringLiteral("Werkstoffwerte und Konstanten …"));
  werkstoffwerte->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
  root->addAction(werkstoffwerte);  // Ctrl+M also while the menu bar is hidden
  connect(werkstoffwerte, &QAction::triggered, this, [this] { _werkstoffe_zeigen(); });
  _build_favoriten(leiste);
  QMenu* hilfe = leiste->addMenu(QStringLiteral("Hilfe"));
  hilfe->setTearOffEnabled(false);
  connect(hilfe->addAction(QStringLiteral("Über das Programm")), &QAction::triggered, this,
          &VeltrinoApp::_on_about);
  connect(hilfe->addAction(QStringLiteral("Bedienungsanleitung")), &QAction::triggered, this,
          &VeltrinoApp::_anleitung_zeigen);
  mnemonics_setzen(leiste);
}

void VeltrinoApp::_build_header() {
  auto* rahmen = new QWidget;
  auto* rl = new QVBoxLayout(rahmen);
  rl->setContentsMargins(5, 5, 5, 5);
  auto* band = new QWidget;
  band->setObjectName(QStringLiteral("kopf_band"));
  band->setFixedHeight(50);
  faerben(band, farbe(FARBE_AKZENT));
  rl->addWidget(band);

  auto* bl = new QHBoxLayout(band);
  bl->setContentsMargins(20, 0, 20, 0);
  bl->setSpacing(40);
  // Long names wrap and are then cut: the header never widens the window.
  lbl_kategorie = new KopfTitel;
  lbl_kategorie->setObjectName(QStringLiteral("lbl_kategorie"));
  lbl_kategorie->setFont(schrift(SCHRIFT_RAHMEN, 16, QFont::Bold));
  textfarbe(lbl_kategorie, Qt::white);
  lbl_name = new KopfTitel;
  lbl_name->setObjectName(QStringLiteral("lbl_name"));
  lbl_name->setFont(schrift(SCHRIFT_RAHMEN, 11));
  textfarbe(lbl_name, farbe(FARBE_KOPF_TEXT));
  bl->addWidget(lbl_kategorie, 0, Qt::AlignVCenter);
  bl->addWidget(lbl_name, 0, Qt::AlignVCenter);
  bl->addStretch(1);

  QFrame* linie = trennlinie(Qt::Horizontal);
  auto* stapel = static_cast<QVBoxLayout*>(root->centralWidget()->layout());
  stapel->addWidget(rahmen);
  stapel->addWidget(linie);
}

void VeltrinoApp::_build_two_column_layout() {
  auto* flaeche = new QWidget;
  auto* fl = new QHBoxLayout(flaeche);
  fl->setContentsMargins(5 + 5, 5 + 5, 5 + 5, 5 + 5);  // outer margin 5, frame style 5
  fl->setSpacing(5 + 5);

  QGroupBox* links = beschrifteter_rahmen(QStringLiteral("Formeln"));
  formel_spalte_ = new FormelSpalte([this](const Knoten& formel) { _formel_oeffnen(formel); });
  in_rahmen(links, formel_spalte_);
  formeln_container = formel_spalte_->container();
  fl->addWidget(links, 1);

  QGroupBox* rechts = beschrifteter_rahmen(QStringLiteral("Formelzeichen"));
  rechts->setFixedWidth(460);
  symbol_liste_ = new SymbolListe;
  in_rahmen(rechts, symbol_liste_);
  symbol_liste_->setFont(schrift(SCHRIFT_TEXT, 10));
  symbol_list = symbol_liste_;
  fl->addWidget(rechts);

  static_cast<QVBoxLayout*>(root->centralWidget()->layout())->addWidget(flaeche, 1);

  mausrad_ = new MausradFilter(symbol_list, formel_spalte_, this);
  qApp->installEventFilter(mausrad_);
}

void VeltrinoApp::_build_footer() {
  fusszeile_ =
      new Fusszeile(FussAktionen{[this](const std::filesystem::path& pfad, const std::string& titel) {
                                   _bild_gross_ansicht(pfad, titel);
                                 },
                                 [this](const std::string& datei) { _pdf_oeffnen(datei); }});
  connect(fusszeile_, &Fusszeile::vorschauen_fertig, this, [this](const std::vector<QPixmap>& fotos) {
    _thumb_photos = fotos;
    emit vorschauen_fertig();
  });
  fusszeile_->setFont(schrift(SCHRIFT_RAHMEN, 10, QFont::Bold));
  QWidget* const kinder[] = {fusszeile_->thumb_canvas(), fusszeile_->tbl_bar(), fusszeile_->rollbalken()};
  for (QWidget* kind : kinder) kind->setFont(normale_schrift());
  thumb_canvas = fusszeile_->thumb_canvas();
  thumb_inner = fusszeile_->thumb_inner();
  tbl_bar = fusszeile_->tbl_bar();
  _thumb_photos.clear();

  static_cast<QVBoxLayout*>(root->centralWidget()->layout())->addWidget(mit_rand(fusszeile_, 10, 0, 10, 10));
}

void VeltrinoApp::_show_kategorie(const std::string& kategorie_key) {
  const auto it = kategorie_index_.find(kategorie_key);
  if (it == kategorie_index_.end()) return;
  _selected_formel = sammle_uebersicht(kategorien_map, kategorie_key);
  kopf_setzen(lbl_kategorie, QString::fromStdString(anzeigename(kategorie_key)));
  kopf_setzen(lbl_name, QString::fromStdString(_selected_formel->beschreibung));
  _render_formeln_left(*_selected_formel);
  _render_symbols_right(*_selected_formel);
  _render_images(*_selected_formel);
  formel_spalte_->erste_fokussieren();  // ↓/↑ go on from there
}

void VeltrinoApp::_render_formeln_left(const Sammlung& formel) { formel_spalte_->render(formel); }

void VeltrinoApp::_render_symbols_right(const Sammlung& formel) { symbol_liste_->render(formel); }

void VeltrinoApp::_render_images(const Sammlung& formel) {
  _thumb_photos.clear();
  fusszeile_->render(formel, daten(), THUMB_BREITE, THUMB_HOEHE);
}

bool VeltrinoApp::vorschauen_ausstehend() const { return fusszeile_->vorschauen_ausstehend(); }

void VeltrinoApp::_bild_gross_ansicht(const std::filesystem::path& pfad, const std::string& titel) {
  // A window of its own, not transient; it closes with the main window (eventFilter).
  auto* ansicht = new BildAnsicht(pfad, titel);
  ansicht->show();
}

void VeltrinoApp::_pdf_oeffnen(const std::string& datei) {
  // A symbolic link out of the data directory, or in a circle, is not handed to a viewer.
  const std::filesystem::path ordner = daten() / "tabellen";
  if (const auto pfad = unterpfad(ordner, datei)) {
    const Dateiart art = dateiart(*pfad, daten());
    if (art == Dateiart::Ausserhalb || art == Dateiart::Schleife) {
      QMessageBox::warning(root, QStringLiteral("Hinweis"),
                           (art == Dateiart::Ausserhalb ? QStringLiteral("Datei nicht geöffnet:\n")
                                                        : QStringLiteral("Datei nicht gefunden:\n")) +
                               QString::fromStdString(pfad_als_text(ordner / text_als_pfad(datei))) +
                               QStringLiteral("\n(") + QString::fromUtf8(dateiart_grund(art)) + u')');
      return;
    }
  }
  tabelle_oeffnen(root, ordner, datei);
}

void VeltrinoApp::_on_about() { ueber_box_zeigen(root, QStringLiteral(VELTRINO_AUTOR)); }

void VeltrinoApp::_anleitung_zeigen() { anleitung_zeigen(root); }

QScrollArea* VeltrinoApp::formel_canvas() const { return formel_spalte_; }

bool VeltrinoApp::eventFilter(QObject* objekt, QEvent* ereignis) {
  // On every size: the sketch strip gives way before the formula column does.
  if (objekt == root && (ereignis->type() == QEvent::Resize || ereignis->type() == QEvent::Show) &&
      fusszeile_) {
    QWidget* zentrum = root->centralWidget();
    const int mitte = zentrum->height() - zentrum->layout()->itemAt(0)->geometry().height() -
                      zentrum->layout()->itemAt(1)->geometry().height();
    if (mitte > 0) fusszeile_->einpassen(mitte);
  }
  if (objekt == root && ereignis->type() == QEvent::Paint && !erstes_bild_) {
    erstes_bild_ = true;
    QTimer::singleShot(0, this, &VeltrinoApp::_nach_dem_ersten_bild);
    QTimer::singleShot(0, this, &VeltrinoApp::_suchindex_bauen);
    QTimer::singleShot(0, werkstoffe_, &WerkstoffQuelle::laden);
  }
  // Closing the main window closes every other window of the program with it.
  if (objekt == root && ereignis->type() == QEvent::Close) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w != root && w->isVisible()) w->close();
    }
  }
  return QObject::eventFilter(objekt, ereignis);
}

}  // namespace veltrino
