/*
 * Shows one image in a window of its own that opens with a waiting label and later holds the
 * picture or an error. The constructor runs lade_ansicht on the global thread pool; when the
 * watcher reports the end, zeigen runs in the window's thread, replaces the label and emits
 * bild_da. The pool only handles a QImage, because the QPixmap has to be made in the window's
 * thread.
 */
#include "bildansicht.h"

#include <QShortcut>

#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <memory>

#include "bild_laden.h"
#include "kern/bildmasse.h"
#include "kern/thema.h"
#include "widget_hilfen.h"

namespace veltrino {

BildAnsicht::BildAnsicht(const std::filesystem::path& pfad, const std::string& titel, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("bild_ansicht"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(titel.empty() ? QStringLiteral("Bildansicht") : QString::fromStdString(titel));
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);

  QScreen* schirm = QGuiApplication::primaryScreen();
  flaeche_ = schirm ? schirm->geometry() : QRect(0, 0, 1920, 1080);

  auto* warten = new QLabel(QStringLiteral("Bild wird geladen …"));
  warten->setObjectName(QStringLiteral("bild_warten"));
  warten->setAlignment(Qt::AlignCenter);
  warten->setMinimumSize(300, 120);
  faerben(warten, Qt::white, farbe(FARBE_GRAU));
  layout_->addWidget(warten);
  adjustSize();
  move(zentriert(flaeche_.width(), width()), zentriert(flaeche_.height(), height()));

  // The watcher belongs to this window: closing it early drops the result with the watcher.
  using Ergebnis = std::shared_ptr<GeladenesBild>;
  auto* waechter = new QFutureWatcher<Ergebnis>(this);
  // Connected before setFuture, so that even a read that ends at once is noticed.
  connect(waechter, &QFutureWatcherBase::finished, this, [this, waechter] {
    const Ergebnis bild = waechter->result();
    waechter->deleteLater();
    zeigen(*bild);
  });
  // On a 1920×1080 screen the image may take 1820×880; the rest is left for margins and the
  // button.
  const int grenze_breite = flaeche_.width() - 100, grenze_hoehe = flaeche_.height() - 200;
  // The task copies the path and limits and never touches the window, which may be gone before the
  // read ends. Exceptions become text here, otherwise result() would throw them again in the
  // window's thread.
  waechter->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [pfad, grenze_breite, grenze_hoehe] {
    try {
      return std::make_shared<GeladenesBild>(lade_ansicht(pfad, grenze_breite, grenze_hoehe));
    } catch (const std::exception& e) {
      return std::make_shared<GeladenesBild>(GeladenesBild{QImage(), QString::fromUtf8(e.what())});
    }
  }));
}

void BildAnsicht::leeren() {
  // Deleted at once, not with deleteLater: the old widgets must be out of the layout before
  // adjustSize measures the new ones.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete w;
}

void BildAnsicht::zeigen(GeladenesBild& bild) {
  leeren();
  geladen_ = true;
  // Noted before the move empties the image: it tells a failed read from a failed conversion to a
  // pixmap.
  const bool gelesen = !bild.bild.isNull();
  QPixmap foto;
  if (gelesen) foto = QPixmap::fromImage(std::move(bild.bild));  // the pixmap alone keeps the pixels
  bild.bild = QImage();
  speicher_zurueckgeben();
  if (foto.isNull()) {
    // Only the error is shown; the window keeps its title.
    auto* meldung = new QLabel;
    meldung->setObjectName(QStringLiteral("bild_fehler"));
    meldung->setTextFormat(Qt::PlainText);
    meldung->setText(QStringLiteral("Fehler: ") +
                     (gelesen ? QStringLiteral("Das Bild konnte nicht angezeigt werden.") : bild.fehler));
    meldung->setContentsMargins(10, 10, 10, 10);
    textfarbe(meldung, farbe(FARBE_FEHLER));
    layout_->addWidget(meldung);
    adjustSize();
    emit bild_da();
    return;
  }
  auto* anzeige = new QLabel;
  anzeige->setObjectName(QStringLiteral("bild_gross"));
  anzeige->setPixmap(foto);
  faerben(anzeige, Qt::white);
  layout_->addWidget(mit_rand(anzeige, 10, 10, 10, 10));

  auto* schliessen = new QPushButton(QStringLiteral("Schließen"));
  schliessen->setAutoDefault(false);
  connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
  layout_->addWidget(mit_rand(schliessen, 0, 0, 0, 10, Qt::AlignHCenter));

  adjustSize();  // the size the layout asks for, then centred on the screen
  move(zentriert(flaeche_.width(), width()), zentriert(flaeche_.height(), height()));
  emit bild_da();
}

}  // namespace veltrino
