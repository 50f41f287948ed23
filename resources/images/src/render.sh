#!/bin/sh
# Renders the hand-drawn SVG sources in this folder to the PNG images of the resource tree.
# Needs rsvg-convert (Debian package librsvg2-bin); only run when a drawing changes.
set -e
cd "$(dirname "$0")"
for svg in *.svg; do
    name=${svg%.svg}
    [ "$name" = VexoraPunnettSquareCalculator ] && continue
    rsvg-convert -w 32 -h 32 "$svg" -o "../$name.png"
done
for size in 16 24 32 48 256; do
    rsvg-convert -w $size -h $size VexoraPunnettSquareCalculator.svg -o "../VexoraPunnettSquareCalculator$size.png"
done
