<?php
class Outer {
    function f() {
        function g() { ?>
<script>track();</script>
<?php   }
    }
    public $late;
}
$x = 1;
