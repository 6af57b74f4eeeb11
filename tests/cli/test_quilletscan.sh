#!/usr/bin/env bash
# quillet-scan end to end: exact output for a small PHP file, any input
# scans (junk, a 5 MB line, a 50,000-line unclosed comment), and bad
# arguments fail with a message. Usage: test_quilletscan.sh PATH/quillet-scan
set -uo pipefail
tool="${1:?usage: test_quilletscan.sh QUILLET_SCAN}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# --- exact output -----------------------------------------------------------
# Line 0 is the open tag line whose entries the rules spell out; line 1 has
# a brace block and a round pair, with a tab that loads as two blanks.
printf '<?php echo 1; ?>\n<?php if (1) {\t} ?>\n' >"$work/small.php"
cat >"$work/small.expected" <<'OUT'
0	1:1,1:11,6:2,7:9,11:2,12:10,13:2,15:11,17:1,19:1	0	0
1	1:1,1:11,6:2,7:9,9:2,10:45,11:2,11:10,12:2,12:46,13:2,14:43,15:2,17:44,18:2,19:11,21:1,23:1	0	0
2	1:1	0	0
B php 14 1 17 1 1 1
OUT
"$tool" --mode php "$work/small.php" >"$work/small.out" 2>"$work/small.err" ||
    fail "small.php: exit $?"
diff -u "$work/small.expected" "$work/small.out" || fail "small.php: output differs"
[ -s "$work/small.err" ] && fail "small.php: unexpected standard error: $(cat "$work/small.err")"

# --time adds timings on standard error and changes nothing on standard out.
"$tool" --time --mode php "$work/small.php" >"$work/time.out" 2>"$work/time.err" ||
    fail "--time: exit $?"
cmp -s "$work/small.out" "$work/time.out" || fail "--time changed standard output"
grep -q '^scan: [0-9.]* ms$' "$work/time.err" || fail "--time: no scan time on standard error"

# Every output: one well-formed record per line plus one, then block lines.
check_shape() { # file, expected record count
    local name="$1" records="$2"
    awk -v want="$records" '
        /^B (php|js) -?[0-9]+ -?[0-9]+ -?[0-9]+ -?[0-9]+ -?[0-9]+ [01]$/ { blocks = 1; next }
        blocks { print "record after a block line at " NR; bad = 1; exit }
        {
            n = split($0, f, "\t")
            if (n != 4 || f[1] != NR - 1) { print "bad line " NR; bad = 1; exit }
            m = split(f[2], e, ",")
            for (k = 1; k <= m; k++) {
                if (e[k] !~ /^-?[0-9]+:[0-9]+$/) { print "bad entry on line " NR; bad = 1; exit }
                split(e[k], js, ":")
                if (js[2] + 0 > 52) { print "state out of range on line " NR; bad = 1; exit }
            }
            count++
        }
        END { if (!bad && count != want) { print count " records, want " want; bad = 1 }
              exit bad }' "$work/$name.out" || fail "$name: malformed output"
}

run_ok() { # name, mode
    "$1_gen" >"$work/$1.in"
    "$tool" --mode "$2" "$work/$1.in" >"$work/$1.out" 2>"$work/$1.err" || fail "$1: exit $?"
}

# --- any file ---------------------------------------------------------------
junk_gen() { head -c 300000 /dev/urandom; }
for mode in php html js css xml txt; do
    junk_gen >"$work/junk.in"
    "$tool" --mode "$mode" "$work/junk.in" >"$work/junk.out" 2>"$work/junk.err" ||
        fail "junk ($mode): exit $?"
    # The loader splits at CR LF, LF and CR; count them the same way.
    lines=$(python3 -c 'import sys
d = open(sys.argv[1], "rb").read()
print(len(d.replace(b"\r\n", b"\n").replace(b"\r", b"\n").split(b"\n")))' "$work/junk.in")
    check_shape junk $((lines + 1))
done

long_gen() { python3 -c 'import sys; sys.stdout.write("<?php " + "$a = \"x\" . f($b); " * 280000)'; }
run_ok long php
check_shape long 2
# Far past column 32767 (the records switch to wide columns): the closing
# entry sits behind the line's CR LF.
size=$(stat -c %s "$work/long.in")
sed -n 1p "$work/long.out" | awk -F'\t' -v size="$size" '{
    n = split($2, e, ","); split(e[n], last, ":"); exit !(last[1] == size + 3) }' ||
    fail "long: the closing entry is not at column $((size + 3))"

comment_gen() {
    echo '<?php /* never closed'
    for i in $(seq 1 50000); do echo "\$x$i = array('a' => $i); // {"; done
}
run_ok comment php
check_shape comment 50002
# Every line below the open comment is one comment run up to its closing entry.
sed -n '2p;25001p;50001p' "$work/comment.out" | awk -F'\t' '
    $2 !~ /^1:5,[0-9]+:5$/ { print "not a comment: " $0; exit 1 }' ||
    fail "comment: a line below the open comment is not all comment"
grep -q '^B ' "$work/comment.out" && fail "comment: braces inside the comment made blocks"

# --- a rescan on top of the full pass (every line: test_quilletscan_rescan.sh)
"$tool" --time --rescan-from 1 --mode php "$work/small.php" >/dev/null 2>"$work/time.err" ||
    fail "--time --rescan-from: exit $?"
grep -q '^rescan: [0-9.]* ms$' "$work/time.err" || fail "--time: no rescan time on standard error"

# --- bad arguments and files ------------------------------------------------
expect_error() { # description, pattern on stderr, args...
    local what="$1" pattern="$2"
    shift 2
    "$tool" "$@" >"$work/err.out" 2>"$work/err.err"
    local rc=$?
    [ "$rc" -ne 0 ] || fail "$what: exit 0"
    [ -s "$work/err.out" ] && fail "$what: wrote to standard output"
    grep -q -- "$pattern" "$work/err.err" || fail "$what: no \"$pattern\" on standard error"
}
expect_error "no arguments" "usage: quillet-scan"
expect_error "no mode" "--mode is required" "$work/small.php"
expect_error "unknown mode" 'unknown mode "pascal"' --mode pascal "$work/small.php"
expect_error "mode without value" "--mode needs a value" --mode
expect_error "no file" "no file given" --mode php
expect_error "two files" "only one file" --mode php "$work/small.php" "$work/small.php"
expect_error "unknown option" 'unknown option "--fast"' --fast --mode php "$work/small.php"
expect_error "rescan without line" "--rescan-from needs a line number" --mode php --rescan-from
expect_error "rescan from a word" 'bad line number "two"' --rescan-from two --mode php "$work/small.php"
expect_error "rescan below the text" "past the last line (1)" --rescan-from 2 --mode php \
    "$work/small.php"
expect_error "missing file" "$work/missing.php" --mode php "$work/missing.php"
expect_error "folder" "$work" --mode php "$work"
if [ "$(id -u)" != 0 ]; then
    cp "$work/small.php" "$work/locked.php" && chmod 000 "$work/locked.php"
    expect_error "unreadable file" "$work/locked.php" --mode php "$work/locked.php"
fi

"$tool" --help >"$work/help.out" 2>&1 || fail "--help: exit $?"
grep -q "usage: quillet-scan" "$work/help.out" || fail "--help: no usage"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "quillet-scan: all checks passed"
