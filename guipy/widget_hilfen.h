// Small helpers the panes share: colours, outer margins and separator lines.
#pragma once

#include <QColor>
#include <QString>
#include <Qt>
#include <filesystem>

class QFrame;
class QWidget;

namespace veltrino {

inline const QColor AKZENT(0x6d, 0x4a, 0xff);
inline const QColor FEHLER_ROT(0xcc, 0x00, 0x00);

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

}  // namespace veltrino
