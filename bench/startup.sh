#!/usr/bin/env bash
# Start-up as a person sees it: the time from starting orvik until its entry window
# "Orvik V 1.8 - win A" is mapped on an X display, measured on a virtual display (Xvfb).
# Prints every run and the median; exits 1 when the median is over the budget.
#
#   bench/startup.sh [build-dir] [runs]      (defaults: build, 11)
#
# The moment of mapping is taken from the X server's own MapNotify event (xev watching the
# root window), not by starting a program every few milliseconds to look: on a busy machine
# each such look costs more than the start-up being measured. The window's title is checked
# afterwards, outside the timing.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
runs=${2:-11}
budget_ms=150
orvik="$build/bin/orvik"
title="Orvik V 1.8 - win A"

[ -x "$orvik" ] || { echo "startup: $orvik not built (cmake --build $build --target orvik)" >&2; exit 2; }
for tool in Xvfb xev xdotool stdbuf; do
  command -v "$tool" >/dev/null || { echo "startup: $tool missing (scripts/install-deps)" >&2; exit 2; }
done

if ldd "$orvik" | grep -qi webengine; then
  echo "startup: orvik links Qt WebEngine" >&2
  exit 1
fi
echo "ldd $orvik: no WebEngine library"

source scripts/virtual_display.sh
start_scratch_display

# Every window mapped on the display, as the server reports it.
exec {events}< <(stdbuf -oL xev -root -event substructure 2>/dev/null)
sleep 0.5

microseconds() { echo "${EPOCHREALTIME/./}"; }

# One start: milliseconds until the entry window is mapped.
one_start() {
  local start end line
  while read -r -t 0.05 -u "$events" line; do :; done   # events of earlier runs
  start=$(microseconds)
  "$orvik" >/dev/null 2>"$work/orvik.err" &
  orvik_pid=$!
  while :; do
    if ! read -r -t 10 -u "$events" line; then
      echo "startup: no window after 10 s" >&2
      cat "$work/orvik.err" >&2
      exit 1
    fi
    case "$line" in MapNotify*) break ;; esac
  done
  end=$(microseconds)
  if [ -z "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null)" ]; then
    echo "startup: the window mapped first is not \"$title\"" >&2
    exit 1
  fi
  kill "$orvik_pid"
  wait "$orvik_pid" 2>/dev/null || true
  orvik_pid=
  echo $(( (end - start) / 1000 ))
}

one_start >/dev/null   # warms the file cache; not counted
times=()
for ((i = 1; i <= runs; i++)); do
  ms=$(one_start)
  times+=("$ms")
  echo "run $i: $ms ms"
done

median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "median of $runs starts: $median ms (budget: under $budget_ms ms)"
[ "$median" -lt "$budget_ms" ]
