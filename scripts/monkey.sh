#!/bin/sh
# Usage: sh scripts/monkey.sh ACTIONS SEED [BUILD_FOLDER]
#
# Runs the random user of the main window (tests/hardening/test_monkey.cpp) for ACTIONS
# actions drawn from SEED (the seed defaults to the time). On a failure it prints the seed,
# the failure and the shortest list of that run's actions it finds that fails the same way:
# it keeps the actions up to the failing one and then leaves out halves, quarters, ... of the
# list as long as the rest still fails so, down to single actions. The list is printed as
# MONKEY_ONLY=... (which replays it) and action by action.
set -u
ACTIONS=${1:-3000}
SEED=${2:-$(date +%s)}
BUILD=${3:-build}
BIN="$BUILD/bin/test_monkey"
if [ ! -x "$BIN" ]; then
    echo "no $BIN: build it first (cmake --build $BUILD --target test_monkey)" >&2
    exit 2
fi
HOME_DIR=$(mktemp -d)
trap 'rm -rf "$HOME_DIR"' EXIT

# run LIST: runs the actions of LIST (space-separated indices; empty: the whole run) and sets
# KIND and AT to the failure and the index of the action it came after ("" when it passed).
# A crash counts as the failure "crash" at the last action begun.
run() {
    only=$(printf '%s' "$1" | tr ' ' ',' | sed 's/,$//')
    out=$(env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$HOME_DIR/config" HOME="$HOME_DIR" \
        LC_ALL=C.UTF-8 LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 MONKEY_ACTIONS="$ACTIONS" MONKEY_SEED="$SEED" \
        MONKEY_ONLY="$only" MONKEY_VERBOSE=1 "$BIN" randomUser 2>&1)
    rc=$?
    OUT=$out
    line=$(printf '%s\n' "$out" | grep -m1 '^MONKEY FAILURE')
    if [ -n "$line" ]; then
        KIND=$(printf '%s\n' "$line" | sed 's/^MONKEY FAILURE \([^ ]*\) at action.*/\1/')
        AT=$(printf '%s\n' "$line" | sed 's/.* at action \([0-9]*\).*/\1/')
    elif [ $rc -ne 0 ]; then
        KIND=crash
        AT=$(printf '%s\n' "$out" | sed -n 's/^QINFO *: TestMonkey::randomUser() \([0-9]*\): .*/\1/p' | tail -n 1)
    else
        KIND=
        AT=
    fi
}

# The actions of LIST up to and including index $2.
upto() {
    printf '%s\n' "$1" | awk -v last="$2" '{ for (k = 1; k <= NF; k++) if ($k <= last) printf "%s ", $k }'
}

echo "random user: $ACTIONS actions, seed $SEED"
run ""
if [ -z "$KIND" ]; then
    printf '%s\n' "$OUT" | grep 'actions of seed' | sed 's/^QINFO *: TestMonkey::randomUser() //'
    echo "passed"
    exit 0
fi
WANT=$KIND
printf '%s\n' "$OUT" | grep -m1 -A1 '^MONKEY FAILURE'
echo "shrinking (failure \"$WANT\" at action $AT)..."
# First the shortest tail of the run that still fails so, found by halving the distance
# between a start that fails and one that does not; then the actions left out one part at a
# time.
range() { awk -v a="$1" -v b="$2" 'BEGIN { for (k = a; k <= b; k++) printf "%s ", k }'; }
LAST=$AT
GOOD=0     # the tail from here fails
BAD=$LAST  # a start past which nothing is known to fail
while [ $(( BAD - GOOD )) -gt 1 ]; do
    MID=$(( (GOOD + BAD) / 2 ))
    run "$(range "$MID" "$LAST")"
    if [ "$KIND" = "$WANT" ] && [ "$AT" = "$LAST" ]; then GOOD=$MID; else BAD=$MID; fi
done
LIST=$(range "$GOOD" "$LAST")
COUNT=$(printf '%s\n' "$LIST" | wc -w)
echo "the last $COUNT actions fail so; leaving out parts of them..."
CHUNK=$(( COUNT / 2 ))
[ "$CHUNK" -lt 1 ] && CHUNK=1
while :; do
    START=0
    while [ "$START" -lt "$COUNT" ]; do
        CANDIDATE=$(printf '%s\n' "$LIST" | awk -v s="$START" -v c="$CHUNK" \
            '{ for (k = 1; k <= NF; k++) if (k <= s || k > s + c) printf "%s ", $k }')
        if [ -n "$CANDIDATE" ]; then
            run "$CANDIDATE"
            if [ "$KIND" = "$WANT" ]; then
                LIST=$(upto "$CANDIDATE" "$AT")
                COUNT=$(printf '%s\n' "$LIST" | wc -w)
                continue
            fi
        fi
        START=$(( START + CHUNK ))
    done
    [ "$CHUNK" -le 1 ] && break
    CHUNK=$(( CHUNK / 2 ))
done

run "$LIST"
echo
echo "seed $SEED, $ACTIONS actions: failure \"$WANT\"; the shortest list found has $COUNT action(s):"
echo "MONKEY_ONLY=$(printf '%s' "$LIST" | tr ' ' ',' | sed 's/,$//') MONKEY_SEED=$SEED MONKEY_ACTIONS=$ACTIONS $BIN"
printf '%s\n' "$OUT" | sed -n 's/^QINFO *: TestMonkey::randomUser() \([0-9]*: .*\)/  \1/p'
printf '%s\n' "$OUT" | grep -m1 -A1 '^MONKEY FAILURE'
exit 1
