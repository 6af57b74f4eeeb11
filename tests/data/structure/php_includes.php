<?php
include 'header.php';
include_once "menu.php";
require 'lib.php';
require_once "config.php";
include $dir;
$x = 'pending.php';
include '';
$y = 'not-an-include.php';
