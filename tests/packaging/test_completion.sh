#!/bin/bash
# The bash completion of punnett: it loads in a plain bash, completes "punnett cr" to "cross",
# offers every command, option and listed value that the tool's own help names, and file names
# for --traits, --output and --observed @FILE.
# Usage: test_completion.sh COMPLETION PUNNETT
set -u
completion="$1"
punnett="$2"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# shellcheck disable=SC1090
source "$completion" || { echo "FAIL: $completion does not load"; exit 1; }
[ "$(complete -p punnett 2>/dev/null)" = "complete -F _punnett punnett" ] || fail "no completion registered for punnett"

# The words offered for a command line whose last word is being typed.
offered() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _punnett 2>/dev/null
    printf '%s\n' "${COMPREPLY[@]}"
}
expect() { # expect WANTED WORDS...
    local wanted="$1"
    shift
    local got
    got=$(offered "$@" | tr '\n' ' ')
    [ "$got" = "$wanted " ] || fail "'$*' offers '$got', expected '$wanted'"
}
offers() { # offers WORD WORDS...: WORD is among the words offered
    local word="$1"
    shift
    offered "$@" | grep -qxF -- "$word" || fail "'$*' does not offer $word"
}

expect cross punnett cr
expect "--version" punnett --v
expect "--type" punnett cross --ty
expect genotypes punnett cross --type ge
expect "gametes1 gametes2 genotypes" punnett cross --type = g
expect "svg" punnett square --format s
expect "phenotypes" punnett square --color-by p
expect "" punnett cross --letters ""

# Everything the tool's help names: each command's usage line starts with "punnett COMMAND".
commands=$("$punnett" --help | sed -n 's/^[[:space:]]*punnett \([a-z][a-z]*\)\b.*/\1/p' | sort -u)
[ -n "$commands" ] || fail "punnett --help names no command"
for command in $commands; do
    offers "$command" punnett ""
    help=$("$punnett" "$command" --help 2>&1)
    for option in $(printf '%s\n' "$help" | grep -o -- '--[a-z][a-z0-9-]*' | sort -u); do
        offers "$option" punnett "$command" --
    done
    for option in --type --format --color-by; do
        for value in $(printf '%s\n' "$help" | grep -o -- "$option [a-z0-9|]*|[a-z0-9|]*" | sed "s/^$option //" | tr '|' ' '); do
            offers "$value" punnett "$command" "$option" ""
        done
    done
done

# File names, quoted by bash as file names.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/Traits files"
touch "$dir/Traits files/Mendel's peas.txt" "$dir/counts.tsv"
cd "$dir" || exit 1
expect "Traits files" punnett cross Aa --traits Tr
expect "Traits files/Mendel's peas.txt" punnett cross Aa --traits "Traits files/M"
expect "counts.tsv" punnett square Aa --output c
expect "@counts.tsv" punnett test Aa --observed @c
expect "@Traits files/" punnett test Aa --observed @T
expect "" punnett test Aa --observed A=

[ "$failed" -eq 0 ] && echo "PASS"
exit "$failed"
