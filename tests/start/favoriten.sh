#!/usr/bin/env bash
# The favourites survive a restart of the real program in an X window (Xvfb), with a window
# manager and without one: the first start marks the formula that has the focus (Ctrl+D) and opens
# its calculation (Enter, then Esc); the second start finds it marked, so that Ctrl+D takes it out
# again, and still lists it as recently used.
# Arguments: the program. Needs xvfb-run, xdotool and openbox.
set -euo pipefail
programm=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/einstellungen"
datei="$XDG_CONFIG_HOME/Veltrino/veltrino.conf"

# One start: the keys given, then Ctrl+Q; the program's exit code goes to $tmp/rc.
starten() {
  local wm=$1
  shift
  echo keiner >"$tmp/rc"
  timeout 120 xvfb-run -a -s "-screen 0 1366x768x24" bash -c '
    wm=$1 programm=$2 rc=$3
    shift 3
    if [[ $wm == openbox ]]; then openbox >/dev/null 2>&1 & sleep 1; fi
    QT_QPA_PLATFORM=xcb "$programm" &
    pid=$!
    fenster=$(xdotool search --sync --name "^Veltrino Werkstofftechnik$" | head -n1)
    sleep 1
    xdotool windowactivate --sync "$fenster" 2>/dev/null || xdotool windowfocus --sync "$fenster"
    sleep 0.5
    for taste in "$@"; do
      xdotool key --clearmodifiers "$taste"
      sleep 0.7
    done
    xdotool windowfocus --sync "$fenster" 2>/dev/null || true
    xdotool key --clearmodifiers ctrl+q
    code=0
    wait "$pid" || code=$?
    echo "$code" >"$rc"
  ' _ "$wm" "$programm" "$tmp/rc" "$@" || true
  if [[ $(cat "$tmp/rc") != 0 ]]; then
    echo "$wm: das Programm endete mit $(cat "$tmp/rc")" >&2
    exit 1
  fi
}

eintrag() { grep -E "^$1=" "$datei" | head -n1 | cut -d= -f2-; }

for wm in ohne openbox; do
  rm -rf "$XDG_CONFIG_HOME"
  starten "$wm" ctrl+d Return Escape
  [[ -f $datei ]] || { echo "$wm: keine Einstellungen unter $datei" >&2; exit 1; }
  favorit=$(eintrag favoriten)
  zuletzt=$(eintrag zuletzt)
  if [[ -z $favorit || $favorit == "@Invalid()" || $zuletzt != "$favorit" ]]; then
    echo "$wm: nach dem ersten Start favoriten=$favorit zuletzt=$zuletzt" >&2
    exit 1
  fi
  starten "$wm" ctrl+d
  if [[ $(eintrag favoriten) != "@Invalid()" || $(eintrag zuletzt) != "$zuletzt" ]]; then
    echo "$wm: nach dem zweiten Start favoriten=$(eintrag favoriten) zuletzt=$(eintrag zuletzt)" >&2
    exit 1
  fi
  echo "Favoriten über den Neustart ($wm Fenstermanager): $favorit"
done
