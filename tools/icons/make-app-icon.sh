#!/usr/bin/env bash
# Renders the program icon resources/icons/quillet.svg into the PNG sizes the
# desktop and the window use (resources/icons/quillet-N.png). Needs
# ImageMagick (installed by scripts/setup.sh); run after editing the SVG.
set -euo pipefail
dir="$(cd "$(dirname "$0")/../../resources/icons" && pwd)"
for n in 16 32 48 64 128 256; do
    convert -background none "$dir/quillet.svg" -resize "${n}x${n}" \
        -define png:exclude-chunks=date,time "PNG32:$dir/quillet-$n.png"
done
