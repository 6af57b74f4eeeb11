<?php
// A scope with one array of 1,000 strings, for the debugger benchmarks.
$rows = [];
for ($i = 0; $i < 1000; $i++) {
    $rows["key $i"] = "Zeile $i – Grüße " . str_repeat('x', 40);
}
$total = count($rows);
echo $total, "\n";
