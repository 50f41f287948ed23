#!/bin/sh
# Takes the pictures of the README, the manual and the AppStream metadata: builds the tool
# vexora-screenshots in a build folder (default build-tests) and runs it off screen, which shows
# each page of the main window with its example calculated, in English and Russian, at the
# window's opening size in the Fusion style with DejaVu Sans (fonts-dejavu-core).
# Usage: sh scripts/screenshots.sh [BUILD [FOLDER]]   FOLDER defaults to docs/screenshots
# (commit the pictures after a change of the windows; CI writes them to a temporary folder).
set -e
cd "$(dirname "$0")/.."
BUILD=${1:-build-tests}
OUT=${2:-docs/screenshots}
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j "$(nproc)" --target vexora-screenshots >/dev/null
mkdir -p "$OUT"
"$BUILD/bin/vexora-screenshots" "$OUT" 2>&1 | grep -v -e '^QStandardPaths: XDG_RUNTIME_DIR' -e '^This plugin does not support' || true
status=0
for page in punnett square test results crossingover linkage fruitfly progeny; do
    for lang in en ru; do
        file "$OUT/$page-$lang.png" | grep -q 'PNG image data' ||
            { echo "screenshots: $OUT/$page-$lang.png is missing or not a PNG picture"; status=1; }
    done
done
[ $status -eq 0 ] && echo "screenshots: $(du -ch "$OUT"/*.png | tail -n 1 | cut -f 1) in $OUT"
exit $status
