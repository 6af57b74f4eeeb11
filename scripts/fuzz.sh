#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for a
# bounded time: bash scripts/fuzz.sh [SECONDS per target, default 60] [TARGET...]
# Without target names every tests/fuzz/fuzz_*.cpp is built and run.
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
seconds="${1:-60}"
[ $# -gt 0 ] && shift
# Every tests/fuzz/fuzz_*.cpp is a target of the same name.
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for src in "$root"/tests/fuzz/fuzz_*.cpp; do
        targets+=("$(basename "$src" .cpp)")
    done
fi
for target in "${targets[@]}"; do
    [ -f "$root/tests/fuzz/$target.cpp" ] || { echo "fuzz.sh: no target $target" >&2; exit 2; }
done
cmake --build "$build" --target "${targets[@]}"
for target in "${targets[@]}"; do
    corpus="$build/corpus-$target"
    mkdir -p "$corpus"
    "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=4096 \
        -artifact_prefix="$build/" "$corpus"
done
