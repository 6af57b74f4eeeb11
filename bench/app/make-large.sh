#!/usr/bin/env bash
# Writes a file of about 100 MB for bench_largefile: the corpus's big.php
# (bench/syntax/make-corpus.sh) 64 times over, 3.2 million lines of PHP.
# Usage: bash bench/app/make-large.sh BUILD_DIR  -> BUILD_DIR/bench-corpus/large100.php
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(realpath -m "${1:-$root/build-rel}")"
[ -s "$build/bench-corpus/big.php" ] || bash "$root/bench/syntax/make-corpus.sh" "$build"
out="$build/bench-corpus/large100.php"
for _ in $(seq 64); do cat "$build/bench-corpus/big.php"; done >"$out"
echo "$out: $(stat -c %s "$out") bytes"
