#!/usr/bin/env bash
# The desktop program in a real window: with a formula file that cannot be loaded (broken YAML, a
# pipe that no one writes to, a file far over the size limit) it shows the error box, and once that
# is closed it ends with exit code 1 (not 0, which would read as success). A program that waited
# on the pipe would never show the box.
# Arguments: the program. Needs xvfb-run and xdotool.
set -euo pipefail
programm=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# An installed tree: the program finds <prefix>/share/veltrino/daten beside its bin/.
mkdir -p "$tmp/bin" "$tmp/share/veltrino/daten"
cp "$programm" "$tmp/bin/veltrino"
datei="$tmp/share/veltrino/daten/formeln.yaml"

fehler=0
for fall in yaml pipe riesig; do
  rm -f "$datei"
  case $fall in
    yaml) printf -- '- kategorie: [kaputt\n' >"$datei" ;;
    pipe) mkfifo "$datei" ;;
    riesig) truncate -s 300M "$datei" ;;  # sparse: costs no disk
  esac
  # The program's own exit code goes to a file: xvfb-run's may instead tell of its clean-up.
  echo keiner >"$tmp/rc"
  timeout 120 xvfb-run -a bash -c '
    QT_QPA_PLATFORM=xcb "$1" &
    pid=$!
    # The box "Fehler" appears; give it the keyboard and press Return. A window carries its title
    # before it is mapped, and cannot take the focus then: on a loaded machine a single try found
    # the box unmapped and left it open. So: only a visible box, and again until the program ended.
    while kill -0 "$pid" 2>/dev/null; do
      xdotool search --onlyvisible --name "^Fehler$" windowfocus --sync key Return 2>/dev/null || true
      sleep 0.2
    done
    rc=0
    wait "$pid" || rc=$?
    echo "$rc" >"$2"
  ' _ "$tmp/bin/veltrino" "$tmp/rc" || true
  rc=$(cat "$tmp/rc")
  if [[ $rc != 1 ]]; then
    echo "$fall: Rückgabewert $rc, erwartet 1" >&2
    fehler=1
  else
    echo "Ladefehler $fall: Rückgabewert 1"
  fi
done
exit $fehler
