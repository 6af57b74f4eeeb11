<?php
class Open {
    function a($x) {
        $local = 1;
    function b() {}
?><script>
function s() {
    var v;
