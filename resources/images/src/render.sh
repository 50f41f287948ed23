#!/bin/sh
# Renders the hand-drawn SVG sources in this folder to the PNG images of the resource tree
# and the application icon at the sizes installed in the icon theme.
# Needs rsvg-convert (Debian package librsvg2-bin); only run when a drawing changes.
set -e
cd "$(dirname "$0")"
for svg in *.svg; do
    name=${svg%.svg}
    [ "$name" = VexoraPunnettSquareCalculator ] && continue
    rsvg-convert -w 32 -h 32 "$svg" -o "../$name.png"
done
# Every size of the hicolor icon theme; the resource tree holds 16, 24, 32, 48 and 256.
for size in 16 22 24 32 36 48 64 72 96 128 192 256 512; do
    rsvg-convert -w $size -h $size VexoraPunnettSquareCalculator.svg -o "../VexoraPunnettSquareCalculator$size.png"
done
