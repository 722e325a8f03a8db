#!/usr/bin/env bash
# Instructions executed (valgrind's callgrind, the same count on any machine and under any load) for:
#   step       one slider step of BM_update_500 (update and paint), per step;
#   open       opening a plot window, BM_open_plot_window (until its first picture is on it), per window;
#   png        one `orvik --export FILE.png a=1 b=-2 c=-3`, the whole process;
#   pdf        one `orvik --export FILE.pdf --solution` of the worked example, the whole process.
# A benchmark's count per iteration is the difference of two whole runs of different lengths divided by
# the difference of their iterations, so what is done once (starting, the first window, fonts) drops
# out; every thread is counted, the toolkit's pool threads too.
#
#   bench/instructions.sh [build-dir]      (default: build; needs valgrind)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
for program in orvik orvik_bench; do
  [ -x "$build/bin/$program" ] || { echo "instructions: $build/bin/$program not built" >&2; exit 2; }
done
command -v valgrind >/dev/null || { echo "instructions: valgrind missing (scripts/install-deps)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Iterations of a run of `benchmark` lasting `seconds`, and the instructions of the whole run.
counted() {
  local name=$1 benchmark=$2 seconds=$3
  valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" \
    "$build/bin/orvik_bench" --benchmark_filter="^$benchmark\$" --benchmark_min_time="$seconds" >"$work/$name.log" 2>&1
  local iterations instructions
  # name, real time and unit, CPU time and unit, iterations
  iterations=$(awk -v b="$benchmark" '$1 == b { print $6; exit }' "$work/$name.log")
  instructions=$(awk '/^(summary|totals):/ { print $2; exit }' "$work/$name.out")
  echo "$iterations $instructions"
}

# label, benchmark, seconds of the long run under valgrind
per_iteration() {
  local label=$1 benchmark=$2 seconds=$3
  local i1 r1 i2 r2
  read -r i1 r1 < <(counted short "$benchmark" 0.01)
  read -r i2 r2 < <(counted long "$benchmark" "$seconds")
  [ "$i2" -gt "$i1" ] || { echo "instructions: $benchmark ran $i1 and $i2 iterations" >&2; exit 1; }
  awk -v l="$label" -v a="$r1" -v b="$r2" -v n="$i1" -v m="$i2" \
    'BEGIN { printf "%-6s %12.2f M instructions per iteration (%d and %d iterations)\n", l, (b - a) / (m - n) / 1e6, n, m }'
}

whole_process() {
  local label=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$work/$label.out" "$build/bin/orvik" "$@" >/dev/null 2>&1
  awk -v l="$label" '/^(summary|totals):/ { printf "%-6s %12.2f M instructions, the whole process\n", l, $2 / 1e6; exit }' "$work/$label.out"
}

export QT_QPA_PLATFORM=offscreen
echo "instructions.sh, $(date -u '+%F %H:%M UTC'), $(valgrind --version), commit $(git rev-parse --short HEAD 2>/dev/null || echo '?')"
per_iteration step BM_update_500 0.5
per_iteration open BM_open_plot_window 3
values=(a=1 b=-2 c=-3 Xo1=3 Xo2=-1 Xp1=1 Yp1=-5 Xp2=0 Yp2=-4)
whole_process png --export "$work/figure.png" a=1 b=-2 c=-3
whole_process pdf --export "$work/solution.pdf" --solution "${values[@]}"
