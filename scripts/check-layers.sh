#!/bin/sh
# Checks the rule of the layers: the engine (genetics/), the pictures of the square (pictures/)
# and the command-line tool (cli/) include nothing of the windows (app/, pages/, help/), the
# engine nothing of the pictures, and the pages and the help window
# include of app/ only its base (app/base/). Every include names its folder from the root.
cd "$(dirname "$0")/.."
status=0
bad() { echo "layer rule broken: $1"; status=1; }
for f in $(git ls-files 'genetics/*.cpp' 'genetics/*.h' 'pictures/*.cpp' 'pictures/*.h' 'cli/*.cpp' 'cli/*.h'); do
    grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(app\|pages\|help\)/' "$f" | while read -r line; do bad "$line"; done
    grep -q '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(app\|pages\|help\)/' "$f" && status=1
done
for f in $(git ls-files 'pages/*.cpp' 'pages/*.h' 'help/*.cpp' 'help/*.h'); do
    if grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"app/' "$f" | grep -v '"app/base/' >/dev/null; then
        grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"app/' "$f" | grep -v '"app/base/' | sed "s|^|$f:|" | while read -r line; do bad "$line"; done
        status=1
    fi
done
for f in $(git ls-files 'genetics/*.cpp' 'genetics/*.h'); do
    if grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"pictures/' "$f" >/dev/null; then
        grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"pictures/' "$f" | sed "s|^|$f:|" | while read -r line; do bad "$line"; done
        status=1
    fi
done
# Bare includes of the project's own headers (generated ui_ headers and .moc files aside).
for f in $(git ls-files '*.cpp' '*.h'); do
    if grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]*\.h"' "$f" | grep -v '"ui_' >/dev/null; then
        grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]*\.h"' "$f" | grep -v '"ui_' | sed "s|^|$f: bare include |" | while read -r line; do bad "$line"; done
        status=1
    fi
done
[ $status -eq 0 ] && echo "layers: ok"
exit $status
