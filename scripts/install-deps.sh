#!/bin/sh
# Installs the Debian 12 packages the build, the tests, the manual and the fuzzers need.
# Runs apt-get only when something is missing; uses sudo when not root.
set -e
PACKAGES="cmake make g++ clang libclang-rt-14-dev qtbase5-dev qttools5-dev qttools5-dev-tools \
libqt5sql5-sqlite libqt5help5 libgtest-dev libbenchmark-dev xauth"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
