<script>
f({<?php
1;
?>});
</script>
<p>
<a href="<?php
echo
$x; ?>">link</a>
<p>
<!DOCTYPE <?php
1;
?> html>
<p>
<script>var s = "<?php
echo 'a';
?>";</script>
<p>
<style>a { color: <?php
echo $c;
?> }</style>
<p class<!--
x
-->
<p>
<a href="<?php echo $x; ?>">link</a>
<!DOCTYPE <?php ?>>
<p>
