// Small helpers the panes share: the theme's colours and fonts as Qt objects, outer margins and
// separator lines.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QScrollArea>
#include <QString>
#include <Qt>
#include <filesystem>
#include <string_view>

class QFrame;
class QWidget;

namespace veltrino {

// A colour of the theme ("#rrggbb") and a font of one of its families.
QColor farbe(std::string_view hex);
QFont schrift(std::string_view familie, int punkte, QFont::Weight gewicht = QFont::Normal,
              bool kursiv = false);

// Fills the widget's background; sets the text colour too when one is given.
void faerben(QWidget* w, const QColor& hintergrund, const QColor& text = QColor());
// Sets only the text colour; the background stays the parent's.
void textfarbe(QWidget* w, const QColor& text);
// The widget inside a margin: the layouts' way of giving one widget an outer margin.
QWidget* mit_rand(QWidget* inhalt, int links, int oben, int rechts, int unten,
                  Qt::Alignment ausrichtung = Qt::Alignment());
// A path as Qt text, from its UTF-8 form.
QString pfad_qt(const std::filesystem::path& pfad);
// A sunken separator line, horizontal or vertical.
QFrame* trennlinie(Qt::Orientation richtung);
// A scroll area as tall as its content wants, where the window has the room: a layout gives it its
// rows' height before any stretching neighbour gets the rest, and it scrolls only when the window
// is too small for them.
class InhaltsRollbereich : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// The icon of a table button: the desktop theme's spreadsheet icon, or a small drawn table.
QIcon tabellen_symbol();
// The search icon: the desktop theme's, or a drawn magnifier.
QIcon such_symbol();

}  // namespace veltrino
