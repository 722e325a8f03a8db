#!/usr/bin/env bash
# A built tree builds again as it is: the distribution files made from configured files (the Debian
# changelog signed by the maintainer) are made twice more, each build finds every file it reads,
# none needs cmake to configure the tree anew (as a build that lost a configured file does with
# make, while ninja stops at the missing file), and the configured file is still there for the next.
#   tests/second_build_test.sh BUILD_DIR
set -euo pipefail
build=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for round in 1 2; do
  cmake --build "$build" --target orvik_distribution_files >"$log" 2>&1 \
    || { cat "$log" >&2; echo "FAIL: build $round of the distribution files after the first" >&2; exit 1; }
  if grep -q "Configuring done" "$log"; then
    cat "$log" >&2
    echo "FAIL: build $round had to configure the tree again: a file the first configured was gone" >&2
    exit 1
  fi
done
[ -f "$build/packaging/configured/changelog.Debian" ] || { echo "FAIL: the configured changelog is gone" >&2; exit 1; }
first=$(zcat "$build/packaging/changelog.Debian.gz" | head -1)
[[ $first == "orvik ("*") unstable; urgency=medium" ]] || { echo "FAIL: changelog.Debian.gz starts with: $first" >&2; exit 1; }
echo "distribution files built twice more"
