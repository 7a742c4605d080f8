// The application-wide mouse wheel: turning the wheel anywhere in the program scrolls the formula
// list, except over the symbol list, which scrolls itself.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QScrollArea;
class QWidget;

namespace veltrino {

// An event filter on the application object. Only the vertical delta counts (a horizontal wheel
// has none). The event goes on to the widget under the pointer, which keeps its own wheel; only
// over the formula list itself is it consumed, which would otherwise scroll twice.
class MausradFilter : public QObject {
  Q_OBJECT
 public:
  MausradFilter(QWidget* symbol_list, QScrollArea* formel_canvas, QObject* parent = nullptr);

  // Scroll units for a vertical delta d: trunc(-d / 120), positive downwards.
  static int einheiten(int delta) { return -delta / 120; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QPointer<QWidget> symbol_list_;
  QPointer<QScrollArea> formel_canvas_;
  // Qt offers an ignored wheel event to the parents as fresh copies; remember the last event
  // seen first-hand so that its copies are not counted again.
  struct Zuletzt {
    quint64 zeit = 0;
    QPointF ort;
    QPoint delta;
    bool gueltig = false;
  } zuletzt_;
};

}  // namespace veltrino
