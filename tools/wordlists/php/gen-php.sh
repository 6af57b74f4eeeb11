#!/bin/sh
# Regenerates PHPReserv.txt, PHPFunc.txt and PHPRarams.txt in resources/words.
# Needs php8.2-cli and the php8.2-* packages of extensions.txt; the machine's
# PHP configuration is not read (-n) and not touched: every extension is
# named on the command line.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../../resources/words}
flags=""
while IFS= read -r line; do
    case "$line" in
    '' | \#*) ;;
    zend:*) flags="$flags -d zend_extension=${line#zend:}" ;;
    *) flags="$flags -d extension=$line" ;;
    esac
done < "$here/extensions.txt"
# net-snmp writes its persistent state on start-up; keep that out of /var.
snmpdir=$(mktemp -d)
trap 'rm -rf "$snmpdir"' EXIT
# shellcheck disable=SC2086 # the flags are separate words on purpose
SNMP_PERSISTENT_DIR=$snmpdir php -n -d display_errors=stderr -d error_reporting=-1 -d xdebug.mode=off \
    $flags "$here/gen-php.php" "$out"
