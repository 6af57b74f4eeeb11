#!/usr/bin/env bash
# The debugger with the real Xdebug, tried as a new user would: XDebug >
# Options, break at the first line, Ok; XDebug > Listen; a script run under
# the engine stops at its first statement (the band is found in a screenshot),
# F8 moves the band one line, F4 runs to the caret's later line, F9 ends the
# script, PHP exits 0 and the band goes. With the option off the script runs
# through without stopping.
source "$(dirname "$0")/lib.sh"
start_x

command -v php >/dev/null || fail "php is missing (scripts/setup.sh installs it)"
PORT=$(free_port)
export QUILLET_DBGP_PORTS="$PORT"

mkdir -p "$WORK/docs"
doc="$WORK/docs/steps.php"
cat >"$doc" <<'PHP'
<?php
// The first statement is on line 3.
$a = 1;
$b = 2;
$c = 3;
$d = 4;
$e = 5;
echo $a + $b + $c + $d + $e, "\n";
PHP

shot() { import -window root "$WORK/shot.png"; }

# band_rows: "top height texttop" of the current-line band in the last
# screenshot (its colour on the white text area), or nothing. The text area
# begins where the silver breakpoint strip beside it begins (the strip's
# column is the leftmost one that is mostly silver: the left panel may stand
# before it).
band_rows() {
    python3 - "$WORK/shot.png" <<'EOF2'
import subprocess, sys
w, h = map(int, subprocess.check_output(["identify", "-format", "%w %h", sys.argv[1]]).split())
raw = subprocess.check_output(["convert", sys.argv[1], "-depth", "8", "rgb:-"])
rows = []
for y in range(h):
    line = raw[y * w * 3:(y + 1) * w * 3]
    if line.count(b"\xff\xd9\xe6") > 200:
        rows.append(y)
if rows:
    silver, best, run = b"\xc0\xc0\xc0", (0, 0), 0
    column = lambda x: sum(raw[(y * w + x) * 3:(y * w + x) * 3 + 3] == silver for y in range(h))
    x = next((x for x in range(w) if column(x) > h // 4), 3)
    for y in range(h):
        run = run + 1 if raw[(y * w + x) * 3:(y * w + x) * 3 + 3] == silver else 0
        best = max(best, (run, -(y - run + 1)))
    print(rows[0], rows[-1] - rows[0] + 1, -best[1])
EOF2
}

wait_band() { # wait_band PREDICATE-ON-$top: until the band satisfies it
    for _ in $(seq 50); do
        shot
        read -r top height texttop <<<"$(band_rows)" || true
        if eval "$1"; then return 0; fi
        sleep 0.2
    done
    return 1
}

run_php() {
    php -n -d zend_extension=xdebug.so -d xdebug.mode=debug -d xdebug.start_with_request=yes \
        -d xdebug.client_host=127.0.0.1 -d xdebug.client_port="$PORT" "$doc" >"$WORK/php.out" 2>&1 &
    PHP_PID=$!
    pids+=($PHP_PID)
}

# wait_php SECONDS: PHP has exited with 0 within SECONDS.
wait_php() {
    for _ in $(seq $(($1 * 10))); do
        if ! kill -0 "$PHP_PID" 2>/dev/null; then
            wait "$PHP_PID"
            return $?
        fi
        sleep 0.1
    done
    return 1
}

# XDebug > Options: the first control, the first-line box, toggled; Enter is Ok.
toggle_break_at_first() {
    press "$win" alt+x o
    local dlg
    dlg=$(wait_for_window "^DBGp Configuration\$" 10) || fail "no options dialog"
    sleep 0.3
    xdotool windowfocus --sync "$dlg" 2>/dev/null || true
    xdotool key space Return
    for _ in $(seq 50); do [ "$(count_windows '^DBGp Configuration$')" -eq 0 ] && break; sleep 0.1; done
    [ "$(count_windows '^DBGp Configuration$')" -eq 0 ] || fail "the options dialog did not close"
}

"$QUILLET" "$doc" &
pids+=($!)
win=$(wait_for_window "^Quillet - $doc\$") || fail "no window for $doc"
sleep 1

# --- Options: break at the first line; Ok writes the limits to the user's
# data folder.
touch "$WORK/before-ok"
sleep 0.01
toggle_break_at_first
[ "$HOME/.local/share/Quillet/DBGp.xml" -nt "$WORK/before-ok" ] || fail "Ok wrote no DBGp.xml"

# --- Listen.
press "$win" alt+x l
for _ in $(seq 50); do listening "$PORT" && break; sleep 0.1; done
listening "$PORT" || fail "not listening on 127.0.0.1:$PORT"

# --- The first statement.
run_php
wait_band '[ -n "$top" ]' || fail "no current-line band after the engine connected"
first=$top
line_h=$height
[ "$line_h" -ge 10 ] && [ "$line_h" -le 40 ] || fail "band height $line_h is no line height"
[ "$first" -eq $((texttop + 2 * line_h)) ] ||
    fail "the band is not on line 3 (band at $first, text from $texttop, lines of $line_h)"

# F8: one line down.
press "$win" F8
wait_band '[ -n "$top" ] && [ "$top" -eq $((first + line_h)) ]' ||
    fail "F8 did not move the band one line (from $first to ${top:-none})"

# F4 at the caret's later line: the caret stands on line 4; three lines down.
press "$win" Down Down Down F4
wait_band '[ -n "$top" ] && [ "$top" -eq $((first + 4 * line_h)) ]' ||
    fail "F4 did not stop at the caret's line (band at ${top:-none}, want $((first + 4 * line_h)))"

# F9: to the end; PHP exits 0 and the band goes.
press "$win" F9
wait_php 5 || fail "PHP did not exit with 0 after F9 ($(cat "$WORK/php.out"))"
grep -q '^15$' "$WORK/php.out" || fail "the script's output is wrong: $(cat "$WORK/php.out")"
wait_band '[ -z "$top" ]' || fail "the band stayed after the script ended"

# --- With the option off the script runs through.
toggle_break_at_first
run_php
wait_php 10 || fail "with the option off PHP did not run through ($(cat "$WORK/php.out"))"
grep -q '^15$' "$WORK/php.out" || fail "the script's output is wrong: $(cat "$WORK/php.out")"
shot
[ -z "$(band_rows)" ] || fail "a band shows although the script ran through"
echo "e2e_debugger: all checks passed"
