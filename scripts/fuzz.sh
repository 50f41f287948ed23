#!/bin/sh
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs each one from its seed corpus in fuzz/corpus/.
# Usage: scripts/fuzz.sh [RUNS] [SEED]   (defaults: 20000 runs each, seed 1: deterministic)
# For a long session: scripts/fuzz.sh 10000000 $(date +%s)
set -e
cd "$(dirname "$0")/.."
RUNS=${1:-20000}
SEED=${2:-1}
BUILD=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXORA_BUILD_FUZZ=ON >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
status=0
for target in fuzz_genotype fuzz_traits fuzz_cli; do
    name=${target#fuzz_}
    work="$BUILD/corpus-$name"
    mkdir -p "$work"
    log="$BUILD/$target.log"
    echo "== $target: $RUNS runs, seed $SEED"
    if "$BUILD/bin/$target" -runs="$RUNS" -seed="$SEED" -max_len=256 -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$BUILD/$target-" "$work" "fuzz/corpus/$name" >"$log" 2>&1; then
        grep -E "^(stat::number_of_executed_units|Done)" "$log" || true
    else
        echo "$target found a problem:"
        tail -60 "$log"
        status=1
    fi
done
exit $status
