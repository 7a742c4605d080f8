/*
 * Shows the loaded materials and a fixed list of constants in one window, and loads the materials
 * on a worker thread. WerkstoffQuelle owns thread, data and window; when loading ends, it hands
 * the shared data to the window and announces it by a signal. The window passes the data to
 * WerkstoffModell, which supplies cells and sort keys, while WerkstoffFilter hides and orders the
 * rows. Search text and group both lead to filtern(), which sends the hits to the filter as row
 * numbers of the unsorted catalogue.
 */
#include "werkstoff_fenster.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "kern/konstanten.h"
#include "kern/thema.h"
#include "text/text.h"
#include "widget_hilfen.h"

namespace veltrino {

namespace {

QString qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int FESTE_SPALTEN = 3;  // name, number, group
// NaN marks a missing value, so that a real 0 remains distinguishable. It has to be tested with
// std::isnan(), since NaN compares unequal even to itself.
constexpr double FEHLT = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// One row per material: name, number, group, then a column per kind of value (werkstoffspalten()).
// Qt::UserRole is what the column sorts by: the text, or the value in its quantity's unit.
class WerkstoffModell : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The sort keys are computed once here, because sorting asks for them many times. The list and
  // its keys change together between beginResetModel() and endResetModel(), so no view sees rows
  // without keys.
  void setzen(std::shared_ptr<const GeladeneWerkstoffe> w) {
    beginResetModel();
    werkstoffe_ = std::move(w);
    schluessel_.clear();
    for (const Werkstoff& m : liste()) {
      std::vector<double> zeile;
      for (const Werkstoffspalte& s : werkstoffspalten()) {
        const std::vector<const Werkstoffwert*> werte = spaltenwerte(m, s);
        // The key comes from the first value, the same one the cell displays. A value for which
        // bezugswert() gives no number is still displayed but sorts like a missing one.
        zeile.push_back(werte.empty() ? FEHLT : bezugswert(*werte.front()).value_or(FEHLT));
      }
      schluessel_.push_back(std::move(zeile));
    }
    endResetModel();
  }
  // Before loading there is no catalogue to refer to; the static empty list lets callers hold a
  // reference in that state too.
  const std::vector<Werkstoff>& liste() const {
    static const std::vector<Werkstoff> LEER;
    return werkstoffe_ ? werkstoffe_->katalog.werkstoffe : LEER;
  }
  // Only for value columns and existing rows, as nothing is checked here: column 5 reads key 5 - 3
  // = 2, while columns 0 to 2 would give a negative index.
  double schluessel(int zeile, int spalte) const {
    return schluessel_[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte - FESTE_SPALTEN)];
  }

  // A valid parent is a cell, and cells have no children: the model is a flat table.
  int rowCount(const QModelIndex& eltern = {}) const override {
    return eltern.isValid() ? 0 : static_cast<int>(liste().size());
  }
  int columnCount(const QModelIndex& eltern = {}) const override {
    return eltern.isValid() ? 0 : FESTE_SPALTEN + static_cast<int>(werkstoffspalten().size());
  }
  QVariant headerData(int spalte, Qt::Orientation richtung, int rolle) const override {
    if (richtung != Qt::Horizontal || spalte < 0 || spalte >= columnCount()) return {};
    if (rolle == Qt::DisplayRole) {
      static constexpr std::string_view FEST[] = {"Werkstoff", "Nummer", "Gruppe"};
      return spalte < FESTE_SPALTEN
                 ? qt(FEST[spalte])
                 : qt(werkstoffspalten()[static_cast<std::size_t>(spalte - FESTE_SPALTEN)].titel);
    }
    if (rolle == Qt::ToolTipRole && spalte >= FESTE_SPALTEN) {
      QStringList namen;
      for (const std::string_view g :
           werkstoffspalten()[static_cast<std::size_t>(spalte - FESTE_SPALTEN)].groessen)
        namen << qt(g);
      return namen.join(QStringLiteral(", "));
    }
    return {};
  }
  QVariant data(const QModelIndex& index, int rolle) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Werkstoff& w = liste()[static_cast<std::size_t>(index.row())];
    const int spalte = index.column();
    if (spalte < FESTE_SPALTEN) {
      const std::string& text = spalte == 0 ? w.name : spalte == 1 ? w.nummer : w.gruppe;
      // Cut as every text the window shows: a name of megabytes would take the layout minutes.
      if (rolle == Qt::DisplayRole) return qt(gekuerzt(text));
      // Sorting gets the whole text, so two long names that differ only after the cut are still
      // ordered correctly.
      if (rolle == Qt::UserRole) return qt(text);
      if (rolle == Qt::ToolTipRole) return qt(gekuerzt(werkstoff_text(w))).trimmed();
      return {};
    }
    const std::vector<const Werkstoffwert*> werte =
        spaltenwerte(w, werkstoffspalten()[static_cast<std::size_t>(spalte - FESTE_SPALTEN)]);
    if (werte.empty()) return {};
    switch (rolle) {
      case Qt::DisplayRole:
        // More than one value (thickness ranges, states): the first, and the tooltip has them all.
        return qt(wert_anzeige(*werte.front()) + (werte.size() > 1 ? " …" : ""));
      case Qt::ToolTipRole: {
        QStringList zeilen;
        for (const Werkstoffwert* v : werte) zeilen << qt(v->groesse + ": " + wert_zeile(*v));
        return zeilen.join(u'\n');
      }
      case Qt::UserRole:
        return schluessel(index.row(), spalte);
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
      default:
        return {};
    }
  }

 private:
  std::shared_ptr<const GeladeneWerkstoffe> werkstoffe_;
  std::vector<std::vector<double>> schluessel_;  // per row and value column; NaN: none
};

// The rows that the group and the search let through, sorted: texts by UTF-16 code unit, values by
// their size, rows without a value last.
class WerkstoffFilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  // `zeilen` are row numbers of the source model, each below `anzahl`. For rows 0 and 2 of 4 the
  // flags become true, false, true, false; invalidateFilter() then makes the proxy ask
  // filterAcceptsRow() again.
  void zeigen(const std::vector<std::size_t>& zeilen, std::size_t anzahl) {
    sichtbar_.assign(anzahl, false);
    for (const std::size_t z : zeilen) sichtbar_[z] = true;
    invalidateFilter();
  }

 protected:
  // Rows beyond the flags are hidden. This covers the time before the first zeigen(), and a reset
  // model that already has more rows than the last search knew.
  bool filterAcceptsRow(int zeile, const QModelIndex&) const override {
    return static_cast<std::size_t>(zeile) < sichtbar_.size() && sichtbar_[static_cast<std::size_t>(zeile)];
  }
  // For descending order the proxy calls this with the two sides exchanged, hence the two cases
  // for NaN. Ascending, 235 against NaN gives true; descending, the call arrives as NaN against
  // 235 and must also give true, so that 235 comes first. Two missing values are never less than
  // each other, which sorting requires of a consistent order.
  bool lessThan(const QModelIndex& links, const QModelIndex& rechts) const override {
    if (links.column() < FESTE_SPALTEN)
      return links.data(Qt::UserRole).toString() < rechts.data(Qt::UserRole).toString();
    // The cast is unchecked: this filter may only be set on a WerkstoffModell, as
    // werkstoff_seite() does.
    const auto* m = static_cast<const WerkstoffModell*>(sourceModel());
    const double a = m->schluessel(links.row(), links.column());
    const double b = m->schluessel(rechts.row(), rechts.column());
    // Rows without the value stay last in either order (the view reverses the order for descending).
    if (std::isnan(a) || std::isnan(b))
      return sortOrder() == Qt::AscendingOrder ? !std::isnan(a) && std::isnan(b)
                                               : std::isnan(a) && !std::isnan(b);
    return a < b;
  }

 private:
  std::vector<bool> sichtbar_;
};

// Qt::Window makes this a window of its own even when it is given a parent.
WerkstoffFenster::WerkstoffFenster(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("werkstoffe"));
  setWindowTitle(QStringLiteral("Werkstoffe – Veltrino Werkstofftechnik"));
  resize(1100, 640);
  auto* reiter = new QTabWidget;
  reiter->setObjectName(QStringLiteral("werkstoff_reiter"));
  reiter->addTab(werkstoff_seite(), QStringLiteral("Werkstoffe"));
  reiter->addTab(konstanten_seite(), QStringLiteral("Konstanten"));
  auto* l = new QVBoxLayout(this);
  l->addWidget(reiter);
}

WerkstoffFenster::~WerkstoffFenster() = default;

// Builds the page without a parent; the tab widget takes ownership when the page is added. The
// table is connected as model, filter, view, so row numbers from the view are the filter's and
// need mapping before they index the catalogue.
QWidget* WerkstoffFenster::werkstoff_seite() {
  auto* seite = new QWidget;
  gruppe_ = new QComboBox;
  gruppe_->setObjectName(QStringLiteral("werkstoff_gruppe"));
  // This entry has to stay at index 0: filtern() and werkstoffe_setzen() read index 0 as "no group
  // chosen".
  gruppe_->addItem(QStringLiteral("Alle Gruppen"));
  suche_ = new QLineEdit;
  suche_->setObjectName(QStringLiteral("werkstoff_suche"));
  suche_->setPlaceholderText(QStringLiteral("Werkstoff suchen … (Name, Nummer, Gruppe)"));
  suche_->setClearButtonEnabled(true);
  status_ = new QLabel(QStringLiteral("Werkstoffe werden geladen …"));
  status_->setObjectName(QStringLiteral("werkstoff_status"));
  status_->setTextFormat(Qt::PlainText);
  status_->setWordWrap(true);

  modell_ = new WerkstoffModell(this);
  filter_ = new WerkstoffFilter(this);
  filter_->setSourceModel(modell_);
  tabelle_ = new QTableView;
  tabelle_->setObjectName(QStringLiteral("werkstoff_tabelle"));
  tabelle_->setModel(filter_);
  tabelle_->setSortingEnabled(true);
  tabelle_->sortByColumn(-1, Qt::AscendingOrder);  // file order until a column is chosen
  tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabelle_->setWordWrap(false);
  tabelle_->verticalHeader()->hide();
  tabelle_->horizontalHeader()->setStretchLastSection(true);
  auto* kopieren = new QAction(QStringLiteral("Zeile kopieren"), tabelle_);
  kopieren->setShortcut(QKeySequence::Copy);
  // The shortcut applies only while the table or a child of it has the focus, so copying in the
  // search field still copies the text selected there.
  kopieren->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(kopieren, &QAction::triggered, this, &WerkstoffFenster::kopieren);
  tabelle_->addAction(kopieren);
  // The context menu is made from the table's actions, so the one action serves both menu and
  // shortcut.
  tabelle_->setContextMenuPolicy(Qt::ActionsContextMenu);

  auto* oben = new QHBoxLayout;
  oben->addWidget(new QLabel(QStringLiteral("Gruppe:")));
  oben->addWidget(gruppe_);
  oben->addWidget(suche_, 1);
  auto* l = new QVBoxLayout(seite);
  l->addLayout(oben);
  l->addWidget(status_);
  l->addWidget(tabelle_, 1);

  connect(suche_, &QLineEdit::textChanged, this, &WerkstoffFenster::filtern);
  connect(gruppe_, &QComboBox::currentIndexChanged, this, &WerkstoffFenster::filtern);
  return seite;
}

// The constants are compiled in, so this page is filled once and needs no loading. Sorting is not
// enabled, which keeps table row i equal to array index i; the copy action relies on that.
QWidget* WerkstoffFenster::konstanten_seite() {
  konstanten_ = new QTableWidget(static_cast<int>(KONSTANTEN_CODATA.size()), 5);
  konstanten_->setObjectName(QStringLiteral("konstanten_tabelle"));
  konstanten_->setHorizontalHeaderLabels({QStringLiteral("Konstante"), QStringLiteral("Zeichen"),
                                          QStringLiteral("Wert"), QStringLiteral("Einheit"),
                                          QStringLiteral("Anmerkung")});
  konstanten_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  konstanten_->setSelectionBehavior(QAbstractItemView::SelectRows);
  konstanten_->verticalHeader()->hide();
  konstanten_->horizontalHeader()->setStretchLastSection(true);
  for (std::size_t i = 0; i < KONSTANTEN_CODATA.size(); ++i) {
    const Konstante& k = KONSTANTEN_CODATA[i];
    // The order has to match the header labels above, and the count the 5 used for the columns and
    // the loop.
    const std::string_view spalten[] = {k.name, k.zeichen, k.wert, k.einheit, k.anmerkung};
    for (int s = 0; s < 5; ++s) {
      auto* item = new QTableWidgetItem(qt(spalten[s]));
      item->setToolTip(qt(k.eingabe));
      konstanten_->setItem(static_cast<int>(i), s, item);
    }
  }
  konstanten_->resizeColumnsToContents();
  auto* kopieren = new QAction(QStringLiteral("Zeile kopieren"), konstanten_);
  kopieren->setShortcut(QKeySequence::Copy);
  kopieren->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(kopieren, &QAction::triggered, this, [this] {
    const int z = konstanten_->currentRow();
    // currentRow() is -1 while no cell is current; as an index it would lie far outside the array.
    if (z < 0) return;
    const Konstante& k = KONSTANTEN_CODATA[static_cast<std::size_t>(z)];
    QApplication::clipboard()->setText(qt(std::string(k.name) + ": " + std::string(k.zeichen) + " = " +
                                          std::string(k.wert) + " " + std::string(k.einheit) + " (" +
                                          std::string(k.anmerkung) + ")"));
  });
  konstanten_->addAction(kopieren);
  konstanten_->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* seite = new QWidget;
  auto* l = new QVBoxLayout(seite);
  auto* quelle =
      new QLabel(QStringLiteral("Werte nach CODATA 2018 (NIST); seit der Neudefinition des SI 2019 sind "
                                "h, k_B, N_A und c exakt festgelegt."));
  quelle->setWordWrap(true);
  l->addWidget(quelle);
  l->addWidget(konstanten_, 1);
  return seite;
}

// `werkstoffe` must not be null, as the catalogue is read without a check. The model gets its rows
// first, so that the row numbers filtern() sends at the end belong to the new catalogue.
void WerkstoffFenster::werkstoffe_setzen(std::shared_ptr<const GeladeneWerkstoffe> werkstoffe) {
  werkstoffe_ = std::move(werkstoffe);
  modell_->setzen(werkstoffe_);
  // The group is remembered by its name, because its index may change with the new list.
  const QString gewaehlt = gruppe_->currentIndex() > 0 ? gruppe_->currentText() : QString();
  {
    // Removing, adding and selecting entries would each be able to start filtern(); with the
    // signals blocked it runs once, at the end.
    const QSignalBlocker sperre(gruppe_);
    while (gruppe_->count() > 1) gruppe_->removeItem(1);
    for (const std::string& g : werkstoffgruppen(werkstoffe_->katalog.werkstoffe)) gruppe_->addItem(qt(g));
    // If the former group no longer exists, findText() gives -1 and the maximum turns that into 0,
    // all groups.
    gruppe_->setCurrentIndex(std::max(0, gruppe_->findText(gewaehlt)));
  }
  tabelle_->resizeColumnsToContents();
  filtern();
}

// The group is cleared first, since a group still chosen could hide the material looked for.
// Setting the text starts filtern() through textChanged. Before the materials are loaded the text
// simply stays in the field, and werkstoffe_setzen() applies it later.
void WerkstoffFenster::suchen_nach(const QString& text) {
  gruppe_->setCurrentIndex(0);
  suche_->setText(text);
  suche_->setFocus(Qt::OtherFocusReason);
}

void WerkstoffFenster::filtern() {
  // Until the materials arrive, the status keeps saying that they are being loaded.
  if (!werkstoffe_) return;
  const std::string gruppe =
      gruppe_->currentIndex() > 0 ? gruppe_->currentText().toStdString() : std::string();
  const std::vector<std::size_t> treffer = werkstoffe_->suche.filtern(suche_->text().toStdString(), gruppe);
  // The second argument has to be the size of the whole catalogue, not the number of hits: the
  // filter keeps one flag per source row.
  filter_->zeigen(treffer, werkstoffe_->katalog.werkstoffe.size());
  QString status = treffer.size() == 1 ? QStringLiteral("1 Werkstoff")
                                       : QStringLiteral("%1 Werkstoffe").arg(treffer.size());
  if (treffer.empty()) status = QStringLiteral("Kein Werkstoff gefunden.");
  // Loading errors do not suppress the hits. Each is put on its own line below the count, and one
  // is enough to give the whole status the error colour.
  for (const std::string& f : werkstoffe_->katalog.fehler) status += u'\n' + qt(f);
  status_->setText(status);
  textfarbe(status_, werkstoffe_->katalog.fehler.empty() ? farbe(FARBE_GRAU) : farbe(FARBE_FEHLER));
}

// `zeile` counts rows as the view shows them, filtered and sorted. If only source row 7 passes the
// filter, view row 0 maps to 7. A row that does not exist maps to an invalid index and gives an
// empty text.
QString WerkstoffFenster::zeilen_text(int zeile) const {
  const QModelIndex i = filter_->mapToSource(filter_->index(zeile, 0));
  if (!i.isValid()) return {};
  return qt(werkstoff_text(modell_->liste()[static_cast<std::size_t>(i.row())]));  // whole, to copy
}

// Copies the selected rows, or the current row when none is selected; with neither, the clipboard
// keeps its content.
void WerkstoffFenster::kopieren() {
  QStringList texte;
  for (const QModelIndex& i : tabelle_->selectionModel()->selectedRows()) texte << zeilen_text(i.row());
  if (texte.isEmpty() && tabelle_->currentIndex().isValid())
    texte << zeilen_text(tabelle_->currentIndex().row());
  // The texts are joined without a separator, so any line break between materials has to come from
  // werkstoff_text() itself.
  if (!texte.isEmpty()) QApplication::clipboard()->setText(texte.join(QString()));
}

WerkstoffQuelle::WerkstoffQuelle(std::filesystem::path ordner, QObject* parent)
    : QObject(parent), ordner_(std::move(ordner)) {}

// The worker reads ordner_ and writes neu_ through `this`, so it has to end before the members go;
// closing during loading therefore waits for it. The window was created without a parent and is
// deleted here.
WerkstoffQuelle::~WerkstoffQuelle() {
  if (arbeiter_) arbeiter_->wait();
  delete fenster_;
}

// Does nothing while loading runs or once the materials are there, so it may be called as often as
// wanted and the folder is read once.
void WerkstoffQuelle::laden() {
  if (werkstoffe_ || arbeiter_) return;
  arbeiter_.reset(QThread::create(
      [this] { neu_ = std::make_shared<const GeladeneWerkstoffe>(werkstoffe_laden(ordner_)); }));
  connect(arbeiter_.get(), &QThread::finished, this, [this] {
    // finished is emitted shortly before the thread has really ended, and destroying a QThread
    // that still runs is fatal, hence wait() before reset().
    arbeiter_->wait();
    arbeiter_.reset();
    werkstoffe_ = std::move(neu_);
    if (fenster_) fenster_->werkstoffe_setzen(werkstoffe_);
    emit geladen(werkstoffe_);
  });
  // Started only after connecting; a very short load could otherwise finish unheard.
  arbeiter_->start();
}

// The window is created on the first call and reused afterwards. If the materials are already
// there, it gets them at once; otherwise the finished handler in laden() delivers them to the open
// window.
WerkstoffFenster* WerkstoffQuelle::fenster_zeigen(const QString& suche) {
  if (!fenster_) {
    fenster_ = new WerkstoffFenster;
    if (werkstoffe_) fenster_->werkstoffe_setzen(werkstoffe_);
  }
  laden();
  if (!suche.isEmpty()) fenster_->suchen_nach(suche);
  fenster_->show();
  // show() does nothing for a window already visible behind others, so it is also raised and
  // activated.
  fenster_->raise();
  fenster_->activateWindow();
  return fenster_;
}

}  // namespace veltrino
