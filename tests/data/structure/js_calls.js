alert('x'); Math.floor(2.5); document.getElementById('y'); list.push(3);
var d = new Date(1);
new Widget(2);
refresh(); refresh(1); refresh (2);
if (ready) { while (busy) {} }
function refresh(n) {}
