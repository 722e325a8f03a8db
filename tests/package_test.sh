#!/usr/bin/env bash
# The Debian package of a built tree: made with cpack, unpacked into a scratch root (dpkg-deb -x),
# then checked for the programs, the menu entry, the icons and the dependencies a desktop needs.
#   tests/package_test.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log" >&2; exit 1; }
debs=("$scratch"/out/orvik_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one orvik_*.deb, got: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
root=$scratch/root
dpkg-deb -x "$deb" "$root"

# Control fields: name, version and the runtime packages of Qt 6, QCustomPlot, WebEngine and the fonts.
[ "$(dpkg-deb -f "$deb" Package)" = orvik ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 1.8-1 ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqcustomplot2.1-qt6 libqt6webenginewidgets6 fonts-liberation; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

# The programs, side by side, as orvik looks for its helper beside itself.
for program in orvik orvik-webview; do
  [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program missing or not executable"
done
missing=$(ldd "$root/usr/bin/orvik" | grep "not found" || true)
[ -z "$missing" ] || fail "orvik needs libraries that are not there: $missing"

# The menu entry: valid, starting the installed program with the installed icon.
entry=$root/usr/share/applications/orvik.desktop
if [ -f "$entry" ]; then
  desktop-file-validate "$entry" || fail "desktop-file-validate refused the menu entry"
  value() { sed -n "s/^$1=//p" "$entry"; }
  [ "$(value Name)" = Orvik ] || fail "Name=$(value Name)"
  [ "$(value Categories)" = "Education;Math;Science;" ] || fail "Categories=$(value Categories)"
  [ -n "$(value Comment)" ] && [ -n "$(value 'Comment\[it\]')" ] || fail "Comment in English and Italian"
  [ -x "$root/usr/bin/$(value Exec)" ] || fail "Exec=$(value Exec) is not an installed program"
  [ "$(value Icon)" = orvik ] || fail "Icon=$(value Icon)"
else
  fail "usr/share/applications/orvik.desktop missing"
fi

# The icon: the drawing, and each rendering at its own size.
icons=$root/usr/share/icons/hicolor
grep -q "<svg" "$icons/scalable/apps/orvik.svg" 2>/dev/null || fail "scalable icon missing"
for side in 16 22 24 32 48 64 128 256; do
  png=$icons/${side}x${side}/apps/orvik.png
  size=$(identify -format '%wx%h' "$png" 2>/dev/null || true)
  [ "$size" = "${side}x${side}" ] || fail "icon ${side}x${side}: '$size'"
done

[ $failures -eq 0 ] || exit 1
echo "package $(basename "$deb"): all checks passed"
