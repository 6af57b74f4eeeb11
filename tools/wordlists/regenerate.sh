#!/bin/sh
# Regenerates all twelve word files in resources/words and checks them.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
sh php/gen-php.sh
npm ci --no-audit --no-fund >/dev/null
node web/gen-web.mjs
node check.mjs
