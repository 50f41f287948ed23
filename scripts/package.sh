#!/bin/sh
# Builds the Debian package: a Release build in build-package/ with Debian's hardening flags,
# then cpack. Install it with
#     sudo apt install ./build-package/vexora-punnett_*.deb
# (sh scripts/check-package.sh build-package checks it.)
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_BUILD_MAINT_OPTIONS
eval "$(dpkg-buildflags --export=sh)"
CXXFLAGS="$CXXFLAGS $CPPFLAGS"
export CXXFLAGS LDFLAGS
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DVEXORA_BUILD_TESTS=OFF -DVEXORA_BUILD_BENCH=OFF
cmake --build build-package -j"$(nproc)"
rm -f build-package/vexora-punnett_*.deb
(cd build-package && cpack -G DEB)
ls build-package/vexora-punnett_*.deb
