#!/usr/bin/env bash
# The real program with a real assistive-technology client: on a virtual X display of its own, in a
# D-Bus session of its own with the accessibility bus, tests/screen_reader_client.py drives it once
# through AT-SPI alone, once by the keyboard alone and once through its information page, each time in
# a new program.
#   tests/screen_reader_test.sh PATH_TO_ORVIK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")

if [ -z "${ORVIK_IN_SESSION:-}" ]; then
  source "$here/../scripts/virtual_display.sh"
  start_scratch_display
  # No part may hang the suite: the whole session has a minute and a half.
  ORVIK_IN_SESSION=1 timeout 90 dbus-run-session -- "$0" "$program" "$work"
  exit
fi

work=$2
# The bus the toolkit's bridge and the client meet on; it starts the registry when first asked.
# Asking for its address starts it and answers once it is up, so the program never starts before it:
# a program that finds no accessibility bus never joins one.
timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
orvik_pid=
stop() {
  [ -n "$orvik_pid" ] && kill "$orvik_pid" 2>/dev/null || true
}
trap stop EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

for mode in reader keyboard page; do
  export HOME=$work/home-$mode
  mkdir -p "$HOME"
  # The pointer waits in a corner, away from every window: no coordinate label, no hover cursor.
  xdotool mousemove 1270 1010
  export ORVIK_CLIENT_READY=$work/$mode.ready
  /usr/bin/python3 "$here/screen_reader_client.py" "$mode" &
  client=$!
  for _ in $(seq 100); do [ -e "$ORVIK_CLIENT_READY" ] || ! kill -0 "$client" 2>/dev/null && break; sleep 0.1; done
  "$program" >"$work/$mode.out" 2>&1 &
  orvik_pid=$!
  wait "$client"
  kill "$orvik_pid"
  wait "$orvik_pid" 2>/dev/null || true
  orvik_pid=
done
