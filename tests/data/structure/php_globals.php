<?php
$count = 1;
$name = 'x';
$count = 2;
define('VERSION', '1.0');
define("VERSION", '1.1');
