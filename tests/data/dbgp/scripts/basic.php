<?php
class Point { public $x = 1; protected $label = "Grüße €"; private $tags = ['a', 'b']; }
function inner($n) {
    $local = ['ключ' => 'значение', 'list' => [1, [2, [3, 4]]], 'p' => new Point()];
    $euro = str_repeat("€", 300);
    return $n + 1;
}
$greeting = "Grüße €";
$count = inner(41);
echo $count, "\n";
