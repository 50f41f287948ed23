#!/bin/sh
# Installs the Debian 12 packages the build, the tests, the manual and the fuzzers need:
# Qt 5 (Core, Gui, Widgets, Concurrent, PrintSupport, Test, Sql from qtbase5-dev; Help and LinguistTools
# from qttools5-dev; lrelease and qhelpgenerator from qttools5-dev-tools), the SQLite driver
# the help engine reads its collections with, clang with its fuzzer runtime, and Google
# Benchmark for the optional benchmarks; Qt Charts, Qt SVG and Boost.Math (header-only) for
# the goodness-of-fit chart, the square's pictures and the statistical distributions; Qt's own
# translations (qttranslations5-l10n) for its dialogs in Russian. For the Debian package and
# its checks: help2man (the manual pages), dpkg-dev and file (dpkg-shlibdeps finds the package's
# dependencies for cpack), lintian, appstream and desktop-file-utils (the validators), and
# bash-completion (the completion of punnett in an interactive shell); fonts-dejavu-core, the
# fixed font of the screenshots.
# Runs apt-get only when something is missing; uses sudo when not root.
set -e
PACKAGES="cmake make g++ clang libclang-rt-14-dev qtbase5-dev qttools5-dev qttools5-dev-tools \
libqt5sql5-sqlite libqt5help5 libbenchmark-dev libqt5charts5-dev libqt5svg5-dev libboost-dev qttranslations5-l10n \
help2man dpkg-dev file lintian appstream desktop-file-utils bash-completion fonts-dejavu-core"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
