#!/usr/bin/env bash
# The debug views with the real Xdebug, tried as a new user would: open a
# script, XDebug > Listen, click the breakpoint strip at a line inside a
# function (a red circle), run PHP: the script stops there (the band is on
# that line), the "Local context" page shows a local's value (a run of
# full-block characters, found in a screenshot), F8 moves the band, F9 ends
# the script and PHP exits 0.
source "$(dirname "$0")/lib.sh"
start_x

command -v php >/dev/null || fail "php is missing (scripts/setup.sh installs it)"
PORT=$(free_port)
export QUILLET_DBGP_PORTS="$PORT"

mkdir -p "$WORK/docs"
doc="$WORK/docs/views.php"
cat >"$doc" <<'PHP'
<?php
$greeting = "Hello";
function work($n) {
    $mark = str_repeat("█", 24);
    $list = [1, 2, 3];
    $n = $n + 1;
    return $n;
}
$total = work(41);
echo $total, "\n";
PHP
BREAK_LINE=6

shot() { import -window root "$WORK/shot.png"; }

# measure: "key value" lines about the last screenshot: stripx (the
# breakpoint strip's left edge), texttop (where the
# silver strip beside the text begins, while it holds no circle), circle_top/circle_h (red pixels in
# the strip), band_top/band_h (the current-line band on the text), bar (the
# longest run of dark pixels in the rows between y0 and y1).
measure() {
    python3 - "$WORK/shot.png" "${1:-0}" "${2:-0}" <<'EOF2'
import subprocess, sys
path, y0, y1 = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
w, h = map(int, subprocess.check_output(["identify", "-format", "%w %h", path]).split())
raw = subprocess.check_output(["convert", path, "-depth", "8", "rgb:-"])
px = lambda x, y: raw[(y * w + x) * 3:(y * w + x) * 3 + 3]
silver = b"\xc0\xc0\xc0"
# The strip: the leftmost column that is silver for 100 pixels and more
# (a left panel may stand before the editor).
strip = next(x for x in range(w // 2) if sum(px(x, y) == silver for y in range(h)) > 100)
print("stripx", strip)
best, run = (0, 0), 0
for y in range(h):
    run = run + 1 if px(strip + 3, y) == silver else 0
    best = max(best, (run, -(y - run + 1)))
print("texttop", -best[1])
red = [y for y in range(h) if any(px(x, y) == b"\xff\x00\x00" for x in range(strip + 2, strip + 16))]
if red:
    print("circle_top", red[0]); print("circle_h", red[-1] - red[0] + 1)
band = [y for y in range(h) if raw[y * w * 3:(y + 1) * w * 3].count(b"\xff\xd9\xe6") > 200]
if band:
    print("band_top", band[0]); print("band_h", band[-1] - band[0] + 1)
bar = 0
for y in range(y0, min(y1, h)):
    run = 0
    for x in range(w):
        r, g, b = px(x, y)
        run = run + 1 if r < 80 and g < 80 and b < 80 else 0
        bar = max(bar, run)
print("bar", bar)
EOF2
}

# look [Y0 Y1]: a screenshot and its measures as shell variables.
look() {
    shot
    stripx= texttop= circle_top= circle_h= band_top= band_h= bar=
    eval "$(measure "$@" | sed 's/ /=/')"
}

"$QUILLET" "$doc" &
pids+=($!)
win=$(wait_for_window "^Quillet - $doc\$") || fail "no window for $doc"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$win")"

# --- Listen.
press "$win" alt+x l
for _ in $(seq 50); do listening "$PORT" && break; sleep 0.1; done
listening "$PORT" || fail "not listening on 127.0.0.1:$PORT"

# --- A click on the strip at the line inside the function, for a line
# height of 17 pixels; the band below proves which line it was.
look
text0=$texttop
guess=17
xdotool mousemove --sync $((stripx + 8)) $((text0 + (BREAK_LINE - 1) * guess + guess / 2)) click 1
for _ in $(seq 20); do look; [ -n "$circle_top" ] && break; sleep 0.1; done
[ -n "$circle_top" ] || fail "no red circle after the click on the strip"
circle_mid=$((circle_top + circle_h / 2))
texttop=$text0

# --- PHP stops at the breakpoint: the band is on that line.
php -n -d zend_extension=xdebug.so -d xdebug.mode=debug -d xdebug.start_with_request=yes \
    -d xdebug.client_host=127.0.0.1 -d xdebug.client_port="$PORT" "$doc" >"$WORK/php.out" 2>&1 &
PHP_PID=$!
pids+=($PHP_PID)
for _ in $(seq 50); do look; [ -n "$band_top" ] && break; sleep 0.2; done
[ -n "$band_top" ] || fail "the script did not stop at the breakpoint"
[ "$band_top" -eq $((text0 + (BREAK_LINE - 1) * band_h)) ] ||
    fail "the band is not on line $BREAK_LINE (band at $band_top, text from $text0, lines of $band_h)"
[ "$circle_mid" -ge "$band_top" ] && [ "$circle_mid" -lt $((band_top + band_h)) ] ||
    fail "the band ($band_top) is not on the circle's line ($circle_mid)"

# --- The "Local context" page, second tab at the panel's bottom, just above
# the status bar: $mark's value is a long dark bar in the panel.
xdotool mousemove --sync 165 $((HEIGHT - 37)) click 1
for _ in $(seq 30); do
    look $((HEIGHT - 140)) $((HEIGHT - 45))
    [ "$bar" -ge 120 ] && break
    sleep 0.2
done
[ "$bar" -ge 120 ] || fail "the local tree shows no value of \$mark (longest dark run $bar)"
cp "$WORK/shot.png" "$WORK/../e2e-debugviews.png" 2>/dev/null || true

# --- F8: one line down.
press "$win" F8
for _ in $(seq 50); do
    look
    [ -n "$band_top" ] && [ "$band_top" -eq $((text0 + BREAK_LINE * band_h)) ] && break
    sleep 0.2
done
[ "${band_top:-0}" -eq $((text0 + BREAK_LINE * band_h)) ] || fail "F8 did not move the band one line"

# --- F9: to the end; PHP exits 0.
press "$win" F9
for _ in $(seq 50); do kill -0 "$PHP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$PHP_PID" 2>/dev/null && fail "PHP did not end after F9"
wait "$PHP_PID" || fail "PHP exited with an error: $(cat "$WORK/php.out")"
grep -q '^42$' "$WORK/php.out" || fail "the script's output is wrong: $(cat "$WORK/php.out")"
echo "e2e_debugviews: all checks passed"
