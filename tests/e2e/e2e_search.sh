#!/usr/bin/env bash
# The Find/Replace window of the real binary under Xvfb, used by keyboard as a
# new user would. A copy of a committed PHP file (tabs, non-ASCII text, about
# a thousand $post) gets every $post replaced by ($post) from the Replace
# page; the saved bytes are the loaded text (CR LF, tabs as two blanks) with
# Python's str.replace applied to every line. Undo saves the loaded text
# again, Redo the replaced one. Then Find, a word and Enter twice select its
# second occurrence, which a typed X replaces.
source "$(dirname "$0")/lib.sh"
start_x

FIXTURE="$(cd "$(dirname "$0")/../data/search" && pwd)/posts.php"
mkdir -p "$WORK/docs"
doc="$WORK/docs/posts.php"
cp "$FIXTURE" "$doc"

# What the editor must save at each step, from the fixture's text.
python3 - "$FIXTURE" "$WORK" <<'EOF'
import sys
src, work = sys.argv[1:3]
text = open(src, encoding="utf-8", newline="").read()
text = text.replace("\r\n", "\n").replace("\r", "\n")
lines = text.split("\n")
if text.endswith("\n"):
    lines.pop()
lines = [l.replace("\t", "  ") for l in lines]
replaced = [l.replace("$post", "($post)") for l in lines]
def save(name, ls):
    open(f"{work}/{name}", "wb").write("".join(l + "\r\n" for l in ls).encode("utf-8"))
save("want-loaded.php", lines)
save("want-replaced.php", replaced)
joined = "\n".join(replaced)
first = joined.index("Northwind")
second = joined.index("Northwind", first + 1)
save("want-found.php", (joined[:second] + "X" + joined[second + len("Northwind"):]).split("\n"))
EOF
cmp -s "$doc" "$WORK/want-loaded.php" && fail "the fixture should differ from its saved form"

# save_and_expect WANT WHAT: Ctrl+S in the editor, then the file must be WANT.
save_and_expect() {
    press "$win" ctrl+s
    wait_for_bytes "$doc" "$WORK/$1" 15 || {
        cmp "$doc" "$WORK/$1" >&2 || true
        fail "$2"
    }
}

"$QUILLET" "$doc" &
pids+=($!)
win=$(wait_for_window "^Quillet - $doc\$") || fail "no window for $doc"
# Let the load and its scan settle; a loaded machine is slow under the sanitizers.
sleep 2

press "$win" ctrl+Home ctrl+r
dlg=$(wait_for_window "^Replace\$" 10) || fail "Ctrl+R opened no Replace window"
sleep 0.5
xdotool windowfocus --sync "$dlg" 2>/dev/null || true
xdotool type --delay 30 '$post'
xdotool key Tab
xdotool type --delay 30 '($post)'
# From the replacement: From Cursor, Case sensitive, the direction, Replace,
# Replace All.
xdotool key --delay 50 Tab Tab Tab Tab Tab space
sleep 1
xdotool key Escape
for _ in $(seq 30); do [ "$(count_windows '^Replace$')" -eq 0 ] && break; sleep 0.1; done
[ "$(count_windows '^Replace$')" -eq 0 ] || fail "Escape did not hide the Replace window"

save_and_expect want-replaced.php "Replace All did not give str.replace on every line"
press "$win" ctrl+z
save_and_expect want-loaded.php "Undo did not give back the loaded text"
press "$win" ctrl+shift+z
save_and_expect want-replaced.php "Redo did not give the replaced text"

# Find a word, Enter twice: its second occurrence is selected; X replaces it.
press "$win" ctrl+Home ctrl+f
dlg=$(wait_for_window "^Find\$" 10) || fail "Ctrl+F opened no Find window"
sleep 0.5
xdotool windowfocus --sync "$dlg" 2>/dev/null || true
xdotool type --delay 30 'Northwind'
xdotool key --delay 200 Return Return Escape
sleep 0.5
press "$win" X
save_and_expect want-found.php "X did not replace the second occurrence"

echo "e2e_search: all checks passed"
