# Checks of an installed Orvik under ROOT/usr, shared by the Debian package test and the `cmake --install`
# test, so both install the same files. Sourced; the caller defines fail() and keeps the count.
#   check_installed_tree ROOT

# The programs: orvik on the PATH, its web-view helper in libexec, where orvik looks for it first.
check_programs() {
  local usr=$1/usr
  [ -x "$usr/bin/orvik" ] || fail "usr/bin/orvik missing or not executable"
  [ -x "$usr/libexec/orvik/orvik-webview" ] || fail "usr/libexec/orvik/orvik-webview missing or not executable"
  [ ! -e "$usr/bin/orvik-webview" ] || fail "usr/bin/orvik-webview: users never start the helper, it stays off the PATH"
}

# The menu entry: valid, starting the installed program with the installed icon.
check_menu_entry() {
  local usr=$1/usr
  local entry=$usr/share/applications/orvik.desktop
  if [ ! -f "$entry" ]; then
    fail "usr/share/applications/orvik.desktop missing"
    return
  fi
  local remarks
  remarks=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate refused the menu entry"
  [ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
  # A key of the entry's own group, not of its actions'.
  value() { sed -n "/^\[Desktop Entry\]/,/^\[/ s/^$1=//p" "$entry"; }
  action() { sed -n "/^\[Desktop Action problems\]/,/^\[/ s/^$1=//p" "$entry"; }
  [ "$(value Actions)" = "problems;" ] && [ "$(action Name)" = "Problemi sulla parabola" ] &&
    [ "$(action Exec)" = "orvik --problems" ] || fail "the menu entry's action Problemi sulla parabola"
  [ "$(value Name)" = Orvik ] || fail "Name=$(value Name)"
  # One main category, so menus list Orvik once.
  [ "$(value Categories)" = "Education;Math;" ] || fail "Categories=$(value Categories)"
  [ -n "$(value Comment)" ] && [ -n "$(value 'Comment\[it\]')" ] || fail "Comment in English and Italian"
  [ -x "$usr/bin/$(value Exec)" ] || fail "Exec=$(value Exec) is not an installed program"
  [ "$(value Icon)" = orvik ] || fail "Icon=$(value Icon)"
}

# The icon: the drawing, and each rendering at its own size.
check_icons() {
  local icons=$1/usr/share/icons/hicolor
  grep -q "<svg" "$icons/scalable/apps/orvik.svg" 2>/dev/null || fail "scalable icon missing"
  local side png size
  for side in 16 22 24 32 48 64 128 256; do
    png=$icons/${side}x${side}/apps/orvik.png
    size=$(identify -format '%wx%h' "$png" 2>/dev/null || true)
    [ "$size" = "${side}x${side}" ] || fail "icon ${side}x${side}: '$size'"
  done
}

# The AppStream metainfo: valid on its own and with the menu entry it names, without a single remark.
check_metainfo() {
  local root=$1
  local metainfo=$root/usr/share/metainfo/io.github.orvik.orvik.metainfo.xml
  if [ ! -f "$metainfo" ]; then
    fail "usr/share/metainfo/io.github.orvik.orvik.metainfo.xml missing"
    return
  fi
  local report
  report=$(appstreamcli validate --strict --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
  report=$(appstreamcli validate-tree --strict --no-net "$root" 2>&1) || fail "appstreamcli validate-tree: $report"
}

# The manual page: compressed as Debian wants, rendered by man without a warning, with the usual
# sections, and naming every option the installed program's --help lists.
check_manual_page() {
  local usr=$1/usr
  local page=$usr/share/man/man1/orvik.1.gz
  if ! gzip -t "$page" 2>/dev/null; then
    fail "usr/share/man/man1/orvik.1.gz missing or not gzip"
    return
  fi
  local warnings
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man reports on orvik.1: $warnings"
  local text section option
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS "EXIT STATUS" FILES EXAMPLES; do
    grep -q "^$section\$" <<<"$text" || fail "orvik.1 has no section $section"
  done
  local help
  help=$(QT_QPA_PLATFORM=offscreen timeout 60 "$usr/bin/orvik" --help 2>&1) || fail "orvik --help failed: $help"
  local options
  options=$(grep -oE -- '--[a-z][a-z-]+' <<<"$help" | sort -u)
  [ -n "$options" ] || fail "orvik --help lists no option: $help"
  for option in $options; do
    grep -qe "$option" <<<"$text" || fail "orvik.1 does not describe $option"
  done
}

# What Debian wants in the package's documentation folder: the machine-readable copyright file, naming
# the GPL 3 or later, and the changelog compressed.
check_documentation() {
  local doc=$1/usr/share/doc/orvik
  local copyright=$doc/copyright
  if [ -f "$copyright" ]; then
    head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
      || fail "copyright is not in the machine-readable format"
    grep -q '^License: GPL-3+$' "$copyright" || fail "copyright names no GPL-3+ license"
    grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "copyright does not point at the GPL text"
  else
    fail "usr/share/doc/orvik/copyright missing"
  fi
  gzip -t "$doc/changelog.Debian.gz" 2>/dev/null || fail "usr/share/doc/orvik/changelog.Debian.gz missing or not gzip"
}

# The fonts: the program reads its own fontconfig file, installed in its prefix, whatever the system prefers.
check_pinned_fonts() {
  local usr=$1/usr
  local conf=$usr/share/orvik/fonts.conf
  [ -f "$conf" ] || { fail "usr/share/orvik/fonts.conf missing"; return; }
  local out=$1/fonts-check
  mkdir -p "$out"
  # fontconfig names every configuration file it loads when asked to (FC_DEBUG's CONFIG bit).
  local loaded
  loaded=$(HOME=$out FC_DEBUG=1024 QT_QPA_PLATFORM=offscreen timeout 60 "$usr/bin/orvik" --export "$out/f.png" a=1 2>&1 \
    | grep -F "Loading config file from $conf" || true)
  [ -n "$loaded" ] || fail "the installed orvik does not read $conf"
  rm -rf "$out"
}

check_installed_tree() {
  check_programs "$1"
  check_pinned_fonts "$1"
  check_menu_entry "$1"
  check_icons "$1"
  check_metainfo "$1"
  check_manual_page "$1"
  check_documentation "$1"
}
