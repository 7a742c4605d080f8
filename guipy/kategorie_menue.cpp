#include "kategorie_menue.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string_view>
#include <type_traits>

#include "text/grenzen.h"
#include "text/text.h"

namespace veltrino {

namespace {

// Menu texts treat "&" as a mnemonic marker; category names are shown as written, a long one cut
// after MAX_KATEGORIE_EBENE_ZEICHEN characters with "…" and whole in the entry's tooltip.
QString beschriftung(const std::string& segment) {
  return QString::fromStdString(gekuerzt(segment, MAX_KATEGORIE_EBENE_ZEICHEN))
      .replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void tooltip_bei_gekuerztem(QAction* a, const std::string& segment) {
  if (zeichenzahl(segment) > MAX_KATEGORIE_EBENE_ZEICHEN)
    a->setToolTip(QString::fromStdString(gekuerzt(segment)));
}

// Fills a menu bar or a menu with the children of `knoten`; a cascade still to fill goes on the list.
template <typename Ziel>
void eine_ebene(Ziel* ziel, const KategorieKnoten& knoten, const KategorieZeigen& zeigen,
                std::vector<std::pair<QMenu*, const KategorieKnoten*>>& offen) {
  if constexpr (std::is_same_v<Ziel, QMenu>) ziel->setToolTipsVisible(true);
  for (const auto& [segment, kind] : knoten.kinder) {
    if (kind.kategorie && kind.kinder.empty()) {
      QAction* a = ziel->addAction(beschriftung(segment));
      tooltip_bei_gekuerztem(a, segment);
      QObject::connect(a, &QAction::triggered, a, [zeigen, pfad = *kind.kategorie] { zeigen(pfad); });
      continue;
    }
    QMenu* unter = ziel->addMenu(beschriftung(segment));
    tooltip_bei_gekuerztem(unter->menuAction(), segment);
    unter->setTearOffEnabled(false);
    if (kind.kategorie) {
      QAction* a = unter->addAction(QStringLiteral("Übersicht"));
      QObject::connect(a, &QAction::triggered, a, [zeigen, pfad = *kind.kategorie] { zeigen(pfad); });
    }
    offen.emplace_back(unter, &kind);
  }
}

template <typename Ziel>
void fuellen(Ziel* ziel, const KategorieKnoten& knoten, const KategorieZeigen& zeigen) {
  std::vector<std::pair<QMenu*, const KategorieKnoten*>> offen;
  eine_ebene(ziel, knoten, zeigen, offen);
  while (!offen.empty()) {
    const auto [menue, kind] = offen.back();
    offen.pop_back();
    eine_ebene(menue, *kind, zeigen, offen);
  }
}

}  // namespace

KategorieKnoten kategorie_baum(const std::vector<std::string>& pfade) {
  KategorieKnoten wurzel;
  for (const std::string& pfad : pfade) {
    KategorieKnoten* k = &wurzel;
    std::string_view rest(pfad);
    for (std::size_t ebene = 1;; ++ebene) {
      // The last level keeps whatever is left, slashes and all.
      const auto pos = ebene < MAX_MENUEBENEN ? rest.find('/') : std::string_view::npos;
      k = &k->kinder[std::string(rest.substr(0, pos))];
      if (pos == std::string_view::npos) break;
      rest.remove_prefix(pos + 1);
    }
    k->kategorie = pfad;
  }
  return wurzel;
}

void menu_rekursiv(QMenuBar* leiste, const KategorieKnoten& knoten, const KategorieZeigen& zeigen) {
  fuellen(leiste, knoten, zeigen);
}

void menu_rekursiv(QMenu* menue, const KategorieKnoten& knoten, const KategorieZeigen& zeigen) {
  fuellen(menue, knoten, zeigen);
}

}  // namespace veltrino
