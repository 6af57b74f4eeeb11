#!/bin/sh
# Ranks the PHP functions of resources/words/PHPFunc.txt by how often three
# real code bases call them: Debian's wordpress, phpmyadmin and mediawiki
# packages, fetched with apt-get download into a cache folder outside the
# repository and unpacked with dpkg-deb -x (never installed). Writes
# tools/shorthelp/ranking.tsv: a header line naming the package versions,
# then "name TAB count", most calls first, ties by name.
#
# Usage: sh tools/shorthelp/rank.sh [--latest] [--cache DIR]
#   By default the versions named in the committed ranking's header are
#   fetched again, so the file comes out the same; --latest takes the
#   versions apt offers now (after apt-get update).
#
# Needs php8.2-cli. PHP runs with -n and the tokenizer named by -d, so the
# machine's PHP configuration is neither read nor changed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
ranking=$here/ranking.tsv
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quillet-shorthelp
latest=no
while [ $# -gt 0 ]; do
    case "$1" in
    --latest) latest=yes ;;
    --cache) cache=${2:?--cache needs a folder}; shift ;;
    *) echo "usage: rank.sh [--latest] [--cache DIR]" >&2; exit 2 ;;
    esac
    shift
done
case "$cache" in
"$repo" | "$repo"/*) echo "rank.sh: the cache must lie outside the repository" >&2; exit 2 ;;
esac
packages="wordpress phpmyadmin mediawiki"
php="php -n -d extension=tokenizer.so -d memory_limit=1G -d display_errors=stderr -d error_reporting=-1"

# The version the committed header names for a package, or nothing.
pinned() {
    [ "$latest" = no ] && [ -f "$ranking" ] || return 0
    head -n 1 "$ranking" | tr ',' '\n' | sed -n "s/^[# ]*$1 \([^ ]*\)\$/\1/p"
}

# Prints the cached .deb of package $1 at version $2, if there is one.
cached_deb() {
    for deb in "$cache"/debs/"$1"_*.deb; do
        [ -f "$deb" ] || continue
        [ "$(dpkg-deb -f "$deb" Package)" = "$1" ] || continue
        [ "$(dpkg-deb -f "$deb" Version)" = "$2" ] || continue
        echo "$deb"
        return
    done
}

# Fetches package $1 (at version $2 when given) into the cache and prints
# the .deb's path.
fetch_deb() {
    spec=$1
    [ -z "$2" ] || spec="$1=$2"
    incoming=$cache/debs/incoming
    rm -rf "$incoming"
    mkdir -p "$incoming"
    if ! (cd "$incoming" && apt-get download "$spec" >&2); then
        echo "rank.sh: cannot fetch $spec; run apt-get update, or rank.sh --latest to move to the versions apt offers now" >&2
        exit 1
    fi
    for deb in "$incoming"/*.deb; do
        mv "$deb" "$cache/debs/"
        echo "$cache/debs/${deb##*/}"
    done
    rmdir "$incoming"
}

mkdir -p "$cache/debs" "$cache/src"
header="#"
roots=""
for p in $packages; do
    want=$(pinned "$p")
    deb=""
    [ -z "$want" ] || deb=$(cached_deb "$p" "$want")
    [ -n "$deb" ] || deb=$(fetch_deb "$p" "$want") || exit 1
    version=$(dpkg-deb -f "$deb" Version)
    tree=$cache/src/${p}_$(echo "$version" | tr ':' '_')
    if [ ! -d "$tree" ]; then
        rm -rf "$tree.part"
        dpkg-deb -x "$deb" "$tree.part"
        mv "$tree.part" "$tree"
    fi
    echo "$p $version"
    [ "$header" = "#" ] && header="# $p $version" || header="$header, $p $version"
    roots="$roots $tree"
done
$php -r 'echo "php ", PHP_VERSION, "\n";'

# The counting rules first, on a file whose counts are known.
selftest=$(mktemp)
trap 'rm -f "$selftest"' EXIT
$php "$here/rank.php" "$here/selftest/list.txt" "$selftest" "# fixture" "$here/selftest" >/dev/null
if ! cmp -s "$selftest" "$here/selftest/expected.tsv"; then
    echo "rank.sh: the counting rules fail their fixture:" >&2
    diff "$here/selftest/expected.tsv" "$selftest" >&2 || true
    exit 1
fi

# shellcheck disable=SC2086 # one argument per unpacked tree
$php "$here/rank.php" "$repo/resources/words/PHPFunc.txt" "$ranking" "$header" $roots
