#include "hilfe.h"

#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "gui_veltrino.h"
#include "kern/thema.h"
#include "programmsymbol.h"
#include "widget_hilfen.h"

namespace veltrino {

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
  box.setIconPixmap(programmsymbol().pixmap(64));
  box.exec();
}

QWidget* anleitung_zeigen(QWidget* eltern) {
  auto* fenster = new QWidget(eltern, Qt::Window);
  fenster->setObjectName(QStringLiteral("anleitung"));
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  fenster->setWindowTitle(QStringLiteral("Bedienungsanleitung"));
  QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), fenster), &QShortcut::activated, fenster,
                   &QWidget::close);
  fenster->resize(700, 600);
  auto* l = new QVBoxLayout(fenster);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);

  auto* text = new QTextEdit;
  text->setObjectName(QStringLiteral("anleitung_text"));
  text->setLineWrapMode(QTextEdit::WidgetWidth);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setFont(schrift(SCHRIFT_RAHMEN, 11));
  text->setAcceptRichText(false);
  text->document()->setDocumentMargin(10);
  text->setContentsMargins(2, 0, 0, 0);  // 12 to the left with the document's 10
  text->setPlainText(QString::fromUtf8(ANLEITUNG_TEXT));
  text->setReadOnly(true);
  l->addWidget(text, 1);

  auto* schliessen = new QPushButton(QStringLiteral("Schließen"));
  schliessen->setAutoDefault(false);
  QObject::connect(schliessen, &QPushButton::clicked, fenster, &QWidget::close);
  l->addWidget(mit_rand(schliessen, 0, 8, 0, 8, Qt::AlignHCenter));
  fenster->show();
  return fenster;
}

}  // namespace veltrino
