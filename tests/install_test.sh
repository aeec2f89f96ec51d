#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder and validates what a desktop reads:
# the desktop entry, the AppStream data, the icon and the man page; then
# builds the Debian package and checks its files and dependencies.
# Usage: install_test.sh BUILD_DIR
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
desktop-file-validate "$scratch/usr/share/applications/io.github.quomira100.Quomira100.desktop"
appstreamcli validate --no-net "$scratch/usr/share/metainfo/io.github.quomira100.Quomira100.metainfo.xml"
[ "$(identify -format '%w %h' "$scratch/usr/share/icons/hicolor/48x48/apps/quomira100.png")" = "48 48" ]
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$scratch/usr/share/man/man1/quomira.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "man page: $warnings"; exit 1; }
"$scratch/usr/bin/quomira" 6 0.1 100 | grep -qx '\$177.15609999999998'

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/quomira100_1.00_*.deb)
dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '/$' | sort > "$scratch/files"
cat > "$scratch/expected" <<LIST
./usr/bin/Quomira100
./usr/bin/quomira
./usr/share/applications/io.github.quomira100.Quomira100.desktop
./usr/share/icons/hicolor/48x48/apps/quomira100.png
./usr/share/man/man1/quomira.1
./usr/share/metainfo/io.github.quomira100.Quomira100.metainfo.xml
LIST
diff -u "$scratch/expected" "$scratch/files"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
  echo "$depends" | grep -q "$library" || { echo "the package does not depend on $library: $depends"; exit 1; }
done
echo "installed files valid; package $(basename "$deb") holds the expected files"
