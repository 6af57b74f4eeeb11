#!/usr/bin/env bash
# Records the debugger's test fixtures (tests/data/dbgp/*.xml) and the
# benchmark answer (bench/debugger/data/) from the real engine. The scripts
# run from /tmp/qdbgp, so the recorded paths do not depend on the checkout.
#   bash tools/dbgp-record/record-fixtures.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
rec="$root/tools/dbgp-record/dbgp-record.py"
scripts="$root/tests/data/dbgp/scripts"
out="$root/tests/data/dbgp"
work=/tmp/qdbgp
rm -rf "$work"
mkdir -p "$work/grüße mit blank"
cp "$scripts/basic.php" "$scripts/bigarray.php" "$work/"
cp "$scripts/ü.php" "$work/grüße mit blank/"
cd "$work"

python3 "$rec" --out basic basic.php \
    'feature_set -n max_depth -v 3' 'feature_set -n max_children -v 15' \
    'feature_set -n max_data -v 512' \
    'breakpoint_set -t line -f {uri} -n 6' 'breakpoint_set -t line -f {uri} -n 10 -r 1' \
    run stack_get 'context_get -c 0' 'property_get -n $euro -m 0' breakpoint_list \
    "eval -- $(printf "strlen('ä')" | base64)" '!eval -- eA==' \
    run breakpoint_list run 'context_get -c 0' stop
# An unknown command makes the engine run on; the stack_get behind it meets
# the "stopping" that the engine sends without id, then error 5.
python3 "$rec" --out path "grüße mit blank/ü.php" step_into bogus_cmd stack_get stop
python3 "$rec" --out end "grüße mit blank/ü.php" run stop
# Stopped in the middle, the engine says "stopped", then "stopping" on its
# way out, and waits for one more stop.
python3 "$rec" --out midstop "grüße mit blank/ü.php" step_into stop '?' stop
python3 "$rec" --out big bigarray.php 'feature_set -n max_children -v 1000' \
    'breakpoint_set -t line -f {uri} -n 8' run 'context_get -c 0' stop

take() { cp "$work/$1" "$out/$2"; }
take basic/00-init.xml init.xml
take basic/01-feature_set.xml feature_set_depth.xml
take basic/02-feature_set.xml feature_set_children.xml
take basic/03-feature_set.xml feature_set_data.xml
take basic/04-breakpoint_set.xml breakpoint_set.xml
take basic/06-run.xml run_break.xml
take basic/07-stack_get.xml stack_get.xml
take basic/08-context_get.xml context_get_nested.xml
take basic/09-property_get.xml property_get_whole.xml
take basic/10-breakpoint_list.xml breakpoint_list.xml
take basic/11-eval.xml eval.xml
take basic/12-eval.xml error3_no_id.xml
take basic/14-breakpoint_list.xml breakpoint_list_spent.xml
take basic/15-run.xml run_stopping.xml
take basic/16-context_get.xml error5.xml
take path/00-init.xml init_nonascii_path.xml
take path/01-step_into.xml step_into_nonascii_path.xml
take path/02-bogus_cmd.xml error4.xml
take path/03-stack_get.xml stopping_no_id.xml
take end/02-stop.xml stop_stopped.xml
take midstop/03-unasked.xml stopping_after_stop.xml
mkdir -p "$root/bench/debugger/data"
cp "$work/big/04-context_get.xml" "$root/bench/debugger/data/context_get_1000.xml"
