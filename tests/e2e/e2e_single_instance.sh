#!/usr/bin/env bash
# The real binary under Xvfb: a first start opens its file, a second start
# hands its path over and ends, a missing path shows the error box.
source "$(dirname "$0")/lib.sh"
start_x

mkdir -p "$WORK/docs"
cd "$WORK/docs"
printf '<?php\r\necho 1;\r\n' > a.php
printf 'b\r\n' > b.txt

"$QUILLET" "$WORK/docs/a.php" &
pids+=($!)
main=$(wait_for_window "^Quillet - $WORK/docs/a.php\$") || fail "first start: caption"

# A second start with a relative path: the running instance resolves it.
run_with_timeout 5 "$QUILLET" b.txt || fail "second start did not exit 0 within 5 s"
[ "$(xdotool getwindowname "$main")" = "Quillet - b.txt" ] || fail "second start: caption is $(xdotool getwindowname "$main")"

# The same path again selects its tab; no second copy (the caption goes back).
run_with_timeout 5 "$QUILLET" "$WORK/docs/a.php" || fail "third start"
[ "$(xdotool getwindowname "$main")" = "Quillet - $WORK/docs/a.php" ] || fail "exact path did not select the open tab"

# Without an argument nothing opens.
run_with_timeout 5 "$QUILLET" || fail "start without argument"
[ "$(xdotool getwindowname "$main")" = "Quillet - $WORK/docs/a.php" ] || fail "start without argument changed the caption"

# A missing path: the error box; the second start waits until it is dismissed.
"$QUILLET" "$WORK/docs/missing.php" &
second=$!
box=$(wait_for_window "^Quillet\$" 10) || fail "no error box for a missing file"
sleep 0.3
kill -0 "$second" 2>/dev/null || fail "second start ended before the box was answered"
import -window root "$WORK/../e2e-missing-box.png" 2>/dev/null || true
press "$box" Return
for _ in $(seq 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
wait "$second" || fail "second start exited non-zero after the box"
xdotool getwindowname "$main" >/dev/null || fail "main window gone"

# A first instance with a missing file: the box, and the window stays empty.
kill "${pids[0]}"; wait "${pids[0]}" 2>/dev/null || true
pids=()
"$QUILLET" "$WORK/docs/nothing.php" &
pids+=($!)
for _ in $(seq 100); do [ "$(count_windows '^Quillet$')" -ge 2 ] && break; sleep 0.1; done
[ "$(count_windows '^Quillet$')" -ge 2 ] || fail "first start with a missing file: expected the window and the box"
box=$(xdotool search --onlyvisible --name '^Quillet$' | while read -r w; do
    if xdotool getwindowgeometry "$w" | grep -q 'Geometry: 953x'; then :; else echo "$w"; fi
done | head -n 1)
press "$box" Return
sleep 0.5
[ "$(count_windows '^Quillet$')" -eq 1 ] || fail "the window did not stay, or the box did not close"
echo "e2e_single_instance: all checks passed"
