#!/bin/sh
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs each one from its seed corpus in fuzz/corpus/.
# Usage: scripts/fuzz.sh [RUNS] [SEED]   (defaults: 20000 runs each, 5000 of the genotype target,
# 10000 of the observed-counts target, seed 1: deterministic)
# Without arguments (CI) each target starts from its seeds alone; with them, what a target
# finds is kept in build-fuzz/corpus-NAME for the next session.
# For a long session: scripts/fuzz.sh 10000000 $(date +%s)
set -e
cd "$(dirname "$0")/.."
RUNS=${1:-20000}
SEED=${2:-1}
BUILD=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXORA_BUILD_FUZZ=ON >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
status=0
for target in fuzz_genotype fuzz_traits fuzz_cli fuzz_observed fuzz_pasted fuzz_options; do
    name=${target#fuzz_}
    work="$BUILD/corpus-$name"
    runs=$RUNS
    if [ $# -eq 0 ]; then
        # The CI run starts from the seeds alone each time, so it always runs the same inputs.
        work="$BUILD/smoke-corpus-$name"
        rm -rf "$work"
        # A genotype input is a whole calculation, ten times slower than the others' inputs.
        [ "$target" = fuzz_genotype ] && runs=5000
        # Each tested input of the observed counts draws a short Monte Carlo run.
        [ "$target" = fuzz_observed ] && runs=10000
    fi
    mkdir -p "$work"
    log="$BUILD/$target.log"
    echo "== $target: $runs runs, seed $SEED"
    if "$BUILD/bin/$target" -runs="$runs" -seed="$SEED" -max_len=256 -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$BUILD/$target-" "$work" "fuzz/corpus/$name" >"$log" 2>&1; then
        grep -E "^(stat::number_of_executed_units|Done)" "$log" || true
    else
        echo "$target found a problem:"
        tail -60 "$log"
        status=1
    fi
done
exit $status
