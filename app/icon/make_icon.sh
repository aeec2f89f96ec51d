#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's 48 x 48, 256-colour icon: a rising staircase of bars
# over a coin, in PNG (window and desktop) and ICO (Windows executable) form.
# Needs ImageMagick. Run from this folder: sh make_icon.sh
set -eu
convert -size 48x48 xc:none \
  -fill '#1f6f43' -draw 'roundrectangle 1,1 46,46 8,8' \
  -fill '#f2c14e' -stroke '#8a6d1f' -strokewidth 2 -draw 'circle 16,31 16,20' \
  -stroke none -fill '#ffffff' \
  -draw 'rectangle 27,32 31,41' -draw 'rectangle 33,24 37,41' -draw 'rectangle 39,14 43,41' \
  -fill '#8a6d1f' -draw 'rectangle 15,25 17,37' \
  -colors 256 PNG8:quomira100.png
convert quomira100.png -type Palette -colors 256 quomira100.ico
