#!/bin/sh
# Renders the PNG sizes of the icon from lexipeek.svg (needs rsvg-convert, Debian package
# librsvg2-bin). Every size is a multiple of 16, the grid the drawing is made on, so the
# board's lines stay sharp. Run it after changing the drawing and commit the result.
#
# Usage: data/icons/render-icons.sh [output-folder]   (default: data/icons/hicolor)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/hicolor}
for size in 16 32 48 64 128 256; do
    mkdir -p "$out/${size}x${size}/apps"
    rsvg-convert --width="$size" --height="$size" \
        --output="$out/${size}x${size}/apps/lexipeek.png" "$here/lexipeek.svg"
done
