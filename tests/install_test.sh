#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build with DESTDIR into a scratch folder and validates what a
# desktop reads: the desktop entry, the AppStream data, the icons, the manual
# pages, the shell completions and the upstream documents; then builds the
# Debian package and checks that it holds exactly the installed tree, file for
# file and byte for byte, with Debian's documents in place of the upstream
# ones, and the libraries it needs.
# Usage: install_test.sh BUILD_DIR
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*" >&2; exit 1; }

# A test identity under example.org, the domain kept for examples.
export DEBFULLNAME="Quomira Test Packager" DEBEMAIL="packager@example.org"
root=$scratch/root
DESTDIR=$root cmake --install "$build" --prefix /usr --strip >/dev/null
share=$root/usr/share
id=io.github.quomira100.Quomira100

# The desktop entry, with nothing to remark on.
out=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) || fail "$out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
# The AppStream data is the build's, which metainfo_test validates.
cmp -s "$share/metainfo/$id.metainfo.xml" "$build/app/$id.metainfo.xml" ||
  fail "the installed AppStream data is not the build's $build/app/$id.metainfo.xml"
source_dir=$(cd "$(dirname "$0")/.." && pwd)

# The icon is found under the desktop entry's id, at every size it is drawn.
icon=$(sed -n 's/^Icon=//p' "$share/applications/$id.desktop")
[ "$icon" = "$id" ] || fail "the desktop entry's icon is '$icon', not its id $id"
for size in 16 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ "$(identify -format '%m %w %h' "$png")" = "PNG $size $size" ] || fail "$png is not a $size-pixel PNG"
done
svg=$share/icons/hicolor/scalable/apps/$icon.svg
rsvg-convert --width 64 --height 64 "$svg" >/dev/null || fail "$svg does not render"

# Manual pages for both programs, compressed with gzip -9n, without warnings.
for page in quomira Quomira100; do
  gz=$share/man/man1/$page.1.gz
  file -b "$gz" | grep -q 'max compression' || fail "$gz: $(file -b "$gz")"
  ! file -b "$gz" | grep -q -e 'last modified' -e ', was "' || fail "$gz keeps a time stamp or name: $(file -b "$gz")"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page $page: $warnings"
  [ -x "$root/usr/bin/$page" ] || fail "no program $page for the man page $page.1"
done
"$root/usr/bin/quomira" 6 0.1 100 | grep -qx '\$177.15609999999998' || fail "the installed quomira does not calculate"

# bash-completion's own loader finds the completion by the command's name in
# the installed data folder, and it completes the options.
found=$(XDG_DATA_DIRS=$share BASH_COMPLETION_USER_DIR=$scratch/none bash -c '
  . /usr/share/bash-completion/bash_completion
  __load_completion quomira || exit 1
  COMP_WORDS=(quomira --t) COMP_CWORD=1
  $(complete -p quomira | sed -n "s/.* -F \([^ ]*\) .*/\1/p") quomira --t quomira
  echo "${COMPREPLY[*]}"')
[ "$found" = "--table" ] || fail "bash-completion does not complete quomira from $share: '$found'"
zsh_file=$share/zsh/vendor-completions/_quomira
fish_file=$share/fish/vendor_completions.d/quomira.fish
head -n 1 "$zsh_file" | grep -qx '#compdef quomira' || fail "$zsh_file is not a zsh completion for quomira"
grep -q '^complete -c quomira ' "$fish_file" || fail "$fish_file is not a fish completion for quomira"

# The upstream documents, as they are in the source tree; Debian's own
# documents are the package's alone.
doc=$share/doc/quomira100
cmp -s "$doc/NEWS" "$source_dir/NEWS" || fail "$doc/NEWS is not the tree's NEWS"
cmp -s "$doc/LICENSE" "$source_dir/LICENSE" || fail "$doc/LICENSE is not the tree's LICENSE"

(cd "$root" && find . ! -type d | sort) > "$scratch/installed"
cat > "$scratch/expected" <<LIST
./usr/bin/Quomira100
./usr/bin/quomira
./usr/share/applications/$id.desktop
./usr/share/bash-completion/completions/quomira
./usr/share/doc/quomira100/LICENSE
./usr/share/doc/quomira100/NEWS
./usr/share/fish/vendor_completions.d/quomira.fish
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/16x16/apps/$id.png
./usr/share/icons/hicolor/24x24/apps/$id.png
./usr/share/icons/hicolor/256x256/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/man1/Quomira100.1.gz
./usr/share/man/man1/quomira.1.gz
./usr/share/metainfo/$id.metainfo.xml
./usr/share/zsh/vendor-completions/_quomira
LIST
diff -u "$scratch/expected" "$scratch/installed" || fail "cmake --install installs other files than expected"

# The package holds the same tree, with the same bytes, but for the
# documents: Debian's copyright file and changelog in place of the upstream
# licence and release notes.
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
version=$(cat "$build/generated/display_version")
deb=$(ls "$scratch"/package/quomira100_"$version"_*.deb)
mkdir "$scratch/unpacked"
dpkg-deb -x "$deb" "$scratch/unpacked"
(cd "$scratch/unpacked" && find . ! -type d | sort) > "$scratch/packaged"
{
  grep -v -e '^\./usr/share/doc/quomira100/NEWS$' -e '^\./usr/share/doc/quomira100/LICENSE$' "$scratch/installed"
  echo ./usr/share/doc/quomira100/changelog.gz
  echo ./usr/share/doc/quomira100/copyright
} | sort > "$scratch/expected-package"
diff -u "$scratch/expected-package" "$scratch/packaged" || fail "the package holds other files than cmake --install and Debian's documents"
grep -v '^\./usr/share/doc/' "$scratch/installed" | while read -r path; do
  cmp -s "$root/$path" "$scratch/unpacked/$path" || fail "$path differs between the package and cmake --install"
done

# Debian's documents in the package.
pkgdoc=$scratch/unpacked/usr/share/doc/quomira100
cmp -s "$pkgdoc/copyright" "$source_dir/packaging/copyright" || fail "the package's copyright is not packaging/copyright"
file -b "$pkgdoc/changelog.gz" | grep -q 'max compression' || fail "changelog.gz: $(file -b "$pkgdoc/changelog.gz")"
gzip -dc "$pkgdoc/changelog.gz" > "$scratch/changelog"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version" ] || fail "the changelog's newest entry is not $version"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Maintainer)" = "$DEBFULLNAME <$DEBEMAIL>" ] ||
  fail "the changelog is not signed by the packager: $(dpkg-parsechangelog -l "$scratch/changelog" -S Maintainer)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
  echo "$depends" | grep -q "$library" || fail "the package does not depend on $library: $depends"
done
echo "installed files valid; package $(basename "$deb") holds exactly the installed tree"
