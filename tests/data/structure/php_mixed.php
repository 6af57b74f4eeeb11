<html><head>
<style>
.page-header { color: red }
</style>
<script src="<?php echo $base ?>/app.js"></script>
<script>
var config = '<?php echo $cfg ?>';
function boot() { start(); }
</script>
</head>
<?php
class Page {
    function render() { ?>
<a href="list.php">list</a>
<?php }
}
