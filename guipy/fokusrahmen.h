// The keyboard focus, seen in every window of the program: an accent frame drawn over whatever
// widget has the focus (line edits, combo boxes, buttons, check boxes, text areas), the same in
// every style. Widgets that draw a frame of their own (the formula rows) are left to it.
//
// Plain scroll areas whose content holds the focusable widgets (the dialog's input rows, the
// sketch strip) take no focus themselves: a stop that shows nothing would be one the user cannot
// see.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace veltrino {

class Fokusrahmen : public QObject {
  Q_OBJECT
 public:
  // The one frame of the application; made with the first call, while the application runs.
  static void einrichten();
  // The name of the property that marks a widget drawing its own focus frame.
  static constexpr const char* EIGENER_RAHMEN = "veltrino_eigener_fokusrahmen";
  // The widget the frame is drawn over now, or nullptr.
  static QWidget* umrahmt();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  explicit Fokusrahmen(QObject* eltern);
  void folgen(QWidget* w);
  void platzieren();

  QPointer<QWidget> ziel_;
  QPointer<QWidget> rahmen_;
};

}  // namespace veltrino
