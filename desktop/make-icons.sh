#!/usr/bin/env bash
# Renders the PNG icons in desktop/icons/<size>/ from the one SVG, with
# rsvg-convert (Debian package librsvg2-bin). Run it after changing the SVG and
# commit the results:  desktop/make-icons.sh
#
# Each size is fitted to its pixel grid: the frame is always a whole number of
# pixels wide, and below 32 px, where the word cannot be read, the discs take
# the whole board instead.
set -euo pipefail
cd "$(dirname "$0")"
source=io.github.orvan.Orvan.svg
sizes=(16 24 32 48 64 128 256)

for size in "${sizes[@]}"; do
    frame_px=$(( size >= 128 ? size / 64 : 1 ))
    # The frame's inner edge in the SVG's 256-unit square, at whole pixels.
    inner=$(awk -v s="$size" -v p="$frame_px" 'BEGIN { printf "%.4f", p * 256 / s }')
    outer=$(awk -v i="$inner" 'BEGIN { printf "%.4f", 256 - i }')
    edits=(-e "s|M8 8V248H248V8Z|M$inner ${inner}V${outer}H${outer}V${inner}Z|")
    if (( size < 32 )); then
        # No word; the 192-unit disc block grows to fill the frame, centred.
        edits+=(-e '/<!-- word -->/,/<!-- \/word -->/d'
                -e 's|id="discs" transform="translate(0 0)"|id="discs" transform="translate(-10.6667 -36.6667) scale(1.0833)"|')
    fi
    mkdir -p "icons/$size"
    sed "${edits[@]}" "$source" | rsvg-convert -w "$size" -h "$size" -o "icons/$size/io.github.orvan.Orvan.png"
done
echo "rendered ${sizes[*]} px into desktop/icons/"
