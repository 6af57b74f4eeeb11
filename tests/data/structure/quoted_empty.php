<?php
const A = 1;
const A = 2;
define('', 1);
include "";
$later = 'not-an-include.php';
?>
<a href="<?php echo $url ?>">link</a>
<img src="">
