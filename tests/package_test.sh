#!/usr/bin/env bash
# The Debian package of a built tree: made with cpack, unpacked into a scratch root (dpkg-deb -x), checked
# for every installed file (installed_tree_checks.sh), its control fields, changelog and dependencies, and
# passed through lintian, which must report no error, no warning and no program built without hardening.
#   tests/package_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# shellcheck source=installed_tree_checks.sh
source "$here/installed_tree_checks.sh"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log" >&2; exit 1; }
debs=("$scratch"/out/orvik_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one orvik_*.deb, got: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
root=$scratch/root
dpkg-deb -x "$deb" "$root"

# Control fields: name, version, the maintainer set at configure time, and the runtime packages of
# Qt 6, QCustomPlot, WebEngine, the sound server's client library and the fonts.
version=1.8-1
[ "$(dpkg-deb -f "$deb" Package)" = orvik ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = $version ] || fail "version $(dpkg-deb -f "$deb" Version)"
maintainer=$(sed -n 's/^ORVIK_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
[ -n "$maintainer" ] && [ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] \
  || fail "Maintainer '$(dpkg-deb -f "$deb" Maintainer)', set to '$maintainer'"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqcustomplot2.1-qt6 libqt6webenginewidgets6 libpulse0 fonts-liberation fonts-dejavu-core; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

# The changelog's latest entry is this very version, signed by the package's maintainer.
changelog=$(zcat "$root/usr/share/doc/orvik/changelog.Debian.gz" 2>/dev/null || true)
[ "$(head -1 <<<"$changelog")" = "orvik ($version) unstable; urgency=medium" ] \
  || fail "changelog starts with: $(head -1 <<<"$changelog")"
grep -Fq -- " -- $maintainer  " <<<"$changelog" || fail "changelog entry not signed by $maintainer"

check_installed_tree "$root"
for program in usr/bin/orvik usr/libexec/orvik/orvik-webview; do
  missing=$(ldd "$root/$program" | grep "not found" || true)
  [ -z "$missing" ] || fail "$program needs libraries that are not there: $missing"
done

# lintian: no error, no warning; overrides only those the package's override file explains.
if command -v lintian >/dev/null; then
  report=$(lintian --fail-on none --display-info --show-overrides "$deb" 2>"$scratch/lintian.err") \
    || fail "lintian did not run: $(cat "$scratch/lintian.err")"
  complaints=$(grep -E '^(E|W): ' <<<"$report" || true)
  [ -z "$complaints" ] || fail "lintian:"$'\n'"$complaints"
  # The programs are built with dpkg-buildflags' hardening; lintian tells of a flag missing only as
  # information (bindnow, fortified functions), which counts here as a fault.
  unhardened=$(grep -E '^[EWI]: orvik: hardening-' <<<"$report" || true)
  [ -z "$unhardened" ] || fail "lintian finds the programs not hardened:"$'\n'"$unhardened"
  overridden=$(grep -E '^O: ' <<<"$report" | grep -v '^O: orvik: initial-upload-closes-no-bugs ' \
    | grep -v '^O: orvik: hardening-no-fortify-functions \[usr/libexec/orvik/orvik-webview\]' || true)
  [ -z "$overridden" ] || fail "lintian tags overridden without a reason given here:"$'\n'"$overridden"
else
  fail "lintian is not installed (scripts/install-deps)"
fi

[ $failures -eq 0 ] || exit 1
echo "package $(basename "$deb"): all checks passed"
