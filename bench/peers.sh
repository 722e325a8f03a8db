#!/usr/bin/env bash
# Orvik beside the programs a teacher would otherwise use, on one machine in one run:
#   PNG    one 700 × 700 PNG of the parabola y = x² - 2x - 3 from the command line: `orvik --export`
#          against gnuplot's pngcairo terminal (gnuplot-nox), the two started in turns; then matplotlib's;
#   start  process start to its first window mapped on a virtual X display: orvik's entry window
#          against KmPlot's main window (KmPlot with a D-Bus session of its own, as on a desktop);
#   batch  a class test of 30 exercises worked out, with its key, in one PDF (`orvik --worksheet`),
#          beside 30 parabolas in one PDF from gnuplot (pdfcairo) and from matplotlib (PdfPages);
#   memory each plot window beyond the first (bench/memory.sh), and the resident memory of KmPlot
#          with its window open;
#   step   one slider step at 500 samples against the same step drawn by matplotlib (bench/compare_update.sh).
# Prints the medians and the ratios; exits 1 when a budget is missed: PNG at least 1.3 times faster than
# gnuplot, start at least 4 times faster than KmPlot, at most 4.5 MB per plot window.
#
#   bench/peers.sh [build-dir] [runs]      (defaults: build, 21)
#
# gnuplot-nox comes from scripts/install-deps. KmPlot, a KDE program of a few hundred megabytes that
# nothing else needs, is installed here, for this benchmark alone; a peer that is missing is
# reported, not timed.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v kmplot >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends kmplot >/dev/null \
    || echo "peers: KmPlot could not be installed; its figures are left out" >&2
fi

build=${1:-build}
runs=${2:-21}
orvik="$build/bin/orvik"
[ -x "$orvik" ] || { echo "peers: $orvik not built (cmake --build $build --target orvik orvik_bench)" >&2; exit 2; }
for tool in Xvfb xev stdbuf awk; do
  command -v "$tool" >/dev/null || { echo "peers: $tool missing (scripts/install-deps)" >&2; exit 2; }
done

microseconds() { echo "${EPOCHREALTIME/./}"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'; }
missed=0
verdict() { if awk -v r="$1" -v b="$2" 'BEGIN { exit !(r >= b) }'; then echo "ok"; else missed=1; echo "MISSED"; fi; }

source scripts/virtual_display.sh
start_scratch_display
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
echo "peers.sh, $(date -u '+%F %H:%M UTC'), $(nproc) cores, load: $(cut -d' ' -f1-3 /proc/loadavg)"

# --- PNG ----------------------------------------------------------------------------------------
cat >"$work/parabola.gp" <<EOF
set terminal pngcairo size 700,700
set output '$work/gnuplot.png'
plot x**2 - 2*x - 3
EOF
timed() { local start; start=$(microseconds); "$@" >/dev/null 2>&1; echo $(( $(microseconds) - start )); }
if command -v gnuplot >/dev/null; then
  timed "$orvik" --export "$work/orvik.png" a=1 b=-2 c=-3 >/dev/null   # the file cache warmed, not counted
  timed gnuplot "$work/parabola.gp" >/dev/null
  ours=() theirs=()
  for ((i = 0; i < runs; i++)); do
    ours+=("$(timed "$orvik" --export "$work/orvik.png" a=1 b=-2 c=-3)")
    theirs+=("$(timed gnuplot "$work/parabola.gp")")
  done
  [ -s "$work/orvik.png" ] && [ -s "$work/gnuplot.png" ] || { echo "peers: a PNG was not written" >&2; exit 1; }
  o=$(printf '%s\n' "${ours[@]}" | median)
  t=$(printf '%s\n' "${theirs[@]}" | median)
  ratio=$(awk -v o="$o" -v t="$t" 'BEGIN { printf "%.2f", t / o }')
  echo "PNG, median of $runs: orvik $(ms "$o") ($(stat -c %s "$work/orvik.png") bytes), gnuplot pngcairo $(ms "$t") ($(stat -c %s "$work/gnuplot.png") bytes): ${ratio}x   budget >= 1.3x: $(verdict "$ratio" 1.3)"
else
  echo "PNG: gnuplot missing (scripts/install-deps installs gnuplot-nox)"
fi
# The same PNG from matplotlib (7 × 7 inches at 100 dots per inch), for the table.
cat >"$work/parabola.py" <<EOF
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
import numpy as np
x = np.linspace(-10, 10, 500)
fig = plt.figure(figsize=(7, 7), dpi=100)
plt.plot(x, x**2 - 2*x - 3)
fig.savefig("$work/matplotlib.png")
EOF
if /usr/bin/python3 -c 'import matplotlib' 2>/dev/null; then
  timed /usr/bin/python3 "$work/parabola.py" >/dev/null
  theirs=()
  for ((i = 0; i < (runs < 11 ? runs : 11); i++)); do theirs+=("$(timed /usr/bin/python3 "$work/parabola.py")"); done
  echo "PNG from matplotlib (python3, Agg), median of ${#theirs[@]}: $(ms "$(printf '%s\n' "${theirs[@]}" | median)")"
fi

# --- batch --------------------------------------------------------------------------------------
# A class test of 30 exercises: Orvik's two versions of 15, each exercise drawn and worked out, with
# the answer key, in one PDF. Neither peer works an exercise out; the nearest each does is 30
# parabolas, one a page, in one PDF.
cat >"$work/batch.gp" <<EOF
set terminal pdfcairo size 21cm,29.7cm
set output '$work/gnuplot.pdf'
do for [i=1:30] { plot (i % 5 - 2) * x**2 + (i % 7 - 3) * x + (i % 3) }
EOF
cat >"$work/batch.py" <<EOF
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
from matplotlib.backends.backend_pdf import PdfPages
import numpy as np
x = np.linspace(-10, 10, 500)
with PdfPages("$work/matplotlib.pdf") as pages:
    for i in range(1, 31):
        fig = plt.figure(figsize=(8.27, 11.69))
        plt.plot(x, (i % 5 - 2) * x**2 + (i % 7 - 3) * x + i % 3)
        pages.savefig(fig)
        plt.close(fig)
EOF
batch_runs=$(( runs < 5 ? runs : 5 ))
ours=() theirs=() others=()
for ((i = 0; i < batch_runs; i++)); do
  ours+=("$(timed "$orvik" --worksheet "$work/test.pdf" --versions 2 --count 15 --seed 7)")
  command -v gnuplot >/dev/null && theirs+=("$(timed gnuplot "$work/batch.gp")")
  /usr/bin/python3 -c 'import matplotlib' 2>/dev/null && others+=("$(timed /usr/bin/python3 "$work/batch.py")")
done
[ -s "$work/test.pdf" ] || { echo "peers: the class test was not written" >&2; exit 1; }
line="batch of 30 exercises, median of $batch_runs: orvik --worksheet (worked out, with the key) $(ms "$(printf '%s\n' "${ours[@]}" | median)")"
[ ${#theirs[@]} -gt 0 ] && line+=", gnuplot 30 plots in one PDF $(ms "$(printf '%s\n' "${theirs[@]}" | median)")"
[ ${#others[@]} -gt 0 ] && line+=", matplotlib 30 pages in one PDF $(ms "$(printf '%s\n' "${others[@]}" | median)")"
echo "$line"

# --- start --------------------------------------------------------------------------------------
exec {events}< <(stdbuf -oL xev -root -event substructure 2>/dev/null)
sleep 0.5
# Microseconds from starting the command until a window is mapped; the program is ended after.
until_mapped() {
  local start line pid
  while read -r -t 0.05 -u "$events" line; do :; done   # events of earlier runs
  start=$(microseconds)
  setsid "$@" >/dev/null 2>&1 &
  pid=$!
  while :; do
    if ! read -r -t 20 -u "$events" line; then
      echo "peers: no window from $1 after 20 s" >&2
      exit 1
    fi
    case "$line" in MapNotify*) break ;; esac
  done
  echo $(( $(microseconds) - start ))
  kill -- -"$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
start_runs=$(( runs < 11 ? runs : 11 ))
if command -v kmplot >/dev/null && command -v dbus-run-session >/dev/null; then
  until_mapped "$orvik" >/dev/null
  until_mapped dbus-run-session -- kmplot >/dev/null
  ours=() theirs=()
  for ((i = 0; i < start_runs; i++)); do
    ours+=("$(until_mapped "$orvik")")
    theirs+=("$(until_mapped dbus-run-session -- kmplot)")
  done
  o=$(printf '%s\n' "${ours[@]}" | median)
  t=$(printf '%s\n' "${theirs[@]}" | median)
  ratio=$(awk -v o="$o" -v t="$t" 'BEGIN { printf "%.2f", t / o }')
  echo "start to the first window, median of $start_runs: orvik $(ms "$o"), KmPlot $(ms "$t"): ${ratio}x   budget >= 4x: $(verdict "$ratio" 4)"
  # KmPlot's resident memory with its window open and its function list empty.
  setsid dbus-run-session -- kmplot >/dev/null 2>&1 &
  session=$!
  for _ in $(seq 100); do pgrep -P "$session" -x kmplot >/dev/null && break; sleep 0.1; done
  sleep 3
  km=$(pgrep -P "$session" -x kmplot || true)
  [ -n "$km" ] && echo "KmPlot resident memory (VmRSS) with its window open: $(awk '/VmRSS/ { printf "%.1f MB", $2 / 1024 }' "/proc/$km/status")"
  kill -- -"$session" 2>/dev/null || true
  wait "$session" 2>/dev/null || true
else
  echo "start: kmplot or dbus-run-session missing (scripts/install-deps installs them)"
fi
exec {events}<&-

# --- memory and step ----------------------------------------------------------------------------
per_window=$(bench/memory.sh "$build" 10 | awk '/each plot window beyond the first/ { print $(NF - 6) }')
echo "each plot window beyond the first: $per_window MB   budget <= 4.5 MB: $(verdict "$(awk -v m="$per_window" 'BEGIN { print 4.5 / m }')" 1)"
if [ -x "$build/bin/orvik_bench" ] && /usr/bin/python3 -c 'import matplotlib' 2>/dev/null; then
  echo "step: $(bench/compare_update.sh "$build")"
fi
exit "$missed"
