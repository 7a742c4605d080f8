#!/usr/bin/env bash
# The desktop program in a real window: with a formula file that cannot be loaded it shows the
# error box, and once that is closed it ends with exit code 1 (not 0, which would read as success).
# Arguments: the program. Needs xvfb-run and xdotool.
set -euo pipefail
programm=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# An installed tree: the program finds <prefix>/share/veltrino/daten beside its bin/.
mkdir -p "$tmp/bin" "$tmp/share/veltrino/daten"
cp "$programm" "$tmp/bin/veltrino"
printf -- '- kategorie: [kaputt\n' >"$tmp/share/veltrino/daten/formeln.yaml"

rc=0
timeout 120 xvfb-run -a bash -c '
  QT_QPA_PLATFORM=xcb "$1" &
  pid=$!
  # The box "Fehler" appears; give it the keyboard and press Return.
  xdotool search --sync --name "^Fehler$" windowfocus --sync key Return 2>/dev/null || true
  wait "$pid"
' _ "$tmp/bin/veltrino" || rc=$?
if [[ $rc -ne 1 ]]; then
  echo "Rückgabewert $rc, erwartet 1" >&2
  exit 1
fi
echo "Ladefehler: Rückgabewert 1"
