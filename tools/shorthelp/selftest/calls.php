<?php
// Each line says what it adds to the expected counts in expected.tsv.
namespace Foo;
strlen('a'); STRLEN('b'); \strlen('c');          // strlen +3 (folded, fully qualified)
$o->strlen(1); $o?->strlen(2); A::strlen(3);     // methods: nothing
function strlen() {} function &count() {}        // declarations: nothing
new count();                                     // instantiation: nothing
count /* between */ ([]);                        // count +1
ast\parse_code(''); \ast\parse_code('');         // Foo\ast\parse_code is not listed; +1
namespace\count([]);                             // Foo\count: nothing
$f = 'strlen'; $f(''); // strlen(1)              // dynamic, comment: nothing
echo 'strlen(2)', "count(3)";                    // strings: nothing
?>
html strlen(5)
<?php
namespace {
    ast\parse_code(''); namespace\count([]);     // ast\parse_code +1, count +1
    Date('Y'); A::date(); $d = date(...);        // date +2 (first-class callable syntax is a call token too)
}
