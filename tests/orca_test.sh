#!/usr/bin/env bash
# The real program heard through a real screen reader: Orca, speaking through speech-dispatcher, whose
# output module writes every text it is given to a file instead of a voice. On a virtual X display and
# in a D-Bus session of their own, with the accessibility bus, the keys go in by xdotool and the test
# reads what Orca said: the entry window's fields, the word commands in a field (which once hung the
# program), the plot window's title after opening, a slider's value with its decimal comma and what
# the key q does before and after.
#   tests/orca_test.sh PATH_TO_ORVIK      (ORVIK_ORCA_DEBUG=FILE keeps Orca's own debug log there)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")

if [ -z "${ORVIK_IN_SESSION:-}" ]; then
  source "$here/../scripts/virtual_display.sh"
  start_scratch_display
  # Orca and speech-dispatcher read their settings from this home; nothing of the user's is touched.
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogDir "$work"
# The output module plays nothing, but speech-dispatcher opens an audio output before it starts one.
AudioOutputMethod "libao"
AddModule "said" "sd_generic" "said.conf"
DefaultModule said
DefaultLanguage "it"
CONF
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/said.conf" <<CONF
GenericExecuteSynth "echo \'\$DATA\' >> $work/said.txt"
AddVoice "it" "male1" "italiano"
GenericLanguage "it" "italian" "utf-8"
CONF
  # No part may hang the suite: the whole session has a minute.
  status=0
  ORVIK_IN_SESSION=1 timeout 60 dbus-run-session -- "$0" "$program" "$work" 2>"$work/session.err" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "--- what Orca said:" >&2
    cat "$work/said.txt" >&2 2>/dev/null || true
    echo "--- the session's errors:" >&2
    grep -v "fd limit" "$work/session.err" | tail -n 20 >&2 || true
    echo "--- the program's output:" >&2
    tail -n 20 "$work/orvik.out" >&2 2>/dev/null || true
  fi
  exit "$status"
fi

work=$2
said=$work/said.txt
touch "$said"
orca_pid=
# Ends a process and waits a few seconds for it to go, so nothing writes into the scratch folder after.
end_process() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
}
stop() {
  [ -n "${orvik_pid:-}" ] && end_process "$orvik_pid"
  [ -n "$orca_pid" ] && end_process "$orca_pid"
  # Orca started speech-dispatcher, which would outlive the session.
  local speech=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
  if [ -s "$speech" ]; then end_process "$(cat "$speech")"; fi
}
trap stop EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits until Orca has said the text (a fixed string) since the mark, or fails after the given seconds.
mark=0
set_mark() { mark=$(wc -l <"$said"); }
heard_since_mark() { tail -n "+$((mark + 1))" "$said" | grep -qF -- "$1"; }
wait_heard() {
  local text=$1 seconds=${2:-15}
  for _ in $(seq $((seconds * 10))); do
    heard_since_mark "$text" && return 0
    sleep 0.1
  done
  fail "Orca did not say \"$text\" within $seconds s"
}
keys() { xdotool key --delay 60 "$@"; }

# Asking for its address starts the accessibility bus; a program that finds none never joins one.
timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
xdotool mousemove 1270 1010   # away from every window: no hover cursor, no coordinate label

orca --replace --disable=braille --disable=braille-monitor ${ORVIK_ORCA_DEBUG:+--debug-file="$ORVIK_ORCA_DEBUG"} >"$work/orca.out" 2>&1 &
orca_pid=$!
wait_heard "Screen reader on" 20

set_mark
"$program" >"$work/orvik.out" 2>&1 &
orvik_pid=$!
wait_heard "Orvik V 1.8 - win A"
wait_heard "coefficiente di x al quadrato"
entry=$(timeout 10 xdotool search --sync --onlyvisible --name "^Orvik V 1.8 - win A\$" | head -n1)
xdotool windowfocus --sync "$entry"

# The word commands at the end of a field's text: Orca asks the field for the word there, then for
# the character at its start after Home.
xdotool type --delay 40 -- "12"
for command in ctrl+Left:12 ctrl+Right:12 Home:1 ctrl+Right:12; do
  set_mark
  keys "${command%%:*}"
  wait_heard "${command#*:}" 10
done
keys End BackSpace BackSpace
kill -0 "$orvik_pid" || fail "the program ended after the word commands"

for value in 1 -2 -3 3 -1 1 -5 0 -4; do
  xdotool type --delay 40 -- "$value"
  keys Tab
done
set_mark
keys space   # "OK", which the last Tab reached

# On opening, the plot window is named by its equation and the focus is on the title's first line.
wait_heard "parabola y uguale x al quadrato meno 2 x meno 3"
wait_heard "vertice (1; meno 4), fuoco (1; meno 3,75)"

# A key that cannot act yet says why.
set_mark
keys q
wait_heard "prima sposta un cursore"

# Past the title's two other lines and two sliders to the x range's start, moved one step right.
set_mark
keys Tab Tab Tab Tab Tab Right
wait_heard "meno 3,5"
set_mark
keys q
wait_heard "derivata visibile"

# The worked solution, a document read row by row: its headings found by H, the row after one by Down.
set_mark
keys F1
# No window manager here gives a new window the input focus; a desktop's does.
sheet=$(timeout 10 xdotool search --sync --onlyvisible --name "^Orvik - soluzione\$" | head -n1)
xdotool windowfocus --sync "$sheet"
wait_heard "Orvik, soluzione"
for heading in Equazione Discriminante; do
  set_mark
  keys h
  wait_heard "$heading"
done
set_mark
keys Down
wait_heard "delta uguale b al quadrato meno 4 a c uguale (meno 2) al quadrato"
set_mark
keys ctrl+Home
wait_heard "Orvik, soluzione"
echo "orca: heard the fields, the word commands, the title, the keys' effects, the slider's value and the solution's rows"
