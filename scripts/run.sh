#!/usr/bin/env bash
# Set up, build (release) and start the editor; an optional argument is the file to open.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLET_TESTS=OFF >/dev/null
cmake --build "$root/build" --target quillet
exec "$root/build/src/app/quillet" "$@"
