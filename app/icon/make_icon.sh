#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every icon of the program from the one master,
# hicolor/scalable/apps/io.github.quomira100.Quomira100.svg:
#   hicolor/NxN/apps/io.github.quomira100.Quomira100.png  the desktop's sizes
#   quomira100.png  the window's icon, 48 x 48 in 256 colours (Qt resource)
#   quomira100.ico  the Windows executable's icon, the same picture
# Needs rsvg-convert (librsvg2-bin) and ImageMagick.
# Usage: sh make_icon.sh [OUTPUT_DIR]   (default: this folder)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here}
name=io.github.quomira100.Quomira100
master=$here/hicolor/scalable/apps/$name.svg

for size in 16 24 32 48 64 128 256; do
  mkdir -p "$out/hicolor/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "$out/hicolor/${size}x${size}/apps/$name.png" "$master"
done

# The 48-pixel picture in 256 colours with a one-bit mask, as a Windows icon
# holds it; the window's PNG is the same picture. No time stamps, so that the
# same master always gives the same bytes.
rsvg-convert --width 48 --height 48 --format png "$master" |
  convert png:- -strip -channel A -threshold 50% +channel -colors 256 \
    -define png:exclude-chunks=date,time PNG8:"$out/quomira100.png"
convert "$out/quomira100.png" -colors 256 "$out/quomira100.ico"
