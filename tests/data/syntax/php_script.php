<script>x<?php if(1){ ?>y<?= $a ?>}</script>
<style>b{color<?php } ?>:red}</style>
