#!/usr/bin/env bash
# Renders the sketches guipy/daten/bilder/*.svg to PNG files beside them (twice the drawing's
# size, so that the enlarged view stays sharp), and each one's thumbnail for the sketch strip into
# guipy/daten/bilder/vorschau/ with the program's own Lanczos resampling (tools/veltrino_vorschau.cpp).
# Both are committed, so the program needs no converter and shows a category's sketches without
# decoding them first. Needs rsvg-convert (Debian: librsvg2-bin), the DejaVu fonts and a build of
# veltrino-vorschau (cmake --build build --target veltrino-vorschau; another build: VELTRINO_VORSCHAU=...).
# Usage: tools/bilder_rendern.sh [name.svg ...]   (without arguments: every sketch)
set -euo pipefail

wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
verzeichnis="$wurzel/guipy/daten/bilder"
vorschau="${VELTRINO_VORSCHAU:-$wurzel/build/tools/veltrino-vorschau}"
command -v rsvg-convert >/dev/null || {
  echo "rsvg-convert fehlt (Paket librsvg2-bin: scripts/install-deps.sh --entwicklung)" >&2
  exit 1
}
[[ -x "$vorschau" ]] || {
  echo "veltrino-vorschau fehlt: $vorschau (cmake --build build --target veltrino-vorschau)" >&2
  exit 1
}

if (($#)); then
  quellen=()
  for q in "$@"; do quellen+=("$verzeichnis/$(basename "$q")"); done
else
  quellen=("$verzeichnis"/*.svg)
fi

pngs=()
for svg in "${quellen[@]}"; do
  png="${svg%.svg}.png"
  rsvg-convert --zoom 2 --background-color white --format png --output "$png" "$svg"
  echo "$(basename "$png")"
  pngs+=("$(basename "$png")")
done
# Written after their images, so that each thumbnail is newer than the image it stands for.
"$vorschau" "$verzeichnis" "${pngs[@]}"
