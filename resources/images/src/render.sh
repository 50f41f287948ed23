#!/bin/sh
# Renders the hand-drawn SVG sources in this folder to the PNG images of the resource tree
# and the application icon at the sizes installed in the icon theme: 16, 22 and 24 pixels from
# the small drawing (fewer, thicker shapes that stay legible), the others from the large one.
# The symbolic icon is installed as it is drawn.
# Needs rsvg-convert (Debian package librsvg2-bin); only run when a drawing changes.
set -e
cd "$(dirname "$0")"
for svg in *.svg; do
    name=${svg%.svg}
    case "$name" in VexoraPunnettSquareCalculator*) continue ;; esac
    rsvg-convert -w 32 -h 32 "$svg" -o "../$name.png"
done
# Every size of the hicolor icon theme; the resource tree holds them all for the window icon.
for size in 16 22 24 32 36 48 64 72 96 128 192 256 512; do
    drawing=VexoraPunnettSquareCalculator
    [ $size -le 24 ] && drawing=VexoraPunnettSquareCalculatorSmall
    rsvg-convert -w $size -h $size $drawing.svg -o "../VexoraPunnettSquareCalculator$size.png"
done
