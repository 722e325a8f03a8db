#!/usr/bin/env bash
# Start-up as a person sees it: the time from starting orvik until its entry window
# "Orvik V 1.8 - win A" is mapped on a display, measured on a virtual X display (Xvfb).
# Prints every run and the median; exits 1 when the median is over the budget.
#
#   bench/startup.sh [build-dir] [runs]      (defaults: build, 11)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
runs=${2:-11}
budget_ms=150
orvik="$build/bin/orvik"
title="Orvik V 1.8 - win A"

[ -x "$orvik" ] || { echo "startup: $orvik not built (cmake --build $build --target orvik)" >&2; exit 2; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "startup: $tool missing (scripts/install-deps)" >&2; exit 2; }
done

if ldd "$orvik" | grep -qi webengine; then
  echo "startup: orvik links Qt WebEngine" >&2
  exit 1
fi
echo "ldd $orvik: no WebEngine library"

# A display of our own; Xvfb writes its number to descriptor 3 once it is ready.
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
orvik_pid=
cleanup() {
  [ -n "$orvik_pid" ] && kill "$orvik_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 1000); do [ -s "$work/display" ] && break; sleep 0.01; done
export DISPLAY=":$(head -n1 "$work/display")"

now_ns() { date +%s%N; }

# One start: milliseconds until the window is mapped, polled every 10 ms.
one_start() {
  local start end
  start=$(now_ns)
  "$orvik" >/dev/null 2>&1 &
  orvik_pid=$!
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    if [ $(( ($(now_ns) - start) / 1000000 )) -gt 10000 ]; then
      echo "startup: no window after 10 s" >&2
      exit 1
    fi
    sleep 0.01
  done
  end=$(now_ns)
  kill "$orvik_pid"
  wait "$orvik_pid" 2>/dev/null || true
  orvik_pid=
  echo $(( (end - start) / 1000000 ))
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
