<a href="<?php echo $u; ?>" id=x>
