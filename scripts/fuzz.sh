#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for a
# bounded time: bash scripts/fuzz.sh [SECONDS per target, default 60]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
if ! command -v clang++ >/dev/null; then
    SUDO=""; [ "$(id -u)" != 0 ] && SUDO="sudo"
    $SUDO apt-get install -y -qq clang libclang-rt-14-dev >/dev/null
fi
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DQUILLET_SANITIZE=ON -DQUILLET_TESTS=OFF -DQUILLET_FUZZ=ON \
    >/dev/null
cmake --build "$build" --target fuzz_documentload fuzz_scanner fuzz_structure fuzz_dbgp fuzz_history
seconds="${1:-60}"
for target in fuzz_documentload fuzz_scanner fuzz_structure fuzz_dbgp fuzz_history; do
    corpus="$build/corpus-$target"
    mkdir -p "$corpus"
    "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=4096 \
        -artifact_prefix="$build/" "$corpus"
done
