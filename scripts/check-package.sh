#!/bin/sh
# Makes and checks the Debian package of a build folder (default build-tests; scripts/package.sh
# makes the Release one in build-package):
# - the package holds every runtime folder and file of the build (the programs, Languages/,
#   Help/, "Traits files/") and the files a Debian system expects beside them;
# - unpacked into a temporary root (dpkg -x), its punnett prints the version and a cross with
#   one of its traits files as the built punnett does, and its window program starts;
# - lintian finds no error and no warning (its remarks are printed).
set -e
cd "$(dirname "$0")/.."
BUILD=${1:-build-tests}
[ -f "$BUILD/CPackConfig.cmake" ] || { echo "$BUILD is not a configured build folder"; exit 1; }
rm -f "$BUILD"/vexora-punnett_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
DEB=$(ls "$BUILD"/vexora-punnett_*.deb)
echo "package: $DEB"
ROOT=$(mktemp -d)
trap 'rm -rf "$ROOT"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

# The file list.
dpkg-deb -c "$DEB" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | sed 's|^\./|/|; s|/$||' > "$ROOT/list"
has() { grep -qxF -- "$1" "$ROOT/list" || fail "the package lacks $1"; }
LIB=/usr/lib/vexora-punnett
has "$LIB/VexoraPunnettSquareCalculator"
has "/usr/bin/punnett"
has "/usr/bin/vexora-punnett-square-calculator -> ../lib/vexora-punnett/VexoraPunnettSquareCalculator"
# Every folder beside the built programs, with every file in it.
(cd "$BUILD/bin" && find . -mindepth 1 -type d | sed 's|^\./||') > "$ROOT/dirs"
[ -s "$ROOT/dirs" ] || fail "no runtime folders in $BUILD/bin"
while IFS= read -r dir; do
    has "$LIB/$dir"
    (cd "$BUILD/bin" && find "./$dir" -maxdepth 1 -type f | sed 's|^\./||') | while IFS= read -r file; do
        grep -qxF -- "$LIB/$file" "$ROOT/list" || echo "FAIL: the package lacks $LIB/$file"
    done >> "$ROOT/missing"
done < "$ROOT/dirs"
[ -s "$ROOT/missing" ] && { cat "$ROOT/missing"; status=1; }
for lang in "" _ru_RU; do
    has "$LIB/Help/PunnettSquareCalculatorHelp$lang.qhc"
    has "$LIB/Help/PunnettSquareCalculatorHelp$lang.qch"
done
has "$LIB/Languages/language_ru_RU.qm"
has "/usr/share/applications/vexora-punnett-square-calculator.desktop"
for size in 16 22 24 32 36 48 64 72 96 128 192 256 512; do
    has "/usr/share/icons/hicolor/${size}x${size}/apps/vexora-punnett-square-calculator.png"
done
has "/usr/share/icons/hicolor/scalable/apps/vexora-punnett-square-calculator.svg"
for size in 16 22 24; do
    has "/usr/share/icons/hicolor/${size}x${size}/apps/vexora-punnett-square-calculator.svg"
done
has "/usr/share/icons/hicolor/symbolic/apps/vexora-punnett-square-calculator-symbolic.svg"
has "/usr/share/metainfo/org.example.vexora_punnett.calculator.metainfo.xml"
has "/usr/share/man/man1/punnett.1.gz"
has "/usr/share/man/man1/vexora-punnett-square-calculator.1.gz"
has "/usr/share/bash-completion/completions/punnett"
has "/usr/share/doc/vexora-punnett/copyright"
has "/usr/share/doc/vexora-punnett/changelog.gz"

# The dependencies: the linked Qt libraries found by dpkg-shlibdeps, and what Qt loads by name.
depends=$(dpkg-deb -f "$DEB" Depends)
echo "Depends: $depends"
for p in libqt5widgets5 libqt5help5 libqt5sql5-sqlite libqt5svg5 qttranslations5-l10n; do
    echo "$depends" | grep -q "\\b$p\\b" || fail "Depends lacks $p"
done

# Unpacked: the programs run from the temporary root.
dpkg -x "$DEB" "$ROOT/root"
version=$(sed -n 's/^project(VexoraPunnettSquareCalculator VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
first=$("$ROOT/root/usr/bin/punnett" --version | head -n 1)
[ "$first" = "punnett (Vexora Punnett Square Calculator) $version" ] || fail "punnett --version says '$first'"
first=$("$ROOT/root/usr/bin/vexora-punnett-square-calculator" --version | head -n 1)
[ "$first" = "vexora-punnett-square-calculator (Vexora Punnett Square Calculator) $version" ] ||
    fail "vexora-punnett-square-calculator --version says '$first'"
peas="Mendel's peas - seed colour and shape.txt"
"$ROOT/root/usr/bin/punnett" cross YyRr --type traits --traits "$ROOT/root$LIB/Traits files/$peas" --with-genotypes > "$ROOT/installed.txt" ||
    fail "the installed punnett cross failed"
"$BUILD/bin/punnett" cross YyRr --type traits --traits "$BUILD/bin/Traits files/$peas" --with-genotypes > "$ROOT/built.txt"
cmp -s "$ROOT/installed.txt" "$ROOT/built.txt" || fail "the installed punnett cross prints otherwise than the built one"
grep -q . "$ROOT/installed.txt" || fail "the installed punnett cross printed nothing"
# The window program starts off screen and keeps running until it is stopped.
mkdir -p "$ROOT/home"
code=0
HOME="$ROOT/home" XDG_CONFIG_HOME="$ROOT/home/config" QT_QPA_PLATFORM=offscreen \
    timeout 5 "$ROOT/root/usr/bin/vexora-punnett-square-calculator" > "$ROOT/gui.log" 2>&1 || code=$?
[ "$code" -eq 124 ] || { cat "$ROOT/gui.log"; fail "the installed window program ended with $code instead of running"; }

# lintian: no error and no warning; its remarks (I:) are printed.
LC_ALL=C.UTF-8 lintian --display-info --fail-on error,warning "$DEB" || fail "lintian finds errors or warnings"

[ $status -eq 0 ] && echo "package: ok"
exit $status
