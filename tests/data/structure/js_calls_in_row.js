init(); render(data);
function f(a) {
    var local;
}
class View {
    render(x) {
        let y;
    }
}
wrap(a)
{
    var inBlock;
}
