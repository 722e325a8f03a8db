#!/usr/bin/env bash
# scripts/screenshots against a built orvik: both pictures made, at the windows' sizes, and not blank.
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
}
check entry-window.png 250x500 20
check plot-window.png 700x700 100
[ $failures -eq 0 ] || exit 1
echo "screenshots: both pictures made"
