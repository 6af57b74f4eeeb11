#!/usr/bin/env bash
# Set up, build with AddressSanitizer + UndefinedBehaviorSanitizer, and run every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build-test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLET_SANITIZE=ON \
    -DQUILLET_TESTS=ON >/dev/null
cmake --build "$build"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# End-to-end scripts that failed once and passed on their second attempt
# write their first output here; it is shown after the run.
rm -f "$build/e2e-flakes.log"
status=0
ctest --test-dir "$build" --output-on-failure -j2 "$@" || status=$?
if [ -s "$build/e2e-flakes.log" ]; then
    echo "--- end-to-end first attempts that failed (see tests/e2e/retry.sh) ---"
    cat "$build/e2e-flakes.log"
fi
exit "$status"
