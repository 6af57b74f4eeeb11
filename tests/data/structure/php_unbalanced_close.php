<?php
}
}
function f($p) { } }
$after = 1;
class Later { function m() {} }
?>
<script>
}}
function s() {} }
var v;
</script>
