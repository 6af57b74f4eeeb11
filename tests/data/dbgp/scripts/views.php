<?php
class Point { public $x = 1; protected $label = "Grüße €"; private $tags = ['a', 'b']; }
$counter = 7;
function work($n) {
    $big = range(1, 40);
    $deep = ['l1' => ['l2' => ['l3' => ['l4' => ['l5' => ['l6' => 'bottom']]]]]];
    $arr = ['a b' => 'blank', 'ключ' => 'значение'];
    $p = new Point();
    $long = str_repeat('x', 600);
    $greeting = "Grüße €";
    $n = $n + 1;
    $later = $n * 2;
    return $later;
}
$total = work(41);
echo $total, "\n";
