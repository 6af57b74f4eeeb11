#!/usr/bin/env bash
# retry.sh SCRIPT ARGS...: runs an end-to-end script and, when it fails, once
# more. These scripts drive a real window on a private X server with real
# time limits; on a loaded two-core machine a server or a window can miss
# its moment (a connection refused, a dialog later than its wait) without any
# fault of the program. A second failure fails the test. A first failure's
# whole output goes to $E2E_FLAKE_LOG as well, which scripts/test.sh prints
# after the run, so a flaky test stays visible rather than silently passing.
set -uo pipefail
script="$1"
shift
out="$(mktemp)"
trap 'rm -f "$out"' EXIT

bash "$script" "$@" >"$out" 2>&1
status=$?
cat "$out"
[ "$status" -eq 0 ] && exit 0

echo "=== $(basename "$script") failed (exit $status); running it once more ===" >&2
if [ -n "${E2E_FLAKE_LOG:-}" ]; then
    {
        echo "=== $(basename "$script"), first attempt, exit $status, $(date -u '+%F %T') ==="
        cat "$out"
    } >>"$E2E_FLAKE_LOG"
fi
bash "$script" "$@"
status=$?
[ "$status" -eq 0 ] && echo "=== passed on the second attempt: the first failure above is a flake to look into ===" >&2
exit "$status"
