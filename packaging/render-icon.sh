#!/usr/bin/env bash
# Renders the 32×32 application icon from the scalable one and reduces it to a
# 16-colour palette image, as small desktops and menus show it best.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"
raw=$(mktemp --suffix=.png)
trap 'rm -f "$raw"' EXIT
rsvg-convert --width 32 --height 32 --background-color black orvani.svg --output "$raw"
convert "$raw" -alpha off -dither None -colors 16 -define png:bit-depth=4 \
    -define png:color-type=3 -strip PNG8:orvani.png
