#!/usr/bin/env bash
# quillet-scan --rescan-from: the rescan a keystroke on line L starts, the
# text unchanged, must print the records of the full pass, for every line of
# every syntax fixture. One process per line, so it is a test of its own.
# Usage: test_quilletscan_rescan.sh PATH/quillet-scan FIXTURE_DIR
set -uo pipefail
tool="${1:?usage: test_quilletscan_rescan.sh QUILLET_SCAN FIXTURE_DIR}"
fixtures="${2:?usage: test_quilletscan_rescan.sh QUILLET_SCAN FIXTURE_DIR}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rescans=0
for f in "$fixtures"/*; do
    case "$f" in *.runs | *.new) continue ;; esac
    # The fixtures' extensions are the mode names.
    mode="${f##*.}"
    "$tool" --mode "$mode" "$f" >"$work/full.out" 2>"$work/full.err" || fail "$f: exit $?"
    records=$(grep -vc '^B ' "$work/full.out")
    for ((line = 0; line < records - 1; line++)); do
        "$tool" --rescan-from "$line" --mode "$mode" "$f" >"$work/rescan.out" 2>&1 ||
            fail "$f --rescan-from $line: exit $?"
        cmp -s "$work/full.out" "$work/rescan.out" ||
            fail "$f --rescan-from $line: differs from the full pass:
$(diff "$work/full.out" "$work/rescan.out" | head -n 6)"
        rescans=$((rescans + 1))
    done
done
[ "$rescans" -gt 0 ] || fail "no fixtures in $fixtures"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "quillet-scan --rescan-from: $rescans rescans equal their full pass"
