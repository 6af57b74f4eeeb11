function outer(a) {
    if (a) {
        inner();
    }
    for (var i = 0; i < 3; i++) { step(i); }
    var late;
}
var done;
