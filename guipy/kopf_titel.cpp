/*
 * Shows a title on at most two lines and fits it anew when the label is resized, shown or given
 * another font. setzen caps the text, measures it on one line and keeps both results; the size
 * hints read that measure, and einpassen decides by it whether the text stays whole or is laid
 * out. The shown text is derived from voll_ each time, so a label that grows gets its lost words
 * back.
 */
#include "kopf_titel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>

#include "text/grenzen.h"

namespace veltrino {

namespace {

constexpr int kZeilen = 2;

}  // namespace

KopfTitel::KopfTitel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void KopfTitel::setzen(const QString& text) {
  voll_ = text.size() > static_cast<qsizetype>(MAX_ANZEIGE_ZEICHEN)
              ? text.left(static_cast<qsizetype>(MAX_ANZEIGE_ZEICHEN)) + QChar(0x2026)
              : text;
  natuerlich_ = QFontMetrics(font()).horizontalAdvance(voll_) + 1;
  updateGeometry();
  einpassen();
}

// Measured from the full text, not from what the label shows, so a cut made by einpassen does not
// shrink the hint.
QSize KopfTitel::sizeHint() const {
  const QFontMetrics fm(font());
  return {natuerlich_, fm.height() * kZeilen};
}

QSize KopfTitel::minimumSizeHint() const {
  const QFontMetrics fm(font());
  return {std::min(natuerlich_, fm.averageCharWidth() * 6), fm.height()};
}

void KopfTitel::resizeEvent(QResizeEvent* ereignis) {
  QLabel::resizeEvent(ereignis);
  einpassen();
}

void KopfTitel::changeEvent(QEvent* ereignis) {
  QLabel::changeEvent(ereignis);
  // natuerlich_ was measured in the old font. Cutting twice changes nothing: a cut text keeps its
  // first MAX_ANZEIGE_ZEICHEN characters and gets the same "…" again.
  if (ereignis->type() == QEvent::FontChange) setzen(voll_);
}

void KopfTitel::showEvent(QShowEvent* ereignis) {
  QLabel::showEvent(ereignis);
  einpassen();
}

// The first line as the text wraps at the width, then the rest on the second, cut with "…". A
// label not shown has no width of its own yet: it keeps the whole text until it has one.
void KopfTitel::einpassen() {
  const int breite = contentsRect().width();
  if (!isVisible() || breite <= 0 || natuerlich_ <= breite) {
    setText(voll_);
    setToolTip(QString());
    return;
  }
  QTextLayout satz(voll_, font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  satz.setTextOption(option);
  QStringList zeilen;
  qsizetype ende = 0;
  satz.beginLayout();
  for (int i = 0; i < kZeilen - 1; ++i) {
    QTextLine zeile = satz.createLine();
    if (!zeile.isValid()) break;
    zeile.setLineWidth(breite);
    zeilen << voll_.mid(ende, zeile.textLength()).trimmed();
    ende = zeile.textStart() + zeile.textLength();
  }
  satz.endLayout();
  const QString rest = voll_.mid(ende).trimmed();
  if (!rest.isEmpty()) zeilen << QFontMetrics(font()).elidedText(rest, Qt::ElideRight, breite);
  setText(zeilen.join(QLatin1Char('\n')));
  setToolTip(voll_);
}

}  // namespace veltrino
