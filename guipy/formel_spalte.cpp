#include "formel_spalte.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <climits>

#include "fokusrahmen.h"
#include "kern/thema.h"
#include "widget_hilfen.h"

namespace veltrino {

namespace {

// Items made beyond the view on either side: one view's height, and at least this many below the
// top of the view until the column has its size, so that a short category exists whole before.
constexpr std::size_t kMindestensPosten = 24;
constexpr int kSchaetzungAnfang = 60;  // pixels of a row before any was measured
constexpr int kSchritt = 20;           // pixels of a scroll-bar step

int hoehe_bei(QWidget* w, int breite) {
  const int h = w->hasHeightForWidth() ? w->heightForWidth(breite) : -1;
  return std::max(h >= 0 ? h : w->sizeHint().height(), w->minimumSizeHint().height());
}

}  // namespace

FormelSpalte::FormelSpalte(FormelKlick klick, QWidget* parent)
    : QScrollArea(parent), klick_(std::move(klick)) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setSingleStep(kSchritt);

  // White canvas; the container covers the rows in view, white shows below the last one.
  faerben(viewport(), Qt::white);
  container_ = new QWidget(viewport());
  container_->setObjectName(QStringLiteral("formeln_container"));
  container_->setPalette(QPalette());
  container_->setAutoFillBackground(true);
}

std::size_t FormelSpalte::zeilen() const {
  return static_cast<std::size_t>(
      std::count_if(posten_.begin(), posten_.end(), [](const Posten& p) { return p.formel.has_value(); }));
}

void FormelSpalte::render(const Sammlung& sammlung) {
  // Widgets are deleted now, not later: the old rows must not linger for a frame.
  for (Posten& p : posten_) entfernen(p);
  posten_.clear();

  // The main formulas group by group (the category's own first, then each subcategory's under its
  // title); the additional ones of all groups at the end.
  std::vector<const Knoten*> zusatz;
  posten_.reserve(sammlung.formeln.size() + sammlung.gruppen.size() + 1);
  int nummer = 0;
  std::size_t gruppe = 0;
  std::size_t in_gruppe = 0;
  for (std::size_t i = 0; i < sammlung.formeln.size(); ++i) {
    for (; gruppe < sammlung.gruppen.size() && sammlung.gruppen[gruppe].anfang <= i; ++gruppe) {
      Posten titel;
      titel.titel = QString::fromStdString(sammlung.gruppen[gruppe].titel);
      posten_.push_back(std::move(titel));
      in_gruppe = 0;
    }
    const Knoten& f = sammlung.formeln[i];
    if (f.text_oder("typ") == "zusatz") {
      zusatz.push_back(&f);
      continue;
    }
    posten_.push_back(Posten{f, {}, in_gruppe++ % 2 == 0, false, nummer++, -1, {}, {}});
  }
  if (!zusatz.empty()) {
    posten_.push_back(Posten{});
    for (const Knoten* f : zusatz) posten_.push_back(Posten{*f, {}, true, true, nummer++, -1, {}, {}});
  }

  breite_ = -1;  // measure afresh
  mindestbreite_ = 0;
  beim_anordnen_ = true;
  verticalScrollBar()->setValue(0);  // a new category starts at its first formula
  beim_anordnen_ = false;
  anordnen();
}

FormelZeile* FormelSpalte::zeigen(const Knoten& formel) {
  for (std::size_t i = 0; i < posten_.size(); ++i) {
    if (!posten_[i].formel || !posten_[i].formel->teilt_mit(formel)) continue;
    sichtbar_machen(i, 20);
    return posten_[i].teile.empty() ? nullptr : static_cast<FormelZeile*>(posten_[i].teile[0]);
  }
  return nullptr;
}

void FormelSpalte::sterne_setzen(std::function<bool(const Knoten&)> ist_favorit,
                                 std::function<void(const Knoten&)> umschalten) {
  ist_favorit_ = std::move(ist_favorit);
  umschalten_ = std::move(umschalten);
}

void FormelSpalte::sterne_aktualisieren() {
  for (Posten& p : posten_)
    if (p.formel && !p.teile.empty()) stern_zeigen(p.teile[0]);
}

// The star of a row: filled for a favourite, an outline otherwise; at the row's right edge,
// vertically centred. The keyboard has Ctrl+D for it, so it takes no focus.
void FormelSpalte::stern_zeigen(QWidget* zeile) {
  auto* stern = zeile->findChild<QToolButton*>(QStringLiteral("favorit_stern"), Qt::FindDirectChildrenOnly);
  if (stern == nullptr) return;
  const bool favorit = ist_favorit_ && ist_favorit_(static_cast<FormelZeile*>(zeile)->formel());
  stern->setText(favorit ? QStringLiteral("\u2605") : QStringLiteral("\u2606"));
  stern->setToolTip(favorit ? QStringLiteral("Aus den Favoriten entfernen (Strg+D)")
                            : QStringLiteral("Als Favorit merken (Strg+D)"));
  stern->setChecked(favorit);
  const QSize g = stern->sizeHint();
  stern->setGeometry(zeile->width() - g.width() - 4, (zeile->height() - g.height()) / 2, g.width(),
                     g.height());
  stern->raise();
}

bool FormelSpalte::erste_fokussieren() {
  for (std::size_t i = 0; i < posten_.size(); ++i) {
    if (!posten_[i].formel) continue;
    fokus_auf(i);
    return !posten_[i].teile.empty();
  }
  return false;
}

void FormelSpalte::anlegen(Posten& p) {
  if (!p.teile.empty()) return;
  if (p.formel) {
    auto* zeile = new FormelZeile(*p.formel, p.gerade, p.zusatz, klick_, container_);
    zeile->setObjectName(QStringLiteral("formel_zeile_%1").arg(p.nummer));
    zeile->installEventFilter(this);
    zeile->setProperty(Fokusrahmen::EIGENER_RAHMEN, true);  // the row frames itself
    if (ist_favorit_) {
      auto* stern = new QToolButton(zeile);
      stern->setObjectName(QStringLiteral("favorit_stern"));
      stern->setAutoRaise(true);
      stern->setCheckable(true);
      stern->setFocusPolicy(Qt::NoFocus);
      stern->setFont(schrift(SCHRIFT_TEXT, 14));
      textfarbe(stern, farbe(FARBE_AKZENT));
      connect(stern, &QToolButton::clicked, this, [this, zeile] {
        if (umschalten_) umschalten_(zeile->formel());
      });
      stern_zeigen(zeile);
      // Room for the star at the row's right end, beside the description.
      if (QLayout* l = zeile->layout()) {
        const QMargins m = l->contentsMargins();
        l->setContentsMargins(m.left(), m.top(), m.right() + stern->sizeHint().width(), m.bottom());
      }
    }
    QWidget* linie = mit_rand(trennlinie(Qt::Horizontal), 5, 2, 5, 2);
    linie->setParent(container_);
    p.teile = {zeile, linie};
    mindestbreite_ = std::max(mindestbreite_, zeile->minimumSizeHint().width());
    return;
  }
  const bool gruppe = !p.titel.isEmpty();
  auto* balken = new QFrame;
  balken->setObjectName(gruppe ? QStringLiteral("gruppen_balken") : QStringLiteral("zusatz_balken"));
  balken->setFixedHeight(2);
  faerben(balken, farbe(FARBE_AKZENT));
  QWidget* balken_rand = mit_rand(balken, 10, 10, 10, 10);
  balken_rand->setParent(container_);

  auto* titel = new QLabel(gruppe ? p.titel : QStringLiteral("Weitere Formeln"), container_);
  titel->setObjectName(gruppe ? QStringLiteral("gruppen_titel") : QStringLiteral("zusatz_titel"));
  titel->setTextFormat(Qt::PlainText);
  titel->setFont(schrift(SCHRIFT_RAHMEN, 10, QFont::Bold));
  titel->setContentsMargins(10, 0, 10, 0);
  titel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  textfarbe(titel, farbe(FARBE_AKZENT));
  p.teile = {balken_rand, titel};
}

void FormelSpalte::entfernen(Posten& p) {
  for (QWidget* w : p.teile) delete w;
  p.teile.clear();
  p.hoehen.clear();
}

// The item's widgets get the width first (a row fits its description to it when it is resized),
// then the height they need at it.
int FormelSpalte::messen(Posten& p, int breite) {
  anlegen(p);
  if (p.hoehe >= 0 && p.hoehen.size() == p.teile.size()) return p.hoehe;
  if (p.hoehe >= 0) {  // made anew: measured once more, counted once
    gemessen_summe_ -= p.hoehe;
    --gemessen_anzahl_;
  }
  p.hoehen.clear();
  int summe = 0;
  for (QWidget* w : p.teile) {
    w->resize(breite, std::max(1, w->height()));
    auto* zeile = qobject_cast<FormelZeile*>(w);
    p.hoehen.push_back(zeile ? zeile->hoehe_fuer(breite) : hoehe_bei(w, breite));
    summe += p.hoehen.back();
  }
  p.hoehe = summe;
  gemessen_summe_ += summe;
  ++gemessen_anzahl_;
  return summe;
}

int FormelSpalte::geschaetzt() const {
  return gemessen_anzahl_ > 0 ? static_cast<int>(gemessen_summe_ / gemessen_anzahl_) : kSchaetzungAnfang;
}

void FormelSpalte::oben_berechnen() {
  const int schaetzung = geschaetzt();
  oben_.resize(posten_.size() + 1);
  long long y = 0;
  for (std::size_t i = 0; i < posten_.size(); ++i) {
    oben_[i] = y;
    y += posten_[i].hoehe >= 0 ? posten_[i].hoehe : schaetzung;
  }
  oben_[posten_.size()] = y;
}

std::size_t FormelSpalte::posten_bei(int y) const {
  // The last item whose top lies at or above y.
  const auto it = std::upper_bound(oben_.begin(), oben_.end() - 1, static_cast<long long>(y));
  return it == oben_.begin() ? 0 : static_cast<std::size_t>(it - oben_.begin() - 1);
}

void FormelSpalte::anordnen() {
  if (beim_anordnen_) return;
  beim_anordnen_ = true;
  QScrollBar* leiste = verticalScrollBar();
  // Rows are never laid out narrower than they can be: in a column too narrow for them they are
  // cut at the right edge rather than drawn over one another.
  const int mindestbreite = mindestbreite_;
  const int breite = std::max({1, viewport()->width(), mindestbreite});
  const int sicht = std::max(1, viewport()->height());
  if (breite != breite_) {
    breite_ = breite;
    for (Posten& p : posten_) p.hoehe = -1;
    gemessen_summe_ = 0;
    gemessen_anzahl_ = 0;
  }
  const std::size_t n = posten_.size();
  oben_berechnen();
  long long wert = leiste->value();
  // Twice at most: when the measured heights move the end of the list into view, the scroll
  // position is clamped and the rows above it may still be missing.
  for (int durchgang = 0; durchgang < 2 && n > 0; ++durchgang) {
    const std::size_t anker = posten_bei(static_cast<int>(std::min<long long>(wert, oben_[n])));
    const long long versatz = wert - oben_[anker];

    std::size_t von = anker;
    std::size_t bis = anker;
    const std::size_t mindestens = groesse_bekannt_ ? 0 : kMindestensPosten;
    for (long long unten = -versatz; bis < n && (unten < 2LL * sicht || bis - anker < mindestens); ++bis)
      unten += messen(posten_[bis], breite);
    for (long long oben = -versatz; von > 0 && oben > -static_cast<long long>(sicht); --von)
      oben -= messen(posten_[von - 1], breite);

    // The focused row stays, wherever it is: the keyboard must not lose its place.
    for (std::size_t i = 0; i < n; ++i) {
      if ((i < von || i >= bis) && !posten_[i].teile.empty() && !posten_[i].teile[0]->hasFocus())
        entfernen(posten_[i]);
    }
    oben_berechnen();
    const long long gewuenscht = oben_[anker] + versatz;
    const long long hoechstens = std::max(0LL, oben_[n] - sicht);
    const long long neu = std::clamp(gewuenscht, 0LL, hoechstens);
    wert = neu;
    if (neu == gewuenscht) break;
  }

  const long long gesamt = n > 0 ? oben_[n] : 0;
  leiste->setRange(0, static_cast<int>(std::min<long long>(std::max(0LL, gesamt - sicht), INT_MAX / 2)));
  leiste->setPageStep(sicht);
  leiste->setValue(static_cast<int>(wert));
  wert = leiste->value();

  container_->setGeometry(0, 0, breite,
                          static_cast<int>(std::clamp(gesamt - wert, 0LL, static_cast<long long>(sicht))));
  for (std::size_t i = 0; i < n; ++i) {
    Posten& p = posten_[i];
    if (p.teile.empty()) continue;
    long long y = oben_[i] - wert;
    for (std::size_t t = 0; t < p.teile.size(); ++t) {
      p.teile[t]->setGeometry(0, static_cast<int>(std::clamp(y, -1000000LL, 1000000LL)), breite, p.hoehen[t]);
      p.teile[t]->show();
      y += p.hoehen[t];
    }
  }
  container_->show();
  beim_anordnen_ = false;
  // A row made in this pass needs more width than the others were laid out at: once more.
  if (mindestbreite_ > breite) anordnen();
}

void FormelSpalte::sichtbar_machen(std::size_t i, int rand) {
  if (i >= posten_.size()) return;
  QScrollBar* leiste = verticalScrollBar();
  const long long sicht = viewport()->height();
  // The first pass places the item by the estimates and measures it; the second by its height.
  for (int durchgang = 0; durchgang < 2; ++durchgang) {
    const long long oben = oben_[i];
    const long long hoehe = posten_[i].hoehe >= 0 ? posten_[i].hoehe : geschaetzt();
    long long wert = leiste->value();
    if (oben - rand < wert)
      wert = oben - rand;
    else if (oben + hoehe + rand > wert + sicht)
      wert = std::min(oben - rand, oben + hoehe + rand - sicht);
    wert = std::max(0LL, wert);
    if (wert != leiste->value())
      leiste->setValue(static_cast<int>(std::min<long long>(wert, INT_MAX / 2)));  // places the rows anew
    else if (posten_[i].teile.empty())
      anordnen();
  }
}

std::optional<std::size_t> FormelSpalte::posten_von(const QObject* objekt) const {
  for (std::size_t i = 0; i < posten_.size(); ++i)
    if (!posten_[i].teile.empty() && posten_[i].teile[0] == objekt) return i;
  return std::nullopt;
}

void FormelSpalte::fokus_auf(std::size_t i) {
  sichtbar_machen(i, 10);
  if (posten_[i].teile.empty()) anordnen();
  if (!posten_[i].teile.empty()) posten_[i].teile[0]->setFocus(Qt::TabFocusReason);
}

// Rows exist only near the view, so the column moves the keyboard from row to row itself: ↑/↓ and
// Tab go to the neighbouring row, made when needed; past the first or the last row, focus leaves
// the column as usual.
bool FormelSpalte::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::Resize && objekt->objectName().startsWith(QStringLiteral("formel_zeile_")))
    stern_zeigen(static_cast<QWidget*>(objekt));
  if (ereignis->type() != QEvent::KeyPress && ereignis->type() != QEvent::FocusIn)
    return QScrollArea::eventFilter(objekt, ereignis);
  const auto i = posten_von(objekt);
  if (!i) return QScrollArea::eventFilter(objekt, ereignis);
  if (ereignis->type() == QEvent::FocusIn) {
    sichtbar_machen(*i, 10);
    return QScrollArea::eventFilter(objekt, ereignis);
  }
  const auto* taste = static_cast<QKeyEvent*>(ereignis);
  const bool weiter =
      taste->key() == Qt::Key_Down || (taste->key() == Qt::Key_Tab && taste->modifiers() == Qt::NoModifier);
  const bool zurueck = taste->key() == Qt::Key_Up || taste->key() == Qt::Key_Backtab;
  if (!weiter && !zurueck) return QScrollArea::eventFilter(objekt, ereignis);
  // The neighbouring formula row, past the headings.
  std::size_t j = *i;
  do {
    if (weiter ? j + 1 >= posten_.size() : j == 0) return QScrollArea::eventFilter(objekt, ereignis);
    j = weiter ? j + 1 : j - 1;
  } while (!posten_[j].formel);
  fokus_auf(j);
  return true;
}

void FormelSpalte::resizeEvent(QResizeEvent* ereignis) {
  QScrollArea::resizeEvent(ereignis);
  groesse_bekannt_ = true;
  anordnen();
}

void FormelSpalte::scrollContentsBy(int, int) { anordnen(); }

}  // namespace veltrino
