<?php
$map = function ($x) {
    return helper($x);
};
$obj = new class {
    function inside() {}
};
function helper($y) {
    return $y;
}
