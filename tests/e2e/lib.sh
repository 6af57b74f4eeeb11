# Shared helpers of the end-to-end tests: a private X server and TMPDIR (so the
# single-instance socket cannot meet a real running instance), window queries.
set -euo pipefail

QUILLET="$1"
WORK="$(mktemp -d)"
export TMPDIR="$WORK/tmp"
mkdir -p "$TMPDIR"
export HOME="$WORK/home"
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        # The next test may start at once: let this server give up its display
        # number and socket before the test counts as over.
        for _ in $(seq 50); do kill -0 "$XVFB_PID" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

start_x() {
    # The server picks a free display number itself and writes it back, so
    # test runs of other checkouts on this machine never share a server.
    # -noreset: by default the server resets when its last client leaves, and
    # a client connecting during that reset (the program started right after
    # xdpyinfo or an xdotool query, on a loaded machine) can be refused with
    # "could not connect to display".
    local numfile="$WORK/display"
    : >"$numfile"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$numfile" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        if [ -s "$numfile" ]; then
            export DISPLAY=":$(head -n 1 "$numfile")"
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    echo "no X server" >&2
    exit 1
}

fail() {
    echo "FAIL: $*" >&2
    # A window that never came may mean the server went away under the test.
    if [ -n "${XVFB_PID:-}" ] && ! kill -0 "$XVFB_PID" 2>/dev/null; then
        echo "(this test's X server $DISPLAY, pid $XVFB_PID, has ended)" >&2
    elif [ -n "${DISPLAY:-}" ] && ! xdpyinfo >/dev/null 2>&1; then
        echo "(this test's X server $DISPLAY, pid $XVFB_PID, runs but takes no connection)" >&2
    fi
    [ -n "${DISPLAY:-}" ] && import -window root "$WORK/../e2e-failure.png" 2>/dev/null || true
    exit 1
}

# wait_for_window REGEX [SECONDS]: prints the first window id whose name matches.
wait_for_window() {
    local re="$1" t="${2:-20}" id
    for _ in $(seq $((t * 10))); do
        id=$(xdotool search --onlyvisible --name "$re" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

count_windows() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l
}

# run_with_timeout SECONDS CMD...: runs CMD, fails the test if it takes longer.
run_with_timeout() {
    local t="$1"
    shift
    timeout "$t" "$@"
}

# press WINDOW KEYS...: there is no window manager, so focus the window first.
press() {
    local w="$1"
    shift
    xdotool windowfocus --sync "$w" 2>/dev/null || true
    xdotool key --delay 30 "$@"
}

# new_document: starts the program without a file and makes one new
# document; its main window's id goes into win, focused. (Not to be called
# in a command substitution: that would wait for the program to end.)
new_document() {
    "$QUILLET" &
    pids+=($!)
    win=$(wait_for_window "^Quillet") || fail "no main window"
    sleep 1
    press "$win" ctrl+n
    wait_for_window "^Quillet - untitled 1\$" >/dev/null || fail "Ctrl+N made no document"
    sleep 0.5
    xdotool windowfocus --sync "$win" 2>/dev/null || true
}

# save_as WINDOW PATH: Ctrl+Alt+S and the file name typed into the dialog.
save_as() {
    press "$1" ctrl+alt+s
    local dlg
    dlg=$(wait_for_window "^Save As\$" 10) || fail "no Save As dialog"
    sleep 0.5
    xdotool windowfocus --sync "$dlg" 2>/dev/null || true
    xdotool key ctrl+a
    xdotool type --delay 10 "$2"
    xdotool key Return
    # A loaded machine can take seconds to write the file and close the dialog.
    for _ in $(seq 200); do [ "$(count_windows '^Save As$')" -eq 0 ] && break; sleep 0.1; done
    [ "$(count_windows '^Save As$')" -eq 0 ] || fail "the Save As dialog did not close"
}

# wait_for_bytes FILE EXPECTED [SECONDS]: until FILE holds exactly the bytes
# of the file EXPECTED.
wait_for_bytes() {
    local t="${3:-10}"
    for _ in $(seq $((t * 10))); do
        cmp -s "$1" "$2" && return 0
        sleep 0.1
    done
    return 1
}

# close_window WINDOW: as the close box does (WM_DELETE_WINDOW); Alt+F4 would
# be the program's own Exit command.
close_window() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/wm_delete.py" "$1"
}

# wait_for_exit PID [SECONDS]: until the process has ended; fails otherwise.
wait_for_exit() {
    local t="${2:-20}"
    for _ in $(seq $((t * 10))); do
        kill -0 "$1" 2>/dev/null || { wait "$1" 2>/dev/null || true; return 0; }
        sleep 0.1
    done
    return 1
}

# free_port: a loopback port that was free a moment ago.
free_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

# listening PORT: a socket listens on 127.0.0.1:PORT.
listening() {
    python3 - "$1" <<'EOF2'
import sys
port = "%04X" % int(sys.argv[1])
for line in open("/proc/net/tcp").read().splitlines()[1:]:
    f = line.split()
    if f[1] == "0100007F:" + port and f[3] == "0A":
        sys.exit(0)
sys.exit(1)
EOF2
}
