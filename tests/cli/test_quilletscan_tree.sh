#!/usr/bin/env bash
# quillet-scan --tree end to end: the structure fixtures give their golden
# output exactly, --time adds only standard error, and any bytes in every
# mode give well-formed UTF-8 output: the skeleton in order, items below
# it, then the class and function lines.
# Usage: test_quilletscan_tree.sh PATH/quillet-scan FIXTURE_DIR
set -uo pipefail
tool="${1:?usage: test_quilletscan_tree.sh QUILLET_SCAN FIXTURE_DIR}"
fixtures="${2:?usage: test_quilletscan_tree.sh QUILLET_SCAN FIXTURE_DIR}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# --- the golden files -------------------------------------------------------
count=0
for f in "$fixtures"/*.php "$fixtures"/*.html "$fixtures"/*.js "$fixtures"/*.css \
    "$fixtures"/*.xml "$fixtures"/*.txt; do
    [ -f "$f" ] || continue
    name="$(basename "$f")"
    "$tool" --tree --mode "${name##*.}" "$f" >"$work/out" 2>"$work/err" || fail "$name: exit $?"
    cmp -s "$f.tree" "$work/out" || { fail "$name: output differs"; diff "$f.tree" "$work/out" | head -5; }
    [ -s "$work/err" ] && fail "$name: unexpected standard error: $(head -c 200 "$work/err")"
    count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "no fixtures in $fixtures"

php="$fixtures/php_class.php"
"$tool" --time --tree --mode php "$php" >"$work/time.out" 2>"$work/time.err" || fail "--time: exit $?"
cmp -s "$php.tree" "$work/time.out" || fail "--time changed standard output"
grep -q '^tree: [0-9.]* ms$' "$work/time.err" || fail "--time: no tree time"
grep -q '^class and function names: [0-9.]* ms$' "$work/time.err" || fail "--time: no name scan time"

# --- any bytes ---------------------------------------------------------------
check_tree() { # output file
    python3 - "$1" <<'PY'
import re, sys
data = open(sys.argv[1], "rb").read()
try:
    text = data.decode("utf-8")
except UnicodeDecodeError as e:
    sys.exit("not UTF-8: %s" % e)
skeleton = [(0, 0, "PHP"), (1, 1, "Constants"), (1, 2, "Variables"), (1, 3, "Classes"),
            (1, 4, "Functions"), (1, 7, "Traits"), (1, 8, "Interfaces"), (1, 9, "Includes"),
            (0, 14, "HTML"), (1, 9, "Includes"), (0, 11, "JavaScript"), (1, 2, "Variables"),
            (1, 3, "Classes"), (1, 4, "Functions"), (0, 12, "CSS"), (1, 15, "Selectors")]
groups, level, names = [], 0, False
assert text.endswith("\n"), "no final line break"
for n, line in enumerate(text[:-1].split("\n"), 1):
    t = re.fullmatch(r"T\t(\d+)\t(\d+)\t(-?\d+)\t(.*)", line, re.S)
    c = re.fullmatch(r"[CF]\t(\d+)\t(.+)", line, re.S)
    if t and not names:
        lv, img, st = int(t[1]), int(t[2]), int(t[3])
        if lv <= 1:
            groups.append((lv, img, t[4]))
            if st != -1: sys.exit("line %d: skeleton node with a state" % n)
        elif not (0 <= st <= 52 and lv <= level + 1 and t[4] and
                  t[4] == t[4].strip("".join(map(chr, range(33))))):
            sys.exit("line %d: bad item %r" % (n, line[:80]))
        level = lv
    elif c:
        names = True
    else:
        sys.exit("line %d: malformed %r" % (n, line[:80]))
if groups != skeleton:
    sys.exit("skeleton differs: %r" % groups[:20])
PY
}
for mode in php html js css xml txt; do
    head -c 300000 /dev/urandom >"$work/junk.in"
    "$tool" --tree --mode "$mode" "$work/junk.in" >"$work/junk.out" 2>"$work/junk.err" ||
        fail "junk ($mode): exit $?"
    check_tree "$work/junk.out" || fail "junk ($mode): malformed output"
done

# Junk made of the characters the rules look at, so that items appear.
python3 - "$work/words.in" <<'PY'
import random, sys
random.seed(11)
parts = ["<?php ", "?>", "<script>", "</script>", "<style>", "</style>", "class ", "function ",
         "interface ", "trait ", "const ", "define(", "include ", "require ", "var ", "let ",
         "new ", "$a", "$b", "x", "y", "(", ")", "{", "}", ",", "=", " ", "\n", "'q'", '"d"',
         '<a href="', "src=", ".n", "#i", "-", "\u00e9", "/*", "*/", "//"]
sys.stdout = open(sys.argv[1], "w", encoding="utf-8")
print("".join(random.choice(parts) for _ in range(60000)))
PY
for mode in php html js css; do
    "$tool" --tree --mode "$mode" "$work/words.in" >"$work/words.$mode" 2>"$work/words.err" ||
        fail "words ($mode): exit $?"
    check_tree "$work/words.$mode" || fail "words ($mode): malformed output"
    grep -q $'^T\t[2-9]' "$work/words.$mode" || fail "words ($mode): no items at all"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "quillet-scan --tree: all checks passed"
