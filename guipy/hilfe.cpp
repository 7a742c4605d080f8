/*
 * Provides the two help windows: a modal about box and a manual that stays open beside the main
 * window. Each has a function that only composes its text and touches no widget, and another that
 * puts that text on screen. For the manual, the window function gathers the menu titles from the
 * running main window and passes them with the version to the text function, which adds the key
 * table from TASTEN. Menu titles, keys and version therefore follow the program, while the prose
 * between them is fixed and has to be kept in step by hand.
 */
#include "hilfe.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include "fenster_einpassen.h"
#include "gui_veltrino.h"
#include "kern/thema.h"
#include "programmsymbol.h"
#include "widget_hilfen.h"

namespace veltrino {

// Only the version and `autor` vary; the date is part of the literal and does not move with
// PROJEKT_VERSION.
QString ueber_text(const QString& autor) {
  return QStringLiteral(
             "Veltrino Werkstofftechnik\n\n"
             "Für alle, die sich für Werkstofftechnik interessieren\n"
             "(z. B. Berufsschule, Ausbildung, Praxis, Studium)\n\n"
             "Version: ") +
         QString::fromUtf8(PROJEKT_VERSION) + QStringLiteral("\nAutor: ") + autor +
         QStringLiteral("\nDatum: November 2026");
}

void ueber_box_zeigen(QWidget* eltern, const QString& autor) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Über Veltrino Werkstofftechnik"), ueber_text(autor),
                  QMessageBox::Ok, eltern);
  box.setObjectName(QStringLiteral("ueber_box"));
  // The pixmap fills the icon place that NoIcon left empty.
  box.setIconPixmap(programmsymbol().pixmap(64));
  // exec() returns only when the box is closed, so the box can live on the stack.
  box.exec();
}

// Fills three markers in a fixed HTML text: %1 the menu titles, %2 the table rows, %3 the version.
// Whatever is inserted as text is escaped first, so a title "A & B" arrives as "A &amp; B" and
// cannot break the markup.
QString anleitung_html(const QStringList& menues, const QString& version) {
  QString menueliste;
  // The separator goes in front of every title but the first: "X" and "Y" become „X“, „Y“. An
  // empty list leaves %1 empty.
  for (const QString& m : menues)
    menueliste += (menueliste.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("„") +
                  m.toHtmlEscaped() + QStringLiteral("“");
  QString tasten;
  for (const Taste& t : TASTEN)
    tasten +=
        QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
            .arg(QString::fromUtf8(t.taste).toHtmlEscaped(), QString::fromUtf8(t.wirkung).toHtmlEscaped());
  // One arg() call with all three strings replaces the markers in a single pass, so a "%2" inside
  // a menu title stays as it is. A percent sign in the prose must not be followed by a digit, or
  // it would count as a marker; "20 %" is fine.
  return QStringLiteral(
             "<h2>Bedienungsanleitung – Veltrino Werkstofftechnik</h2>"
             "<h3>1. Formeln finden</h3>"
             "<p>Die Menüleiste ordnet die Formeln nach Gebieten: %1. Ein Gebiet öffnet seine "
             "Unterkategorien; <i>Übersicht</i> zeigt alle Formeln darunter, die eigenen zuerst, dann "
             "die jeder Unterkategorie unter ihrem Titel.</p>"
             "<p>Links stehen die Formeln der Kategorie, rechts ihre Formelzeichen mit Einheit und "
             "Bedeutung, unten die Skizzen (ein Klick vergrößert) und die Werkstofftabellen (ein Klick "
             "öffnet die PDF-Datei; fehlt ein PDF-Programm, nennt das Programm den Ort der Datei und "
             "kopiert ihn auf Wunsch).</p>"
             "<h3>2. Suchen</h3>"
             "<p>Strg+F führt ins Suchfeld oben rechts (auf kleinen Bildschirmen eine Lupe). Gesucht "
             "wird in Bedeutung, Formelzeichen, Beschreibungen, Einheiten und Kategorien, auch mit "
             "Umlauten als ae/oe/ue, griechischen Buchstaben als Namen (sigma, Delta T) und mit einem "
             "Tippfehler. Zuerst kommt die Formel, die die gesuchte Größe bestimmt (Dichte: ρ = m/V), "
             "dann die, in denen sie rechts vorkommt, dann Beschreibungen und Kategorien. Einheiten "
             "finden Formeln mit dieser Einheit, gleich wie geschrieben (N/mm2, N/mm², MPa). Ein Klick "
             "in das Formelzeichen-Verzeichnis sucht nach dem Zeichen.</p>"
             "<h3>3. Berechnen</h3>"
             "<p>Ein Klick auf eine Formel (oder Enter) öffnet den Berechnungsdialog. Oben wählt man "
             "die gesuchte Größe, darunter trägt man die übrigen Werte ein; Enter oder "
             "<i>Berechnen</i> rechnet. Für die Eingaben gilt:</p><ul>"
             "<li>Eine Zahl ohne Einheit gilt in der Einheit, die neben dem Feld steht.</li>"
             "<li>Einheiten dürfen dabei stehen und werden umgerechnet: „1,5 kN“, „12.5 mm“, "
             "„3000 kp“, „2 bar“, „20 %“. Komma und Punkt sind Dezimaltrenner; „pi“ ist π.</li>"
             "<li>Bei absoluten Temperaturen (in K) wird „°C“ umgerechnet: „100 °C“ sind 373,15 K. "
             "Bei Temperaturunterschieden (ΔT) ist 1 °C gleich 1 K.</li>"
             "<li>Hat eine Größe einen Wertebereich (etwa nur positive Längen), werden Eingaben "
             "außerhalb markiert und Ergebnisse außerhalb verworfen und grau darunter genannt.</li>"
             "<li>Eine Eingabe mit falscher Einheit (Länge statt Kraft) wird nicht gerechnet; der "
             "Hinweis steht neben dem Feld.</li></ul>"
             "<h3>4. Ergebnis, Einheit, Rechenweg</h3>"
             "<p>Das Ergebnis steht unter den Eingaben, mit allen Lösungen und der umgestellten Formel. "
             "Im Einheitenfeld rechts daneben wählt oder tippt man eine andere Einheit des Ergebnisses. "
             "Ändert man danach Eingaben, wird das alte Ergebnis als veraltet grau angezeigt, bis Enter "
             "neu rechnet. Der <i>Rechenweg</i> (abschaltbar) zeigt Formel, eingesetzte Werte und "
             "Ergebnis Schritt für Schritt. <i>Kopieren</i> (Strg+Umschalt+C) kopiert das Ergebnis, "
             "<i>Rechenweg kopieren</i> den ganzen Rechenweg für einen Bericht.</p>"
             "<h3>5. Favoriten</h3>"
             "<p>Der Stern rechts an jeder Formel (oder Strg+D, auch im Dialog) merkt sie als Favorit. "
             "Das Menü „Favoriten“ führt die Favoriten und die zehn zuletzt berechneten Formeln; ein "
             "Eintrag öffnet gleich den Berechnungsdialog. Beides bleibt bis zum nächsten Start "
             "erhalten.</p>"
             "<h3>6. Tasten</h3>"
             "<table cellspacing=\"0\" cellpadding=\"3\">%2</table>"
             "<p>Version: %3</p>")
      .arg(menueliste, tasten, version.toHtmlEscaped());
}

// Each call builds another window. It deletes itself on closing, so the returned pointer is valid
// only until then and the caller must not keep it unguarded.
QWidget* anleitung_zeigen(QWidget* eltern) {
  // Qt::Window makes it a top-level window although it has a parent; the parent still destroys it
  // if it is open at that time.
  auto* fenster = new QWidget(eltern, Qt::Window);
  fenster->setObjectName(QStringLiteral("anleitung"));
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  fenster->setWindowTitle(QStringLiteral("Bedienungsanleitung"));
  // A plain QWidget, unlike a QDialog, does not close on Esc by itself.
  QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), fenster), &QShortcut::activated, fenster,
                   &QWidget::close);
  auto* l = new QVBoxLayout(fenster);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);

  // The menus as the main window shows them, without their mnemonic marks.
  QStringList menues;
  // Without a parent, or when its top-level window is no QMainWindow, the list stays empty and the
  // manual is shown without menu titles.
  if (auto* haupt = qobject_cast<QMainWindow*>(eltern ? eltern->window() : nullptr)) {
    for (const QAction* a : haupt->menuBar()->actions()) {
      QString t = a->text();
      // A doubled "&" is a literal one, so it is parked as U+0001 before the single marks are
      // removed, then restored: "&A && B" becomes "A & B". Removing first would lose both.
      t.replace(QStringLiteral("&&"), QStringLiteral("\u0001")).remove(QLatin1Char('&'));
      menues << t.replace(QChar(1), QLatin1Char('&'));
    }
  }
  auto* text = new QTextBrowser;
  text->setObjectName(QStringLiteral("anleitung_text"));
  text->setLineWrapMode(QTextEdit::WidgetWidth);
  // A permanent scroll bar keeps the text width, and so the line breaks, independent of the text's
  // length.
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setFont(schrift(SCHRIFT_RAHMEN, 11));
  text->document()->setDocumentMargin(10);
  text->setContentsMargins(2, 0, 0, 0);  // 12 to the left with the document's 10
  text->setOpenLinks(false);
  text->setHtml(anleitung_html(menues, QString::fromUtf8(PROJEKT_VERSION)));
  l->addWidget(text, 1);

  auto* schliessen = new QPushButton(QStringLiteral("Schließen"));
  schliessen->setAutoDefault(false);
  QObject::connect(schliessen, &QPushButton::clicked, fenster, &QWidget::close);
  l->addWidget(mit_rand(schliessen, 0, 8, 0, 8, Qt::AlignHCenter));
  // Fitted before show(), so that the window does not first appear elsewhere and then jump.
  fenster_einpassen(fenster, eltern, QSize(700, 600));
  fenster->show();
  fenster->activateWindow();
  // With the focus in the text, the arrow and page keys scroll at once, without a click.
  text->setFocus(Qt::ActiveWindowFocusReason);
  return fenster;
}

}  // namespace veltrino
