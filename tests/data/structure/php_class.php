<?php
class Shop {
    $opening;
    const LIMIT = 10;
    const LIMIT = 11;
    function buy($item) {
        $total = 1;
        if ($item) { $total = 2; }
    }
    public $late;
}
interface Payable {}
trait Logs {}
