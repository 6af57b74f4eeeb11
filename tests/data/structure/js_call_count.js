jQuery(document).ready(function () { init(); });
function later() {
    var local;
}
var v;
