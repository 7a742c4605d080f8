// The formulas a user keeps at hand: favourites (marked with the star or Ctrl+D) and the last ten
// formulas whose calculation was opened, most recent first. Both are kept between starts in the
// program's settings (QSettings, under the organisation and application names of main.cpp).
//
// A formula is remembered by its category, its entry's id and its display text, so that an edited
// formula file keeps what still matches; what no longer matches is not shown, and stays stored
// until the list is changed.
#pragma once

#include <QObject>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

#include "formeldatei/knoten.h"

namespace veltrino {

class Favoriten : public QObject {
  Q_OBJECT
 public:
  static constexpr int ZULETZT_HOECHSTENS = 10;

  // The place of a formula in the file: the entry and the formula's position in its list.
  struct Ort {
    std::size_t eintrag = 0;
    std::size_t formel = 0;
    bool operator==(const Ort&) const = default;
  };

  // `eintraege` are the database's entries, which outlive this object.
  Favoriten(const std::vector<Knoten>& eintraege, QObject* eltern = nullptr);

  // Where a formula record (the database's own, or a copy of it) stands in the file.
  std::optional<Ort> ort_von(const Knoten& formel) const;

  bool ist_favorit(const Ort& ort) const;
  void umschalten(const Ort& ort);
  // A formula whose calculation was opened: it goes to the top of the recent list.
  void geoeffnet(const Ort& ort);

  // The lists, as far as the formula file still holds their formulas.
  std::vector<Ort> favoriten() const { return aufloesen(favoriten_); }
  std::vector<Ort> zuletzt() const { return aufloesen(zuletzt_); }

 signals:
  void geaendert();

 private:
  QString schluessel(const Ort& ort) const;
  std::vector<Ort> aufloesen(const QStringList& schluessel) const;
  void speichern() const;

  const std::vector<Knoten>& eintraege_;
  QStringList favoriten_;
  QStringList zuletzt_;
};

}  // namespace veltrino
