#include "fokusrahmen.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QWidget>

#include "kern/thema.h"
#include "widget_hilfen.h"

namespace veltrino {

namespace {

constexpr int kBreite = 2;  // pixels of the frame, drawn just inside the widget's edge

// The frame itself: a child of the focused widget's window, above its siblings, never in the way of
// the mouse.
class Rahmenbild : public QWidget {
 public:
  explicit Rahmenbild(QWidget* fenster) : QWidget(fenster) {
    setObjectName(QStringLiteral("fokusrahmen"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter maler(this);
    maler.setPen(QPen(farbe(FARBE_AKZENT), kBreite));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(QRectF(rect()).adjusted(kBreite / 2.0, kBreite / 2.0, -kBreite / 2.0, -kBreite / 2.0));
  }
};

Fokusrahmen* einziger = nullptr;

// A scroll area that only carries other widgets; text areas and lists scroll themselves by keys.
bool nur_traeger(const QWidget* w) {
  const auto* flaeche = qobject_cast<const QScrollArea*>(w);
  return flaeche != nullptr && flaeche->widget() != nullptr;
}

}  // namespace

Fokusrahmen::Fokusrahmen(QObject* eltern) : QObject(eltern) {}

void Fokusrahmen::einrichten() {
  if (einziger != nullptr || qApp == nullptr) return;
  einziger = new Fokusrahmen(qApp);
  qApp->installEventFilter(einziger);
  QObject::connect(qApp, &QApplication::focusChanged, einziger,
                   [](QWidget*, QWidget* jetzt) { einziger->folgen(jetzt); });
  QObject::connect(einziger, &QObject::destroyed, [] { einziger = nullptr; });
  einziger->folgen(QApplication::focusWidget());
}

QWidget* Fokusrahmen::umrahmt() {
  if (einziger == nullptr || einziger->rahmen_.isNull() || einziger->rahmen_->isHidden()) return nullptr;
  return einziger->ziel_.data();
}

void Fokusrahmen::folgen(QWidget* w) {
  if (w != nullptr && (w->property(EIGENER_RAHMEN).toBool() || w->isWindow())) w = nullptr;
  if (!ziel_.isNull() && ziel_ != w) ziel_->removeEventFilter(this);
  ziel_ = w;
  if (w == nullptr) {
    if (!rahmen_.isNull()) rahmen_->hide();
    return;
  }
  // A field that Tab reaches from outside its scroll area comes into view.
  for (QWidget* p = w->parentWidget(); p != nullptr && !p->isWindow(); p = p->parentWidget()) {
    auto* flaeche = qobject_cast<QScrollArea*>(p);
    if (flaeche && flaeche->widget() && flaeche->widget()->isAncestorOf(w))
      flaeche->ensureWidgetVisible(w, 4, 4);
  }
  QWidget* fenster = w->window();
  if (rahmen_.isNull() || rahmen_->parentWidget() != fenster) {
    if (!rahmen_.isNull()) rahmen_->deleteLater();
    rahmen_ = new Rahmenbild(fenster);
  }
  platzieren();
}

// Over the part of the widget that is in view (a field half scrolled out of its area shows only
// that half framed), above everything else in the window.
void Fokusrahmen::platzieren() {
  if (ziel_.isNull() || rahmen_.isNull()) return;
  QWidget* w = ziel_.data();
  const QRect sichtbar = w->visibleRegion().boundingRect();
  if (!w->isVisible() || sichtbar.isEmpty()) {
    rahmen_->hide();
    return;
  }
  const QRect ganz = w->rect();
  // Whole edges where the widget is whole; the frame never reaches past what is in view.
  const QRect bereich =
      sichtbar.width() >= ganz.width() - 1 && sichtbar.height() >= ganz.height() - 1 ? ganz : sichtbar;
  rahmen_->setGeometry(QRect(w->mapTo(rahmen_->parentWidget(), bereich.topLeft()), bereich.size()));
  rahmen_->raise();
  rahmen_->show();
  rahmen_->update();
}

bool Fokusrahmen::eventFilter(QObject* objekt, QEvent* ereignis) {
  switch (ereignis->type()) {
    case QEvent::Polish:
      if (auto* w = qobject_cast<QWidget*>(objekt); w && nur_traeger(w)) w->setFocusPolicy(Qt::NoFocus);
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::LayoutRequest:
      // The focused widget or one of its ancestors moved: the frame follows.
      if (!ziel_.isNull() && objekt->isWidgetType() &&
          (objekt == ziel_ || static_cast<QWidget*>(objekt)->isAncestorOf(ziel_)))
        platzieren();
      break;
    default:
      break;
  }
  return QObject::eventFilter(objekt, ereignis);
}

}  // namespace veltrino
