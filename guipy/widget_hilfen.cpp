/*
 * Converts theme strings to Qt colours and fonts, recolours widgets through their palettes, and
 * builds margins, separators and icons. The free functions keep no state; the widgets they make
 * start without a parent, so the caller has to place them in a layout or give them one.
 * InhaltsRollbereich ties its height to its content: its event filter notices changed rows and has
 * the layout ask sizeHint() again. Both icon functions go through one template, which prefers the
 * desktop theme's icon and paints its own otherwise.
 */
#include "widget_hilfen.h"
#include "kern/thema.h"
#include "text/text.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace veltrino {

QString pfad_qt(const std::filesystem::path& pfad) { return QString::fromStdString(pfad_als_text(pfad)); }

QColor farbe(std::string_view hex) {
  return QColor(QLatin1StringView(hex.data(), static_cast<qsizetype>(hex.size())));
}

QFont schrift(std::string_view familie, int punkte, QFont::Weight gewicht, bool kursiv) {
  return QFont(QString::fromUtf8(familie.data(), static_cast<qsizetype>(familie.size())), punkte, gewicht,
               kursiv);
}

// An invalid `text` (the default) leaves the text colour as it was. Without autoFillBackground a
// plain child widget would not paint the palette's Window colour.
void faerben(QWidget* w, const QColor& hintergrund, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, hintergrund);
  if (text.isValid()) p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void textfarbe(QWidget* w, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
}

// addWidget makes `inhalt` a child of the returned wrapper, so deleting the wrapper deletes it
// too. With an empty alignment the widget fills the space inside the margin.
QWidget* mit_rand(QWidget* inhalt, int links, int oben, int rechts, int unten, Qt::Alignment ausrichtung) {
  auto* huelle = new QWidget;
  auto* l = new QVBoxLayout(huelle);
  l->setContentsMargins(links, oben, rechts, unten);
  l->setSpacing(0);
  l->addWidget(inhalt, 0, ausrichtung);
  return huelle;
}

QFrame* trennlinie(Qt::Orientation richtung) {
  auto* linie = new QFrame;
  linie->setFrameShape(richtung == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
  linie->setFrameShadow(QFrame::Sunken);
  return linie;
}

QSize InhaltsRollbereich::sizeHint() const {
  const QSize rand(2 * frameWidth(), 2 * frameWidth());
  if (widget() == nullptr) return QScrollArea::sizeHint();
  const QSize inhalt = widget()->sizeHint();
  // The width never falls below QScrollArea's own hint; the height is the content's alone, because
  // QScrollArea would cap it.
  return QSize(std::max(inhalt.width(), QScrollArea::sizeHint().width()), inhalt.height()) + rand;
}

QSize InhaltsRollbereich::minimumSizeHint() const {
  // Two lines of a field at least, then it scrolls.
  return QSize(QScrollArea::minimumSizeHint().width(), 2 * fontMetrics().height() + 2 * frameWidth() + 12);
}

bool InhaltsRollbereich::eventFilter(QObject* objekt, QEvent* ereignis) {
  // New rows: the area asks its layout for their height.
  if (objekt == widget() && ereignis->type() == QEvent::LayoutRequest) updateGeometry();
  // The base class filters its widget's events too, to keep the scroll bars right, so it must
  // still see them.
  return QScrollArea::eventFilter(objekt, ereignis);
}

namespace {

// The theme's icon `name`, or one drawn by `zeichnen` (on a 16-unit square scaled by e) for each
// size a button asks for.
template <typename Zeichnen>
QIcon thema_oder_gezeichnet(const QString& name, Zeichnen zeichnen) {
  const QIcon thema = QIcon::fromTheme(name);
  if (!thema.isNull()) return thema;
  QIcon gezeichnet;
  for (const int seite : {16, 24, 32, 48}) {
    QPixmap bild(seite, seite);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    zeichnen(p, seite / 16.0);
    // The painter has to let go of the pixmap before it is copied into the icon.
    p.end();
    gezeichnet.addPixmap(bild);
  }
  return gezeichnet;
}

}  // namespace

QIcon tabellen_symbol() {
  // A sheet with a header row and a grid.
  return thema_oder_gezeichnet(QStringLiteral("x-office-spreadsheet"), [](QPainter& p, qreal e) {
    // In units of e the sheet spans 1.5 to 14.5 across and 2.5 to 13.5 down; the header ends at
    // 5.5, where the column lines begin.
    const QRectF blatt(1.5 * e, 2.5 * e, 13 * e, 11 * e);
    p.setPen(QPen(farbe(FARBE_AKZENT), e));
    p.setBrush(Qt::white);
    p.drawRect(blatt);
    p.fillRect(QRectF(blatt.left(), blatt.top(), blatt.width(), 3 * e), farbe(FARBE_AKZENT));
    p.setPen(QPen(farbe(FARBE_GRAU), e * 0.75));
    for (const qreal y : {8.5, 11.0}) p.drawLine(QPointF(blatt.left(), y * e), QPointF(blatt.right(), y * e));
    for (const qreal x : {6.0, 10.5})
      p.drawLine(QPointF(x * e, blatt.top() + 3 * e), QPointF(x * e, blatt.bottom()));
  });
}

QIcon such_symbol() {
  // A magnifying glass.
  return thema_oder_gezeichnet(QStringLiteral("edit-find"), [](QPainter& p, qreal e) {
    p.setPen(QPen(farbe(FARBE_RAHMEN_TEXT), 1.6 * e));
    p.drawEllipse(QRectF(2 * e, 2 * e, 8 * e, 8 * e));
    p.setPen(QPen(farbe(FARBE_RAHMEN_TEXT), 2.2 * e, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9 * e, 9 * e), QPointF(14 * e, 14 * e));
  });
}

}  // namespace veltrino
