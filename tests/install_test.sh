#!/usr/bin/env bash
# `cmake --install` of a built tree into a scratch prefix, checked like the Debian package's files
# (installed_tree_checks.sh): the programs, the helper in libexec, the menu entry, icons, metainfo,
# manual page, copyright and changelog.
#   tests/install_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# shellcheck source=installed_tree_checks.sh
source "$here/installed_tree_checks.sh"

cmake --install "$build" --prefix "$scratch/usr" >"$scratch/install.log" 2>&1 \
  || { cat "$scratch/install.log" >&2; exit 1; }
check_installed_tree "$scratch"

[ $failures -eq 0 ] || exit 1
echo "cmake --install: all checks passed"
