/*
 * Fills a text view with one paragraph per symbol and turns a click on a paragraph back into its
 * symbol. render() sorts the collection's entries, then writes symbol, unit and description with
 * tabs between them; mouseReleaseEvent() takes the text before the first tab, so the two depend on
 * the same layout. The view keeps no link to the collection: the signal carries the prettified,
 * possibly cut text on screen, not the stored one.
 */
#include "symbol_liste.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <algorithm>

#include "formeldatei/eintrag.h"
#include "kern/thema.h"
#include "text/formatting.h"
#include "text/grenzen.h"
#include "text/text.h"
#include "widget_hilfen.h"

namespace veltrino {

namespace {

QFont dejavu(bool fett) { return schrift(SCHRIFT_TEXT, 10, fett ? QFont::Bold : QFont::Normal); }

}  // namespace

SymbolListe::SymbolListe(QWidget* parent) : QTextEdit(parent) {
  setObjectName(QStringLiteral("symbol_list"));
  setFont(dejavu(false));
  setLineWrapMode(QTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setFrameShape(QFrame::NoFrame);
  // With the bar permanently shown, the width for wrapping stays the same when the text outgrows
  // the view.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette p = palette();
  p.setColor(QPalette::Base, farbe(FARBE_SYMBOL_GRUND));
  setPalette(p);
  document()->setDocumentMargin(10);
  document()->setDefaultFont(dejavu(false));
  setReadOnly(true);
  setToolTip(QStringLiteral("Klicken: Formeln mit diesem Formelzeichen suchen"));
}

void SymbolListe::mouseReleaseEvent(QMouseEvent* ereignis) {
  QTextEdit::mouseReleaseEvent(ereignis);
  // A click, not the end of a selection: the symbol of that line.
  if (ereignis->button() != Qt::LeftButton || textCursor().hasSelection()) return;
  // A wrapped entry is still one block, so a click on a continuation line finds its symbol too.
  // The empty block after the last entry gives an empty string and emits nothing.
  const QString symbol =
      cursorForPosition(ereignis->position().toPoint()).block().text().section(u'\t', 0, 0).trimmed();
  if (!symbol.isEmpty()) emit symbol_gewaehlt(symbol);
}

void SymbolListe::render(const Sammlung& sammlung) {
  setReadOnly(false);
  clear();

  // Only pointers are sorted, so the collection stays in its own order; entries with equal symbols
  // keep their relative order.
  std::vector<const Knoten*> zeichen;
  for (const Knoten& z : sammlung.formelzeichen) zeichen.push_back(&z);
  // Byte order of UTF-8 is code-point order.
  std::stable_sort(zeichen.begin(), zeichen.end(), [](const Knoten* a, const Knoten* b) {
    return a->text_oder("symbol") < b->text_oder("symbol");
  });

  QTextBlockFormat zeile;
  zeile.setTabPositions(
      {QTextOption::Tab(60, QTextOption::LeftTab), QTextOption::Tab(130, QTextOption::LeftTab)});
  // Margin and indent cancel on the first line (130 - 130 = 0); wrapped lines start at 130, under
  // the description.
  zeile.setLeftMargin(130);
  zeile.setTextIndent(-130);
  QTextCharFormat sym;
  sym.setFont(dejavu(true));
  QTextCharFormat einheit;
  einheit.setFont(dejavu(false));
  einheit.setForeground(farbe(FARBE_GRAU));
  QTextCharFormat descr;
  descr.setFont(dejavu(false));

  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.setBlockFormat(zeile);
  for (const Knoten* z : zeichen) {
    // Symbols and units beyond their limits are cut, as descriptions are.
    cursor.insertText(
        QString::fromStdString(verschoenern_formel(gekuerzt(z->text_oder("symbol"), MAX_SYMBOL_ZEICHEN))),
        sym);
    const QString e = QString::fromStdString(gekuerzt(z->text_oder("einheit"), MAX_EINHEIT_ZEICHEN));
    // Without a unit the tab is still written, otherwise the description would land on the unit's
    // tab stop at 60.
    cursor.insertText(e.isEmpty() ? QStringLiteral("\t") : QStringLiteral("\t[") + e + QStringLiteral("]"),
                      einheit);
    cursor.insertText(QStringLiteral("\t") + QString::fromStdString(gekuerzt(symbol_beschreibung(*z))),
                      descr);
    cursor.insertBlock(zeile, descr);  // the line break that ends each line
  }
  cursor.endEditBlock();
  // Writing leaves the cursor at the end; the list is shown from its top.
  moveCursor(QTextCursor::Start);
  verticalScrollBar()->setValue(0);
  setReadOnly(true);
}

}  // namespace veltrino
