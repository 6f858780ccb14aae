#!/usr/bin/env bash
# The Debian package as a user gets it: built by CPack from the build tree,
# its control fields, its exact file list, the desktop entry and the AppStream
# description validated, and the programs unpacked into a scratch root run
# there, finding their own installed data and not the build tree's.
#   check_package.sh BUILD_DIR VERSION
set -euo pipefail

build=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
expect_contains() { # WHAT TEXT NEEDLE
    case "$2" in
    *"$3"*) ;;
    *) fail "$1 lacks \"$3\": $2" ;;
    esac
}

# ---- the package ----------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
arch=$(dpkg --print-architecture)
deb="$tmp/out/tavrilo_${version}-1_${arch}.deb"
[ -f "$deb" ] || { ls "$tmp/out" >&2; echo "FAIL: no $deb" >&2; exit 1; }

# ---- control fields -------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tavrilo ] || fail "Package: $(field Package)"
[ "$(field Version)" = "${version}-1" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = misc ] || fail "Section: $(field Section)"
expect_contains Maintainer "$(field Maintainer)" "<"
# Computed from the programs' libraries by dpkg-shlibdeps, with versions,
# plus the parts the toolkit loads at run time.
depends=$(field Depends)
for lib in "libqt6widgets6 (>=" "libqt6core6 (>=" "libqt6sql6 (>=" "libqt6printsupport6 (>=" \
    "libicu" "libxlsxwriter" "libc6 (>=" "libstdc++6 (>=" \
    libqt6sql6-sqlite qt6-translations-l10n; do
    expect_contains Depends "$depends" "$lib"
done
description=$(field Description)
expect_contains Description "$description" "timetable"
expect_contains Description "$description" "расписание"

# ---- the file list: exactly these files, nothing of the build (tests,
# benchmarks, build tools) ----------------------------------------------------------
expected="./usr/bin/tavrilo
./usr/bin/tavrilo-cli
./usr/share/applications/org.tavrilo.Tavrilo.desktop
./usr/share/icons/hicolor/128x128/apps/org.tavrilo.Tavrilo.png
./usr/share/icons/hicolor/16x16/apps/org.tavrilo.Tavrilo.png
./usr/share/icons/hicolor/22x22/apps/org.tavrilo.Tavrilo.png
./usr/share/icons/hicolor/24x24/apps/org.tavrilo.Tavrilo.png
./usr/share/icons/hicolor/256x256/apps/org.tavrilo.Tavrilo.png
./usr/share/icons/hicolor/32x32/apps/org.tavrilo.Tavrilo.png
./usr/share/icons/hicolor/48x48/apps/org.tavrilo.Tavrilo.png
./usr/share/icons/hicolor/64x64/apps/org.tavrilo.Tavrilo.png
./usr/share/icons/hicolor/scalable/apps/org.tavrilo.Tavrilo.svg
./usr/share/man/man1/tavrilo-cli.1.gz
./usr/share/man/man1/tavrilo.1.gz
./usr/share/metainfo/org.tavrilo.Tavrilo.metainfo.xml
./usr/share/tavrilo/demo.rsp
./usr/share/tavrilo/empty.rsp
./usr/share/tavrilo/term.rsp
./usr/share/tavrilo/institution.sqlite"
# The user guide's files, when the build installs one, are checked apart.
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | grep -v '^./usr/share/doc/' | LC_ALL=C sort)
expected=$(echo "$expected" | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "file list differs:
$(diff <(echo "$expected") <(echo "$actual"))"
# The user guide, which F1 opens, with its pictures.
guide=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep '^./usr/share/doc/tavrilo/guide/' || true)
echo "$guide" | grep -qx './usr/share/doc/tavrilo/guide/index.html' || fail "no user guide in the package"
echo "$guide" | grep -q '^./usr/share/doc/tavrilo/guide/images/.*\.png$' || fail "no pictures of the user guide"

# ---- unpacked into a scratch root -----------------------------------------------
root="$tmp/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"

desktop-file-validate "$share/applications/org.tavrilo.Tavrilo.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/org.tavrilo.Tavrilo.metainfo.xml" ||
    fail "appstreamcli validate"
expect_contains metainfo "$(cat "$share/metainfo/org.tavrilo.Tavrilo.metainfo.xml")" \
    "<release version=\"$version\""
for size in 16 22 24 32 48 64 128 256; do
    expect_contains "icon $size" "$(file "$share/icons/hicolor/${size}x${size}/apps/org.tavrilo.Tavrilo.png")" \
        "PNG image data, $size x $size"
done
for page in tavrilo tavrilo-cli; do
    expect_contains "man page $page" "$(gzip -dc "$share/man/man1/$page.1.gz" | head -n 1)" "$version"
done
expect_contains "tavrilo" "$(file "$root/usr/bin/tavrilo")" "stripped"

# The programs run with no settings file, no display and no build tree around.
run() {
    env -i PATH=/usr/bin:/bin HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" \
        XDG_RUNTIME_DIR="$tmp" LANG=C.UTF-8 "$@"
}
mkdir -p "$tmp/home" "$tmp/config"
[ "$(run "$root/usr/bin/tavrilo-cli" --version)" = "tavrilo-cli $version" ] ||
    fail "tavrilo-cli --version: $(run "$root/usr/bin/tavrilo-cli" --version 2>&1)"
[ "$(run "$root/usr/bin/tavrilo" --version)" = "tavrilo $version" ] ||
    fail "tavrilo --version: $(run "$root/usr/bin/tavrilo" --version 2>&1)"
info=$(run "$root/usr/bin/tavrilo-cli" info "$share/tavrilo/demo.rsp") || fail "info on the demo: $info"
expect_contains "info on the demo" "$info" "Групп"
# Without a settings file the institution database is the installed demo.
db=$(run "$root/usr/bin/tavrilo-cli" db) || fail "db: $db"
expect_contains "db" "$db" "$share/tavrilo/institution.sqlite"
expect_contains "db" "$db" "Kadry.DB: 39"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package $(basename "$deb"): control, files, desktop entry, metainfo and programs checked"
