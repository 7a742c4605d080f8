#!/usr/bin/env bash
# Renders the sketches guipy/daten/bilder/*.svg to PNG files beside them (twice the drawing's
# size, so that the enlarged view stays sharp). The PNGs are committed, so the program needs no
# converter. Needs rsvg-convert (Debian: librsvg2-bin) and the DejaVu fonts.
# Usage: tools/bilder_rendern.sh [name.svg ...]   (without arguments: every sketch)
set -euo pipefail

verzeichnis="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/guipy/daten/bilder"
command -v rsvg-convert >/dev/null || {
  echo "rsvg-convert fehlt (Paket librsvg2-bin: scripts/install-deps.sh --entwicklung)" >&2
  exit 1
}

if (($#)); then
  quellen=()
  for q in "$@"; do quellen+=("$verzeichnis/$(basename "$q")"); done
else
  quellen=("$verzeichnis"/*.svg)
fi

for svg in "${quellen[@]}"; do
  png="${svg%.svg}.png"
  rsvg-convert --zoom 2 --background-color white --format png --output "$png" "$svg"
  echo "$(basename "$png")"
done
