// One row of the formula column: the formula text with lowered letter indices and its
// description. A computable row hands a copy of its record to the calculation on a click.
#pragma once

#include <QFrame>
#include <QString>
#include <QTextDocument>
#include <QWidget>
#include <functional>
#include <vector>

#include "formeldatei/knoten.h"

class QLabel;

namespace veltrino {

// A piece of a display text: plain text, or an index that is drawn lowered and smaller.
struct TextStueck {
  QString text;
  bool index = false;
  bool operator==(const TextStueck&) const = default;
};

// Splits at every underscore followed by word characters: the underscore is dropped and the
// whole run of word characters after it (further underscores included) is an index.
std::vector<TextStueck> zerlege_indizes(const QString& anzeige);

// The one-line, read-only field of a formula text: a text document drawn on the row's background
// with an inner margin of 5 by 2. A plain widget, not an editor: a category shows dozens of them.
// A text wider than the screen is cut with "…"; its tooltip then holds the whole text.
class FormelText : public QWidget {
  Q_OBJECT
 public:
  FormelText(const QString& voll, bool zusatz, const QColor& hintergrund, QWidget* parent = nullptr);
  QTextDocument* document() const { return dokument_; }
  QString toPlainText() const;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  QTextDocument* dokument_ = nullptr;
};

using FormelKlick = std::function<void(const Knoten&)>;

class FormelZeile : public QFrame {
  Q_OBJECT
 public:
  FormelZeile(const Knoten& formel, bool even_row, bool is_zusatz, FormelKlick klick,
              QWidget* parent = nullptr);
  bool berechenbar() const { return berechenbar_; }
  const Knoten& formel() const { return formel_; }
  // Highlights the row for a moment (a search result shown).
  void hervorheben();
  FormelText* text_feld() const { return text_; }
  // The height the row needs at `breite` pixels, its description fitted to that width first (also
  // before the row is shown, when no resize event has reached it yet).
  int hoehe_fuer(int breite);
  QLabel* beschreibung() const { return beschreibung_; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void focusInEvent(QFocusEvent* ereignis) override;
  void focusOutEvent(QFocusEvent* ereignis) override;
  void enterEvent(QEnterEvent* ereignis) override;
  void leaveEvent(QEvent* ereignis) override;
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  void beschreibung_einpassen(int breite);
  void rahmen_zeigen(const QColor& farbe);  // an invalid colour: no frame
  void oeffnen();
  QColor hintergrund_;
  QColor rahmen_;
  bool unter_zeiger_ = false;  // a computable row under the pointer

  Knoten formel_;  // the copy a click hands on
  bool berechenbar_ = false;
  FormelKlick klick_;
  FormelText* text_ = nullptr;
  QLabel* beschreibung_ = nullptr;
  int beschreibung_natuerlich_ = 0;  // pixel width of its longest line, unwrapped
};

}  // namespace veltrino
