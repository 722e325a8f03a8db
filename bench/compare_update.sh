#!/usr/bin/env bash
# One run comparing a plot window's update at 500 samples with the same step drawn by matplotlib.
# Usage: bench/compare_update.sh [build-dir]   (needs python3-matplotlib, installed by scripts/install-deps)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ours=$("$build/bin/orvik_bench" --benchmark_filter='^BM_update_500$' --benchmark_repetitions=9 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
       awk -F, '/BM_update_500_median/ { print $3 }')   # real time in ms
theirs=$(/usr/bin/python3 bench/update_reference.py)
awk -v o="$ours" -v t="$theirs" 'BEGIN {
  printf "update at 500 samples, median: orvik %.3f ms, matplotlib %.3f ms, %.0f times faster\n", o, t, t / o }'
