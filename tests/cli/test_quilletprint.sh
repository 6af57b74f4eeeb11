#!/usr/bin/env bash
# quillet-print FILE OUT.pdf: the lines in order, as many pages as the lines
# fill, one page for an empty file, the editor's loading (tabs as two blanks,
# any encoding), and errors on standard error with a non-zero exit.
set -euo pipefail
TOOL="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
pages() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }

command -v pdftotext >/dev/null || fail "poppler-utils is missing (scripts/setup.sh installs it)"

# 200 numbered lines: page 1 tells how many fit; the rest follows from it.
for i in $(seq 1 200); do printf 'Row %03d\tend\r\n' "$i"; done >"$WORK/rows.txt"
"$TOOL" "$WORK/rows.txt" "$WORK/rows.pdf" || fail "printing rows.txt"
per=$(pdftotext -f 1 -l 1 "$WORK/rows.pdf" - | grep -c '^Row ')
[ "$per" -gt 20 ] || fail "only $per lines on a page"
[ "$(pages "$WORK/rows.pdf")" -eq $(((200 + per - 1) / per)) ] ||
    fail "$(pages "$WORK/rows.pdf") pages for 200 lines at $per a page"
pdftotext "$WORK/rows.pdf" - | tr -d '\f' | grep '^Row ' | sed 's/ *end$//' >"$WORK/got.txt"
seq -f 'Row %03g' 1 200 >"$WORK/want.txt"
cmp -s "$WORK/got.txt" "$WORK/want.txt" || { diff "$WORK/want.txt" "$WORK/got.txt" | head >&2; fail "lines out of order"; }
pdfinfo "$WORK/rows.pdf" | grep -q '^Title: *rows.txt$' || fail "the document name is not the file name"
pdfinfo "$WORK/rows.pdf" | grep -q 'Page size: *595.* x 842' || fail "not A4"

# An empty file is one empty page; a UTF-16 file prints its text.
: >"$WORK/empty.txt"
"$TOOL" "$WORK/empty.txt" "$WORK/empty.pdf" || fail "printing an empty file"
[ "$(pages "$WORK/empty.pdf")" -eq 1 ] || fail "an empty file is not one page"
printf '\xff\xfeA\x00\xe9\x00\r\x00\n\x00' >"$WORK/ucs2.txt"
"$TOOL" "$WORK/ucs2.txt" "$WORK/ucs2.pdf" || fail "printing UCS-2"
pdftotext "$WORK/ucs2.pdf" - | grep -qx 'Aé' || fail "UCS-2 text"

# Errors: a message and a non-zero exit, no PDF.
if "$TOOL" "$WORK/missing.txt" "$WORK/m.pdf" 2>"$WORK/err.txt"; then fail "a missing file succeeded"; fi
grep -q 'missing.txt' "$WORK/err.txt" || fail "no message naming the missing file"
[ ! -e "$WORK/m.pdf" ] || fail "a PDF for a missing file"
if "$TOOL" "$WORK/rows.txt" "$WORK/empty.txt/out.pdf" 2>"$WORK/err.txt"; then fail "an unwritable PDF succeeded"; fi
grep -q 'cannot write' "$WORK/err.txt" || fail "no message for an unwritable PDF"
if "$TOOL" only-one 2>/dev/null; then fail "one argument succeeded"; fi
echo "test_quilletprint: all checks passed"
