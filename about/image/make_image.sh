#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the About dialog's 182 x 62 picture: a growth curve rising over bars
# on a sky gradient, saved as a baseline JPEG (JFIF). Needs ImageMagick.
# Run from this folder: sh make_image.sh
set -eu
convert -size 182x62 gradient:'#dcefff-#7fb6e6' \
  -fill '#1f6f43' \
  -draw 'rectangle 10,48 24,58' -draw 'rectangle 30,44 44,58' -draw 'rectangle 50,39 64,58' \
  -draw 'rectangle 70,33 84,58' -draw 'rectangle 90,26 104,58' -draw 'rectangle 110,18 124,58' \
  -draw 'rectangle 130,10 144,58' \
  -fill none -stroke '#f2c14e' -strokewidth 3 \
  -draw 'bezier 6,52 80,48 130,30 176,4' \
  -stroke none -fill '#f2c14e' -draw 'circle 162,44 162,34' \
  -fill '#8a6d1f' -draw 'rectangle 161,38 163,50' \
  -strip -interlace none -quality 90 -sampling-factor 2x2 JPEG:image1.jpg
