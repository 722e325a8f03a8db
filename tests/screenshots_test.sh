#!/usr/bin/env bash
# scripts/screenshots against a built orvik: the four pictures made, at the windows' sizes, not blank, and
# the same as the README's pictures in docs/images, so those always show the program as it is: pixel for
# pixel, or, where the curves lie, within their tolerance against pictures Qt alone drew (picture_tolerance).
#   tests/screenshots_test.sh PATH_TO_ORVIK PATH_TO_PICTURE_TOLERANCE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tolerance=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

ORVIK_PROGRAM=$1 "$here/../scripts/screenshots" "$out" >/dev/null
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() {
  local file=$out/$1 size=$2 colours differing
  [ -f "$file" ] || { fail "$1 was not made"; return; }
  [ "$(identify -format '%wx%h' "$file")" = "$size" ] || fail "$1 is not $size"
  # A window that never painted is one or two flat colours; a painted one has anti-aliased text and curves.
  colours=$(identify -format '%k' "$file")
  [ "$colours" -ge "$3" ] || fail "$1 has only $colours colours"
  differing=$("$tolerance" "$file" "$here/../docs/images/$1") ||
    fail "docs/images/$1 differs from the program ($differing): run scripts/screenshots"
}
check entry-window.png 250x500 20
check plot-window.png 700x700 100
check plot-window-dark.png 700x700 100
check solution-window.png "$(identify -format '%wx%h' "$here/../docs/images/solution-window.png")" 50
[ $failures -eq 0 ] || exit 1
echo "screenshots: all four pictures made"
