#include "kern/bildmasse.h"

#include <algorithm>

namespace veltrino {

int zentriert(int aussen, int innen) {
  const int d = aussen - innen;
  return d >= 0 ? d / 2 : -((-d + 1) / 2);
}

Fenstergeometrie fenster_geometrie(int sw, int sh) {
  Fenstergeometrie g;
  // 0.8 * sw and 0.75 * sh truncated, in integers: 4*sw/5 and 3*sh/4 (screen sizes are positive).
  g.breite = std::min(1280, std::max(1000, static_cast<int>(static_cast<long long>(sw) * 4 / 5)));
  g.hoehe = std::min(820, std::max(700, static_cast<int>(static_cast<long long>(sh) * 3 / 4)));
  g.x = zentriert(sw, g.breite);
  g.y = zentriert(sh, g.hoehe);
  return g;
}

Fenstergeometrie auf_flaeche(Fenstergeometrie g, int fx, int fy, int fb, int fh, int rand) {
  g.breite = std::max(1, std::min(g.breite, fb));
  g.hoehe = std::max(1, std::min(g.hoehe, fh - rand));
  g.x = fx + std::max(0, zentriert(fb, g.breite));
  g.y = fy + std::max(0, zentriert(fh - rand, g.hoehe));
  return g;
}

int streifen_hoehe(int mitte, int streifen, int rest, int mindestens) {
  // footer = rest + strip may take 45 % of the middle, so that the columns keep the other 55 %;
  // 43 % leaves room for the margins around the footer.
  const int erlaubt = mitte * 43 / 100 - rest;
  return std::max(mindestens, std::min(streifen, erlaubt));
}

Groesse vorschau_groesse(int breite, int hoehe, int box_breite, int box_hoehe) {
  if (breite <= 0 || hoehe <= 0) return {1, 1};
  const double ratio =
      std::min(static_cast<double>(box_breite) / breite, static_cast<double>(box_hoehe) / hoehe);
  return {std::max(1, static_cast<int>(breite * ratio)), std::max(1, static_cast<int>(hoehe * ratio))};
}

Groesse ansicht_groesse(int breite, int hoehe, int grenze_breite, int grenze_hoehe) {
  if (breite <= grenze_breite && hoehe <= grenze_hoehe) return {breite, hoehe};
  const double ratio =
      std::min(static_cast<double>(grenze_breite) / breite, static_cast<double>(grenze_hoehe) / hoehe);
  return {std::max(1, static_cast<int>(breite * ratio)), std::max(1, static_cast<int>(hoehe * ratio))};
}

}  // namespace veltrino
