#!/bin/sh
# Builds and runs every test headless. --sanitize builds with AddressSanitizer and
# UndefinedBehaviorSanitizer in a separate build folder.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
BUILD=build-tests
FLAGS=""
if [ "$1" = "--sanitize" ]; then
    BUILD=build-asan
    FLAGS="-DVEXORA_SANITIZE=ON"
fi
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXORA_BUILD_TESTS=ON $FLAGS
cmake --build "$BUILD" -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
