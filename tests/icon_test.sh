#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The icons kept in the tree are what make_icon.sh renders from the SVG
# master today (so none is left stale after the master changes), at the sizes
# they are named for; the window's and the Windows executable's icon is one
# 48 x 48 picture in at most 256 colours with a transparent background.
# Usage: icon_test.sh ICON_DIR
set -eu
dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*" >&2; exit 1; }
id=io.github.quomira100.Quomira100

sh "$dir/make_icon.sh" "$scratch"
# Pixels that differ by more than a rounding step, in colour or in alpha.
differing() { compare -metric AE -fuzz 1% "$1" "$2" null: 2>&1 || true; }

for size in 16 24 32 48 64 128 256; do
  kept=$dir/hicolor/${size}x${size}/apps/$id.png
  [ "$(identify -format '%m %w %h' "$kept")" = "PNG $size $size" ] || fail "$kept is not a $size-pixel PNG"
  [ "$(differing "$kept" "$scratch/hicolor/${size}x${size}/apps/$id.png")" = 0 ] ||
    fail "$kept is not what make_icon.sh renders from the master; run sh app/icon/make_icon.sh"
done
for small in quomira100.png quomira100.ico; do
  [ "$(differing "$dir/$small" "$scratch/$small")" = 0 ] ||
    fail "$dir/$small is not what make_icon.sh renders from the master; run sh app/icon/make_icon.sh"
done
# The window's PNG and the executable's ICO show the same picture.
[ "$(differing "$dir/quomira100.png" "$dir/quomira100.ico")" = 0 ] || fail "the window's and the executable's icons differ"

# The PNG: 48 x 48, a palette of at most 256 colours, transparent corners.
[ "$(identify -format '%w %h' "$dir/quomira100.png")" = "48 48" ] || fail "the window's icon is not 48 x 48"
[ "$(identify -format '%[colors]' "$dir/quomira100.png")" -le 256 ] || fail "the window's icon has more than 256 colours"
file -b "$dir/quomira100.png" | grep -q 'colormap' || fail "the window's icon is no palette PNG: $(file -b "$dir/quomira100.png")"
# The ICO: one image, 48 x 48, 8 bits a pixel (its directory entry, bytes 4 to 17).
header=$(od -An -tu1 -j4 -N14 "$dir/quomira100.ico" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
set -- $header
[ "$1 $2" = "1 0" ] || fail "the ICO holds $1 images, not one"
[ "$3 $4" = "48 48" ] || fail "the ICO's image is $3 x $4, not 48 x 48"
[ "$9 ${10}" = "8 0" ] || fail "the ICO's image has $9 bits a pixel, not 8"
for icon in "$dir/quomira100.png" "$dir/quomira100.ico"; do
  [ "$(convert "$icon" -format '%[fx:p{0,0}.a] %[fx:p{24,24}.a]' info:)" = "0 1" ] ||
    fail "$icon: the corner is not transparent or the middle not opaque"
done
echo "the icons match their master"
