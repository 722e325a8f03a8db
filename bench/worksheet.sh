#!/bin/sh
# The class test of 2 versions x 15 exercises with its key, made by one `orvik --worksheet`, against
# the 30 worked solutions made one process each as before it (`orvik --export ... --solution`).
# Usage: bench/worksheet.sh BUILD_DIR [RUNS]
set -eu
build=${1:?usage: bench/worksheet.sh BUILD_DIR [RUNS]}
runs=${2:-5}
orvik="$build/bin/orvik"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

seconds() { date +%s.%N; }

echo "one process, --worksheet --versions 2 --count 15 (median of $runs):"
for i in $(seq "$runs"); do
    start=$(seconds)
    "$orvik" --worksheet "$scratch/test.pdf" --versions 2 --count 15 --seed 2027 > /dev/null
    end=$(seconds)
    echo "$end - $start" | bc
done | sort -n | awk '{ t[NR] = $1 } END { printf "  %.3f s\n", t[int((NR + 1) / 2)] }'
pdfinfo "$scratch/test.pdf" | grep Pages

echo "30 processes, --export FILE --solution, one a worked solution (median of $runs):"
for i in $(seq "$runs"); do
    start=$(seconds)
    for n in $(seq 30); do
        "$orvik" --export "$scratch/one.pdf" --solution a=1 b=-$n c=-3 Xo1=1 Xp1=1 Yp1=-20
    done
    end=$(seconds)
    echo "$end - $start" | bc
done | sort -n | awk '{ t[NR] = $1 } END { printf "  %.3f s\n", t[int((NR + 1) / 2)] }'
