#!/usr/bin/env bash
# scripts/screenshots against a built orvik: both pictures made, at the windows' sizes, not blank, and
# the same, pixel for pixel, as the README's pictures in docs/images, so those always show the program as it is.
#   tests/screenshots_test.sh PATH_TO_ORVIK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

ORVIK_PROGRAM=$1 "$here/../scripts/screenshots" "$out" >/dev/null
failures=0
check() {
  local file=$out/$1 size=$2 colours
  if [ ! -f "$file" ]; then echo "FAIL: $1 was not made" >&2; failures=$((failures + 1)); return; fi
  [ "$(identify -format '%wx%h' "$file")" = "$size" ] || { echo "FAIL: $1 is not $size" >&2; failures=$((failures + 1)); }
  # A window that never painted is one or two flat colours; a painted one has anti-aliased text and curves.
  colours=$(identify -format '%k' "$file")
  [ "$colours" -ge "$3" ] || { echo "FAIL: $1 has only $colours colours" >&2; failures=$((failures + 1)); }
  # compare prints the number of differing pixels on standard error, and fails on different sizes.
  local differing
  differing=$(compare -metric AE "$file" "$here/../docs/images/$1" null: 2>&1 || true)
  [ "$differing" = 0 ] || {
    echo "FAIL: docs/images/$1 differs from the program ($differing pixels): run scripts/screenshots" >&2
    failures=$((failures + 1))
  }
}
check entry-window.png 250x500 20
check plot-window.png 700x700 100
[ $failures -eq 0 ] || exit 1
echo "screenshots: both pictures made"
