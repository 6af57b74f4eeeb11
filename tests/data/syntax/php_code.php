<?php
function f($x) {
  if ($x-5) { return strlen(DateTime::format($x)); }
}
}
echo 0x1F, 10-5;
{
