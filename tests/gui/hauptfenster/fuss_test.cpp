// The footer: thumbnails and their sizes, captions, missing and broken images, the strip height,
// table buttons and the messages for missing tables; thumbnails read off the window's thread,
// shipped thumbnails; the enlarged view.
#include <sys/stat.h>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "bildansicht.h"
#include "feindliche_daten.h"
#include "gui_veltrino.h"
#include "hilfen.h"

using namespace veltrino;
using veltrino::test::DatenOrdner;

namespace {

const QColor BLAU(40, 120, 200);

QByteArray kodiert(const QImage& bild, const char* format) {
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  bild.save(&puffer, format);
  return daten;
}

QByteArray png(int b, int h, QColor farbe = BLAU) {
  QImage bild(b, h, QImage::Format_RGB32);
  bild.fill(farbe);
  return kodiert(bild, "PNG");
}

// A picture with detail, large enough that reading and resampling it takes a while.
QByteArray grosses_png() {
  QImage bild(2400, 1800, QImage::Format_RGB32);
  for (int y = 0; y < bild.height(); ++y) {
    auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
    for (int x = 0; x < bild.width(); ++x) zeile[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
  }
  return kodiert(bild, "PNG");
}

// A data directory whose gross.png takes a while to read and whose klein.png does not.
DatenOrdner gross_und_klein(const std::string& yaml) {
  DatenOrdner ordner(yaml);
  ordner.schreibe("bilder/gross.png", grosses_png());
  ordner.schreibe("bilder/klein.png", png(60, 28));
  return ordner;
}

// A real 16 x 16 JPEG whose SOF then claims b x h pixels: its data cannot hold that many.
QByteArray jpeg_mit_falschem_kopf(int b, int h) {
  QImage bild(16, 16, QImage::Format_RGB32);
  bild.fill(BLAU);
  QByteArray daten = kodiert(bild, "JPEG");
  const qsizetype sof = daten.indexOf(QByteArray("\xff\xc0", 2));
  daten[sof + 5] = static_cast<char>(h >> 8);
  daten[sof + 6] = static_cast<char>(h & 255);
  daten[sof + 7] = static_cast<char>(b >> 8);
  daten[sof + 8] = static_cast<char>(b & 255);
  return daten;
}

// The tiles in the strip: thumbnails and red labels.
QList<QWidget*> kacheln(const VeltrinoApp& app) {
  QList<QWidget*> k;
  for (QWidget* w : app.thumb_inner->findChildren<QWidget*>()) {
    if (w->objectName() == QLatin1String("thumb") || w->objectName() == QLatin1String("bild_fehler")) k << w;
  }
  return k;
}

QStringList texte(const QList<QLabel*>& labels) {
  QStringList t;
  for (const QLabel* l : labels) t << l->text();
  return t;
}

}  // namespace

class FussTest : public QObject {
  Q_OBJECT
 private slots:
  // Our rule for short screens: the sketch strip shrinks (and scrolls) first, so that the formula
  // column keeps at least 55 % of the height between header and footer.
  void kurzer_bildschirm_streifen_weicht() {
    for (int hoehe : {820, 560, 460, 380}) {
      QMainWindow fenster;
      VeltrinoApp app(&fenster, test::beispiel_daten());
      fenster.resize(1000, hoehe);
      fenster.show();
      QVERIFY(QTest::qWaitForWindowExposed(&fenster));
      QCoreApplication::processEvents();
      const int spalten = app.formel_canvas()->parentWidget()->parentWidget()->height();
      const int fuss = app.thumb_canvas->parentWidget()->height();
      QVERIFY2(spalten >= 0.55 * (spalten + fuss) - 2 || app.thumb_canvas->height() <= 60,
               qPrintable(QStringLiteral("%1: Spalten %2, Fuß %3").arg(hoehe).arg(spalten).arg(fuss)));
      QVERIFY(app.thumb_canvas->height() <= 190);
    }
  }

  void vorschaubilder_der_beispieldaten() {
    QMainWindow fenster;
    VeltrinoApp app(&fenster, test::beispiel_daten());
    fenster.resize(1280, 820);  // a desktop's window: the strip has its full height
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QVERIFY(test::vorschauen_abwarten(app));
    // Zugversuch: zugprobe.png, 600 x 280 -> 300 x 140, caption from `beschreibung`.
    QCOMPARE(app._thumb_photos.size(), std::size_t{1});
    QCOMPARE(app._thumb_photos[0].size(), QSize(300, 140));
    QCOMPARE(texte(app.thumb_inner->findChildren<QLabel*>(QStringLiteral("thumb_beschriftung"))),
             QStringList{"Rundprobe"});
    QVERIFY(app.thumb_canvas->isVisible());
    QCOMPARE(app.thumb_canvas->height(), 190);
    auto knoepfe = app.tbl_bar->findChildren<QPushButton*>();
    QCOMPARE(knoepfe.size(), 1);
    QCOMPARE(knoepfe[0]->text(), QStringLiteral("Festigkeitswerte"));
    QVERIFY(!knoepfe[0]->icon().isNull());  // drawn, or the theme's; no emoji in the text

    // Härteprüfung: a 1200 x 900 JPEG -> 186 x 140, captioned with its file name.
    app._show_kategorie("Mechanische Prüfung/Härteprüfung");
    QVERIFY(test::vorschauen_abwarten(app));
    QCOMPARE(app._thumb_photos.size(), std::size_t{1});
    QCOMPARE(app._thumb_photos[0].size(), QSize(186, 140));
    QCOMPARE(texte(app.thumb_inner->findChildren<QLabel*>(QStringLiteral("thumb_beschriftung"))),
             QStringList{"eindruck.jpg"});
    QVERIFY(app.tbl_bar->findChildren<QPushButton*>().isEmpty());

    // No images: the strip is hidden; images again: back at 190, scrolled to the left.
    app._show_kategorie("Werkstoffe");
    QVERIFY(app._thumb_photos.empty());
    QVERIFY(!app.thumb_canvas->isVisible());
    app._show_kategorie("Mechanische Prüfung/Zugversuch");
    QVERIFY(app.thumb_canvas->isVisible());
    QCOMPARE(app.thumb_canvas->height(), 190);
    QCOMPARE(app.thumb_canvas->horizontalScrollBar()->value(), 0);
  }

  void fehlende_und_kaputte_bilder() {
    DatenOrdner ordner(
        "- kategorie: K\n"
        "  bilder:\n"
        "    - {dateiname: fehlt.png}\n"
        "    - {dateiname: ../formeln.yaml}\n"
        "    - {dateiname: /etc/hostname}\n"
        "    - {dateiname: kaputt.png, beschreibung: Kaputt}\n"
        "    - {dateiname: klein.png, beschreibung: ''}\n"
        "    - {dateiname: quer.png}\n"
        "  tabellen:\n"
        "    - {datei: fehlt.pdf}\n"
        "    - {titel: Ohne Datei}\n"
        "    - {}\n");
    ordner.schreibe("bilder/kaputt.png", "kein Bild");
    ordner.schreibe("bilder/klein.png", png(50, 50));
    ordner.schreibe("bilder/quer.png", png(3000, 1));
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    QVERIFY(test::vorschauen_abwarten(app));
    const QStringList fehler = texte(app.thumb_inner->findChildren<QLabel*>(QStringLiteral("bild_fehler")));
    QCOMPARE(fehler.size(), 4);
    QCOMPARE(fehler[0], QStringLiteral("Nicht gefunden:\nfehlt.png"));
    QCOMPARE(fehler[1], QStringLiteral("Nicht gefunden:\n../formeln.yaml"));
    QCOMPARE(fehler[2], QStringLiteral("Nicht gefunden:\n/etc/hostname"));
    QVERIFY2(fehler[3].startsWith(QStringLiteral("Fehler: ")) && fehler[3].size() > 8, qPrintable(fehler[3]));
    for (const QLabel* l : app.thumb_inner->findChildren<QLabel*>(QStringLiteral("bild_fehler")))
      QCOMPARE(l->palette().color(QPalette::WindowText), QColor("#cc0000"));
    QCOMPARE(app._thumb_photos.size(), std::size_t{2});
    QCOMPARE(app._thumb_photos[0].size(), QSize(140, 140));  // enlarged
    QCOMPARE(app._thumb_photos[1].size(), QSize(300, 1));
    // An empty caption shows none; the other one shows its file name.
    QCOMPARE(texte(app.thumb_inner->findChildren<QLabel*>(QStringLiteral("thumb_beschriftung"))),
             QStringList{"quer.png"});

    QStringList knopftexte;
    for (const QPushButton* k : app.tbl_bar->findChildren<QPushButton*>()) knopftexte << k->text();
    QCOMPARE(knopftexte, (QStringList{"fehlt.pdf", "Ohne Datei", "Tabelle"}));
  }

  // Hundreds of tables in one category (a repeated file) scroll in a small box: the footer, and
  // with it the window, keeps the size it has with three.
  void viele_tabellen_scrollen() {
    const auto eintrag = [](int tabellen) {
      std::string y = "- kategorie: K\n  formeln: [{display_text: y = x}]\n  tabellen:\n";
      for (int i = 0; i < tabellen; ++i)
        y += "    - {datei: t" + std::to_string(i) + ".pdf, titel: Tabelle " + std::to_string(i) + "}\n";
      return y;
    };
    int hoehe_drei = 0;
    for (const int anzahl : {3, 400}) {
      DatenOrdner ordner(eintrag(anzahl));
      QMainWindow fenster;
      VeltrinoApp app(&fenster, ordner.pfad());
      fenster.show();
      QVERIFY(QTest::qWaitForWindowExposed(&fenster));
      QCOMPARE(app.tbl_bar->findChildren<QPushButton*>().size(), anzahl);
      const int hoehe = app.tbl_bar->height();
      if (anzahl == 3) hoehe_drei = hoehe;
      QVERIFY2(hoehe <= hoehe_drei + 2,
               qPrintable(QStringLiteral("%1 Tabellen: %2 px").arg(anzahl).arg(hoehe)));
      QVERIFY(fenster.frameGeometry().height() <= fenster.screen()->availableGeometry().height());
    }
  }

  // One sketch named by many entries of a category (a repeated file): every tile shows, and the
  // file is read once for all of them.
  void dieselbe_skizze_vielfach() {
    std::string y = "- kategorie: K\n  formeln: [{display_text: y = x}]\n  bilder:\n";
    for (int i = 0; i < 40; ++i)
      y += "    - {dateiname: zugprobe.png, beschreibung: Probe " + std::to_string(i) + "}\n";
    DatenOrdner ordner(y);
    QFile bild(QString::fromStdString((test::beispiel_daten() / "bilder" / "zugprobe.png").string()));
    QVERIFY(bild.open(QIODevice::ReadOnly));
    ordner.schreibe("bilder/zugprobe.png", bild.readAll());
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    QVERIFY(test::vorschauen_abwarten(app));
    QCOMPARE(app._thumb_photos.size(), std::size_t{40});
    for (const QPixmap& foto : app._thumb_photos) QCOMPARE(foto.cacheKey(), app._thumb_photos[0].cacheKey());
    QCOMPARE(app.thumb_inner->findChildren<QLabel*>(QStringLiteral("thumb_beschriftung")).size(), 40);
  }

  void fehlende_tabelle_meldet_den_pfad() {
    DatenOrdner ordner("- kategorie: K\n");
    ordner.schreibe("tabellen/da.pdf", "%PDF-1.4\n");
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    struct Fall {
      std::string datei;
      QString gezeigt;
    };
    const QString tabellen = QString::fromStdString((ordner.pfad() / "tabellen").string());
    const Fall faelle[] = {
        {"fehlt.pdf", tabellen + "/fehlt.pdf"},
        {"", tabellen + "/"},
        {"../formeln.yaml", tabellen + "/../formeln.yaml"},  // exists, but outside the folder
        {"unter/../../formeln.yaml", tabellen + "/unter/../../formeln.yaml"},
    };
    for (const Fall& f : faelle) {
      const QString box = test::fange_box([&] { app._pdf_oeffnen(f.datei); });
      QCOMPARE(box, QStringLiteral("Hinweis|Datei nicht gefunden:\n") + f.gezeigt);
    }
    const QString box = test::fange_box([&] { app._pdf_oeffnen("/etc/hostname"); });
    QVERIFY2(box.startsWith(QStringLiteral("Hinweis|Datei nicht gefunden:\n")), qPrintable(box));
  }

  // A pipe named as a sketch or a table is no file to open: reading it would block the window for
  // good. An image whose header claims more than 40 megapixels is refused before decoding, and so
  // is a JPEG whose data cannot hold what its header claims (decoded, it would be a grey tile).
  void feindliche_dateien() {
    test::DatenOrdner ordner(
        "- kategorie: K\n  formeln: [{display_text: y = x}]\n  bilder: [{dateiname: rohr.png}, {dateiname: "
        "riese.png}, {dateiname: luege.jpg}, {dateiname: ordner.png}]\n"
        "  tabellen: [{datei: rohr.pdf, titel: Rohr}]\n");
    QVERIFY(::mkfifo((ordner.pfad() / "bilder" / "rohr.png").c_str(), 0600) == 0);
    QVERIFY(::mkfifo((ordner.pfad() / "tabellen" / "rohr.pdf").c_str(), 0600) == 0);
    ordner.schreibe("bilder/riese.png", QByteArray::fromStdString(test::png_kopf(30000, 30000)));
    const QByteArray luege = jpeg_mit_falschem_kopf(6000, 6000);
    QVERIFY(luege.size() < 1000);
    ordner.schreibe("bilder/luege.jpg", luege);
    std::filesystem::create_directory(ordner.pfad() / "bilder" / "ordner.png");
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());  // returns: nothing waits on the pipe
    QVERIFY(test::vorschauen_abwarten(app));
    QStringList fehler;
    for (QLabel* l : app.thumb_inner->findChildren<QLabel*>()) fehler << l->text();
    QVERIFY2(fehler.contains(QStringLiteral("Nicht gefunden:\nrohr.png\n(keine gewöhnliche Datei)")),
             qPrintable(fehler.join(QStringLiteral(" | "))));
    QVERIFY2(
        fehler.contains(QStringLiteral("Fehler: Bild zu groß: 30000×30000 Pixel (höchstens 40 Megapixel)")),
        qPrintable(fehler.join(QStringLiteral(" | "))));
    const QString unstimmig = QStringLiteral(
        "Fehler: Bild unstimmig: der Dateikopf nennt 6000×6000 Pixel, die Datei enthält dafür zu wenige "
        "Bilddaten (");
    QVERIFY2(std::any_of(fehler.begin(), fehler.end(),
                         [&](const QString& t) { return t.startsWith(unstimmig) && t.endsWith(" Byte)."); }),
             qPrintable(fehler.join(QStringLiteral(" | "))));
    QVERIFY2(fehler.contains(QStringLiteral("Nicht gefunden:\nordner.png\n(keine gewöhnliche Datei)")),
             qPrintable(fehler.join(QStringLiteral(" | "))));
    QVERIFY(app._thumb_photos.empty());
    const QString box = test::fange_box([&] { app._pdf_oeffnen("rohr.pdf"); });
    QVERIFY2(box.endsWith(QStringLiteral("\n(keine gewöhnliche Datei)")), qPrintable(box));
  }

  // No viewer can be started (no opener on the PATH), or the opener ends with an error (xdg-open
  // without a viewer for PDF): the box says where the file lies, without what the opener wrote
  // (that goes to the terminal), and its button copies the path and leaves the box open.
  void fehlender_betrachter_nennt_den_pfad() {
    test::DatenOrdner ordner("- kategorie: K\n");
    ordner.schreibe("tabellen/da.pdf", "%PDF-1.4\n");
    std::filesystem::create_directories(ordner.pfad() / "bin");
    ordner.schreibe("bin/xdg-open",
                    "#!/bin/sh\necho 'xdg-open: no method available for opening' >&2\nexit 3\n");
    QFile::setPermissions(QString::fromStdString((ordner.pfad() / "bin/xdg-open").string()),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString datei = QString::fromStdString((ordner.pfad() / "tabellen" / "da.pdf").string());
    const QString erwartet =
        QStringLiteral("Fehler|Kein Programm zum Öffnen von PDF-Dateien gefunden. Die Datei liegt unter: ") +
        datei;
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    const QByteArray pfad = qgetenv("PATH");
    for (const QByteArray& suchpfad :
         {QByteArray("/gibt/es/nicht"), QByteArray::fromStdString((ordner.pfad() / "bin").string())}) {
      qputenv("PATH", suchpfad);
      const QString box = test::fange_box([&] { app._pdf_oeffnen("da.pdf"); }, 5000);
      QCOMPARE(box, erwartet);
    }

    QGuiApplication::clipboard()->clear();
    bool offen_nach_kopie = false;
    test::fange_box([&] { app._pdf_oeffnen("da.pdf"); }, 5000,
                    [&](QMessageBox* box) {
                      auto* knopf = box->findChild<QPushButton*>(QStringLiteral("pfad_kopieren"));
                      if (!knopf) return;
                      knopf->click();
                      QCoreApplication::processEvents();
                      offen_nach_kopie = box->isVisible();
                    });
    qputenv("PATH", pfad);
    QCOMPARE(QGuiApplication::clipboard()->text(), datei);
    QVERIFY(offen_nach_kopie);
  }

  // The window opens at once and says that it waits; the image (or its error) follows.
  void grossansicht() {
    DatenOrdner ordner("[]\n");
    ordner.schreibe("bilder/b.png", png(320, 200));
    ordner.schreibe("bilder/kaputt.png", "kein Bild");
    ordner.schreibe("bilder/luege.jpg", jpeg_mit_falschem_kopf(6000, 6000));
    {
      BildAnsicht ansicht(ordner.pfad() / "bilder" / "b.png", "");
      QCOMPARE(ansicht.windowTitle(), QStringLiteral("Bildansicht"));
      QVERIFY(ansicht.findChild<QLabel*>(QStringLiteral("bild_warten")));
      QVERIFY(!ansicht.geladen());
      QVERIFY(QSignalSpy(&ansicht, &BildAnsicht::bild_da).wait(10000));
      QVERIFY(!ansicht.findChild<QLabel*>(QStringLiteral("bild_warten")));
      auto* bild = ansicht.findChild<QLabel*>(QStringLiteral("bild_gross"));
      QVERIFY(bild);
      QCOMPARE(bild->pixmap().size(), QSize(320, 200));  // within the limits: its own size
    }
    struct Fall {
      const char* datei;
      QString anfang;
    };
    const Fall faelle[] = {
        {"kaputt.png", QStringLiteral("Fehler: ")},
        {"luege.jpg", QStringLiteral("Fehler: Bild unstimmig: der Dateikopf nennt 6000×6000 Pixel")},
    };
    for (const Fall& f : faelle) {
      BildAnsicht ansicht(ordner.pfad() / "bilder" / f.datei, "Skizze");
      QVERIFY(QTest::qWaitFor([&] { return ansicht.geladen(); }, 10000));
      QCOMPARE(ansicht.windowTitle(), QStringLiteral("Skizze"));
      QVERIFY(!ansicht.findChild<QLabel*>(QStringLiteral("bild_gross")));
      auto* fehler = ansicht.findChild<QLabel*>(QStringLiteral("bild_fehler"));
      QVERIFY2(fehler && fehler->text().startsWith(f.anfang) && fehler->text().size() > 8, f.datei);
    }
  }

  // Closed before its image is read: the result finds no window and is dropped.
  void grossansicht_frueh_geschlossen() {
    DatenOrdner ordner("[]\n");
    ordner.schreibe("bilder/gross.png", grosses_png());
    auto* ansicht = new BildAnsicht(ordner.pfad() / "bilder" / "gross.png", "Groß");
    QPointer<BildAnsicht> offen = ansicht;
    ansicht->show();
    ansicht->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(offen.isNull());
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
  }

  // Showing a category returns before its images are read; the window's event loop runs meanwhile,
  // and the tiles go into the strip all at once, which has its height from the start.
  void vorschauen_ohne_blockieren() {
    const DatenOrdner ordner = gross_und_klein(
        "- kategorie: K\n  bilder: [{dateiname: gross.png}, {dateiname: fehlt.png}, {dateiname: "
        "klein.png}]\n");
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    QSignalSpy fertig(&app, &VeltrinoApp::vorschauen_fertig);
    QVERIFY(app.vorschauen_ausstehend());
    QVERIFY(kacheln(app).isEmpty());
    QCOMPARE(app.thumb_canvas->height(), 190);
    int takte = 0;
    QList<qsizetype> unterwegs;  // the tiles in the strip at each turn of the event loop
    QTimer takt;
    connect(&takt, &QTimer::timeout, [&] {
      ++takte;
      unterwegs << kacheln(app).size();
    });
    takt.start(0);
    QVERIFY(fertig.wait(10000));
    takt.stop();
    QVERIFY2(takte > 0, "the event loop did not run while the thumbnails were read");
    // None, then all three: never some of them.
    QVERIFY(std::is_sorted(unterwegs.begin(), unterwegs.end()));
    QVERIFY(std::all_of(unterwegs.begin(), unterwegs.end(), [](qsizetype n) { return n == 0 || n == 3; }));
    QCOMPARE(kacheln(app).size(), 3);
    QCOMPARE(app._thumb_photos.size(), std::size_t{2});
    QCOMPARE(app._thumb_photos[0].size(), QSize(186, 140));
    QCOMPARE(app._thumb_photos[1].size(), QSize(300, 140));
    QCOMPARE(app.thumb_canvas->height(), 190);
    QVERIFY(!app.vorschauen_ausstehend());
  }

  // Left before its images are read, a category's thumbnails never reach the strip.
  void veraltete_kategorie_wird_verworfen() {
    const DatenOrdner ordner = gross_und_klein(
        "- kategorie: A\n  bilder: [{dateiname: gross.png, beschreibung: Groß}]\n"
        "- kategorie: B\n  bilder: [{dateiname: klein.png, beschreibung: Klein}]\n");
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());  // shows A, whose image is being read
    QSignalSpy fertig(&app, &VeltrinoApp::vorschauen_fertig);
    app._show_kategorie("B");
    QVERIFY(fertig.wait(10000));
    QThreadPool::globalInstance()->waitForDone();  // A's image has been read by now
    QCoreApplication::processEvents();
    QCOMPARE(fertig.size(), 1);
    QCOMPARE(texte(app.thumb_inner->findChildren<QLabel*>(QStringLiteral("thumb_beschriftung"))),
             QStringList{"Klein"});
    QCOMPARE(app._thumb_photos.size(), std::size_t{1});
    QCOMPARE(app._thumb_photos[0].size(), QSize(300, 140));
  }

  // A category shown again puts the thumbnails it made before in at once, in the same call; a
  // changed image, and one that could not be read before, are read again.
  void wieder_gezeigte_kategorie() {
    DatenOrdner ordner(
        "- kategorie: K\n  bilder: [{dateiname: a.png}, {dateiname: b.png}, {dateiname: a.png}]\n"
        "- kategorie: L\n  formeln: [{display_text: x = y}]\n");
    ordner.schreibe("bilder/a.png", png(600, 280));
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    QVERIFY(test::vorschauen_abwarten(app));
    QCOMPARE(kacheln(app).size(), 3);
    QCOMPARE(app.thumb_inner->findChildren<QWidget*>(QStringLiteral("bild_fehler")).size(), 1);  // b.png

    app._show_kategorie("L");
    app._show_kategorie("K");
    QVERIFY(app.vorschauen_ausstehend());  // b.png failed before: read again
    QVERIFY(test::vorschauen_abwarten(app));
    ordner.schreibe("bilder/b.png", png(600, 280, Qt::red));
    app._show_kategorie("L");
    app._show_kategorie("K");
    QVERIFY(test::vorschauen_abwarten(app));
    QCOMPARE(app._thumb_photos.size(), std::size_t{3});
    QCOMPARE(app._thumb_photos[1].toImage().pixelColor(150, 70), QColor(Qt::red));

    app._show_kategorie("L");
    app._show_kategorie("K");
    QVERIFY(!app.vorschauen_ausstehend());  // all made before: no reading
    QCOMPARE(kacheln(app).size(), 3);
    QCOMPARE(app._thumb_photos.size(), std::size_t{3});

    const auto a = ordner.pfad() / "bilder" / "a.png";
    const auto zeit = std::filesystem::last_write_time(a);
    ordner.schreibe("bilder/a.png", png(600, 280, Qt::green));
    std::filesystem::last_write_time(a, zeit + std::chrono::seconds(5));
    app._show_kategorie("L");
    app._show_kategorie("K");
    QVERIFY(app.vorschauen_ausstehend());
    QVERIFY(test::vorschauen_abwarten(app));
    QCOMPARE(app._thumb_photos[0].toImage().pixelColor(150, 70), QColor(Qt::green));
    QCOMPARE(app._thumb_photos[2].toImage().pixelColor(150, 70), QColor(Qt::green));
  }

  // A shipped thumbnail (bilder/vorschau/) is shown only when it is a regular file of the expected
  // size and not older than its image; otherwise the program makes its own. The shipped one here
  // is red, the image blue.
  void mitgelieferte_vorschau() {
    DatenOrdner ordner("- kategorie: K\n  bilder: [{dateiname: skizze.png}]\n");
    ordner.schreibe("bilder/skizze.png", png(600, 280));
    const auto bild = ordner.pfad() / "bilder" / "skizze.png";
    const auto vorschau = ordner.pfad() / "bilder" / "vorschau" / "skizze.png";
    std::filesystem::create_directories(vorschau.parent_path());
    QMainWindow fenster;
    VeltrinoApp app(&fenster, ordner.pfad());
    QVERIFY(test::vorschauen_abwarten(app));
    struct Fall {
      const char* name;
      QByteArray inhalt;  // empty: a directory; "-": none
      std::chrono::seconds versatz;
      bool mitgeliefert;
    };
    const Fall faelle[] = {
        {"passend", png(300, 140, Qt::red), std::chrono::seconds(0), true},
        {"neuer", png(300, 140, Qt::red), std::chrono::seconds(600), true},
        {"älter", png(300, 140, Qt::red), std::chrono::seconds(-600), false},
        {"falsche Größe", png(300, 139, Qt::red), std::chrono::seconds(0), false},
        {"kein PNG", "kein Bild", std::chrono::seconds(0), false},
        {"Verzeichnis", QByteArray(), std::chrono::seconds(0), false},
        {"fehlt", "-", std::chrono::seconds(0), false},
    };
    for (const Fall& f : faelle) {
      std::filesystem::remove_all(vorschau);
      if (f.inhalt.isEmpty()) {
        std::filesystem::create_directory(vorschau);
      } else if (f.inhalt != "-") {
        ordner.schreibe("bilder/vorschau/skizze.png", f.inhalt);
      }
      if (std::filesystem::exists(vorschau))
        std::filesystem::last_write_time(vorschau, std::filesystem::last_write_time(bild) + f.versatz);
      app._show_kategorie("K");
      QVERIFY2(test::vorschauen_abwarten(app), f.name);
      QVERIFY2(app._thumb_photos.size() == 1, f.name);
      const QImage gezeigt = app._thumb_photos[0].toImage();
      QCOMPARE(gezeigt.size(), QSize(300, 140));
      const QColor mitte = gezeigt.pixelColor(150, 70);
      QVERIFY2(mitte == (f.mitgeliefert ? QColor(Qt::red) : BLAU),
               qPrintable(QStringLiteral("%1: %2").arg(f.name, mitte.name())));
    }
  }
};

int lauf_fuss_test(int argc, char** argv) {
  FussTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "fuss_test.moc"
