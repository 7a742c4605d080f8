#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Veltrino need.
# This is the one list of system packages. Only what is missing is installed; without
# root the script uses sudo. `install-deps.sh --entwicklung` also brings the tools for
# fuzzing, sanitizer runs and regenerating the shipped sketches and tables.
set -euo pipefail

PAKETE=(
  # build
  build-essential cmake ninja-build pkg-config git
  # libraries
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev qt6-translations-l10n libyaml-dev libginac-dev
  libcln-dev libutf8proc-dev libpng-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fonts the interface names
  fonts-dejavu-core fonts-liberation
  # opening tables with the desktop's default application
  xdg-utils
  # real-window runs and screenshots, with a window manager for the runs that need one
  xvfb xauth xdotool imagemagick openbox
  # German locale for the locale tests
  locales
  # the formatting check of CI
  clang-format
  # the Debian package (make paket) and its checks: dpkg-shlibdeps, file, lintian and the
  # validators of the menu entry and the AppStream data
  dpkg-dev file lintian desktop-file-utils appstream
)
ENTWICKLUNG=(
  clang-14 libclang-rt-14-dev
  librsvg2-bin  # renders the sketches and the program's icon (tools/, paket/)
  python3
)

if [[ "${1:-}" == "--entwicklung" ]]; then
  PAKETE+=("${ENTWICKLUNG[@]}")
fi

als_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

fehlend=()
for p in "${PAKETE[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    fehlend+=("$p")
  fi
done

if ((${#fehlend[@]})); then
  echo "Installiere: ${fehlend[*]}"
  als_root apt-get update
  als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${fehlend[@]}"
fi

# de_DE.UTF-8 for the tests that run under a German locale
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  als_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | als_root tee -a /etc/locale.gen >/dev/null
  als_root locale-gen
fi
