// The "Hilfe" menu: the about box and the built-in manual.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace veltrino {

// Every key of the program, in the order of the manual's table (and of `man veltrino`).
struct Taste {
  const char* taste;
  const char* wirkung;
};
inline constexpr Taste TASTEN[] = {
    {"Alt+Buchstabe", "Menü öffnen (der unterstrichene Buchstabe)"},
    {"Strg+F", "ins Suchfeld"},
    {"↑ / ↓", "nächste / vorige Formel, im Suchfeld nächster / voriger Treffer"},
    {"Tab / Umschalt+Tab", "nächstes / voriges Bedienelement"},
    {"Enter oder Leertaste", "auf einer Formel: Berechnungsdialog öffnen"},
    {"Enter", "im Suchfeld: Treffer in seiner Kategorie zeigen; im Dialog: berechnen"},
    {"Strg+Enter", "im Suchfeld: Berechnungsdialog des Treffers öffnen"},
    {"Strg+D", "Formel als Favorit merken oder wieder entfernen (Formel oder Dialog)"},
    {"Strg+Umschalt+C", "im Dialog: Ergebnis kopieren"},
    {"Esc", "Trefferliste, Dialog, Anleitung oder Bildansicht schließen"},
    {"F1", "diese Anleitung"},
    {"Strg+Q", "Programm beenden"},
};

// The manual as rich text: `menues` are the titles of the menu bar as they stand, `version` the
// build's version.
QString anleitung_html(const QStringList& menues, const QString& version);

// The lines of the about box; `autor` is a setting of the build.
QString ueber_text(const QString& autor);

// The modal information box "Über Veltrino Werkstofftechnik".
void ueber_box_zeigen(QWidget* eltern, const QString& autor);

// A new manual window, transient for `eltern`, not modal, shown at once centred over it with the
// keyboard focus.
QWidget* anleitung_zeigen(QWidget* eltern);

}  // namespace veltrino
