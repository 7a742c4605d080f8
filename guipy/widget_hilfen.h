// Small helpers the panes share: the theme's colours and fonts as Qt objects, outer margins and
// separator lines.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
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
// The icon of a table button: the desktop theme's spreadsheet icon, or a small drawn table.
QIcon tabellen_symbol();

}  // namespace veltrino
