<html>
<?php echo 1; ?>
<p class="x">Hi</p>
