#include "formel_spalte.h"

#include <QScrollBar>

#include <algorithm>

#include <QLabel>
#include <QVBoxLayout>

#include "kern/thema.h"
#include "widget_hilfen.h"

namespace veltrino {

FormelSpalte::FormelSpalte(FormelKlick klick, QWidget* parent)
    : QScrollArea(parent), klick_(std::move(klick)) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setWidgetResizable(false);

  // White canvas; the container sits at its top and takes its width, white shows below it.
  auto* leinwand = new QWidget;
  faerben(leinwand, Qt::white);
  faerben(viewport(), Qt::white);

  container_ = new QWidget(leinwand);
  container_->setObjectName(QStringLiteral("formeln_container"));
  container_->setPalette(QPalette());
  container_->setAutoFillBackground(true);
  auto* zeilen = new QVBoxLayout(container_);
  zeilen->setContentsMargins(0, 0, 0, 0);
  zeilen->setSpacing(0);

  auto* l = new QVBoxLayout(leinwand);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  l->addWidget(container_);
  l->addStretch(1);
  setWidget(leinwand);
}

void FormelSpalte::render(const Sammlung& sammlung) {
  // Widgets are deleted now, not later: the old rows must not linger for a frame.
  for (QWidget* w : container_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete w;
  zeilen_ = 0;

  std::vector<const Knoten*> haupt;
  std::vector<const Knoten*> zusatz;
  for (const Knoten& f : sammlung.formeln) (f.text_oder("typ") == "zusatz" ? zusatz : haupt).push_back(&f);

  for (std::size_t i = 0; i < haupt.size(); ++i) zeile_hinzufuegen(*haupt[i], i % 2 == 0);
  if (!zusatz.empty()) zusatz_hinzufuegen(zusatz);
  groesse_neu_berechnen();
  verticalScrollBar()->setValue(0);  // a new category starts at its first formula
}

FormelZeile* FormelSpalte::zeile_fuer(const Knoten& formel) const {
  for (FormelZeile* z : container_->findChildren<FormelZeile*>(Qt::FindDirectChildrenOnly))
    if (z->formel().teilt_mit(formel)) return z;
  return nullptr;
}

// The canvas takes the width of the view and the height its rows need at that width (at least the
// view's height, so that white shows below the last row); the scroll range follows from it. Done
// here rather than by the scroll area itself, which keeps the previous height after a rebuild and
// then squeezes the rows of a longer category into it.
void FormelSpalte::groesse_neu_berechnen() {
  // New rows would become visible only on the next pass of the event loop; until then the layout
  // does not count them.
  for (QWidget* w : container_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setVisible(true);
  const int breite = viewport()->width();
  container_->layout()->invalidate();
  container_->layout()->activate();
  int hoehe = container_->hasHeightForWidth() ? container_->heightForWidth(breite) : 0;
  hoehe = std::max({hoehe, container_->minimumSizeHint().height(), viewport()->height()});
  widget()->resize(breite, hoehe);
}

void FormelSpalte::resizeEvent(QResizeEvent* ereignis) {
  QScrollArea::resizeEvent(ereignis);
  groesse_neu_berechnen();
}

void FormelSpalte::zusatz_hinzufuegen(const std::vector<const Knoten*>& zusatz) {
  auto* balken = new QFrame;
  balken->setObjectName(QStringLiteral("zusatz_balken"));
  balken->setFixedHeight(2);
  faerben(balken, farbe(FARBE_AKZENT));
  container_->layout()->addWidget(mit_rand(balken, 10, 10, 10, 10));

  auto* titel = new QLabel(QStringLiteral("Weitere Formeln"));
  titel->setObjectName(QStringLiteral("zusatz_titel"));
  titel->setFont(schrift(SCHRIFT_RAHMEN, 10, QFont::Bold));
  titel->setContentsMargins(10, 0, 10, 0);
  titel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  textfarbe(titel, farbe(FARBE_AKZENT));
  container_->layout()->addWidget(titel);

  for (const Knoten* f : zusatz) zeile_hinzufuegen(*f, true, true);
}

void FormelSpalte::zeile_hinzufuegen(const Knoten& formel, bool even_row, bool is_zusatz) {
  auto* zeile = new FormelZeile(formel, even_row, is_zusatz, klick_);
  zeile->setObjectName(QStringLiteral("formel_zeile_%1").arg(zeilen_++));
  container_->layout()->addWidget(zeile);
  container_->layout()->addWidget(mit_rand(trennlinie(Qt::Horizontal), 5, 2, 5, 2));
}

}  // namespace veltrino
