#!/usr/bin/env bash
# Code assistance in the real binary under Xvfb: in a new document,
# "<?php str" and Ctrl+Space open the completion box, "_repl" narrows it
# (it stays open), Down and Enter insert str_replace; on a new line strlen
# and F1 show the function help, a key closes it and is typed; the saved
# bytes are exactly what was made. Then the same F1 from an install into a
# temporary prefix.
source "$(dirname "$0")/lib.sh"
start_x

# wait_gone REGEX [SECONDS]: until no visible window's name matches.
wait_gone() {
    local t="${2:-10}"
    for _ in $(seq $((t * 10))); do
        [ "$(count_windows "$1")" -eq 0 ] && return 0
        sleep 0.1
    done
    return 1
}

new_document
xdotool type --delay 30 '<?php str'
xdotool key ctrl+space
wait_for_window "^Quillet completion\$" 10 >/dev/null || fail "Ctrl+Space opened no box"
# The open list takes the keys (the box holds the keyboard): no focusing.
xdotool type --delay 60 '_repl'
sleep 0.5
[ "$(count_windows '^Quillet completion$')" -eq 1 ] || fail "the box closed while narrowing"
xdotool key --delay 60 Down Return
wait_gone "^Quillet completion\$" || fail "Enter left the box open"

xdotool key Return
xdotool type --delay 30 'strlen'
xdotool key F1
wait_for_window "^Quillet function help\$" 10 >/dev/null || fail "F1 showed no help"
xdotool key parenleft
wait_gone "^Quillet function help\$" || fail "a key left the help open"

save_as "$win" "$WORK/assist.php"
printf '<?php str_replace\r\nstrlen(\r\n' > "$WORK/want.php"
wait_for_bytes "$WORK/assist.php" "$WORK/want.php" || {
    xxd "$WORK/assist.php" >&2 || true
    fail "the saved bytes differ"
}

# --- Installed: no AppData beside bin/quillet; F1 reads share/quillet/AppData.
build="$(cd "$(dirname "$QUILLET")/../.." && pwd)"
cmake --install "$build" --prefix "$WORK/prefix" >/dev/null || fail "cmake --install failed"
shipped="$(cd "$(dirname "$0")/../../resources/AppData" && pwd)"
for lang in en ru; do
    cmp -s "$shipped/ShortHelp_$lang.xml" "$WORK/prefix/share/quillet/AppData/ShortHelp_$lang.xml" ||
        fail "the install lacks ShortHelp_$lang.xml"
done
[ ! -e "$WORK/prefix/bin/AppData" ] || fail "the install put AppData beside the program"
kill "${pids[-1]}" 2>/dev/null || true
wait "${pids[-1]}" 2>/dev/null || true
QUILLET="$WORK/prefix/bin/quillet"
new_document
xdotool type --delay 30 '<?php strlen'
xdotool key F1
wait_for_window "^Quillet function help\$" 10 >/dev/null || fail "F1 showed no help when installed"
echo "e2e_assist: all checks passed"
