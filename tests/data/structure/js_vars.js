var a,b;
var c, d;
let e = 1, f;
const g,h,2i;
