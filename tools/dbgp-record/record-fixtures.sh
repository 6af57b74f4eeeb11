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
cp "$scripts/basic.php" "$scripts/bigarray.php" "$scripts/views.php" "$scripts/bigscope.php" \
    "$work/"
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
# The debug views: a stop inside a function with pages, a depth cut, a cut
# string, watches of globals and quoted names, evaluation, then a step that
# changes one local.
q="'"
python3 "$rec" --out views views.php \
    'feature_set -n max_depth -v 3' 'feature_set -n max_children -v 15' \
    'feature_set -n max_data -v 512' 'breakpoint_set -t line -f {uri} -n 11' run \
    'context_get -c 0' 'context_get -c 1' 'property_get -n $big -p 1' 'property_get -n $big -p 2' \
    'property_get -n $deep["l1"]["l2"]["l3"]' 'property_get -n $long -m 0' \
    'property_get -n counter' 'property_get -n counter -c 1' \
    "property_get -n \"\$arr[${q}a b${q}]\"" "property_get -n \$arr[${q}a b${q}]" \
    'property_get -n $missing' 'property_get -n $missing -c 1' \
    "eval -- $(printf '1 +' | base64)" "eval -- $(printf '$arr' | base64)" \
    step_over 'context_get -c 0' stack_get breakpoint_list run stop
# The views' benchmarks: a scope of 100,000 elements and 100 variables at
# the default limits, a page of 15 and one of 1,000, and the scope again at
# 1,000 children.
python3 "$rec" --out bigscope bigscope.php \
    'feature_set -n max_depth -v 3' 'feature_set -n max_children -v 15' \
    'feature_set -n max_data -v 512' 'breakpoint_set -t line -f {uri} -n 110' run \
    'context_get -c 0' 'context_get -c 1' stack_get breakpoint_list 'property_get -n $big -p 1' \
    'feature_set -n max_children -v 1000' 'property_get -n $big -p 1' 'context_get -c 0' run stop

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
for f in views/06-context_get.xml:views_local.xml views/07-context_get.xml:views_global.xml \
    views/08-property_get.xml:views_big_page1.xml views/09-property_get.xml:views_big_page2.xml \
    views/10-property_get.xml:views_deep.xml views/11-property_get.xml:views_long_whole.xml \
    views/12-property_get.xml:views_error300.xml views/13-property_get.xml:views_counter.xml \
    views/14-property_get.xml:views_arr_quoted.xml views/15-property_get.xml:views_error3.xml \
    views/18-eval.xml:views_eval_error.xml views/19-eval.xml:views_eval_array.xml \
    views/20-step_over.xml:views_step_over.xml views/21-context_get.xml:views_local_after_step.xml \
    views/22-stack_get.xml:views_stack.xml views/23-breakpoint_list.xml:views_breakpoint_list.xml; do
    take "${f%%:*}" "${f##*:}"
done
mkdir -p "$root/bench/debugger/data"
cp "$work/big/04-context_get.xml" "$root/bench/debugger/data/context_get_1000.xml"
for f in 00-init 05-run 06-context_get 07-context_get 08-stack_get 09-breakpoint_list \
    10-property_get 12-property_get 13-context_get; do
    cp "$work/bigscope/$f.xml" "$root/bench/debugger/data/bigscope-$f.xml"
done
