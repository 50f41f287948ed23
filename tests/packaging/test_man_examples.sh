#!/bin/sh
# Runs every example of punnett(1) (the lines of the EXAMPLES section of punnett.h2m that start
# with "punnett "), reading the traits files beside the built program in place of the installed
# ones; each must print something and exit with 0.
# Usage: test_man_examples.sh PUNNETT.H2M PUNNETT
set -u
h2m="$1"
punnett="$2"
traits="$(dirname "$punnett")/Traits files/"
count=0
failed=0
examples=$(mktemp)
trap 'rm -f "$examples"' EXIT
sed -n '/^\[EXAMPLES\]/,/^\[/p' "$h2m" | grep '^punnett ' > "$examples" || true
while IFS= read -r line; do
    count=$((count + 1))
    command=$(printf '%s\n' "$line" | sed "s|^punnett |\"\$punnett\" |; s|/usr/lib/vexora-punnett/Traits files/|$traits|g")
    if ! out=$(eval "$command" 2>&1) || [ -z "$out" ]; then
        echo "FAIL: $line"
        printf '%s\n' "$out" | head -5
        failed=1
    fi
done < "$examples"
if [ "$count" -eq 0 ]; then
    echo "FAIL: no examples found in $h2m"
    exit 1
fi
[ "$failed" -eq 0 ] && echo "PASS: $count examples"
exit "$failed"
