// The search field at the right end of the menu bar and the list of hits that drops down below it.
// The field keeps the keyboard: ↑/↓ move through the hits, Enter shows the formula in its category,
// Ctrl+Enter opens its calculation dialog, Esc closes the list.
#pragma once

#include <QLineEdit>
#include <memory>
#include <vector>

#include "formeldatei/knoten.h"
#include "kern/suche.h"

class QListWidget;
class QMenuBar;

namespace veltrino {

struct GeladeneWerkstoffe;

class Suchfeld : public QLineEdit {
  Q_OBJECT
 public:
  // `eintraege` are the database's entries, which outlive the field; `liste_eltern` is the widget
  // over which the list of hits floats.
  Suchfeld(const std::vector<Knoten>& eintraege, QWidget* liste_eltern, QWidget* parent = nullptr);
  ~Suchfeld() override;

  // The index arrives once the window is shown; until then the field finds nothing.
  void index_setzen(std::shared_ptr<const Suchindex> index);
  bool hat_index() const { return index_ != nullptr; }
  // The materials, once loaded: below the formulas the list offers the materials the query finds.
  void werkstoffe_setzen(std::shared_ptr<const GeladeneWerkstoffe> werkstoffe);
  QListWidget* ergebnisliste() const { return liste_; }
  // Searches for `text` as if it had been typed, and shows the list.
  void suchen_nach(const QString& text);
  // The field sits in `leiste`: where the bar is too narrow for its menus and the whole field, the
  // field shrinks to its search icon, and widens while it has the focus or holds text.
  void menueleiste_beobachten(QMenuBar* leiste);
  bool kompakt() const { return kompakt_; }

 signals:
  // The hit chosen: the entry and the formula's position in its list.
  void zeigen(std::size_t eintrag, std::size_t formel);
  void oeffnen(std::size_t eintrag, std::size_t formel);
  // A material chosen: its name.
  void werkstoff_zeigen(const QString& name);

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  void focusInEvent(QFocusEvent* ereignis) override;
  void focusOutEvent(QFocusEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void aktualisieren();
  void liste_platzieren();
  void waehlen(bool oeffnen);
  void breite_anpassen();

  const std::vector<Knoten>& eintraege_;
  std::shared_ptr<const Suchindex> index_;
  std::vector<Suchtreffer> treffer_;
  std::shared_ptr<const GeladeneWerkstoffe> werkstoffe_;
  std::vector<std::size_t> werkstoff_treffer_;  // listed after treffer_
  QListWidget* liste_ = nullptr;
  QMenuBar* leiste_ = nullptr;
  int volle_breite_ = 0;
  bool kompakt_ = false;
};

}  // namespace veltrino
