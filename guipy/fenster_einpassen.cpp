#include "fenster_einpassen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "kern/bildmasse.h"

namespace veltrino {

namespace {

// Room kept for a frame that is not there yet: a title bar above, a border around; 40 pixels in
// height all told.
constexpr int kTitelGeschaetzt = 36;
constexpr int kRandGeschaetzt = 4;

QRect ziel_rechteck(const QWidget* fenster, const QWidget* ueber, QSize wunsch, QMargins rahmen) {
  const QRect frei = freie_flaeche(ueber ? ueber : fenster);
  const int rand_breite = rahmen.left() + rahmen.right();
  const int rand_hoehe = rahmen.top() + rahmen.bottom();
  // Never below the window's own minimum where the area allows it, never beyond the area.
  const QSize minimum = fenster->minimumSize();
  QSize g(std::min(std::max(wunsch.width(), minimum.width()), frei.width() - rand_breite),
          std::min(std::max(wunsch.height(), minimum.height()), frei.height() - rand_hoehe));
  g = g.expandedTo(QSize(1, 1));
  const QRect mitte = ueber ? ueber->frameGeometry() : frei;
  int x = mitte.center().x() - (g.width() + rand_breite) / 2;
  int y = mitte.center().y() - (g.height() + rand_hoehe) / 2;
  x = std::clamp(x, frei.left(), std::max(frei.left(), frei.right() + 1 - g.width() - rand_breite));
  y = std::clamp(y, frei.top(), std::max(frei.top(), frei.bottom() + 1 - g.height() - rand_hoehe));
  return QRect(QPoint(x, y), g);  // the frame's top-left, the client's size
}

// Once the window is shown and framed, its real frame replaces the guess.
class Nachpassen : public QObject {
 public:
  Nachpassen(QWidget* fenster, const QWidget* ueber, QSize wunsch)
      : QObject(fenster), fenster_(fenster), ueber_(ueber), wunsch_(wunsch) {
    setObjectName(QStringLiteral("fenster_nachpassen"));
    fenster->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    // A window manager frames the window some time after it is shown; the later looks catch a
    // slow one. Each does nothing while the window fits.
    // (An offscreen platform has no screen to fit: its windows keep the size they are given.)
    if (objekt == fenster_ && ereignis->type() == QEvent::Show &&
        QGuiApplication::platformName() != QStringLiteral("offscreen")) {
      for (const int ms : {50, 300, 1000}) QTimer::singleShot(ms, this, [this] { korrigieren(); });
    }
    return QObject::eventFilter(objekt, ereignis);
  }

 private:
  void korrigieren() {
    if (fenster_.isNull() || !fenster_->isVisible() || fenster_->isMaximized() || fenster_->isFullScreen())
      return;
    const QRect innen = fenster_->geometry();
    const QRect aussen = fenster_->frameGeometry();
    const QMargins rahmen(innen.left() - aussen.left(), innen.top() - aussen.top(),
                          aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
    const QRect frei = freie_flaeche(fenster_);
    if (aussen.isEmpty() || frei.contains(aussen)) return;  // it fits: the user's window stays where it is
    const QRect ziel = ziel_rechteck(fenster_, ueber_.data(),
                                     fenster_->size().boundedTo(wunsch_.expandedTo(QSize(1, 1))), rahmen);
    fenster_->resize(ziel.size());
    fenster_->move(ziel.topLeft());
  }

  QPointer<QWidget> fenster_;
  QPointer<const QWidget> ueber_;
  QSize wunsch_;
};

}  // namespace

QRect freie_flaeche(const QWidget* fenster) {
  const QScreen* schirm = fenster ? fenster->screen() : nullptr;
  if (schirm == nullptr) schirm = QGuiApplication::primaryScreen();
  return schirm ? schirm->availableGeometry() : QRect(0, 0, 1280, 800);
}

void fenster_einpassen(QWidget* fenster, const QWidget* ueber, QSize wunsch) {
  if (ueber) ueber = ueber->window();
  const QRect ziel = ziel_rechteck(
      fenster, ueber, wunsch, QMargins(kRandGeschaetzt, kTitelGeschaetzt, kRandGeschaetzt, kRandGeschaetzt));
  fenster->resize(ziel.size());
  fenster->move(ziel.topLeft());
  if (!fenster->findChild<QObject*>(QStringLiteral("fenster_nachpassen"), Qt::FindDirectChildrenOnly))
    new Nachpassen(fenster, ueber, wunsch);
}

}  // namespace veltrino
