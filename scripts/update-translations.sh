#!/bin/sh
# Refreshes the translation sources from the code (not part of the build).
# Usage: scripts/update-translations.sh [MODULE...]; modules: app punnett crossingover calculators help fit
set -e
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-lupdate}
command -v "$LUPDATE" >/dev/null 2>&1 || LUPDATE=/usr/lib/qt5/bin/lupdate
dirs_of() {
    case "$1" in
        app) echo "app app/base" ;;
        punnett) echo "pages/punnett genetics/enginemessage.cpp" ;;
        crossingover) echo "pages/crossingover" ;;
        calculators) echo "pages/calculators" ;;
        help) echo "help" ;;
        # the goodness-of-fit test's sentences and messages, which the engine writes
        fit) echo "genetics/goodnessoffit.cpp genetics/linkagetest.cpp" ;;
        *) echo "unknown module $1" >&2; exit 2 ;;
    esac
}
modules=${*:-app punnett crossingover calculators help fit}
for m in $modules; do
    for locale in en_EN ru_RU; do
        # shellcheck disable=SC2046
        "$LUPDATE" -silent -no-obsolete -locations none $(dirs_of "$m") -ts "translations/${m}_${locale}.ts"
    done
done
