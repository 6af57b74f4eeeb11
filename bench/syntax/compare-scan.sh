#!/usr/bin/env bash
# Shows that two builds of quillet-scan print the same bytes on every file of
# the benchmark corpus: the records and brace blocks of the full pass, the
# rescan after a keystroke on line 0, 10 and the middle line (those the file
# has), and the structure tree. Used to show that a change of the storage leaves every
# record as it was.
#
# Usage: bash bench/syntax/compare-scan.sh BEFORE_BIN AFTER_BIN [CORPUS_DIR]
#   BEFORE_BIN, AFTER_BIN  two quillet-scan executables
#   CORPUS_DIR             made by make-corpus.sh (default build-rel/bench-corpus)
#
# A "before" binary comes from an older commit built in a folder of its own:
#   mkdir -p build-before/src && git archive COMMIT | tar -x -C build-before/src
#   cmake -S build-before/src -B build-before/rel -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
#   cmake --build build-before/rel --target quillet-scan
set -euo pipefail
before="${1:?usage: compare-scan.sh BEFORE_BIN AFTER_BIN [CORPUS_DIR]}"
after="${2:?usage: compare-scan.sh BEFORE_BIN AFTER_BIN [CORPUS_DIR]}"
corpus="$(realpath "${3:-build-rel/bench-corpus}")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

files=("$corpus/big.php")
[ -f "$corpus/big200k.php" ] && files+=("$corpus/big200k.php")
while IFS= read -r f; do
    f="$(realpath "$f")"
    [ "$f" != "$corpus/big.php" ] && files+=("$f")
done <"$corpus/list.txt"

checked=0 differ=0
for f in "${files[@]}"; do
    case "$f" in
    *.js) mode=js ;;
    *.css) mode=css ;;
    *) mode=php ;;
    esac
    # A last line without a break counts too.
    lines=$(awk 'END { print NR }' "$f")
    runs=("" "--tree")
    for from in 0 10 $((lines / 2)); do
        case " ${runs[*]} " in *" --rescan-from $from "*) continue ;; esac
        [ "$from" -lt "$lines" ] && runs+=("--rescan-from $from")
    done
    for opts in "${runs[@]}"; do
        # shellcheck disable=SC2086 # opts holds separate words
        "$before" $opts --mode "$mode" "$f" >"$out/before"
        # shellcheck disable=SC2086
        "$after" $opts --mode "$mode" "$f" >"$out/after"
        checked=$((checked + 1))
        if cmp -s "$out/before" "$out/after"; then
            printf 'same    %-10s %-20s %s (%s bytes)\n' "$mode" "${opts:-full pass}" \
                "${f#"$corpus"/}" "$(stat -c %s "$out/after")"
        else
            differ=$((differ + 1))
            printf 'DIFFERS %-10s %-20s %s\n' "$mode" "${opts:-full pass}" "${f#"$corpus"/}"
        fi
    done
done
echo "$checked outputs compared, $differ differ"
[ "$differ" -eq 0 ]
