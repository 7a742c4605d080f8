#include "mausrad.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

namespace veltrino {

namespace {

bool liegt_in(const QObject* objekt, const QWidget* bereich) {
  for (const QObject* o = objekt; o; o = o->parent()) {
    if (o == bereich) return true;
  }
  return false;
}

}  // namespace

MausradFilter::MausradFilter(QWidget* symbol_list, QScrollArea* formel_canvas, QObject* parent)
    : QObject(parent), symbol_list_(symbol_list), formel_canvas_(formel_canvas) {}

bool MausradFilter::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() != QEvent::Wheel || !objekt->isWidgetType())
    return QObject::eventFilter(objekt, ereignis);
  const auto* rad = static_cast<QWheelEvent*>(ereignis);
  const Zuletzt dieses{rad->timestamp(), rad->globalPosition(), rad->angleDelta(), true};
  // A propagated copy: not spontaneous, same time, place and delta as the event before it.
  const bool kopie = !rad->spontaneous() && zuletzt_.gueltig && zuletzt_.zeit == dieses.zeit &&
                     zuletzt_.ort == dieses.ort && zuletzt_.delta == dieses.delta;
  if (kopie) return QObject::eventFilter(objekt, ereignis);
  zuletzt_ = dieses;

  if (!formel_canvas_ || (symbol_list_ && liegt_in(objekt, symbol_list_))) return false;
  const int schritte = einheiten(rad->angleDelta().y());
  if (schritte != 0) {
    QScrollBar* balken = formel_canvas_->verticalScrollBar();
    balken->setValue(balken->value() + schritte * balken->singleStep());
  }
  // Over the formula list the event stops here; elsewhere the widget keeps its own wheel.
  return liegt_in(objekt, formel_canvas_);
}

}  // namespace veltrino
