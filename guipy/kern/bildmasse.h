// Sizes and positions the main window and the image views compute from screen and image sizes.
// No Qt: plain integer arithmetic, truncating as the window system expects.
#pragma once

namespace veltrino {

struct Groesse {
  int breite = 0;
  int hoehe = 0;
  bool operator==(const Groesse&) const = default;
};

struct Fenstergeometrie {
  int breite = 0;
  int hoehe = 0;
  int x = 0;
  int y = 0;
  bool operator==(const Fenstergeometrie&) const = default;
};

// Main window: 80 % of the screen width within 1000..1280, 75 % of its height within 700..820,
// centred (negative offsets when the window is larger than the screen).
Fenstergeometrie fenster_geometrie(int bildschirm_breite, int bildschirm_hoehe);

// The window moved and, where it must, shrunk into the free area of the screen (the screen without
// panels: origin fx, fy, size fb x fh), with `rand` pixels kept free below for the window's title
// bar. The preferred size stays where it fits.
Fenstergeometrie auf_flaeche(Fenstergeometrie g, int fx, int fy, int fb, int fh, int rand = 40);

// The height the sketch strip may take so that the formula column keeps at least 55 % of the
// height between header and footer: `mitte` is that height with the strip at `streifen` pixels,
// `rest` what the footer holds besides the strip. At least `mindestens`.
int streifen_hoehe(int mitte, int streifen, int rest, int mindestens = 60);

// A thumbnail fitted into the box both ways, enlarged or reduced; at least 1 x 1.
Groesse vorschau_groesse(int breite, int hoehe, int box_breite, int box_hoehe);

// The enlarged view: reduced to the limits only when it exceeds them, never enlarged.
Groesse ansicht_groesse(int breite, int hoehe, int grenze_breite, int grenze_hoehe);

// floor((aussen - innen) / 2), also for negative differences.
int zentriert(int aussen, int innen);

}  // namespace veltrino
