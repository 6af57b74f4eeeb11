<?php
// Writes the PHP word lists from what the running interpreter knows about
// itself: PHPReserv from the tokenizer, PHPFunc and PHPRarams from the
// Reflection API over every internal function and every method of every
// internal class, interface, trait and enum (inherited methods included, so
// that completion after a class name offers everything callable on it).
//
// Run through gen-php.sh, which starts php with -n and the extension list of
// extensions.txt; usage: php gen-php.php OUTPUT_DIR

declare(strict_types=1);

require __DIR__ . '/../common/wordfile.php';

if ($argc !== 2 || !is_dir($argv[1])) {
    fwrite(STDERR, "usage: php gen-php.php OUTPUT_DIR\n");
    exit(2);
}
$outDir = rtrim($argv[1], '/');

// ---------------------------------------------------------------- reserved

// A word is reserved when the tokenizer turns it into a token of its own
// instead of a plain name. The candidates are the names of the T_ constants
// (T_INCLUDE_ONCE gives include_once) plus the keywords whose token is named
// after something else.
function reservedWords(): array
{
    $candidates = ['__halt_compiler', 'and', 'or', 'xor', 'die', 'exit', 'enum', 'readonly'];
    foreach (get_defined_constants(true)['tokenizer'] as $name => $value) {
        if (str_starts_with($name, 'T_')) {
            $candidates[] = strtolower(substr($name, 2));
        }
    }
    $words = [];
    foreach (array_unique($candidates) as $word) {
        if (!preg_match('/^[a-z_][a-z_]*$/', $word)) {
            continue;
        }
        // "enum" and "readonly" are keywords only in declaration position.
        $probe = in_array($word, ['enum', 'readonly'], true) ? "<?php $word class" : "<?php $word ";
        if ($word === 'enum') {
            $probe = '<?php enum E {}';
        }
        $tokens = PhpToken::tokenize($probe);
        $token = $tokens[1] ?? null;
        if ($token !== null && $token->text === $word && $token->id !== T_STRING
            && $token->id !== T_CONSTANT_ENCAPSED_STRING) {
            $words[] = $word;
        }
    }
    return $words;
}

// --------------------------------------------------------------- signatures

// The default of an internal parameter is stored as source text in the
// extension's stubs; Reflection's string form shows it as written there,
// so constant expressions such as ENT_QUOTES | ENT_SUBSTITUTE stay readable.
function defaultText(ReflectionParameter $p): ?string
{
    if (!$p->isOptional() || $p->isVariadic()) {
        return null;
    }
    // Extensions without stub information only say "<default>": the
    // brackets already tell that the parameter may be left out.
    if (preg_match('/ = (.*) \]$/s', (string)$p, $m) && $m[1] !== '<default>') {
        return $m[1];
    }
    return null;
}

function typeText(?ReflectionType $t): string
{
    return $t === null ? '' : (string)$t;
}

function paramText(ReflectionParameter $p): string
{
    $text = typeText($p->getType());
    $text .= $text === '' ? '' : ' ';
    $text .= $p->isPassedByReference() ? '&' : '';
    $text .= $p->isVariadic() ? '...' : '';
    $text .= '$' . $p->getName();
    $default = defaultText($p);
    if ($default !== null) {
        $text .= ' = ' . $default;
    }
    return $text;
}

// Optional parameters nest in square brackets in the manual's classic
// notation: f(int $a[, int $b = 1[, int $c = 2]]).
function paramList(ReflectionFunctionAbstract $f): string
{
    $text = '';
    $open = 0;
    foreach ($f->getParameters() as $i => $p) {
        $sep = $i === 0 ? '' : ', ';
        if ($p->isOptional()) {
            $text .= '[' . $sep . paramText($p);
            ++$open;
        } else {
            $text .= $sep . paramText($p);
        }
    }
    return $text . str_repeat(']', $open);
}

function returnText(ReflectionFunctionAbstract $f): string
{
    if ($f->hasReturnType()) {
        return typeText($f->getReturnType());
    }
    if ($f->hasTentativeReturnType()) {
        return typeText($f->getTentativeReturnType());
    }
    return 'mixed';
}

function methodModifiers(ReflectionMethod $m): string
{
    // Interface methods are abstract by nature; saying so adds nothing.
    $names = Reflection::getModifierNames($m->getModifiers());
    if ($m->getDeclaringClass()->isInterface()) {
        $names = array_values(array_diff($names, ['abstract']));
    }
    return implode(' ', $names);
}

// --------------------------------------------------------------- gathering

function internalClasses(): array
{
    $names = array_merge(get_declared_classes(), get_declared_interfaces(), get_declared_traits());
    $result = [];
    foreach ($names as $name) {
        $class = new ReflectionClass($name);
        if ($class->isInternal()) {
            $result[$class->getName()] = $class;
        }
    }
    return $result;
}

$entries = []; // name => signature line
foreach (get_defined_functions()['internal'] as $name) {
    // Deprecated functions stay: PHP 8.2 still runs them, and the code being
    // edited still calls them.
    $f = new ReflectionFunction($name);
    $entries[$f->getName()] = $f->getName() . '(' . paramList($f) . '):' . returnText($f);
}
foreach (internalClasses() as $className => $class) {
    foreach ($class->getMethods() as $m) {
        if ($m->isPrivate()) {
            continue;
        }
        $name = $className . '::' . $m->getName();
        $mods = methodModifiers($m);
        $entries[$name] = $name . '(' . paramList($m) . '):' . ($mods === '' ? '' : $mods . ' ') . returnText($m);
    }
}

$names = array_keys($entries);
usort($names, 'wordCompare');
$params = array_map(fn ($n) => $entries[$n], $names);

$reserved = reservedWords();
usort($reserved, 'wordCompare');

writeWordFile("$outDir/PHPReserv.txt", $reserved);
writeWordFile("$outDir/PHPFunc.txt", $names);
writeWordFile("$outDir/PHPRarams.txt", $params);

fprintf(STDERR, "PHPReserv %d, PHPFunc %d, PHPRarams %d\n", count($reserved), count($names), count($params));
