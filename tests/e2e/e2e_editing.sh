#!/usr/bin/env bash
# The real binary under Xvfb, typed at with xdotool: a file of each encoding
# survives a keystroke, its undoing Backspace and a save byte for byte (its
# line breaks as CR LF); a small function typed into a new document is undone
# to nothing, redone, and saved under a name typed into the save dialog.
source "$(dirname "$0")/lib.sh"
start_x

DATA="$(cd "$(dirname "$0")/../data/text" && pwd)"
mkdir -p "$WORK/docs"

# lf_copy SRC DST ENCODING: SRC with every CR LF turned into a bare LF.
lf_copy() {
    python3 - "$1" "$2" "$3" <<'EOF'
import sys
src, dst, enc = sys.argv[1:4]
data = open(src, "rb").read()
crlf, lf = {"ucs2le": (b"\r\0\n\0", b"\n\0"), "ucs2be": (b"\0\r\0\n", b"\0\n")}.get(
    enc, (b"\r\n", b"\n"))
open(dst, "wb").write(data.replace(crlf, lf))
EOF
}

stop_quillet() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
    pids=()
}

# --- Five encodings: type, take it back, save.
for enc in ansi utf8 utf8bom ucs2le ucs2be; do
    doc="$WORK/docs/$enc.txt"
    lf_copy "$DATA/$enc.txt" "$doc" "$enc"
    cmp -s "$doc" "$DATA/$enc.txt" && fail "$enc: the LF copy should differ from the fixture"
    "$QUILLET" "$doc" &
    pids+=($!)
    win=$(wait_for_window "^Quillet - $doc\$") || fail "$enc: no window for $doc"
    # Let the load settle; a loaded test machine is slow under the sanitizers.
    sleep 1
    press "$win" x BackSpace ctrl+s
    wait_for_bytes "$doc" "$DATA/$enc.txt" || {
        xxd "$doc" | head -8 >&2
        fail "$enc: saved bytes differ from the original with CR LF"
    }
    stop_quillet
done

# --- A new document: a typed function, undone to nothing and redone.
new_document
xdotool type --delay 20 '<?php'
xdotool key Return
xdotool type --delay 20 'function f($a) {'
xdotool key Return
# The new line starts at the left edge; two blanks indent the body.
xdotool type --delay 20 '  return $a;'
# Enter keeps the two blanks of indentation; two Backspaces go back to the
# edge in the empty space before the closing brace.
xdotool key Return BackSpace BackSpace
xdotool type --delay 20 '}'
printf '<?php\r\nfunction f($a) {\r\n  return $a;\r\n}\r\n' > "$WORK/want-func.php"
printf '\r\n' > "$WORK/want-empty.php"

for _ in $(seq 12); do press "$win" ctrl+z; done
save_as "$win" "$WORK/docs/empty.php"
wait_for_bytes "$WORK/docs/empty.php" "$WORK/want-empty.php" || {
    xxd "$WORK/docs/empty.php" >&2
    fail "undo did not empty the document"
}
for _ in $(seq 12); do press "$win" ctrl+shift+z; done
save_as "$win" "$WORK/docs/func.php"
wait_for_bytes "$WORK/docs/func.php" "$WORK/want-func.php" || {
    xxd "$WORK/docs/func.php" >&2
    fail "the typed function was not saved as typed with CR LF"
}
stop_quillet
echo "e2e_editing: all checks passed"
