#!/usr/bin/env bash
# Builds the scan benchmark's corpus from Debian's wordpress package: code no
# one here wrote. Usage: bash bench/syntax/make-corpus.sh BUILD_DIR
# Leaves BUILD_DIR/bench-corpus/ with
#   files/          every .php, .js and .css file of the package, as shipped
#   big.php         the package's PHP files concatenated in sorted path order
#                   until about 50,000 lines
#   big200k.php     the same until about 200,000 lines (memory benchmark)
#   list.txt        the benchmark's files: big.php and a sample of large ones
# The .deb is cached in BUILD_DIR/bench-cache/ and fetched only once.
set -euo pipefail
build="$(realpath -m "${1:?usage: make-corpus.sh BUILD_DIR}")"
cache="$build/bench-cache"
corpus="$build/bench-corpus"
mkdir -p "$cache"

deb="$(ls "$cache"/wordpress_*.deb 2>/dev/null | head -n 1 || true)"
if [ -z "$deb" ]; then
    # apt-get download writes into the current folder and needs no root; it
    # needs the package lists, which a fresh container may lack.
    (cd "$cache" && { apt-get download wordpress 2>/dev/null ||
        { apt-get update -qq && apt-get download wordpress; }; })
    deb="$(ls "$cache"/wordpress_*.deb | head -n 1)"
fi

rm -rf "$corpus"
mkdir -p "$corpus/unpacked" "$corpus/files"
dpkg-deb -x "$deb" "$corpus/unpacked"
src="$corpus/unpacked/usr/share/wordpress"
(cd "$src" && find . -type f \( -name '*.php' -o -name '*.js' -o -name '*.css' \) -print0 |
    LC_ALL=C sort -z | xargs -0 cp --parents -t "$corpus/files")
rm -rf "$corpus/unpacked"

# One PHP file of about 50,000 lines, and one of about 200,000 for the memory
# benchmark. Each part ends with a line break so that no file's last line
# runs into the next file's first.
concat_php() { # OUT LINES
    local out="$1" limit="$2"
    : >"$out"
    lines=0
    while IFS= read -r -d '' f; do
        cat "$f" >>"$out"
        [ -n "$(tail -c 1 "$f")" ] && echo >>"$out"
        lines=$(wc -l <"$out")
        [ "$lines" -ge "$limit" ] && break
    done < <(cd "$corpus/files" && find . -name '*.php' -print0 | LC_ALL=C sort -z |
        sed -z "s|^\./|$corpus/files/|")
}
concat_php "$corpus/big200k.php" 200000
concat_php "$corpus/big.php" 50000

# The benchmark's list: the big file first, then the three largest files of
# each kind (minified scripts and styles included: they are what users open).
# One line of 3 MB, as a minified bundle is: 40,000 small functions with
# about 2.3 million record entries on the one line.
awk 'BEGIN { for (i = 0; i < 40000; i++) printf "%sfunction f%d(a,b){var x=a+b;if(x>%d){return \"s%d\"}else{return x*2}}", (i ? ";" : ""), i, i, i; print "" }' \
    >"$corpus/longline.js"

{
    echo "$corpus/big.php"
    echo "$corpus/longline.js"
    for ext in php js css; do
        # awk reads to the end, so sort never dies of a closed pipe.
        find "$corpus/files" -name "*.$ext" -printf '%s %p\n' | sort -rn |
            awk 'NR <= 3 { sub(/^[0-9]+ /, ""); print }'
    done
} >"$corpus/list.txt"
echo "corpus: $corpus ($lines lines in big.php, $(find "$corpus/files" -type f | wc -l) files)"
