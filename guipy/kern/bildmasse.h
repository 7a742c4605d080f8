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

// A thumbnail fitted into the box both ways, enlarged or reduced; at least 1 x 1.
Groesse vorschau_groesse(int breite, int hoehe, int box_breite, int box_hoehe);

// The enlarged view: reduced to the limits only when it exceeds them, never enlarged.
Groesse ansicht_groesse(int breite, int hoehe, int grenze_breite, int grenze_hoehe);

// floor((aussen - innen) / 2), also for negative differences.
int zentriert(int aussen, int innen);

}  // namespace veltrino
