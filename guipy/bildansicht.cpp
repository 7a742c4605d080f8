#include "bildansicht.h"

#include <QShortcut>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <exception>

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
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);

  QString fehler;
  try {
    QScreen* schirm = QGuiApplication::primaryScreen();
    const QRect flaeche = schirm ? schirm->geometry() : QRect(0, 0, 1920, 1080);
    const GeladenesBild bild = lade_ansicht(pfad, flaeche.width() - 100, flaeche.height() - 200);
    if (bild.bild.isNull()) {
      fehler = bild.fehler;
    } else {
      auto* anzeige = new QLabel;
      anzeige->setObjectName(QStringLiteral("bild_gross"));
      anzeige->setPixmap(QPixmap::fromImage(bild.bild));
      faerben(anzeige, Qt::white);
      l->addWidget(mit_rand(anzeige, 10, 10, 10, 10));

      auto* schliessen = new QPushButton(QStringLiteral("Schließen"));
      schliessen->setAutoDefault(false);
      connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
      l->addWidget(mit_rand(schliessen, 0, 0, 0, 10, Qt::AlignHCenter));

      adjustSize();  // the size the layout asks for, then centred on the screen
      move(zentriert(flaeche.width(), width()), zentriert(flaeche.height(), height()));
      return;
    }
  } catch (const std::exception& e) {
    fehler = QString::fromUtf8(e.what());
  }
  // Only the error is shown; the window keeps its title.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete w;
  auto* meldung = new QLabel;
  meldung->setObjectName(QStringLiteral("bild_fehler"));
  meldung->setTextFormat(Qt::PlainText);
  meldung->setText(QStringLiteral("Fehler: ") + fehler);
  meldung->setContentsMargins(10, 10, 10, 10);
  textfarbe(meldung, farbe(FARBE_FEHLER));
  l->addWidget(meldung);
}

}  // namespace veltrino
