// The "Hilfe" menu: the about box and the built-in manual.
#pragma once

#include <QString>

class QWidget;

namespace veltrino {

// The manual, exactly as shown: 33 lines, each ending with a line break.
inline constexpr const char* ANLEITUNG_TEXT =
    "=====================================================\n"
    " BEDIENUNGSANLEITUNG - Veltrino Werkstofftechnik\n"
    "=====================================================\n"
    "\n"
    "1. FORMELN FINDEN\n"
    "   Oben im Menü die Prüfkategorie wählen\n"
    "   (z. B. Mechanische Prüfung / Zugversuch).\n"
    "   Die Formeln der Kategorie erscheinen links in der Liste.\n"
    "\n"
    "2. BERECHNEN\n"
    "   Eine Formel anklicken - der Berechnungsdialog öffnet sich.\n"
    "   Die gesuchte Größe auswählen (Zielgröße).\n"
    "   Alle übrigen Werte in die Eingabefelder eintragen.\n"
    "   Einheiten dürfen mit angegeben werden,\n"
    "   z. B. \"12.5 mm\", \"1.5 kN\" oder \"20 %\".\n"
    "\n"
    "3. ERGEBNIS LESEN\n"
    "   Das Ergebnis erscheint unten im Dialog,\n"
    "   zusammen mit der umgestellten Formel.\n"
    "   Sind mehrere Lösungen möglich, werden alle angezeigt.\n"
    "\n"
    "4. SKIZZEN UND TABELLEN\n"
    "   Unten im Hauptfenster: Skizzen per Klick vergrößern.\n"
    "   Tabellen (Werkstoffdaten) öffnen sich als PDF.\n"
    "\n"
    "5. WEITERE HINWEISE\n"
    "   - pi wird automatisch erkannt.\n"
    "   - Komma oder Punkt als Dezimaltrenner sind erlaubt.\n"
    "\n"
    "Dateneingabe: guipy/daten_editor\n"
    "Konventionen:  dokumentation/formel_eingabe.md\n"
    "\n"
    "Version: pak-v0.2.1\n";

// The lines of the about box; `autor` is a setting of the build.
QString ueber_text(const QString& autor);

// The modal information box "Über Veltrino Werkstofftechnik".
void ueber_box_zeigen(QWidget* eltern, const QString& autor);

// A new manual window, transient for `eltern`, not modal, shown at once.
QWidget* anleitung_zeigen(QWidget* eltern);

}  // namespace veltrino
