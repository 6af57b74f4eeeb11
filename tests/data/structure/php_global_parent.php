<?php
include $dir . 'parts/footer.php';
?>
<script>
function show() {
    var greetingText = '<?php echo $greeting ?>';
    var count;
}
</script>
