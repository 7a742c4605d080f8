#include "fusszeile.h"

#include "kern/bildmasse.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <list>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "bild_laden.h"
#include "kern/thema.h"
#include "kern/unterpfad.h"
#include "kern/vorschau.h"
#include "text/text.h"
#include "widget_hilfen.h"

namespace veltrino {

namespace {

constexpr int kStreifenHoehe = 190;
constexpr int kStreifenAnfang = 260;
constexpr std::size_t kSichtbareTabellen = 3;  // table buttons shown at once; more scroll
constexpr std::size_t kVorrat = 64;            // thumbnails kept for categories shown again (some MB)
// A batch that takes longer than this shows "Skizzen werden geladen …" meanwhile; a quicker one
// shows its tiles without that flash.
constexpr int kWartenAnzeigenMs = 150;

QLabel* fehler_label(const QString& text) {
  auto* l = new QLabel;
  l->setObjectName(QStringLiteral("bild_fehler"));
  l->setTextFormat(Qt::PlainText);
  l->setText(text);
  l->setContentsMargins(10, 10, 10, 10);
  faerben(l, Qt::white, farbe(FARBE_FEHLER));
  return l;
}

void leeren(QWidget* w) {
  for (QWidget* kind : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete kind;
  if (QLayout* l = w->layout()) {
    while (QLayoutItem* rest = l->takeAt(0)) delete rest;
  }
}

// A thumbnail drawn whole in whatever height its tile gets: a strip lower than the thumbnail shrinks
// it (keeping its proportions) instead of cutting it off.
class Vorschaubild : public QWidget {
 public:
  explicit Vorschaubild(const QPixmap& foto) : foto_(foto) {
    setObjectName(QStringLiteral("thumb_bild"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  }
  QSize sizeHint() const override { return foto_.deviceIndependentSize().toSize(); }
  QSize minimumSizeHint() const override { return QSize(1, 1); }
  const QPixmap& foto() const { return foto_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (foto_.isNull()) return;
    const QSizeF voll = foto_.deviceIndependentSize();
    const double mass = std::min({1.0, width() / voll.width(), height() / voll.height()});
    const QSizeF g = voll * mass;
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, mass < 1.0);
    maler.drawPixmap(QRectF(QPointF((width() - g.width()) / 2, 0), g), foto_, QRectF(foto_.rect()));
  }

 private:
  QPixmap foto_;
};

// One thumbnail with its caption above it; a click opens the enlarged view.
class Kachel : public QWidget {
 public:
  Kachel(const QPixmap& foto, const QString& beschriftung, std::function<void()> klick)
      : klick_(std::move(klick)) {
    setObjectName(QStringLiteral("thumb"));
    faerben(this, Qt::white, farbe(FARBE_RAHMEN_TEXT));
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Klicken zum Vergrößern"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    if (!beschriftung.isEmpty()) {
      auto* text = new QLabel;
      text->setObjectName(QStringLiteral("thumb_beschriftung"));
      text->setTextFormat(Qt::PlainText);
      text->setText(beschriftung);
      text->setAlignment(Qt::AlignHCenter);
      l->addWidget(text);
    }
    l->addWidget(new Vorschaubild(foto), 1);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && klick_) {
      const auto klick = klick_;
      klick();
      return;
    }
    QWidget::mousePressEvent(e);
  }

 private:
  std::function<void()> klick_;
};

// What a thumbnail was made from: the kind, time and size of the image and of its shipped
// thumbnail, read without opening either. A thumbnail made before is used again only while both
// are unchanged.
struct Stempel {
  std::filesystem::file_type art[2]{};
  std::filesystem::file_time_type zeit[2]{};
  std::uintmax_t groesse[2]{};
  bool operator==(const Stempel&) const = default;
};

Stempel stempel(const std::filesystem::path& bilder, const std::string& name) {
  Stempel s;
  const std::optional<std::filesystem::path> pfade[2] = {unterpfad(bilder, name),
                                                         vorschau_pfad(bilder, name)};
  for (int i = 0; i < 2; ++i) {
    if (!pfade[i]) continue;
    std::error_code ec;
    s.art[i] = std::filesystem::status(*pfade[i], ec).type();
    if (s.art[i] != std::filesystem::file_type::regular) continue;
    s.zeit[i] = std::filesystem::last_write_time(*pfade[i], ec);
    s.groesse[i] = std::filesystem::file_size(*pfade[i], ec);
  }
  return s;
}

// A thumbnail read in the pool, with what it was made from (taken before reading).
struct Gelesen {
  Stempel stempel;
  KachelInhalt inhalt;
};

}  // namespace

// The thumbnails of one category being read in the thread pool: one result per image, in order.
// Each result is held through a pointer so that its image can be moved out into the pixmap, leaving
// no copy in the future's store.
struct Fusszeile::Stapel {
  using Waechter = QFutureWatcher<std::shared_ptr<Gelesen>>;
  explicit Stapel(QObject* eltern) : waechter(new Waechter(eltern)) {}
  ~Stapel() {
    waechter->disconnect();
    waechter->future().cancel();  // images not started yet are not read at all
    waechter->deleteLater();      // it may be the one sending the signal that ends the batch
  }
  std::vector<std::string> titel;
  // Per sketch, the place of its file among those read: a file named by many sketches (a category
  // of a repeated file) is read once.
  std::vector<std::size_t> platz;
  // Per file read, where its thumbnail is kept.
  std::vector<std::string> schluessel;
  Waechter* waechter;
  std::function<void()> starten;  // set while the batch is held back
};

// The thumbnails made last (at most kVorrat, the least recently shown go first), by file and box
// size: a category shown again puts its tiles in at once, without reading anything.
struct Fusszeile::Vorrat {
  struct Eintrag {
    std::string schluessel;
    Stempel stempel;
    KachelInhalt inhalt;  // a thumbnail made (no failure), its pixels in `foto`
    QPixmap foto;
  };
  static std::string schluessel(const std::filesystem::path& bilder, const std::string& name, int b, int h) {
    return bilder.string() + '\0' + name + '\0' + std::to_string(b) + 'x' + std::to_string(h);
  }
  // The thumbnail kept under `s` while `name` in `bilder` is unchanged: only then are the files
  // looked at (without opening them), on the window's thread.
  Eintrag* finde(const std::string& s, const std::filesystem::path& bilder, const std::string& name) {
    for (auto it = eintraege.begin(); it != eintraege.end(); ++it) {
      if (it->schluessel != s) continue;
      if (!(it->stempel == stempel(bilder, name))) {
        eintraege.erase(it);
        return nullptr;
      }
      eintraege.splice(eintraege.begin(), eintraege, it);
      return &eintraege.front();
    }
    return nullptr;
  }
  void merken(std::string s, const Stempel& st, const KachelInhalt& inhalt, const QPixmap& foto) {
    eintraege.remove_if([&](const Eintrag& e) { return e.schluessel == s; });
    eintraege.push_front({std::move(s), st, {inhalt.pfad, QImage(), QString()}, foto});  // no pixels twice
    if (eintraege.size() > kVorrat) eintraege.pop_back();
  }
  std::list<Eintrag> eintraege;
};

std::string bild_beschriftung(const Knoten& bild) {
  if (bild.hat("beschreibung")) return gekuerzt(bild.text_oder("beschreibung"));
  return gekuerzt(bild.text_oder("dateiname"));
}

std::string tabellen_beschriftung(const Knoten& tabelle) {
  if (tabelle.hat("titel")) return tabelle.text_oder("titel");
  if (tabelle.hat("datei")) return tabelle.text_oder("datei");
  return "Tabelle";
}

Fusszeile::Fusszeile(FussAktionen aktionen, QWidget* parent)
    : QGroupBox(QStringLiteral("Skizze / Bilder"), parent), aktionen_(std::move(aktionen)) {
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(10, 10, 10, 10);
  l->setSpacing(0);

  thumb_canvas_ = new QScrollArea;
  thumb_canvas_->setObjectName(QStringLiteral("thumb_canvas"));
  thumb_canvas_->setFrameShape(QFrame::NoFrame);
  thumb_canvas_->setFocusPolicy(Qt::NoFocus);
  thumb_canvas_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  thumb_canvas_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  thumb_canvas_->setWidgetResizable(true);
  thumb_canvas_->setFixedHeight(kStreifenAnfang);
  faerben(thumb_canvas_->viewport(), Qt::white);
  thumb_inner_ = new QWidget;
  thumb_inner_->setObjectName(QStringLiteral("thumb_inner"));
  faerben(thumb_inner_, Qt::white);
  auto* reihe = new QHBoxLayout(thumb_inner_);
  reihe->setContentsMargins(0, 0, 0, 0);
  reihe->setSpacing(0);
  thumb_canvas_->setWidget(thumb_inner_);
  l->addWidget(thumb_canvas_);

  tbl_bar_ = new QWidget;
  tbl_bar_->setObjectName(QStringLiteral("tbl_bar"));
  faerben(tbl_bar_, Qt::white);
  auto* leiste = new QHBoxLayout(tbl_bar_);
  leiste->setContentsMargins(0, 0, 0, 0);
  leiste->setSpacing(0);
  l->addWidget(tbl_bar_);

  // The strip's own scrollbar stays hidden; this one, below the table bar, drives it.
  rollbalken_ = new QScrollBar(Qt::Horizontal);
  rollbalken_->setObjectName(QStringLiteral("thumb_scrollbar"));
  QScrollBar* intern = thumb_canvas_->horizontalScrollBar();
  rollbalken_->setRange(intern->minimum(), intern->maximum());  // not QScrollBar's own 0..99
  connect(intern, &QScrollBar::rangeChanged, rollbalken_, [this, intern](int min, int max) {
    rollbalken_->setRange(min, max);
    rollbalken_->setPageStep(intern->pageStep());
    rollbalken_->setSingleStep(intern->singleStep());
  });
  connect(intern, &QScrollBar::valueChanged, rollbalken_, &QScrollBar::setValue);
  connect(rollbalken_, &QScrollBar::valueChanged, intern, &QScrollBar::setValue);
  l->addWidget(rollbalken_);

  warten_zeit_ = new QTimer(this);
  warten_zeit_->setSingleShot(true);
  warten_zeit_->setInterval(kWartenAnzeigenMs);
  connect(warten_zeit_, &QTimer::timeout, this, [this] {
    if (warten_) warten_->show();
  });
}

Fusszeile::~Fusszeile() = default;

int Fusszeile::rest() const {
  // Title, table bar, scroll bar and margins: what the footer holds besides the strip.
  // (the strip's fixed height is its minimum; the footer's hint counts it in)
  return sizeHint().height() - (thumb_canvas_->isHidden() ? 0 : thumb_canvas_->minimumHeight()) + 10;
}

void Fusszeile::einpassen(int mitte) {
  mitte_ = mitte;
  if (thumb_canvas_->isHidden()) return;
  const int hoehe = streifen_hoehe(mitte, kStreifenHoehe, rest());
  thumb_canvas_->setVerticalScrollBarPolicy(hoehe < kStreifenHoehe ? Qt::ScrollBarAsNeeded
                                                                   : Qt::ScrollBarAlwaysOff);
  thumb_canvas_->setFixedHeight(hoehe);
}

void Fusszeile::render(const Sammlung& sammlung, const std::filesystem::path& daten, int box_breite,
                       int box_hoehe) {
  stapel_.reset();  // a previous category's thumbnails are no longer wanted
  warten_zeit_->stop();
  warten_ = nullptr;
  leeren(thumb_inner_);
  thumb_canvas_->horizontalScrollBar()->setValue(0);
  leeren(tbl_bar_);

  if (!sammlung.bilder.empty()) {
    // The strip takes its height now, so that nothing moves when the tiles arrive.
    thumb_canvas_->setFixedHeight(mitte_ > 0 ? streifen_hoehe(mitte_, kStreifenHoehe, rest())
                                             : kStreifenHoehe);
    thumb_canvas_->show();
    thumbnails(sammlung, daten, box_breite, box_hoehe);
  } else {
    thumb_canvas_->hide();
  }
  if (!sammlung.tabellen.empty()) tabellen(sammlung);
}

void Fusszeile::thumbnails(const Sammlung& sammlung, const std::filesystem::path& daten, int box_breite,
                           int box_hoehe) {
  const std::filesystem::path ordner = daten / "bilder";
  auto stapel = std::make_unique<Stapel>(this);
  std::vector<std::string> namen;
  std::unordered_map<std::string, std::size_t> gelesen;
  for (const Knoten& b : sammlung.bilder) {
    const auto [it, neu] = gelesen.try_emplace(b.text_oder("dateiname"), namen.size());
    if (neu) namen.push_back(it->first);
    stapel->platz.push_back(it->second);
    stapel->titel.push_back(bild_beschriftung(b));
  }
  if (!vorrat_) vorrat_ = std::make_unique<Vorrat>();
  std::vector<const KachelInhalt*> vorhanden;
  std::vector<QPixmap> fotos;
  for (const std::string& name : namen) {
    stapel->schluessel.push_back(Vorrat::schluessel(ordner, name, box_breite, box_hoehe));
    const Vorrat::Eintrag* e = vorrat_->finde(stapel->schluessel.back(), ordner, name);
    vorhanden.push_back(e ? &e->inhalt : nullptr);
    fotos.push_back(e ? e->foto : QPixmap());
  }
  // Every thumbnail made before: the tiles go in now, in the same frame as the formulas.
  if (std::find(vorhanden.begin(), vorhanden.end(), nullptr) == vorhanden.end()) {
    kacheln_einsetzen(vorhanden, fotos, stapel->platz, stapel->titel);
    return;
  }

  warten_ = new QLabel(QStringLiteral("Skizzen werden geladen …"));
  warten_->setObjectName(QStringLiteral("thumb_warten"));
  warten_->setContentsMargins(10, 10, 10, 10);
  faerben(warten_, Qt::white, farbe(FARBE_GRAU));
  warten_->hide();
  thumb_inner_->layout()->addWidget(warten_);
  warten_zeit_->start();

  stapel_ = std::move(stapel);
  connect(stapel_->waechter, &QFutureWatcherBase::finished, this, &Fusszeile::einsetzen);
  auto starten = [waechter = stapel_->waechter, namen = std::move(namen), ordner, box_breite,
                  box_hoehe]() mutable {
    waechter->setFuture(QtConcurrent::mapped(QThreadPool::globalInstance(), std::move(namen),
                                             [ordner, box_breite, box_hoehe](const std::string& name) {
                                               auto g = std::make_shared<Gelesen>();
                                               g->stempel = stempel(ordner, name);
                                               g->inhalt = lade_kachel(ordner, name, box_breite, box_hoehe);
                                               return g;
                                             }));
  };
  if (zurueckhalten_) {
    stapel_->starten = std::move(starten);
  } else {
    starten();
  }
}

void Fusszeile::freigeben() {
  zurueckhalten_ = false;
  if (stapel_ && stapel_->starten) std::exchange(stapel_->starten, nullptr)();
}

// All thumbnails of the batch are read: every tile goes into the strip at once.
void Fusszeile::einsetzen() {
  const std::unique_ptr<Stapel> stapel = std::move(stapel_);
  if (!stapel || stapel->waechter->isCanceled()) return;
  warten_zeit_->stop();
  warten_ = nullptr;
  const QList<std::shared_ptr<Gelesen>> ergebnisse = stapel->waechter->future().results();
  std::vector<const KachelInhalt*> inhalte;
  std::vector<QPixmap> fotos;
  for (std::size_t p = 0; p < static_cast<std::size_t>(ergebnisse.size()); ++p) {
    Gelesen& gelesen = *ergebnisse[static_cast<qsizetype>(p)];
    KachelInhalt& inhalt = gelesen.inhalt;
    // The pixmap takes the image's pixels; the image is gone afterwards.
    fotos.push_back(inhalt.bild.isNull() ? QPixmap() : QPixmap::fromImage(std::move(inhalt.bild)));
    inhalt.bild = QImage();
    inhalte.push_back(&inhalt);
    if (inhalt.meldung.isEmpty() && inhalt.pfad && !fotos.back().isNull()) {
      vorrat_->merken(stapel->schluessel[p], gelesen.stempel, inhalt, fotos.back());
    }
  }
  kacheln_einsetzen(inhalte, fotos, stapel->platz, stapel->titel);
  speicher_zurueckgeben();
}

void Fusszeile::kacheln_einsetzen(const std::vector<const KachelInhalt*>& inhalte,
                                  const std::vector<QPixmap>& je_datei, const std::vector<std::size_t>& platz,
                                  const std::vector<std::string>& titel) {
  leeren(thumb_inner_);
  // The tiles are put together in a band that is not shown yet, and the band goes into the strip
  // as one widget: added to the visible strip, each tile would be shown and placed by itself, and
  // every placement looks at all tiles beside it (thousands in a big category).
  auto* band = new QWidget;
  band->setObjectName(QStringLiteral("thumb_band"));
  auto* reihe = new QHBoxLayout(band);
  reihe->setContentsMargins(0, 0, 0, 0);
  reihe->setSpacing(0);
  std::vector<QPixmap> fotos;
  for (std::size_t i = 0; i < platz.size(); ++i) {
    const std::size_t p = platz[i];
    const KachelInhalt& inhalt = *inhalte[p];
    const QPixmap& foto = je_datei[p];
    if (!inhalt.meldung.isEmpty() || !inhalt.pfad) {
      reihe->addWidget(fehler_label(inhalt.meldung));
      continue;
    }
    if (foto.isNull()) {
      reihe->addWidget(fehler_label(QStringLiteral("Fehler: Das Vorschaubild konnte nicht erzeugt werden.")));
      continue;
    }
    fotos.push_back(foto);
    const std::string& t = titel[i];
    auto* rahmen = new QWidget;
    faerben(rahmen, Qt::white);
    auto* rl = new QVBoxLayout(rahmen);
    rl->setContentsMargins(10, 5, 10, 5);
    rl->addWidget(new Kachel(foto, QString::fromStdString(t),
                             [this, pfad = *inhalt.pfad, t] { aktionen_.bild_gross(pfad, t); }));
    reihe->addWidget(rahmen, 0, Qt::AlignVCenter);
  }
  reihe->addWidget(mit_rand(trennlinie(Qt::Vertical), 10, 5, 10, 5));
  auto* streifen = static_cast<QHBoxLayout*>(thumb_inner_->layout());
  streifen->addWidget(band);
  streifen->addStretch(1);
  emit vorschauen_fertig(fotos);
}

void Fusszeile::tabellen(const Sammlung& sammlung) {
  auto* rahmen = new QWidget;
  rahmen->setObjectName(QStringLiteral("tabellen_rahmen"));
  faerben(rahmen, Qt::white);
  auto* rl = new QVBoxLayout(rahmen);
  rl->setContentsMargins(10, 5, 10, 5);
  rl->setSpacing(0);
  auto* titel = new QLabel(QStringLiteral("Tabellen:"));
  titel->setFont(schrift(SCHRIFT_RAHMEN, 9, QFont::Bold));
  faerben(titel, Qt::white, farbe(FARBE_AKZENT));
  rl->addWidget(titel, 0, Qt::AlignLeft);
  auto* knoepfe = new QWidget;
  faerben(knoepfe, Qt::white);
  auto* kl = new QVBoxLayout(knoepfe);
  kl->setContentsMargins(0, 0, 0, 0);
  kl->setSpacing(0);
  const QIcon symbol = tabellen_symbol();
  for (const Knoten& t : sammlung.tabellen) {
    auto* knopf = new QPushButton(
        symbol,
        QString::fromStdString(tabellen_beschriftung(t)).replace(QLatin1Char('&'), QStringLiteral("&&")));
    knopf->setObjectName(QStringLiteral("tabelle_knopf"));
    knopf->setAutoDefault(false);
    connect(knopf, &QPushButton::clicked, this,
            [this, datei = t.text_oder("datei")] { aktionen_.tabelle_oeffnen(datei); });
    kl->addWidget(mit_rand(knopf, 0, 2, 0, 2, Qt::AlignLeft), 0, Qt::AlignLeft);
  }
  if (sammlung.tabellen.size() <= kSichtbareTabellen) {
    rl->addWidget(knoepfe, 0, Qt::AlignLeft);
  } else {
    // Many tables (a category of a merged or repeated file may hold hundreds) scroll in a box of a
    // few buttons' height: the footer, and with it the window, keeps its size.
    kl->activate();
    int hoehe = 0;
    for (int i = 0; i < static_cast<int>(kSichtbareTabellen); ++i)
      hoehe += kl->itemAt(i)->sizeHint().height();
    auto* flaeche = new QScrollArea;
    flaeche->setObjectName(QStringLiteral("tabellen_flaeche"));
    flaeche->setFrameShape(QFrame::NoFrame);
    flaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flaeche->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    flaeche->setWidget(knoepfe);
    flaeche->setFixedSize(knoepfe->sizeHint().width() + flaeche->verticalScrollBar()->sizeHint().width(),
                          hoehe);
    rl->addWidget(flaeche, 0, Qt::AlignLeft);
  }
  auto* leiste = static_cast<QHBoxLayout*>(tbl_bar_->layout());
  leiste->addWidget(rahmen, 0, Qt::AlignLeft | Qt::AlignTop);
  leiste->addStretch(1);
}

}  // namespace veltrino
