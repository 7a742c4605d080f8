#include "widget_hilfen.h"
#include "text/text.h"

#include <QFrame>
#include <QVBoxLayout>
#include <QWidget>

namespace veltrino {

QString pfad_qt(const std::filesystem::path& pfad) { return QString::fromStdString(pfad_als_text(pfad)); }

QColor farbe(std::string_view hex) {
  return QColor(QLatin1StringView(hex.data(), static_cast<qsizetype>(hex.size())));
}

QFont schrift(std::string_view familie, int punkte, QFont::Weight gewicht, bool kursiv) {
  return QFont(QString::fromUtf8(familie.data(), static_cast<qsizetype>(familie.size())), punkte, gewicht,
               kursiv);
}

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

}  // namespace veltrino
