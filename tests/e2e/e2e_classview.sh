#!/usr/bin/env bash
# The Class View and reference navigation of the real binary under Xvfb, used
# as a new user would. In a copy of a committed PHP file, Ctrl over a call
# on line 3 whose function is declared on line 122 and a click jump there;
# a typed Z and Ctrl+S must put the Z at column 1 of the declaration line.
# A click on the gutter's back arrow and a typed Y put the Y at column 1 of
# the call's line. Then the tree by keyboard: a click into it, Home, Down to
# the class, Enter; the text area must show its occurrences highlighted.
# With E2E_SHOTS set to a folder, the screenshots are kept there.
source "$(dirname "$0")/lib.sh"
start_x

FIXTURE="$(cd "$(dirname "$0")/../data/classview" && pwd)/orders.php"
mkdir -p "$WORK/docs"
doc="$WORK/docs/orders.php"
cp "$FIXTURE" "$doc"

python3 - "$FIXTURE" "$WORK" <<'EOF'
import sys
src, work = sys.argv[1:3]
lines = open(src, encoding="utf-8", newline="").read().split("\n")[:-1]
decl = lines.index("function order_total($prices)")
call = [i for i, l in enumerate(lines) if "order_total(" in l][0]
assert call < 5 and decl > 100, (call, decl)
def save(name, ls):
    open(f"{work}/{name}", "wb").write("".join(l + "\r\n" for l in ls).encode("utf-8"))
lines[decl] = "Z" + lines[decl]
save("want-jump.php", lines)
lines[call] = "Y" + lines[call]
save("want-back.php", lines)
EOF

# geometry SHOT: "X Y NUMX" of the text area's top-left pixel and of the
# number gutter's left edge, found by the gutter's colours: a run of
# #D7D7D7 closed by its #C0C0C0 border, the text area right after it.
geometry() {
    convert "$1" ppm:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
parts = data.split(maxsplit=4)
w, h = int(parts[1]), int(parts[2])
px = parts[4]
def rgb(x, y):
    i = (y * w + x) * 3
    return px[i], px[i + 1], px[i + 2]
for y in range(h):
    run = 0
    for x in range(w):
        if rgb(x, y) == (0xD7, 0xD7, 0xD7):
            run += 1
        elif run >= 30 and rgb(x, y) == (0xC0, 0xC0, 0xC0):
            print(x + 1, y, x - run)
            sys.exit(0)
        else:
            run = 0
sys.exit(1)'
}

# highlighted SHOT X Y W H: pixels of the structure highlight (#E6E6E6).
highlighted() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -format %c histogram:info:- |
        awk '/#E6E6E6/ { n += $1 } END { print n + 0 }'
}

shot() {
    import -window root "$WORK/$1.png"
    [ -n "${E2E_SHOTS:-}" ] && cp "$WORK/$1.png" "$E2E_SHOTS/" || true
}

save_and_expect() {
    press "$win" ctrl+s
    wait_for_bytes "$doc" "$WORK/$1" 15 || {
        diff <(tr -d '\r' <"$doc") <(tr -d '\r' <"$WORK/$1") >&2 || true
        fail "$2"
    }
}

"$QUILLET" "$doc" &
pids+=($!)
win=$(wait_for_window "^Quillet - $doc\$") || fail "no window for $doc"
# The load, then the name lists after a second and the tree after two; the
# sanitizers make everything slower.
sleep 5
shot start
read -r TX TY NX < <(geometry "$WORK/start.png") || fail "no text area found on the screen"
# The cells of the editor font: Consolas when installed, else Courier New.
CW=8
fc-list : family | grep -qx Consolas && CW=7
LH=17

# The tree: PHP, its empty Constants and Variables, Classes, the class.
# Antialiased glyph edges may happen to have the highlight's colour; the
# highlight of an occurrence fills whole cells.
# A machine slowed by the sanitizers may publish the tree late: the keys are
# tried again for some seconds.
before=$(highlighted "$WORK/start.png" "$TX" "$TY" 400 300)
for _ in $(seq 10); do
    xdotool mousemove 150 $((TY + 150)) click 1
    sleep 0.3
    press "$win" Home Down Down Down Down Return
    sleep 1
    shot opened
    after=$(highlighted "$WORK/opened.png" "$TX" "$TY" 400 300)
    [ "$after" -ge $((before + 200)) ] && break
done
[ "$after" -ge $((before + 200)) ] ||
    fail "Enter on the class highlighted nothing ($before pixels before, $after after)"
# Back to the top of the text: a click into it and Ctrl+Home.
xdotool mousemove $((TX + 100)) $((TY + 100)) click 1
press "$win" ctrl+Home
sleep 0.5

# The call on line 3 (index 2): "echo order_total(" - the name from column 6.
cx=$((TX + 8 * CW + CW / 2))
cy=$((TY + 2 * LH + LH / 2))
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool mousemove "$cx" "$cy"
sleep 0.3
xdotool keydown ctrl
xdotool mousemove $((cx + 1)) "$cy"
sleep 0.5
shot link
xdotool click 1
sleep 0.5
xdotool keyup ctrl
sleep 0.3
shot jump
press "$win" Z
save_and_expect want-jump.php "the jump did not put the caret at column 1 of the declaration"

# The declaration line is now the first one shown, with the arrow beside it.
xdotool mousemove $((NX + 8)) $((TY + LH / 2))
sleep 0.3
xdotool click 1
sleep 0.5
press "$win" Y
save_and_expect want-back.php "the back arrow did not lead to column 1 of the call's line"


echo "e2e_classview: all checks passed"
