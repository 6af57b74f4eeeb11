#!/usr/bin/env bash
# Start-up of the real editor, exec to window mapped, on a private X server:
# with no file, with a tiny file and with the 50,000-line corpus file.
# Usage: bash bench/startup/run-start-bench.sh [BUILD_DIR] [RUNS] [QUILLET]
# QUILLET defaults to BUILD_DIR/src/app/quillet (another binary, such as an
# older build, can be given to compare).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(realpath -m "${1:-$root/build-rel}")"
runs="${2:-11}"
quillet="$(realpath -m "${3:-$build/src/app/quillet}")"

[ -s "$build/bench-corpus/big.php" ] || bash "$root/bench/syntax/make-corpus.sh" "$build"
cmake --build "$build" --target bench_start quillet >/dev/null

work="$(mktemp -d)"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# A private home, runtime folder and TMPDIR: the settings and the
# single-instance socket are this run's own.
export HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# -noreset: a start right after the previous run ends must not meet a
# server resetting after its last client.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(head -n 1 "$work/display")"

printf '<?php\necho "hello";\n' >"$work/tiny.php"
echo "exec to window mapped over $runs runs: wall-clock ms, and the CPU ms the program used until then"
printf '%-32s %8s %8s %8s %8s\n' "case" "median" "min" "max" "CPU"
bench="$build/bench/startup/bench_start"
"$bench" --runs "$runs" --label "no file" "$quillet"
"$bench" --runs "$runs" --label "tiny.php (2 lines)" "$quillet" "$work/tiny.php"
"$bench" --runs "$runs" --label "big.php (50,157 lines)" "$quillet" "$build/bench-corpus/big.php"
