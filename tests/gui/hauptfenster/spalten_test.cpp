// The formula column (stripes, fonts, lowered indices, clicks) and the symbol list.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "formel_spalte.h"
#include "gui_veltrino.h"
#include "hilfen.h"
#include "symbol_liste.h"

using namespace veltrino;

namespace {

Knoten text(const std::string& t) { return Knoten::aus_text(t); }

// An empty `ausdruck` or `typ` leaves its key out of the map, so the formula looks like one that
// never had it. The last two parameters are optional so that a test can tell a missing key from an
// empty one: std::nullopt omits `bedeutung`, while "" stores it as empty text, which
// beschreibung_der_formel() needs.
Knoten formel(const std::string& display, const std::string& ausdruck = "", const std::string& typ = "",
              std::optional<std::string> bedeutung = std::nullopt,
              std::optional<std::string> beschreibung = std::nullopt) {
  Knoten::Abbildung a{{"display_text", text(display)}};
  if (!ausdruck.empty()) a.emplace_back("sympy_expression", text(ausdruck));
  if (!typ.empty()) a.emplace_back("typ", text(typ));
  if (bedeutung) a.emplace_back("bedeutung", text(*bedeutung));
  if (beschreibung) a.emplace_back("beschreibung", text(*beschreibung));
  return Knoten::aus_abbildung(std::move(a));
}

// Builds one entry of the symbol list. An empty `einheit` leaves the key out, which is how d_0
// comes to have nothing between its two tabs in symbolliste_ordnung_und_format().
Knoten zeichen(const std::string& symbol, const std::string& einheit, const std::string& beschreibung) {
  Knoten::Abbildung a{{"symbol", text(symbol)}, {"beschreibung", text(beschreibung)}};
  if (!einheit.empty()) a.emplace_back("einheit", text(einheit));
  return Knoten::aus_abbildung(std::move(a));
}

// One run of text with a single character format, copied out of a document so that tests can
// address runs by index.
struct Fragment {
  QString text;
  QTextCharFormat format;
};

// Walks the blocks in order and collects their fragments. Qt starts a new fragment where the
// character format changes, so an index into the result counts format changes, not words or lines;
// a line break between blocks gives no fragment of its own.
std::vector<Fragment> fragmente(const QTextDocument* dok) {
  std::vector<Fragment> f;
  for (QTextBlock b = dok->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      f.push_back({it.fragment().text(), it.fragment().charFormat()});
  return f;
}

}  // namespace

// Checks the formula column and the symbol list from the single text field up to the whole window.
// QTest runs each private slot as a test of its own; a slot builds its own Sammlung and widgets,
// so none depends on what another left behind. Most of them render built data and then read back
// geometry, fonts, colours or document fragments. Where sizes or focus matter, the widget is shown
// and the event loop gets a turn first, because layouts and window activation take effect only
// then.
class SpaltenTest : public QObject {
  Q_OBJECT
 private slots:
  void indizes_zerlegen() {
    struct Fall {
      QString ein;
      std::vector<TextStueck> aus;
    };
    // The index runs from the underscore over letters, subscript digits and further underscores:
    // "a_b_c" lowers "b_c" as one piece, while the comma in "R_p₀,2" and the dot in "F_Ä·2" end
    // it. An underscore with no such character after it stays as text, as in "x_ = y_". No empty
    // pieces are made: "_ab c" begins directly with its index and an empty string gives an empty
    // list.
    const Fall faelle[] = {
        {"σ_z = F/A", {{"σ", false}, {"z", true}, {" = F/A", false}}},
        {"a_b_c", {{"a", false}, {"b_c", true}}},
        {"R_p₀,2", {{"R", false}, {"p₀", true}, {",2", false}}},
        {"x_ = y_", {{"x_ = y_", false}}},
        {"_ab c", {{"ab", true}, {" c", false}}},
        {"F_Ä·2", {{"F", false}, {"Ä", true}, {"·2", false}}},
        {"", {}},
    };
    for (const Fall& f : faelle) QVERIFY2(zerlege_indizes(f.ein) == f.aus, qPrintable(f.ein));
  }

  void zeilen_streifen_und_schriften() {
    Sammlung s;
    // The `typ` "zusatz" alone decides which formulas are additional. "c = d" has no expression
    // and is still a main row; "g = h" has one and still goes below the heading.
    s.formeln = {formel("a = b", "b"), formel("c = d"), formel("z_1 = 2", "", "zusatz"),
                 formel("e = f", "f", "anzeige"), formel("g = h", "h", "zusatz")};
    int klicks = 0;
    FormelSpalte spalte([&](const Knoten&) { ++klicks; });
    spalte.render(s);
    // The checks by index below rely on findChildren() listing the rows in the order they appear
    // in the column.
    const auto zeilen = spalte.container()->findChildren<FormelZeile*>();
    QCOMPARE(zeilen.size(), 5);
    struct Erwartet {
      QColor farbe;
      int groesse;
      bool fett;
    };
    // Main rows (a, c, e) white, grey, white; then the additional ones, all white and smaller.
    const Erwartet erwartet[] = {{QColor("#ffffff"), 12, true},
                                 {QColor("#f5f5f5"), 12, true},
                                 {QColor("#ffffff"), 12, true},
                                 {QColor("#ffffff"), 11, false},
                                 {QColor("#ffffff"), 11, false}};
    for (int i = 0; i < zeilen.size(); ++i) {
      const FormelZeile* z = zeilen[i];
      QCOMPARE(z->palette().color(QPalette::Window), erwartet[i].farbe);
      QCOMPARE(z->text_feld()->font().family(), QStringLiteral("DejaVu Sans Mono"));
      QCOMPARE(z->text_feld()->font().pointSize(), erwartet[i].groesse);
      QCOMPARE(z->text_feld()->font().bold(), erwartet[i].fett);
      // The description is one point smaller than its formula: 11 beside 12 in main rows, 10
      // beside 11 in additional ones.
      QCOMPARE(z->beschreibung()->font().pointSize(), erwartet[i].groesse - 1);
    }
    // The third formula of the input is row 3 here, because "e = f" moves ahead of it with the
    // main rows.
    QCOMPARE(zeilen[3]->text_feld()->toPlainText(), QStringLiteral("z₁ = 2"));
    auto* titel = spalte.container()->findChild<QLabel*>(QStringLiteral("zusatz_titel"));
    QVERIFY(titel);
    QCOMPARE(titel->text(), QStringLiteral("Weitere Formeln"));
    QVERIFY(spalte.container()->findChild<QFrame*>(QStringLiteral("zusatz_balken")));

    // Without additional formulas: neither bar nor heading.
    s.formeln = {formel("a = b", "b")};
    // The same column is rendered again and checked without a turn of the event loop. The old
    // rows, bar and heading must therefore have left the container when render() returns; a plain
    // deleteLater() would leave them to be found.
    spalte.render(s);
    QVERIFY(!spalte.container()->findChild<QLabel*>(QStringLiteral("zusatz_titel")));
    QVERIFY(!spalte.container()->findChild<QFrame*>(QStringLiteral("zusatz_balken")));
    QCOMPARE(spalte.container()->findChildren<FormelZeile*>().size(), 1);
  }

  // After a category with few rows, one with many rows gets the room each row needs: the column
  // scrolls instead of squeezing the rows into the previous height.
  void mehr_zeilen_nach_wenigen_werden_nicht_gestaucht() {
    // One column serves all four counts, since the case at stake is a height left over from the
    // previous category. A new column for each count would not test it.
    FormelSpalte spalte({});
    spalte.resize(500, 200);
    spalte.show();
    // The counts go up, down and up again, so a growing column is tested both from its first
    // content and after it has shrunk.
    for (int anzahl : {1, 12, 2, 30}) {
      Sammlung s;
      for (int i = 0; i < anzahl; ++i)
        s.formeln.push_back(
            formel("x_" + std::to_string(i) + " = a*b", "a*b", "", "Beschreibung der Formel"));
      spalte.render(s);
      QApplication::processEvents();
      for (const FormelZeile* z : spalte.container()->findChildren<FormelZeile*>())
        QVERIFY2(z->height() >= z->minimumSizeHint().height(),
                 qPrintable(QStringLiteral("%1 Zeilen: Höhe %2").arg(anzahl).arg(z->height())));
    }
  }

  // A column narrower than its rows (a small screen at a large scale) cuts them at its right edge:
  // the formula and its description are never drawn over one another.
  void schmale_spalte_schneidet_statt_zu_stauchen() {
    FormelSpalte spalte({});
    // 120 pixels is less than the row's minimum width, so the check below holds only if the row
    // keeps its size and reaches beyond the view.
    spalte.resize(120, 300);
    spalte.show();
    Sammlung s;
    for (int i = 0; i < 6; ++i)
      s.formeln.push_back(
          formel("S_0 = pi*d_0^2/4", "pi*d_0**2/4", "", "Anfangsquerschnitt einer Rundprobe"));
    spalte.render(s);
    QApplication::processEvents();
    const auto zeilen = spalte.container()->findChildren<FormelZeile*>();
    // Without any rows the loop below would pass without checking anything.
    QVERIFY(!zeilen.isEmpty());
    for (const FormelZeile* z : zeilen) {
      QVERIFY2(
          z->width() >= z->minimumSizeHint().width(),
          qPrintable(QStringLiteral("Breite %1 < %2").arg(z->width()).arg(z->minimumSizeHint().width())));
      QVERIFY(z->height() >= z->minimumSizeHint().height());
    }
  }

  // 20,000 formulas: widgets exist only for the rows near the view, and yet scrolling, showing a
  // formula and the keyboard reach every row, each at its place in view.
  void grosse_kategorie_nur_zeilen_in_sicht() {
    Sammlung s;
    for (int i = 0; i < 20000; ++i)
      s.formeln.push_back(
          formel("x_" + std::to_string(i) + " = a*b", "a*b", "", "Beschreibung " + std::to_string(i)));
    FormelSpalte spalte({});
    spalte.render(s);  // before it is shown, as at start: the rows are measured without resize events
    spalte.resize(500, 400);
    spalte.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spalte));
    // zeilen() counts the formulas of the category, not the widgets; the widgets are counted by
    // `angelegt`.
    QCOMPARE(spalte.zeilen(), std::size_t{20000});
    // Each row follows the one before it with only its separator line between them.
    for (int i = 0; i < 5; ++i) {
      const auto* z = spalte.container()->findChild<FormelZeile*>(QStringLiteral("formel_zeile_%1").arg(i));
      const auto* n =
          spalte.container()->findChild<FormelZeile*>(QStringLiteral("formel_zeile_%1").arg(i + 1));
      QVERIFY(z && n);
      // QRect::bottom() is the last pixel inside the rectangle, hence the extra 1. A row at y 0
      // with height 40 has its bottom at 39; if the next row starts at 41, the gap is 41 - 39 - 1
      // = 1.
      const int luecke = n->y() - z->geometry().bottom() - 1;
      QVERIFY2(luecke >= 1 && luecke <= 8,
               qPrintable(QStringLiteral("Zeile %1: Lücke %2").arg(i).arg(luecke)));
    }
    // The row's rectangle is moved into viewport coordinates and must lie there completely; a row
    // cut at the top or bottom edge does not count as in view.
    const auto in_sicht = [&](const QWidget* z) {
      const QRect r(z->mapTo(spalte.viewport(), QPoint(0, 0)), z->size());
      return spalte.viewport()->rect().contains(r);
    };
    const auto angelegt = [&] { return spalte.container()->findChildren<FormelZeile*>().size(); };
    QVERIFY2(angelegt() < 100, qPrintable(QString::number(angelegt())));
    QVERIFY(in_sicht(spalte.container()->findChild<FormelZeile*>(QStringLiteral("formel_zeile_0"))));

    // To the end of the scroll range (it settles as the rows there are measured).
    QScrollBar* leiste = spalte.verticalScrollBar();
    // maximum() is read anew on each pass, because measuring the rows at the end can change the
    // range and leave the first jump short of the last row.
    for (int i = 0; i < 3; ++i) leiste->setValue(leiste->maximum());
    const auto* letzte = spalte.container()->findChild<FormelZeile*>(QStringLiteral("formel_zeile_19999"));
    QVERIFY(letzte);
    QVERIFY(in_sicht(letzte));
    QVERIFY2(angelegt() < 100, qPrintable(QString::number(angelegt())));

    // zeigen() must create, place and scroll to the row before it returns: the checks below run
    // without processing events in between.
    FormelZeile* mitte = spalte.zeigen(s.formeln[10000]);
    QVERIFY(mitte);
    QCOMPARE(mitte->objectName(), QStringLiteral("formel_zeile_10000"));
    QVERIFY(in_sicht(mitte));
    QCOMPARE(mitte->beschreibung()->text(), QStringLiteral("Beschreibung 10000"));

    // ↓ and Tab go on to rows that did not exist a moment ago; ↑ comes back.
    spalte.activateWindow();
    // QApplication::focusWidget() gives a widget only while one of the program's windows is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&spalte));
    mitte->setFocus();
    // Down and Tab alternate, 15 times each, and each moves on by one row, so the focus ends at
    // 10000 + 30 = 10030. The key goes to whichever row has the focus at that moment, not to
    // `mitte`.
    for (int i = 0; i < 30; ++i)
      QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Tab : Qt::Key_Down);
    QWidget* fokus = QApplication::focusWidget();
    QVERIFY(fokus);
    QCOMPARE(fokus->objectName(), QStringLiteral("formel_zeile_10030"));
    QVERIFY(in_sicht(fokus));
    QTest::keyClick(fokus, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("formel_zeile_10029"));
  }

  void tiefgestellter_index() {
    // sigma_z = F/A is σ_z = F/A after the prettifier: σ, a lowered z, " = F/A", 11 cells wide.
    FormelText feld(QStringLiteral("σ_z = F/A"), false, Qt::white);
    const auto f = fragmente(feld.document());
    QCOMPARE(f.size(), std::size_t{3});
    QCOMPARE(f[0].text, QStringLiteral("σ"));
    QCOMPARE(f[1].text, QStringLiteral("z"));
    QCOMPARE(f[2].text, QStringLiteral(" = F/A"));
    const QFont index = f[1].format.font();
    QCOMPARE(index.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(index.pointSize(), 9);
    QVERIFY(!index.bold());
    // Qt gives the baseline offset as a percentage of the font's height, negative for downwards.
    // Multiplied back, it must be 4 pixels down whatever the font's height: at a height of 16 the
    // offset would be -25.
    const double offset = f[1].format.baselineOffset();
    QVERIFY2(std::abs(offset * QFontMetricsF(index).height() / 100.0 + 4.0) < 0.01,
             qPrintable(QString::number(offset)));
    QCOMPARE(f[0].format.baselineOffset(), 0.0);
    QCOMPARE(f[0].format.font().pointSize(), 12);
    // The field is sized in whole character cells plus 10 fixed pixels. One digit is enough to
    // measure a cell, as the font has a fixed pitch.
    const double zelle = QFontMetricsF(feld.font()).horizontalAdvance(QLatin1Char('0'));
    QVERIFY2(std::abs(feld.width() - 10 - 11 * zelle) < 1.0, qPrintable(QString::number(feld.width())));

    // The lowered descender stays inside the field.
    QVERIFY(feld.height() >= feld.document()->size().height() + 4 - 0.5);

    // In an additional formula the text has 11 points and the index 8, the same three points less
    // as 9 beside 12 in a main row.
    FormelText zusatz(QStringLiteral("a_b"), true, Qt::white);
    QCOMPARE(fragmente(zusatz.document())[1].format.font().pointSize(), 8);
  }

  void klick_nur_auf_berechenbare_zeilen() {
    struct Fall {
      std::string ausdruck;
      bool berechenbar;
    };
    // An expression of blanks counts as none. For the empty one formel() leaves the key out
    // altogether.
    const Fall faelle[] = {{"F/A", true}, {"   ", false}, {"", false}};
    for (const Fall& f : faelle) {
      // Declared before the row, so that it outlives the handler that writes to it.
      std::vector<std::string> erhalten;
      FormelZeile zeile(formel("sigma = F/A", f.ausdruck, "", "Spannung"), true, false,
                        [&](const Knoten& k) { erhalten.push_back(k.text_oder("display_text")); });
      zeile.show();
      QCOMPARE(zeile.berechenbar(), f.berechenbar);
      QCOMPARE(zeile.text_feld()->cursor().shape(), f.berechenbar ? Qt::PointingHandCursor : Qt::ArrowCursor);
      QTest::mouseClick(zeile.text_feld(), Qt::LeftButton);
      QTest::mouseClick(zeile.beschreibung(), Qt::LeftButton);
      QTest::mouseClick(zeile.beschreibung(), Qt::RightButton);
      // Of the three clicks only the two with the left button count; the description reacts to
      // them just as the formula does.
      const std::size_t klicks = f.berechenbar ? 2 : 0;
      QVERIFY2(erhalten.size() == klicks, f.ausdruck.c_str());
      // The handler receives the formula as it was stored, with "sigma" spelled out, not the text
      // shown.
      if (f.berechenbar) QCOMPARE(erhalten[0], std::string("sigma = F/A"));
      const QColor farbe = zeile.beschreibung()->palette().color(QPalette::WindowText);
      // Comparing the two truth values checks both directions: a row that can be calculated has
      // the dark description, and one that cannot must have another colour.
      QVERIFY((farbe == QColor("#1a1a1a")) == f.berechenbar);
    }
  }

  void beschreibung_der_formel() {
    struct Fall {
      Knoten f;
      QString gezeigt;
    };
    const Fall faelle[] = {
        {formel("x", "", "", "erste<br>zweite"), "erste\nzweite"},
        {formel("x", "", "", std::nullopt, "nur beschreibung"), "nur beschreibung"},
        // One rule with the entry check: an empty or blank `bedeutung` leaves the word to `beschreibung`.
        {formel("x", "", "", "", "nicht verdeckt"), "nicht verdeckt"},
        {formel("x", "", "", "  ", "nicht verdeckt"), "nicht verdeckt"},
        {formel("x", "", "", "", ""), ""},
        {formel("x", "", "", "Winkel alpha_1"), "Winkel α₁"},
    };
    for (const Fall& f : faelle) {
      FormelZeile zeile(f.f, true, false, {});
      QCOMPARE(zeile.beschreibung()->text(), f.gezeigt);
    }
  }

  // Beside a long formula the description wraps within the row instead of running past its edge;
  // beside a short one it keeps its 400-pixel lines.
  void beschreibung_bleibt_in_der_zeile() {
    const std::string lang =
        "Brinellhärte nach DIN EN ISO 6506-1: Prüfkraft (in kp) bezogen auf die "
        "Kalottenoberfläche des Eindrucks";
    struct Fall {
      std::string display;
      int zeilenbreite;
    };
    const Fall faelle[] = {
        {"HBW = 0.102*2*F/(pi*D*(D - sqrt(D^2 - d^2)))", 780},
        {"x = y", 780},
        {"HBW = 0.102*2*F/(pi*D*(D - sqrt(D^2 - d^2)))", 1200},
    };
    for (const Fall& f : faelle) {
      QWidget rahmen;
      // The row belongs to `rahmen`, which deletes it. It is in no layout, so the width set by
      // resize() stays.
      auto* zeile = new FormelZeile(formel(f.display, "", "", lang), true, false, {}, &rahmen);
      zeile->resize(f.zeilenbreite, 80);
      rahmen.show();
      QApplication::processEvents();
      const QLabel* b = zeile->beschreibung();
      const QString fall = QString::fromStdString(f.display) + " bei " + QString::number(f.zeilenbreite);
      QVERIFY2(b->geometry().right() <= zeile->width() - 15, qPrintable(fall));
      QVERIFY2(b->width() <= 400, qPrintable(fall));
      // The full width is required only where it fits. With 400 pixels for the description and 45
      // for the spacing, the formula may take up to 335 pixels in a row of 780 and up to 755 in
      // one of 1200.
      if (zeile->text_feld()->width() + 400 + 45 <= f.zeilenbreite)
        QVERIFY2(b->width() >= 390, qPrintable(fall));
    }
  }

  void symbolliste_ordnung_und_format() {
    Sammlung s;
    // The order follows the symbols as written, by character code: A, F, alpha, d_0, sigma_z.
    // Sorted by the text shown, α would come after d₀. The units stay as written, so "mm^2" keeps
    // its caret.
    s.formelzeichen = {zeichen("A", "mm^2", "Fläche"), zeichen("sigma_z", "N/mm^2", "Spannung"),
                       zeichen("F", "N", "Kraft"), zeichen("alpha", "°", "Winkel"),
                       zeichen("d_0", "", "Durchmesser")};
    SymbolListe liste;
    liste.render(s);
    QVERIFY(liste.isReadOnly());
    QCOMPARE(liste.toPlainText(), QStringLiteral("A\t[mm^2]\tFläche\n"
                                                 "F\t[N]\tKraft\n"
                                                 "α\t[°]\tWinkel\n"
                                                 "d₀\t\tDurchmesser\n"
                                                 "σ_z\t[N/mm^2]\tSpannung\n"));
    const QTextBlock erste = liste.document()->begin();
    const QTextBlockFormat bf = erste.blockFormat();
    QCOMPARE(bf.tabPositions().size(), 2);
    QCOMPARE(bf.tabPositions()[0].position, 60.0);
    QCOMPARE(bf.tabPositions()[1].position, 130.0);
    // Left margin and negative indent cancel out for the first line, which starts at 0 with the
    // symbol. Wrapped lines start at 130, the second tab stop, and so stay below the description.
    QCOMPARE(bf.leftMargin(), 130.0);
    QCOMPARE(bf.textIndent(), -130.0);
    // Each line has three formats: the bold symbol, the grey unit together with the tab before it,
    // and the plain description.
    const auto f = fragmente(liste.document());
    QVERIFY(f[0].format.font().bold());
    QCOMPARE(f[0].format.font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(f[1].text, QStringLiteral("\t[mm^2]"));
    QCOMPARE(f[1].format.foreground().color(), QColor("#888888"));
    QVERIFY(!f[2].format.font().bold());
    QCOMPARE(liste.objectName(), QStringLiteral("symbol_list"));

    // A long list is shown from its top, however often it is written.
    for (int i = 0; i < 60; ++i) s.formelzeichen.push_back(zeichen("z" + std::to_string(i), "m", "Länge"));
    liste.resize(300, 200);
    liste.show();
    // Rendered twice while visible, since writing into a shown text field can move its scroll
    // position.
    liste.render(s);
    liste.render(s);
    QApplication::processEvents();
    // Makes sure that the list really overflows; otherwise a scroll value of 0 would prove
    // nothing.
    QVERIFY(liste.verticalScrollBar()->maximum() > 0);
    QCOMPARE(liste.verticalScrollBar()->value(), 0);

    s.formelzeichen.clear();
    liste.render(s);
    QCOMPARE(liste.toPlainText(), QString());
  }

  void beispieldaten_im_fenster() {
    QMainWindow fenster;
    VeltrinoApp app(&fenster, test::beispiel_daten());
    QVERIFY(app.geladen());
    QCOMPARE(app.lbl_kategorie->text(), QStringLiteral("Zugversuch"));
    QCOMPARE(app.lbl_name->text(), QStringLiteral("6 Formeln zur Kategorie Zugversuch"));
    // The window is never shown here, yet all six rows must exist.
    QCOMPARE(app.formeln_container->findChildren<FormelZeile*>().size(), 6);
    QCOMPARE(app.formeln_container->objectName(), QStringLiteral("formeln_container"));
    // The display-only formula is a main row that cannot be clicked.
    const auto zeilen = app.formeln_container->findChildren<FormelZeile*>();
    QVERIFY(!zeilen[3]->berechenbar());
    // Row 3 is the second grey one of the stripes. An additional formula would be white, so the
    // colour confirms that this is a main row.
    QCOMPARE(zeilen[3]->palette().color(QPalette::Window), QColor("#f5f5f5"));
    // The widgets are looked up by object name from the window, so these names must stay and each
    // widget must be a descendant of `fenster`.
    for (const char* name : {"lbl_kategorie", "lbl_name", "formeln_container", "symbol_list", "thumb_canvas",
                             "thumb_inner", "tbl_bar"})
      QVERIFY2(fenster.findChild<QWidget*>(QString::fromLatin1(name)), name);
  }
};

// Returns QTest's result, 0 if all tests passed. The caller must have created the QApplication,
// since the tests build widgets and none is made here.
int lauf_spalten_test(int argc, char** argv) {
  SpaltenTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "spalten_test.moc"
