<?php
$s = 'it\'s' . "a\"b";
/* c ?> */ # x ?>
// y
$t = <<<EOT
ab
EOT;
