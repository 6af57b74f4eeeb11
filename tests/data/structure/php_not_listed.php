<?php
function &byReference() {}
class
OnNextLine {}
function
alsoNextLine() {}
function 2fast() {}
