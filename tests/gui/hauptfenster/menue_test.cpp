// Start-up, the category menus, showing a category (merging, header) and the "Hilfe" menu.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "gui_veltrino.h"
#include "hilfe.h"
#include "hilfen.h"
#include "kern/pfade.h"
#include "kern/thema.h"
#include "widget_hilfen.h"

using namespace veltrino;
using veltrino::test::DatenOrdner;

namespace {

// An entry with one formula per given text; `extra` is appended to the entry as written.
std::string eintrag(const std::string& kategorie, int formeln = 1, const std::string& extra = "") {
  std::string y = "- kategorie: \"" + kategorie + "\"\n  formeln:\n";
  for (int i = 0; i < formeln; ++i) y += "    - display_text: x_" + std::to_string(i) + " = y\n";
  return y + extra;
}

// A menu text as shown: without the mnemonic marker "&", "&&" as "&".
QString gezeigt(const QString& text) {
  QString aus;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    aus += text[i];
  }
  return aus;
}

// The texts of a menu bar's or menu's actions, with ">" after those that open a submenu.
QStringList texte(const QList<QAction*>& aktionen) {
  QStringList t;
  for (QAction* a : aktionen) t << gezeigt(a->text()) + (a->menu() ? QStringLiteral(">") : QString());
  return t;
}

QAction* finde(const QList<QAction*>& aktionen, const QString& text) {
  for (QAction* a : aktionen)
    if (gezeigt(a->text()) == text) return a;
  return nullptr;
}

}  // namespace

class MenueTest : public QObject {
  Q_OBJECT
 private slots:
  // The program passes no directory: the window reads the formula file of daten_pfad().
  void ohne_verzeichnis_das_datenverzeichnis() {
    QMainWindow fenster;
    VeltrinoApp app(&fenster);
    QVERIFY(app.geladen());
    QCOMPARE(QString::fromStdString(app.db->dateipfad),
             QString::fromStdString((std::filesystem::path(daten_pfad()) / "formeln.yaml").string()));
  }

  // Our addition: the top-level menus open with Alt and a letter, each letter used once.
  void menues_mit_alt_buchstaben() {
    test::DatenOrdner ordner(eintrag("Werkstoffe/A") + eintrag("Wärme/B") + eintrag("Härte & Co/C"));
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    QStringList marken;
    for (QAction* a : fenster.menuBar()->actions()) {
      const QString t = a->text();
      qsizetype i = 0;
      while ((i = t.indexOf(u'&', i)) >= 0 && i + 1 < t.size() && t[i + 1] == u'&') i += 2;
      QVERIFY2(i >= 0 && i + 1 < t.size(), qPrintable(t));
      marken << t.mid(i + 1, 1).toLower();
    }
    QCOMPARE(marken.size(), 6);
    QCOMPARE(QSet<QString>(marken.begin(), marken.end()).size(), 6);  // no letter twice
    // The category "Werkstoffe", then the material window's menu of the same name.
    QCOMPARE(
        texte(fenster.menuBar()->actions()),
        (QStringList{QStringLiteral("Härte & Co>"), QStringLiteral("Werkstoffe>"), QStringLiteral("Wärme>"),
                     QStringLiteral("Werkstoffe>"), QStringLiteral("Favoriten>"), QStringLiteral("Hilfe>")}));
  }

  // Hostile data builds no deep menus and no huge labels: at most 12 menu levels (the rest of the
  // path in the last title), texts cut after 2000 characters.
  void tiefe_pfade_und_lange_texte() {
    std::string pfad = "A";
    for (int i = 0; i < 5000; ++i) pfad += "/" + std::to_string(i % 10);
    test::DatenOrdner ordner(
        "- kategorie: \"" + pfad +
        "\"\n  formeln:\n    - display_text: y = x\n      bedeutung: " + std::string(100000, 'x') + "\n");
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    int ebenen = 0;
    QMenu* menue = fenster.menuBar()->actions().front()->menu();
    QString letzter;
    while (menue) {
      ++ebenen;
      QAction* a = menue->actions().isEmpty() ? nullptr : menue->actions().front();
      letzter = a ? a->text() : QString();
      menue = a ? a->menu() : nullptr;
    }
    QCOMPARE(ebenen, 11);  // the bar's entry, then 10 cascades; the 12th level is the command
    QVERIFY(letzter.startsWith(QStringLiteral("0/1/2/")));
    auto* zeile = fenster.findChild<QWidget*>(QStringLiteral("formel_zeile_0"));
    QVERIFY(zeile);
    for (QLabel* l : zeile->findChildren<QLabel*>()) QVERIFY(l->text().size() <= 2001);
  }

  void menueleiste_nach_pfaden() {
    struct Fall {
      std::vector<std::string> pfade;
      QStringList leiste;
      QString kaskade;  // a cascade of the menu bar to look into
      QStringList kaskade_inhalt;
    };
    const Fall faelle[] = {
        {{"Mechanische Prüfung/Zugversuch", "Mechanische Prüfung/Härteprüfung", "Mechanische Prüfung",
          "Werkstoffe"},
         {"Mechanische Prüfung>", "Werkstoffe", "Werkstoffe>", "Favoriten>", "Hilfe>"},
         "Mechanische Prüfung",
         {"Übersicht", "Härteprüfung", "Zugversuch"}},
        // Only a prefix of longer paths: no "Übersicht".
        {{"Mechanische Prüfung/Zugversuch", "Mechanische Prüfung/Härteprüfung"},
         {"Mechanische Prüfung>", "Werkstoffe>", "Favoriten>", "Hilfe>"},
         "Mechanische Prüfung",
         {"Härteprüfung", "Zugversuch"}},
        // Code-point order: upper case, then lower case, then umlauts.
        {{"Ätzen", "biegung", "Zugversuch", "Biegung"},
         {"Biegung", "Zugversuch", "biegung", "Ätzen", "Werkstoffe>", "Favoriten>", "Hilfe>"},
         {},
         {}},
        // A trailing "/" gives a command with an empty label.
        {{"Werkstoffe/"}, {"Werkstoffe>", "Werkstoffe>", "Favoriten>", "Hilfe>"}, "Werkstoffe", {""}},
        // Nested three deep without categories of their own on the way.
        {{"Physik/Mechanik/Energie"},
         {"Physik>", "Werkstoffe>", "Favoriten>", "Hilfe>"},
         "Physik",
         {"Mechanik>"}},
        // No entries: the material menu, "Favoriten" and "Hilfe".
        {{}, {"Werkstoffe>", "Favoriten>", "Hilfe>"}, "Hilfe", {"Über das Programm", "Bedienungsanleitung"}},
    };
    for (const Fall& f : faelle) {
      std::string yaml;
      for (const auto& p : f.pfade) yaml += eintrag(p);
      if (yaml.empty()) yaml = "[]\n";
      DatenOrdner ordner(yaml);
      QMainWindow fenster;
      VeltrinoApp app(&fenster, ordner.pfad());
      QVERIFY(app.geladen());
      const QList<QAction*> leiste = fenster.menuBar()->actions();
      QCOMPARE(texte(leiste), f.leiste);
      if (!f.kaskade.isEmpty()) {
        QAction* k = finde(leiste, f.kaskade);
        QVERIFY2(k && k->menu(), qPrintable(f.kaskade));
        QCOMPARE(texte(k->menu()->actions()), f.kaskade_inhalt);
      }
    }
  }

  // "Übersicht" shows the category's own formulas, then every subcategory's under its title.
  void uebersicht_zeigt_die_unterkategorien() {
    DatenOrdner ordner(eintrag("Werkstoffe", 1) + eintrag("Prüfung/Zug", 3) + eintrag("Prüfung", 2) +
                       eintrag("Prüfung/Härte", 4));
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    // At start: the category of the first entry, although "Prüfung" comes first in the menu.
    QCOMPARE(app.lbl_kategorie->text(), QStringLiteral("Werkstoffe"));
    QCOMPARE(app.lbl_name->text(), QStringLiteral("1 Formeln zur Kategorie Werkstoffe"));

    QAction* pruefung = finde(fenster.menuBar()->actions(), QStringLiteral("Prüfung"));
    QVERIFY(pruefung && pruefung->menu());
    QAction* uebersicht = finde(pruefung->menu()->actions(), QStringLiteral("Übersicht"));
    QVERIFY(uebersicht);
    fenster.resize(1000, 900);  // room for all rows
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    uebersicht->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(app.lbl_kategorie->text(), QStringLiteral("Prüfung"));
    QCOMPARE(app.lbl_name->text(), QStringLiteral("9 Formeln zur Kategorie Prüfung"));
    // Top to bottom: two rows of its own, the title "Härte" and its four, "Zug" and its three.
    QStringList reihenfolge;
    QList<QWidget*> teile = app.formeln_container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::sort(teile.begin(), teile.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    for (QWidget* w : teile) {
      if (w->objectName() == QStringLiteral("gruppen_titel")) reihenfolge << static_cast<QLabel*>(w)->text();
      if (w->objectName().startsWith(QStringLiteral("formel_zeile_"))) reihenfolge << QStringLiteral("-");
    }
    QCOMPARE(reihenfolge.join(QString()), QStringLiteral("--Härte----Zug---"));
    finde(pruefung->menu()->actions(), QStringLiteral("Zug"))->trigger();
    QCOMPARE(app.lbl_name->text(), QStringLiteral("3 Formeln zur Kategorie Zug"));

    // A path that is no category changes nothing.
    app._show_kategorie("Prüfung/Biegung");
    QCOMPARE(app.lbl_kategorie->text(), QStringLiteral("Zug"));
  }

  void leeres_letztes_segment_gibt_leeren_namen() {
    DatenOrdner ordner(eintrag("Werkstoffe/", 2));
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    QCOMPARE(app.lbl_kategorie->text(), QString());
    QCOMPARE(app.lbl_name->text(), QStringLiteral("2 Formeln zur Kategorie "));
  }

  void zusammenfuehren_der_eintraege() {
    const std::string a = eintrag("Zug", 2,
                                  "  formelzeichen:\n"
                                  "    - {symbol: F, einheit: N, beschreibung: Kraft}\n"
                                  "    - {einheit: mm, beschreibung: ohne Symbol eins}\n"
                                  "  bilder: [{dateiname: a.png}]\n"
                                  "  tabellen: [{datei: t.pdf}]\n");
    const std::string b = eintrag("Zug", 1,
                                  "  formelzeichen:\n"
                                  "    - {symbol: F, einheit: kN, beschreibung: Kraft anders}\n"
                                  "    - {beschreibung: ohne Symbol zwei}\n"
                                  "    - {symbol: A, einheit: mm^2}\n"
                                  "  bilder: [{dateiname: a.png}]\n"
                                  "  tabellen: [{datei: t.pdf}]\n");
    DatenOrdner ordner(a + eintrag("Anderes") + b);
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    QVERIFY(app._selected_formel);
    const Sammlung& s = *app._selected_formel;
    QCOMPARE(s.beschreibung, std::string("3 Formeln zur Kategorie Zug"));
    QCOMPARE(s.formeln.size(), std::size_t{3});
    QCOMPARE(s.formelzeichen.size(), std::size_t{3});  // F (first), the first without symbol, A
    QCOMPARE(s.formelzeichen[0].text_oder("einheit"), std::string("N"));
    QCOMPARE(s.formelzeichen[1].text_oder("beschreibung"), std::string("ohne Symbol eins"));
    QCOMPARE(s.formelzeichen[2].text_oder("symbol"), std::string("A"));
    QCOMPARE(s.bilder.size(), std::size_t{2});
    QCOMPARE(s.tabellen.size(), std::size_t{2});
    QVERIFY(app.symbol_list->toPlainText().contains(QStringLiteral("F\t[N]\tKraft\n")));
    QVERIFY(!app.symbol_list->toPlainText().contains(QStringLiteral("kN")));
  }

  void ladefehler_zeigt_box_und_baut_nichts() {
    struct Fall {
      std::string yaml;  // empty: no formula file at all
      QString anfang;
    };
    const Fall faelle[] = {
        {"", QStringLiteral("Fehler|Datenbank konnte nicht geladen werden:\nFormeldatei nicht gefunden: ")},
        {"- kategorie: [unclosed\n",
         QStringLiteral(
             "Fehler|Datenbank konnte nicht geladen werden:\nFehler beim Parsen der YAML-Datei: ")},
    };
    for (const Fall& f : faelle) {
      DatenOrdner ordner(f.yaml);
      if (f.yaml.empty()) std::filesystem::remove(ordner.pfad() / "formeln.yaml");
      QMainWindow fenster;
      std::unique_ptr<VeltrinoApp> app;
      const QString box =
          test::fange_box([&] { app = std::make_unique<VeltrinoApp>(&fenster, ordner.pfad()); });
      QVERIFY2(box.startsWith(f.anfang), qPrintable(box));
      QVERIFY(!app->geladen());
      QVERIFY(fenster.menuBar()->actions().isEmpty());
      QVERIFY(app->lbl_kategorie == nullptr);
    }
  }

  // A formula file of 10 MB or more shows a progress window while it loads; a small one does not.
  void fortschritt_bei_grosser_datei() {
    struct Beobachter : QObject {
      QStringList gesehen;
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->inherits("QProgressDialog"))
          gesehen << static_cast<QProgressDialog*>(o)->labelText();
        return false;
      }
    } beobachter;
    qApp->installEventFilter(&beobachter);
    std::string gross;
    for (int i = 0; gross.size() < 10u * 1024 * 1024 + 1; ++i)
      gross += eintrag("Groß/K" + std::to_string(i % 50));
    for (const auto& [yaml, erwartet] :
         {std::pair{eintrag("Klein/A"), QStringList{}},
          std::pair{gross, QStringList{QStringLiteral("Die Formeldatei wird geladen (10 MB) …")}}}) {
      beobachter.gesehen.clear();
      test::DatenOrdner ordner(yaml);
      QMainWindow fenster;
      VeltrinoApp app(&fenster, ordner.pfad());
      QVERIFY(app.geladen());
      QCOMPARE(beobachter.gesehen, erwartet);
    }
    qApp->removeEventFilter(&beobachter);
  }

  void hilfe_texte() {
    const QStringList ueber = ueber_text(QStringLiteral("Erika Muster")).split(QLatin1Char('\n'));
    const QStringList erwartet = {"Veltrino Werkstofftechnik",
                                  "",
                                  "Für alle, die sich für Werkstofftechnik interessieren",
                                  "(z. B. Berufsschule, Ausbildung, Praxis, Studium)",
                                  "",
                                  "Version: pak-v0.2.1",
                                  "Autor: Erika Muster",
                                  "Datum: November 2026"};
    QCOMPARE(ueber, erwartet);

    // The manual names the menus given, every key, the build's version, and no paths of the
    // developers' machines.
    const QString html = anleitung_html({"Festigkeitslehre", "Werkstoffe & Co", "Hilfe"}, "pak-v9.8.7");
    QTextDocument dok;
    dok.setHtml(html);
    const QString anleitung = dok.toPlainText();
    for (const char* menue : {"„Festigkeitslehre“", "„Werkstoffe & Co“", "„Hilfe“", "„Favoriten“"})
      QVERIFY2(anleitung.contains(QString::fromUtf8(menue)), menue);
    QVERIFY(!anleitung.contains(QStringLiteral("Mechanische Prüfung")));
    for (const Taste& t : TASTEN) {
      QVERIFY2(anleitung.contains(QString::fromUtf8(t.taste)), t.taste);
      QVERIFY2(anleitung.contains(QString::fromUtf8(t.wirkung)), t.wirkung);
    }
    QVERIFY(anleitung.contains(QStringLiteral("Version: pak-v9.8.7")));
    for (const char* pfad : {"guipy", "dokumentation/", "daten_editor", ".md", "/home", "/work"})
      QVERIFY2(!anleitung.contains(QString::fromUtf8(pfad)), pfad);
    // Keys the program reacts to are all in the table.
    for (const char* taste : {"Strg+F", "F1", "Strg+Q", "Strg+D", "Strg+Umschalt+C", "Esc", "Strg+Enter"}) {
      QVERIFY2(
          std::any_of(std::begin(TASTEN), std::end(TASTEN),
                      [&](const Taste& t) { return QString::fromUtf8(t.taste) == QString::fromUtf8(taste); }),
          taste);
    }

    // `man veltrino` lists the same keys.
    QFile seite(QStringLiteral(VELTRINO_QUELL_DATEN "/../../paket/veltrino.1"));
    QVERIFY(seite.open(QIODevice::ReadOnly));
    const QString handbuch = QString::fromUtf8(seite.readAll());
    for (const Taste& t : TASTEN) QVERIFY2(handbuch.contains(QString::fromUtf8(t.taste)), t.taste);
  }

  void anleitungsfenster_und_ueber_box() {
    DatenOrdner ordner(eintrag("A"));
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    app._anleitung_zeigen();
    app._anleitung_zeigen();  // every call opens another window
    const auto fenster_liste = fenster.findChildren<QWidget*>(QStringLiteral("anleitung"));
    QCOMPARE(fenster_liste.size(), 2);
    QWidget* anleitung = fenster_liste.first();
    QCOMPARE(anleitung->windowTitle(), QStringLiteral("Bedienungsanleitung"));
    QCOMPARE(anleitung->size(), QSize(700, 600));
    auto* text = anleitung->findChild<QTextEdit*>(QStringLiteral("anleitung_text"));
    QVERIFY(text && text->isReadOnly());
    QVERIFY(text->toPlainText().contains(QStringLiteral("„A“")));  // the menus of this window
    QCOMPARE(text->font().family(), QStringLiteral("Arial"));
    for (QWidget* w : fenster_liste) w->close();

    // Opened from a shown window: centred over it, inside the screen's free area, with the keyboard
    // focus in its text. (The offscreen screen is 800 x 600.)
    fenster.setGeometry(100, 50, 600, 450);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    app._anleitung_zeigen();
    QTRY_VERIFY(QApplication::activeWindow() &&
                QApplication::activeWindow()->objectName() == QStringLiteral("anleitung"));
    QWidget* neu = QApplication::activeWindow();
    QTRY_COMPARE(QApplication::focusWidget(), neu->findChild<QTextEdit*>(QStringLiteral("anleitung_text")));
    QVERIFY2(std::abs(neu->frameGeometry().center().x() - fenster.frameGeometry().center().x()) <= 10,
             qPrintable(QStringLiteral("%1,%2").arg(neu->x()).arg(neu->y())));
    QVERIFY(neu->screen()->availableGeometry().contains(neu->frameGeometry()));
    neu->close();
    fenster.hide();

    // Closing the main window closes the other windows with it, the enlarged views included.
    fenster.show();
    QPointer<QWidget> handbuch = anleitung_zeigen(&fenster);
    app._bild_gross_ansicht(test::beispiel_daten() / "bilder" / "zugprobe.png", "Rundprobe");
    QPointer<QWidget> ansicht;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("bild_ansicht")) ansicht = w;
    QVERIFY(ansicht && ansicht->isVisible());
    QCOMPARE(ansicht->windowTitle(), QStringLiteral("Rundprobe"));
    QVERIFY(handbuch && handbuch->isVisible());
    fenster.close();
    QVERIFY(!handbuch || !handbuch->isVisible());
    QVERIFY(!ansicht || !ansicht->isVisible());

    const QString box = test::fange_box([&] { app._on_about(); });
    QVERIFY2(box.startsWith(QStringLiteral("Über Veltrino Werkstofftechnik|Veltrino Werkstofftechnik\n")),
             qPrintable(box));
    QVERIFY(box.contains(QStringLiteral("\nAutor: ")));
  }

  // The main window and the about box carry the program's icon (paket/symbol/, compiled in as a
  // resource): a specimen on the accent violet, which fills the icon above the specimen's grip.
  // The icon is read after the first frame, or at the first turn of the event loop for a window not
  // shown then; it is the program's, for every window.
  void symbol_an_fenster_und_ueber_box() {
    QGuiApplication::setWindowIcon(QIcon());  // as at the program's start
    DatenOrdner ordner(eintrag("A"));
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    QVERIFY(fenster.windowIcon().isNull());
    QTRY_VERIFY(!fenster.windowIcon().isNull());
    QCOMPARE(QGuiApplication::windowIcon().cacheKey(), fenster.windowIcon().cacheKey());
    const QIcon symbol = fenster.windowIcon();
    QVERIFY(symbol.availableSizes().contains(QSize(48, 48)));
    QVERIFY(symbol.availableSizes().contains(QSize(256, 256)));
    const QImage gross = symbol.pixmap(256).toImage();
    QCOMPARE(gross.size(), QSize(256, 256));
    QCOMPARE(gross.pixelColor(128, 12), farbe(FARBE_AKZENT));
    QCOMPARE(gross.pixelColor(128, 128), QColor(Qt::white));

    QPixmap gezeigt;
    const QString box = test::fange_box([&] {
      // Runs in the box's own event loop, before fange_box closes it.
      QTimer::singleShot(0, [&] {
        if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
          gezeigt = b->iconPixmap();
      });
      app._on_about();
    });
    QVERIFY2(box.startsWith(QStringLiteral("Über Veltrino Werkstofftechnik|")), qPrintable(box));
    QVERIFY(!gezeigt.isNull());
    const QImage klein = gezeigt.toImage();
    QCOMPARE(klein.pixelColor(klein.width() / 2, klein.height() / 20), farbe(FARBE_AKZENT));
  }
};

int lauf_menue_test(int argc, char** argv) {
  MenueTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "menue_test.moc"
