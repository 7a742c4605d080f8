/*
 * Turns typed text into a drop-down list of matching formulas and materials and reports the row
 * picked through signals. Typing, suchen_nach or a new index leads to aktualisieren, which refills
 * the hits, writes a row for each and places the list; waehlen maps the chosen row back to its
 * hit. That mapping relies on the row order: formula rows first, then material rows.
 * TrefferDarstellung draws the rows that carry HTML. Once menueleiste_beobachten has been called,
 * the field also watches that menu bar and shrinks to its icon where the menus leave too little
 * room.
 */
#include "suchfeld.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QStyledItemDelegate>
#include <QTextDocument>

#include "formel_zeile.h"
#include "formeldatei/eintrag.h"
#include "kern/sammlung.h"
#include "kern/thema.h"
#include "text/formatting.h"
#include "text/text.h"
#include "werkstoff_fenster.h"
#include "widget_hilfen.h"

namespace veltrino {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

constexpr int ZEILEN = 8;              // hits the list shows without scrolling
constexpr std::size_t WERKSTOFFE = 5;  // materials the list offers at most
// Item data role for a row's HTML. Rows without it are drawn and measured by the base delegate.
constexpr int HTML_ROLLE = Qt::UserRole + 1;

// A prettified text as rich text, typeset as the formula column shows it: the word after an
// underscore lowered and smaller, a power that has no superscript character (φ^n, x^(1/3)) raised.
QString gesetzt(const QString& anzeige) {
  QString html;
  // Index pieces are split off first, so carets are looked for only in the other pieces. Text is
  // escaped before it goes into the HTML, so a '<' in a formula stays a character.
  for (const TextStueck& s : zerlege_indizes(anzeige)) {
    if (s.index) {
      html += QStringLiteral("<sub>") + s.text.toHtmlEscaped() + QStringLiteral("</sub>");
      continue;
    }
    const QString& t = s.text;
    for (qsizetype i = 0; i < t.size(); ++i) {
      // A caret at the very end of a piece has nothing to raise and is printed as it is.
      if (t[i] != QLatin1Char('^') || i + 1 >= t.size()) {
        html += QString(t[i]).toHtmlEscaped();
        continue;
      }
      // The exponent: a bracketed group, or a run of letters and digits.
      qsizetype ende = i + 1;
      // In "x^(1/3)" the caret is at 1 and the scan starts at 2; the depth returns to 0 at the
      // bracket at 6, so `ende` becomes 7 and "(1/3)" is raised with its brackets. Counting the
      // depth keeps nested groups whole. A bracket that is never closed takes the rest of the
      // piece.
      if (t[ende] == QLatin1Char('(')) {
        int tiefe = 0;
        for (; ende < t.size(); ++ende) {
          if (t[ende] == QLatin1Char('(')) ++tiefe;
          if (t[ende] == QLatin1Char(')') && --tiefe == 0) {
            ++ende;
            break;
          }
        }
      } else {
        while (ende < t.size() && (t[ende].isLetterOrNumber() || t[ende] == QLatin1Char('.'))) ++ende;
      }
      // No exponent was recognised, as in "x^-1": the caret is printed and the next pass handles
      // the minus sign.
      if (ende == i + 1) {
        html += QStringLiteral("^");
        continue;
      }
      html += QStringLiteral("<sup>") + t.mid(i + 1, ende - i - 1).toHtmlEscaped() + QStringLiteral("</sup>");
      // The loop's own increment then lands on the first character behind the exponent.
      i = ende - 1;
    }
  }
  return html;
}

// Draws a hit's rich text; the plain text of the item stays for tests and screen readers.
class TrefferDarstellung : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QString html = index.data(HTML_ROLLE).toString();
    if (html.isEmpty()) {
      QStyledItemDelegate::paint(maler, option, index);
      return;
    }
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    // With the text emptied, the style draws only the row itself, such as its background and
    // selection. Otherwise the plain text would show beneath the rich text.
    o.text.clear();
    const QWidget* w = option.widget;
    QStyle* stil = w ? w->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &o, maler, w);
    QTextDocument dok;
    dokument(dok, html, option);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.palette = option.palette;
    // This reaches only text without a colour of its own; the place line has its grey from the
    // HTML and keeps it in a selected row.
    if (option.state & QStyle::State_Selected)
      kontext.palette.setColor(QPalette::Text, option.palette.color(QPalette::HighlightedText));
    maler->save();
    // The shift of 4 and 2 is half of the 8 and 4 that sizeHint adds to the document's size;
    // change them together.
    maler->translate(option.rect.topLeft() + QPoint(4, 2));
    maler->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
    dok.documentLayout()->draw(maler, kontext);
    maler->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QString html = index.data(HTML_ROLLE).toString();
    if (html.isEmpty()) return QStyledItemDelegate::sizeHint(option, index);
    QTextDocument dok;
    dokument(dok, html, option);
    return QSize(static_cast<int>(dok.idealWidth()) + 8, static_cast<int>(dok.size().height()) + 4);
  }

 private:
  static void dokument(QTextDocument& dok, const QString& html, const QStyleOptionViewItem& option) {
    dok.setDefaultFont(option.font);
    dok.setDocumentMargin(2);
    // The width decides where lines wrap and so how tall a row is. A row 400 wide gives 392.
    // Without a rectangle the widget's width less 30 is used, or 480 without a widget; the result
    // never falls below 100.
    const int breite = option.rect.width() > 0 ? option.rect.width() - 8
                                               : (option.widget ? option.widget->width() - 30 : 480);
    dok.setTextWidth(std::max(100, breite));
    dok.setHtml(html);
  }
};

}  // namespace

// The list is a child of `liste_eltern`, not of the field, so it can extend beyond the field, and
// that parent deletes it.
Suchfeld::Suchfeld(const std::vector<Knoten>& eintraege, QWidget* liste_eltern, QWidget* parent)
    : QLineEdit(parent), eintraege_(eintraege), liste_(new QListWidget(liste_eltern)) {
  setObjectName(QStringLiteral("suchfeld"));
  setPlaceholderText(QStringLiteral("Formel suchen … (Strg+F)"));
  // The clear button shows only over text: it (and the style's icon it loads) is made with the
  // first text, not at start.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!isClearButtonEnabled()) setClearButtonEnabled(true);
  });
  QAction* lupe = addAction(such_symbol(), QLineEdit::LeadingPosition);
  lupe->setToolTip(QStringLiteral("Formel suchen (Strg+F)"));
  // Taking the focus also widens a field that has shrunk to its icon, through focusInEvent.
  connect(lupe, &QAction::triggered, this, [this] { setFocus(Qt::MouseFocusReason); });
  volle_breite_ = fontMetrics().horizontalAdvance(placeholderText()) + 60;
  setMinimumWidth(volle_breite_);
  liste_->setObjectName(QStringLiteral("suchergebnisse"));
  liste_->setFocusPolicy(Qt::NoFocus);  // the field keeps the keyboard
  liste_->setWordWrap(true);
  liste_->setItemDelegate(new TrefferDarstellung(liste_));
  liste_->hide();
  // textEdited fires for the user's edits only, so code that calls setText must start the search
  // itself, as suchen_nach does.
  connect(this, &QLineEdit::textEdited, this, [this] { aktualisieren(); });
  connect(liste_, &QListWidget::itemClicked, this, [this] { waehlen(false); });
  connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { waehlen(true); });
}

Suchfeld::~Suchfeld() = default;

void Suchfeld::index_setzen(std::shared_ptr<const Suchindex> index) {
  index_ = std::move(index);
  // A text already in the field is searched again at once, so hits from the old index do not stay
  // in the list.
  if (!text().isEmpty()) aktualisieren();
}

void Suchfeld::werkstoffe_setzen(std::shared_ptr<const GeladeneWerkstoffe> werkstoffe) {
  werkstoffe_ = std::move(werkstoffe);
  if (!text().isEmpty()) aktualisieren();
}

void Suchfeld::suchen_nach(const QString& text) {
  setText(text);
  setFocus();
  aktualisieren();
}

void Suchfeld::aktualisieren() {
  liste_->clear();
  treffer_.clear();
  werkstoff_treffer_.clear();
  // Text of blanks only is not searched, which leaves the hits empty and lets the list close
  // below.
  if (index_ && !text().trimmed().isEmpty()) treffer_ = index_->suche(text().toStdString());
  if (werkstoffe_ && !text().trimmed().isEmpty()) {
    werkstoff_treffer_ = werkstoffe_->suche.filtern(text().toStdString());
    // The check is needed because resize would otherwise fill a shorter result up to five entries
    // with zeros, which would show as hits.
    if (werkstoff_treffer_.size() > WERKSTOFFE) werkstoff_treffer_.resize(WERKSTOFFE);
  }
  for (const Suchtreffer& t : treffer_) {
    // The positions are used unchecked, so the index must have been built from the same entries in
    // the same order.
    const Knoten& eintrag = eintraege_[t.eintrag];
    const Knoten& formel = eintrag.liste_oder_leer("formeln")[t.formel];
    // The typeset formula, its meaning and where it stands.
    const QString anzeige = qt(verschoenern_formel(formel.text_oder("display_text")));
    const QString bedeutung = qt(verschoenern_formel(formel_beschreibung(formel)));
    const QString ort =
        qt(anzeigename(eintrag.text_oder("kategorie")) + "  (" + eintrag.text_oder("kategorie") + ")");
    auto* zeile =
        new QListWidgetItem(anzeige + QStringLiteral("   —   ") + bedeutung + QLatin1Char('\n') + ort);
    zeile->setData(HTML_ROLLE,
                   QStringLiteral("<b>") + gesetzt(anzeige) +
                       QStringLiteral("</b>&nbsp;&nbsp;—&nbsp;&nbsp;") + gesetzt(bedeutung) +
                       QStringLiteral("<br><span style=\"color:%1\">")
                           .arg(QLatin1String(FARBE_GRAU.data(), static_cast<qsizetype>(FARBE_GRAU.size()))) +
                       ort.toHtmlEscaped() + QStringLiteral("</span>"));
    liste_->addItem(zeile);
  }
  // These rows follow the formula rows and carry no HTML, so they are drawn as plain text. The
  // number in brackets is left out when it is empty or the same as the name.
  for (const std::size_t nr : werkstoff_treffer_) {
    const Werkstoff& w = werkstoffe_->katalog.werkstoffe[nr];
    liste_->addItem(qt("Werkstoff " + gekuerzt(w.name) +
                       (w.nummer.empty() || w.nummer == w.name ? "" : " (" + w.nummer + ")") + "   —   " +
                       w.gruppe + "\nWerkstoffwerte im Fenster Werkstoffe (Strg+M)"));
  }
  if (treffer_.empty() && werkstoff_treffer_.empty()) {
    // This row has no hit behind it; waehlen finds its number beyond both hit lists and does
    // nothing. It is shown only once an index is set, since before that no formula has been
    // searched.
    if (!text().trimmed().isEmpty() && index_) liste_->addItem(QStringLiteral("Keine Formel gefunden."));
    if (text().trimmed().isEmpty()) {
      liste_->hide();
      return;
    }
  } else {
    // The first hit is preselected, so Enter takes it without an arrow key.
    liste_->setCurrentRow(0);
  }
  liste_platzieren();
  liste_->show();
  liste_->raise();
}

void Suchfeld::liste_platzieren() {
  QWidget* eltern = liste_->parentWidget();
  // Twice the field's width but at least 520, and at most the parent's width less 20: a field of
  // 34 gives 520, one of 300 gives 600, if the parent has room.
  const int breite = std::min(eltern->width() - 20, std::max(width() * 2, 520));
  // The list hangs from the field's lower right corner and extends to the left. The point goes
  // through window coordinates because the list has another parent, which must lie in the same
  // window.
  const QPoint unten_rechts = mapTo(window(), QPoint(width(), height()));
  const QPoint in_eltern = eltern->mapFrom(window(), unten_rechts);
  // A hit takes two or three lines (the meaning may wrap); the list shows up to ZEILEN of them.
  const int zeile = liste_->fontMetrics().lineSpacing() * 3 + 4;
  // With a line spacing of 16 a row counts as 52, so 20 hits give 8 * 52 + 6 = 422, less if the
  // parent ends sooner. At least one row's height is kept.
  const int hoehe = std::min(eltern->height() - in_eltern.y() - 10,
                             zeile * std::min(ZEILEN, std::max(1, liste_->count())) + 6);
  liste_->setGeometry(std::max(0, in_eltern.x() - breite), std::max(0, in_eltern.y()), breite,
                      std::max(hoehe, zeile));
}

void Suchfeld::waehlen(bool oeffnen_) {
  const int zeile = liste_->currentRow();
  if (zeile < 0) return;
  // For a formula row the unsigned subtraction wraps around, so the comparison with
  // treffer_.size() must stay in the condition. With 3 formula hits, row 4 is material hit 1.
  if (const std::size_t w = static_cast<std::size_t>(zeile) - treffer_.size();
      static_cast<std::size_t>(zeile) >= treffer_.size() && w < werkstoff_treffer_.size()) {
    liste_->hide();
    emit werkstoff_zeigen(qt(werkstoffe_->katalog.werkstoffe[werkstoff_treffer_[w]].name));
    return;
  }
  if (static_cast<std::size_t>(zeile) >= treffer_.size()) return;
  const Suchtreffer t = treffer_[static_cast<std::size_t>(zeile)];
  liste_->hide();
  if (oeffnen_) {
    emit oeffnen(t.eintrag, t.formel);
  } else {
    emit zeigen(t.eintrag, t.formel);
  }
}

void Suchfeld::keyPressEvent(QKeyEvent* ereignis) {
  const int n = liste_->count();
  switch (ereignis->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
      if (!liste_->isVisible()) aktualisieren();
      if (n > 0) {
        const int schritt = ereignis->key() == Qt::Key_Down ? 1 : -1;
        liste_->setCurrentRow(std::clamp(liste_->currentRow() + schritt, 0, n - 1));
      }
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter shows the hit, Ctrl+Enter opens it. The key does not reach QLineEdit, so its
      // returnPressed signal is not emitted.
      waehlen(ereignis->modifiers() & Qt::ControlModifier);
      return;
    case Qt::Key_Escape:
      // Escape is used up only while the list is open; otherwise it goes on to QLineEdit.
      if (liste_->isVisible()) {
        liste_->hide();
        return;
      }
      break;
    default:
      break;
  }
  QLineEdit::keyPressEvent(ereignis);
}

void Suchfeld::menueleiste_beobachten(QMenuBar* leiste) {
  leiste_ = leiste;
  leiste->installEventFilter(this);
  breite_anpassen();
}

bool Suchfeld::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Each of these events can change the bar's width or the room its menus take. The event is only
  // watched here and still reaches the bar.
  if (objekt == leiste_ && (ereignis->type() == QEvent::Resize || ereignis->type() == QEvent::ActionAdded ||
                            ereignis->type() == QEvent::ActionChanged || ereignis->type() == QEvent::Show))
    breite_anpassen();
  return QLineEdit::eventFilter(objekt, ereignis);
}

// The menus need their widths, the spacing between them and the bar's margins, as the bar lays
// them out; what is left holds the field, or only its icon.
void Suchfeld::breite_anpassen() {
  if (leiste_ == nullptr) return;
  QStyle* stil = leiste_->style();
  const QFontMetrics fm = leiste_->fontMetrics();
  const int abstand = stil->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, leiste_);
  int menues = 2 * (stil->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, leiste_) +
                    stil->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, leiste_));
  for (QAction* a : leiste_->actions()) {
    // Hidden menus take no room in the bar.
    if (!a->isVisible()) continue;
    QStyleOptionMenuItem option;
    option.initFrom(leiste_);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.text = a->text();
    menues += stil->sizeFromContents(QStyle::CT_MenuBarItem, &option,
                                     fm.size(Qt::TextShowMnemonic, a->text()), leiste_)
                  .width() +
              abstand;
  }
  const int rand = 8 + 8;  // the field's margin in the corner, and some air
  // With a full width of 250, a bar of 600 and menus of 350, 250 are left but 266 are needed, so
  // the field turns compact.
  kompakt_ = leiste_->width() - menues < volle_breite_ + rand;
  // A compact field still gets its full width while it has the focus or holds text, so that text
  // can be read.
  const bool breit = !kompakt_ || hasFocus() || !text().isEmpty();
  const int breite = breit ? volle_breite_ : 34;
  // The resize event sent below comes back through eventFilter into this method. By then both
  // limits equal `breite`, so this check ends the recursion. The constructor sets only the
  // minimum, so the first call still fixes the width.
  if (minimumWidth() != breite || maximumWidth() != breite) {
    setFixedWidth(breite);
    if (QWidget* ecke = parentWidget()) ecke->adjustSize();
    // The bar places its menus and the corner anew on a resize only.
    QResizeEvent neu(leiste_->size(), leiste_->size());
    QCoreApplication::sendEvent(leiste_, &neu);
  }
}

void Suchfeld::focusInEvent(QFocusEvent* ereignis) {
  QLineEdit::focusInEvent(ereignis);
  breite_anpassen();
}

void Suchfeld::focusOutEvent(QFocusEvent* ereignis) {
  // A click into the list keeps it; any other move of the focus closes it.
  if (!liste_->underMouse()) liste_->hide();
  QLineEdit::focusOutEvent(ereignis);
  // The field no longer has the focus here, so an empty one shrinks back to its icon on a narrow
  // bar.
  breite_anpassen();
}

}  // namespace veltrino
