// Windows that fit the screen they open on: their preferred size where the free area (the screen
// without panels) holds it with the title bar, else smaller; centred over the window they belong
// to, and moved inside the free area. Once a window manager has framed the window, its real frame
// corrects the first guess.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace veltrino {

// Sizes and places `fenster` (before it is shown); `ueber` is the window to centre it over, or
// nullptr for the middle of the screen.
void fenster_einpassen(QWidget* fenster, const QWidget* ueber, QSize wunsch);

// The free area of the screen that `fenster` (or, without one, the primary screen) lies on.
QRect freie_flaeche(const QWidget* fenster);

}  // namespace veltrino
