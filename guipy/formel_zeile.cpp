#include "formel_zeile.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "formeldatei/eintrag.h"
#include "kern/thema.h"
#include "text/formatting.h"
#include "text/grenzen.h"
#include "text/text.h"
#include "text/unicode.h"
#include "widget_hilfen.h"

namespace veltrino {

namespace {

constexpr int kIndexAbsenkung = 4;  // pixels below the baseline

QString aus_ucs4(const std::u32string& s) {
  return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size()));
}

// `text` cut after `zeichen` - 1 code points with "…" when it has more than `zeichen`; unchanged
// otherwise. Counts no further than that.
QString zeichen_bis(const QString& text, int zeichen) {
  qsizetype pos = 0;
  for (int n = 0; pos < text.size(); ++n) {
    if (n == zeichen - 1) {
      // One more code point is allowed in place of the "…", as long as the text ends with it.
      qsizetype weiter = pos + (text[pos].isHighSurrogate() && pos + 1 < text.size() ? 2 : 1);
      if (weiter == text.size()) return text;
      return text.left(pos) + QChar(0x2026);
    }
    pos += text[pos].isHighSurrogate() && pos + 1 < text.size() ? 2 : 1;
  }
  return text;
}

}  // namespace

std::vector<TextStueck> zerlege_indizes(const QString& anzeige) {
  const QList<uint> cps = anzeige.toUcs4();
  std::vector<TextStueck> stuecke;
  std::u32string normal;
  qsizetype i = 0;
  while (i < cps.size()) {
    const auto c = static_cast<char32_t>(cps[i]);
    if (c == U'_' && i + 1 < cps.size() && unicode::ist_wortzeichen(static_cast<char32_t>(cps[i + 1]))) {
      if (!normal.empty()) stuecke.push_back({aus_ucs4(normal), false});
      normal.clear();
      std::u32string index;
      ++i;
      while (i < cps.size() && unicode::ist_wortzeichen(static_cast<char32_t>(cps[i])))
        index += static_cast<char32_t>(cps[i++]);
      stuecke.push_back({aus_ucs4(index), true});
      continue;
    }
    normal += c;
    ++i;
  }
  if (!normal.empty()) stuecke.push_back({aus_ucs4(normal), false});
  return stuecke;
}

FormelText::FormelText(const QString& voll, bool zusatz, const QColor& hintergrund, QWidget* parent)
    : QWidget(parent), dokument_(new QTextDocument(this)) {
  setObjectName(QStringLiteral("formel_text"));
  const int groesse = zusatz ? 11 : 12;
  QFont formel_schrift = schrift(SCHRIFT_FORMEL, groesse, zusatz ? QFont::Normal : QFont::Bold);
  QFont index_schrift = schrift(SCHRIFT_TEXT, groesse - 3);
  setFont(formel_schrift);

  // No wider than the screen: a longer text is cut with "…" and shown whole in the tooltip; the
  // layout never shapes more than fits.
  const double zelle = QFontMetricsF(formel_schrift).horizontalAdvance(QLatin1Char('0'));
  const QScreen* schirm = QGuiApplication::primaryScreen();
  const int bildschirm = schirm ? schirm->availableGeometry().width() : 1920;
  // The field is two cells and 10 pixels wider than its characters.
  const QString anzeige = zeichen_bis(voll, std::max(10, static_cast<int>((bildschirm - 10) / zelle) - 2));
  if (anzeige.size() != voll.size()) setToolTip(voll);
  faerben(this, hintergrund);

  QTextDocument* dok = dokument_;
  dok->setDocumentMargin(0);
  dok->setDefaultFont(formel_schrift);
  QTextOption einzeilig = dok->defaultTextOption();
  einzeilig.setWrapMode(QTextOption::NoWrap);
  dok->setDefaultTextOption(einzeilig);
  QTextCharFormat normal;
  normal.setFont(formel_schrift);
  QTextCharFormat tief;
  tief.setFont(index_schrift);
  tief.setVerticalAlignment(QTextCharFormat::AlignNormal);
  tief.setBaselineOffset(-kIndexAbsenkung * 100.0 / QFontMetricsF(index_schrift).height());

  QTextCursor cursor(dok);
  bool hat_index = false;
  for (const TextStueck& s : zerlege_indizes(anzeige)) {
    cursor.insertText(s.text, s.index ? tief : normal);
    hat_index = hat_index || s.index;
  }
  // A lowered index does not make the line taller; keep room for its descent.
  if (hat_index) {
    const double fehlt =
        kIndexAbsenkung + QFontMetricsF(index_schrift).descent() - QFontMetricsF(formel_schrift).descent();
    if (fehlt > 0) {
      QTextFrameFormat rahmen = dok->rootFrame()->frameFormat();
      rahmen.setBottomMargin(std::ceil(fehlt));
      dok->rootFrame()->setFrameFormat(rahmen);
    }
  }
  // As wide as the display text has characters, plus two, in character cells of its font.
  const auto zellen = anzeige.toUcs4().size() + 2;
  const int breite = static_cast<int>(std::ceil(static_cast<double>(zellen) * zelle)) + 10;
  const int hoehe = static_cast<int>(std::ceil(dok->size().height())) + 4;
  setFixedSize(breite, hoehe);
}

QString FormelText::toPlainText() const { return dokument_->toPlainText(); }

void FormelText::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.translate(5, 2);
  dokument_->drawContents(&maler);
}

FormelZeile::FormelZeile(const Knoten& formel, bool even_row, bool is_zusatz, FormelKlick klick,
                         QWidget* parent)
    : QFrame(parent), formel_(formel), klick_(std::move(klick)) {
  setObjectName(QStringLiteral("formel_zeile"));
  const QColor hintergrund = farbe(even_row ? FARBE_ZEILE_HELL : FARBE_ZEILE_DUNKEL);
  hintergrund_ = hintergrund;
  faerben(this, hintergrund);
  // The keyboard reaches every row (Tab, ↑/↓); a frame shows which one has the focus.
  setFocusPolicy(Qt::StrongFocus);

  const std::string ausdruck = formel.text_oder("sympy_expression");
  berechenbar_ = !QString::fromStdString(ausdruck).trimmed().isEmpty();

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(15, 10, 15, 10);
  layout->setSpacing(0);

  // A display text of megabytes is prettified only as far as its tooltip shows it.
  const QString anzeige =
      QString::fromStdString(verschoenern_formel(gekuerzt(formel.text_oder("display_text"))));
  text_ = new FormelText(anzeige, is_zusatz, hintergrund, this);
  text_->setCursor(berechenbar_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
  layout->addWidget(text_, 0, Qt::AlignLeft | Qt::AlignVCenter);
  layout->addSpacing(15);

  QString beschreibung = QString::fromStdString(verschoenern_formel(gekuerzt(formel_beschreibung(formel))));
  beschreibung.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
  beschreibung_ = new QLabel(this);
  beschreibung_->setObjectName(QStringLiteral("formel_beschreibung"));
  beschreibung_->setTextFormat(Qt::PlainText);
  beschreibung_->setText(beschreibung);
  beschreibung_->setFont(schrift(SCHRIFT_TEXT, is_zusatz ? 10 : 11));
  beschreibung_->setWordWrap(true);
  const QFontMetrics fm(beschreibung_->font());
  for (const QString& zeile : beschreibung.split(QLatin1Char('\n')))
    beschreibung_natuerlich_ = std::max(beschreibung_natuerlich_, fm.horizontalAdvance(zeile) + 1);
  beschreibung_einpassen(width());
  beschreibung_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  if (berechenbar_) {
    textfarbe(beschreibung_, farbe(FARBE_BESCHREIBUNG));
    text_->installEventFilter(this);
    beschreibung_->installEventFilter(this);
    setToolTip(QStringLiteral("Klicken oder Enter: berechnen"));
    setCursor(Qt::PointingHandCursor);
    beschreibung_->setCursor(Qt::PointingHandCursor);
  } else {
    setToolTip(QStringLiteral("Nur zur Anzeige \u2013 nicht berechenbar"));
    setCursor(Qt::ArrowCursor);
  }
  text_->setFocusPolicy(Qt::NoFocus);
  beschreibung_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(beschreibung_, 0, Qt::AlignLeft | Qt::AlignVCenter);
  layout->addStretch(1);
}

// Lines wrap at 400 pixels; a shorter text keeps its natural width instead of wrapping early. Beside
// a long formula the row may have less room than that: the description then wraps within the row
// instead of running past the column's edge.
void FormelZeile::beschreibung_einpassen(int zeilenbreite) {
  constexpr int kUmbruch = 400;
  constexpr int kMindestens = 120;
  int breite = kUmbruch;
  if (zeilenbreite > 0) breite = std::min(breite, zeilenbreite - 15 - 15 - text_->width() - 15);
  breite = std::max(kMindestens, breite);
  beschreibung_->setMinimumWidth(std::min(breite, beschreibung_natuerlich_));
  beschreibung_->setMaximumWidth(breite);
}

void FormelZeile::resizeEvent(QResizeEvent* ereignis) {
  QFrame::resizeEvent(ereignis);
  beschreibung_einpassen(width());
}

int FormelZeile::hoehe_fuer(int breite) {
  beschreibung_einpassen(breite);
  layout()->invalidate();
  const int h = hasHeightForWidth() ? heightForWidth(breite) : -1;
  return std::max(h >= 0 ? h : sizeHint().height(), minimumSizeHint().height());
}

bool FormelZeile::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton && klick_) {
    oeffnen();
    return true;
  }
  return QFrame::eventFilter(objekt, ereignis);
}

void FormelZeile::oeffnen() {
  if (!berechenbar_ || !klick_) return;
  // The row may be rebuilt while the dialog opens: hand on copies.
  const Knoten kopie = formel_;
  const FormelKlick klick = klick_;
  klick(kopie);
}

void FormelZeile::keyPressEvent(QKeyEvent* ereignis) {
  switch (ereignis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      oeffnen();
      return;
    case Qt::Key_Down:
      focusNextChild();
      return;
    case Qt::Key_Up:
      focusPreviousChild();
      return;
    default:
      QFrame::keyPressEvent(ereignis);
  }
}

void FormelZeile::rahmen_zeigen(const QColor& farbe_rahmen) {
  rahmen_ = farbe_rahmen;
  update();
}

void FormelZeile::paintEvent(QPaintEvent* ereignis) {
  QFrame::paintEvent(ereignis);
  QColor farbe_rahmen = rahmen_;
  if (!farbe_rahmen.isValid() && unter_zeiger_) farbe_rahmen = farbe(FARBE_AKZENT).lighter(160);
  if (!farbe_rahmen.isValid()) return;
  QPainter maler(this);
  maler.setPen(QPen(farbe_rahmen, 2));
  maler.drawRect(rect().adjusted(1, 1, -1, -1));
}

void FormelZeile::focusInEvent(QFocusEvent* ereignis) {
  rahmen_zeigen(farbe(FARBE_AKZENT));  // the column scrolls the row into view
  QFrame::focusInEvent(ereignis);
}

void FormelZeile::focusOutEvent(QFocusEvent* ereignis) {
  rahmen_zeigen(QColor());
  QFrame::focusOutEvent(ereignis);
}

// A light accent frame around a computable row under the pointer; display-only rows stay as they are.
void FormelZeile::enterEvent(QEnterEvent* ereignis) {
  unter_zeiger_ = berechenbar_;
  update();
  QFrame::enterEvent(ereignis);
}

void FormelZeile::leaveEvent(QEvent* ereignis) {
  unter_zeiger_ = false;
  update();
  QFrame::leaveEvent(ereignis);
}

void FormelZeile::hervorheben() {
  rahmen_zeigen(farbe(FARBE_ERSATZ));
  QTimer::singleShot(1500, this, [this] { rahmen_zeigen(hasFocus() ? farbe(FARBE_AKZENT) : QColor()); });
}

}  // namespace veltrino
