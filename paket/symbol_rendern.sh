#!/usr/bin/env bash
# Renders the program's icon paket/symbol/de.veltrino.Werkstofftechnik.svg to the PNG sizes the
# package installs (48 and 256 px, for the hicolor theme and the window icon). The PNGs are
# committed beside the SVG, so the build needs no converter. Needs rsvg-convert (Debian:
# librsvg2-bin; scripts/install-deps.sh --entwicklung).
set -euo pipefail

verzeichnis="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/symbol"
name=de.veltrino.Werkstofftechnik
command -v rsvg-convert >/dev/null || {
  echo "rsvg-convert fehlt (Paket librsvg2-bin: scripts/install-deps.sh --entwicklung)" >&2
  exit 1
}

for groesse in 48 256; do
  png="$verzeichnis/$name-$groesse.png"
  rsvg-convert --width "$groesse" --height "$groesse" --format png --output "$png" "$verzeichnis/$name.svg"
  echo "$(basename "$png")"
done
