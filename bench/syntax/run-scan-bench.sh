#!/usr/bin/env bash
# The scanner benchmark side by side with QScintilla on Debian's wordpress
# package: installs QScintilla for Qt 6 when missing, builds the corpus and
# both benchmarks in BUILD_DIR (default build-rel) and runs them.
# Usage: bash bench/syntax/run-scan-bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(realpath -m "${1:-$root/build-rel}")"
runs="${2:-9}"

if ! dpkg -s libqscintilla2-qt6-dev >/dev/null 2>&1; then
    SUDO=""; [ "$(id -u)" != 0 ] && SUDO="sudo"
    $SUDO apt-get install -y -qq libqscintilla2-qt6-dev >/dev/null
fi
[ -s "$build/bench-corpus/list.txt" ] || bash "$root/bench/syntax/make-corpus.sh" "$build"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLET_BENCH=ON -DQUILLET_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target bench_scan bench_qsci

list="@$build/bench-corpus/list.txt"
"$build/bench/syntax/bench_scan" --runs "$runs" "$list"
echo
QT_QPA_PLATFORM=offscreen "$build/bench/qsci/bench_qsci" --runs "$runs" "$list"
