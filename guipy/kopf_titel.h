// A text of the category header: on two lines at most, wrapped at the width it is given and then
// cut with "…", the whole text in its tooltip. It asks for its natural width but takes less: a
// long category name never widens the window.
#pragma once

#include <QLabel>
#include <QString>

namespace veltrino {

class KopfTitel : public QLabel {
  Q_OBJECT
 public:
  explicit KopfTitel(QWidget* parent = nullptr);
  // Shows `text` (of a length without bound; the first MAX_ANZEIGE_ZEICHEN characters count).
  void setzen(const QString& text);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;

 private:
  void einpassen();
  QString voll_;
  int natuerlich_ = 0;  // pixel width of voll_ on one line
};

}  // namespace veltrino
