#!/bin/sh
# Validates the desktop integration as configured in a build folder (default build-tests):
# the menu entry with desktop-file-validate, the AppStream metadata with appstreamcli.
# Hints are printed; a warning or an error fails.
cd "$(dirname "$0")/.."
BUILD=${1:-build-tests}
status=0
for desktop in "$BUILD"/app/*.desktop; do
    [ -f "$desktop" ] || { echo "no .desktop file in $BUILD/app"; exit 1; }
    out=$(desktop-file-validate "$desktop" 2>&1) || status=1
    [ -n "$out" ] && echo "$out"
    echo "$out" | grep -E ': (error|warning): ' >/dev/null && status=1
done
for metainfo in "$BUILD"/app/*.metainfo.xml; do
    [ -f "$metainfo" ] || { echo "no .metainfo.xml file in $BUILD/app"; exit 1; }
    appstreamcli validate --no-net --explain "$metainfo" || status=1
done
[ $status -eq 0 ] && echo "desktop entry and AppStream metadata: ok"
exit $status
