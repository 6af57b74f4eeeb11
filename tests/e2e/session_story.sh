# The story of a new user with the real binary, shared by e2e_session.sh and
# e2e_install.sh (source lib.sh and start_x first): open a file, move the
# caret by keys, zoom with Ctrl+keypad plus, close another file into the
# history, leave by the close box; start again: the file is back with its
# caret, typing and Ctrl+S land there; "Reopen" brings the other file back
# at its caret. Leaves the program running with a.php active; sets STORY_PID
# and STORY_WIN.

# line_of FILE N: line N (1-based) without its CR.
line_of() {
    sed -n "${2}p" "$1" | tr -d '\r'
}

# wait_for_line FILE N TEXT [SECONDS]
wait_for_line() {
    local t="${4:-10}"
    for _ in $(seq $((t * 10))); do
        [ "$(line_of "$1" "$2")" = "$3" ] && return 0
        sleep 0.1
    done
    echo "line $2 of $1 is '$(line_of "$1" "$2")', expected '$3'" >&2
    return 1
}

# wait_for_caption WINDOW TEXT
wait_for_caption() {
    for _ in $(seq 100); do
        [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ] && return 0
        sleep 0.1
    done
    echo "caption is '$(xdotool getwindowname "$1" 2>/dev/null)', expected '$2'" >&2
    return 1
}

session_story() {
    local bin="$1" docs="$WORK/docs"
    mkdir -p "$docs"
    for i in $(seq 0 29); do printf 'line %d\r\n' "$i"; done >"$docs/a.php"
    for i in $(seq 0 29); do printf 'text %d\r\n' "$i"; done >"$docs/b.txt"

    "$bin" "$docs/a.php" &
    local pid=$!
    pids+=("$pid")
    local win
    win=$(wait_for_window "^Quillet - $docs/a.php\$") || fail "first start: no window"
    sleep 1
    # The caret to the end of line 5, one zoom step in.
    press "$win" Down Down Down Down End ctrl+KP_Add
    # A second file by a second start; its caret moves, and Ctrl+W closes it
    # into the history.
    run_with_timeout 10 "$bin" "$docs/b.txt" || fail "second start"
    wait_for_caption "$win" "Quillet - $docs/b.txt" || fail "b.txt did not open"
    sleep 0.5
    press "$win" Down Down Down Down Down Down Down Down Down Down Right Right Right ctrl+w
    wait_for_caption "$win" "Quillet - $docs/a.php" || fail "closing b.txt"
    close_window "$win"
    wait_for_exit "$pid" || fail "the close box did not end the program"

    local ini="$HOME/.config/Quillet/Quillet.ini"
    [ -f "$ini" ] || fail "no settings file at $ini"
    for name in Left Top Width Height SepLine DocMap ClassView FileExplorer Debugger \
        BlockEdging ZoomVal AppFontNo BoxW BoxH LPanel HELP_PREF BebHeight BreakAtFirst \
        Maximized; do
        grep -q "^$name=" "$ini" || fail "the settings lack $name"
    done
    grep -qx 'ZoomVal=1' "$ini" || fail "ZoomVal is not 1: $(grep ZoomVal "$ini")"
    local history="$HOME/.local/share/Quillet/history.xml"
    grep -q "<Path>$docs/b.txt</Path>" "$history" || fail "b.txt is not in $history"

    # Again: the session brings a.php back with its caret.
    "$bin" &
    pid=$!
    pids+=("$pid")
    win=$(wait_for_window "^Quillet - $docs/a.php\$") || fail "restart: a.php is not back"
    sleep 1
    press "$win" Z ctrl+s
    wait_for_line "$docs/a.php" 5 "line 4Z" || fail "the typed Z is not at the restored caret"

    # File > Reopen > the first entry: b.txt at its caret.
    xdotool mousemove --window "$win" 20 8 click 1
    sleep 0.5
    xdotool key --delay 100 Down Down Down Right Return
    wait_for_caption "$win" "Quillet - $docs/b.txt" || fail "Reopen did not open b.txt"
    sleep 0.5
    press "$win" Y ctrl+s
    wait_for_line "$docs/b.txt" 11 "texYt 10" || fail "the typed Y is not at b.txt's caret"
    press "$win" ctrl+w
    wait_for_caption "$win" "Quillet - $docs/a.php" || fail "closing b.txt again"
    STORY_PID=$pid
    STORY_WIN=$win
}
