#include "suchfeld.h"

#include <QKeyEvent>
#include <QListWidget>

#include "formeldatei/eintrag.h"
#include "kern/sammlung.h"
#include "text/formatting.h"
#include "text/text.h"
#include "werkstoff_fenster.h"

namespace veltrino {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

constexpr int ZEILEN = 8;              // hits the list shows without scrolling
constexpr std::size_t WERKSTOFFE = 5;  // materials the list offers at most

}  // namespace

Suchfeld::Suchfeld(const std::vector<Knoten>& eintraege, QWidget* liste_eltern, QWidget* parent)
    : QLineEdit(parent), eintraege_(eintraege), liste_(new QListWidget(liste_eltern)) {
  setObjectName(QStringLiteral("suchfeld"));
  setPlaceholderText(QStringLiteral("Formel suchen … (Strg+F)"));
  // The clear button shows only over text: it (and the style's icon it loads) is made with the
  // first text, not at start.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!isClearButtonEnabled()) setClearButtonEnabled(true);
  });
  setMinimumWidth(fontMetrics().horizontalAdvance(placeholderText()) + 40);
  liste_->setObjectName(QStringLiteral("suchergebnisse"));
  liste_->setFocusPolicy(Qt::NoFocus);  // the field keeps the keyboard
  liste_->setWordWrap(true);
  liste_->hide();
  connect(this, &QLineEdit::textEdited, this, [this] { aktualisieren(); });
  connect(liste_, &QListWidget::itemClicked, this, [this] { waehlen(false); });
  connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { waehlen(true); });
}

Suchfeld::~Suchfeld() = default;

void Suchfeld::index_setzen(std::shared_ptr<const Suchindex> index) {
  index_ = std::move(index);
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
  if (index_ && !text().trimmed().isEmpty()) treffer_ = index_->suche(text().toStdString());
  if (werkstoffe_ && !text().trimmed().isEmpty()) {
    werkstoff_treffer_ = werkstoffe_->suche.filtern(text().toStdString());
    if (werkstoff_treffer_.size() > WERKSTOFFE) werkstoff_treffer_.resize(WERKSTOFFE);
  }
  for (const Suchtreffer& t : treffer_) {
    const Knoten& eintrag = eintraege_[t.eintrag];
    const Knoten& formel = eintrag.liste_oder_leer("formeln")[t.formel];
    // The typeset formula, its meaning and where it stands.
    const std::string zeile = verschoenern_formel(formel.text_oder("display_text")) + "   —   " +
                              verschoenern_formel(formel_beschreibung(formel)) + "\n" +
                              anzeigename(eintrag.text_oder("kategorie")) + "  (" +
                              eintrag.text_oder("kategorie") + ")";
    liste_->addItem(qt(zeile));
  }
  for (const std::size_t nr : werkstoff_treffer_) {
    const Werkstoff& w = werkstoffe_->katalog.werkstoffe[nr];
    liste_->addItem(qt("Werkstoff " + gekuerzt(w.name) +
                       (w.nummer.empty() || w.nummer == w.name ? "" : " (" + w.nummer + ")") + "   —   " +
                       w.gruppe + "\nWerkstoffwerte im Fenster Werkstoffe (Strg+M)"));
  }
  if (treffer_.empty() && werkstoff_treffer_.empty()) {
    if (!text().trimmed().isEmpty() && index_) liste_->addItem(QStringLiteral("Keine Formel gefunden."));
    if (text().trimmed().isEmpty()) {
      liste_->hide();
      return;
    }
  } else {
    liste_->setCurrentRow(0);
  }
  liste_platzieren();
  liste_->show();
  liste_->raise();
}

void Suchfeld::liste_platzieren() {
  QWidget* eltern = liste_->parentWidget();
  const int breite = std::min(eltern->width() - 20, std::max(width() * 2, 520));
  const QPoint unten_rechts = mapTo(window(), QPoint(width(), height()));
  const QPoint in_eltern = eltern->mapFrom(window(), unten_rechts);
  // A hit takes two or three lines (the meaning may wrap); the list shows up to ZEILEN of them.
  const int zeile = liste_->fontMetrics().lineSpacing() * 3 + 4;
  const int hoehe = std::min(eltern->height() - in_eltern.y() - 10,
                             zeile * std::min(ZEILEN, std::max(1, liste_->count())) + 6);
  liste_->setGeometry(std::max(0, in_eltern.x() - breite), std::max(0, in_eltern.y()), breite,
                      std::max(hoehe, zeile));
}

void Suchfeld::waehlen(bool oeffnen_) {
  const int zeile = liste_->currentRow();
  if (zeile < 0) return;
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
      waehlen(ereignis->modifiers() & Qt::ControlModifier);
      return;
    case Qt::Key_Escape:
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

void Suchfeld::focusOutEvent(QFocusEvent* ereignis) {
  // A click into the list keeps it; any other move of the focus closes it.
  if (!liste_->underMouse()) liste_->hide();
  QLineEdit::focusOutEvent(ereignis);
}

}  // namespace veltrino
