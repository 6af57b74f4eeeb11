<?php
// Counts the plain calls of the functions in PHPFunc.txt over the PHP files
// under the given folders and writes the ranking: a header line, then
// "name TAB count" for every listed function called at least once, most
// calls first, ties by name (byte order), so the file is the same whatever
// order the folders are walked in.
//
// Usage: php rank.php PHPFunc.txt OUT HEADER DIR...
// Run it through rank.sh, which fetches the code bases and names the
// tokenizer extension on the command line.
//
// A plain call is a name token followed by "(" (blanks and comments between
// are skipped) whose previous token is none of "->", "?->", "::", "function"
// (also "function &"), "new": so method calls, static calls, declarations and
// instantiations do not count. Names are folded as PHP folds function names
// (ASCII only); a fully qualified "\strlen(" counts as strlen, an unqualified
// name in a namespace as the global function it falls back to, and a
// qualified name is resolved against the file's namespace.

declare(strict_types=1);

if ($argc < 5) {
    fwrite(STDERR, "usage: php rank.php PHPFunc.txt OUT HEADER DIR...\n");
    exit(2);
}
[, $listPath, $outPath, $header] = $argv;
$roots = array_slice($argv, 4);

// Folded name => the list's spelling; "Class::method" entries are not
// functions and cannot be called plainly.
$listed = [];
$text = file_get_contents($listPath);
if ($text === false) {
    fwrite(STDERR, "cannot read $listPath\n");
    exit(1);
}
foreach (explode("\r\n", rtrim($text, "\r\n")) as $name) {
    if ($name !== '' && !str_contains($name, '::')) {
        $listed[strtolower($name)] ??= $name;
    }
}

const SKIPPED = [T_WHITESPACE => true, T_COMMENT => true, T_DOC_COMMENT => true];
const NOT_A_CALL_AFTER = [
    T_OBJECT_OPERATOR => true, T_NULLSAFE_OBJECT_OPERATOR => true,
    T_DOUBLE_COLON => true, T_FUNCTION => true, T_NEW => true,
];

function tokenId(array|string $token): int|string
{
    return is_array($token) ? $token[0] : $token;
}

// Adds the file's plain calls of listed functions to $counts.
function countFile(string $source, array $listed, array &$counts): void
{
    $tokens = [];
    foreach (token_get_all($source) as $token) {
        if (!isset(SKIPPED[tokenId($token)])) {
            $tokens[] = $token;
        }
    }
    $namespace = '';
    $n = count($tokens);
    for ($i = 0; $i < $n; $i++) {
        $id = tokenId($tokens[$i]);
        if ($id === T_NAMESPACE && $i + 1 < $n) {
            $next = $tokens[$i + 1];
            if (in_array(tokenId($next), [T_STRING, T_NAME_QUALIFIED], true)) {
                $namespace = $next[1];
            } elseif ($next === '{') {
                $namespace = '';
            }
            continue;
        }
        if (!in_array($id, [T_STRING, T_NAME_FULLY_QUALIFIED, T_NAME_QUALIFIED, T_NAME_RELATIVE], true)
            || $i + 1 >= $n || $tokens[$i + 1] !== '(') {
            continue;
        }
        if ($i > 0) {
            $prev = tokenId($tokens[$i - 1]);
            if (isset(NOT_A_CALL_AFTER[$prev])) {
                continue;
            }
            if ($prev === T_AMPERSAND_NOT_FOLLOWED_BY_VAR_OR_VARARG && $i > 1
                && tokenId($tokens[$i - 2]) === T_FUNCTION) {
                continue;
            }
        }
        $name = $tokens[$i][1];
        $name = match ($id) {
            T_NAME_FULLY_QUALIFIED => substr($name, 1),
            T_NAME_RELATIVE => ltrim($namespace . substr($name, strlen('namespace')), '\\'),
            T_NAME_QUALIFIED => $namespace === '' ? $name : "$namespace\\$name",
            default => $name,
        };
        $key = strtolower($name);
        if (isset($listed[$key])) {
            $counts[$key] = ($counts[$key] ?? 0) + 1;
        }
    }
}

$counts = [];
$files = 0;
foreach ($roots as $root) {
    if (!is_dir($root)) {
        fwrite(STDERR, "not a folder: $root\n");
        exit(1);
    }
    $walk = new RecursiveIteratorIterator(
        new RecursiveDirectoryIterator($root, FilesystemIterator::SKIP_DOTS));
    foreach ($walk as $file) {
        // Links point into other packages or repeat a file of this one.
        if ($file->isLink() || !$file->isFile()
            || !preg_match('/\.(php|inc)$/i', $file->getFilename())) {
            continue;
        }
        $source = file_get_contents($file->getPathname());
        if ($source === false) {
            fwrite(STDERR, "cannot read {$file->getPathname()}\n");
            exit(1);
        }
        countFile($source, $listed, $counts);
        $files++;
    }
}

$rows = [];
foreach ($counts as $key => $count) {
    $rows[] = [$listed[$key], $count];
}
usort($rows, fn(array $a, array $b): int => $b[1] <=> $a[1] ?: strcmp($a[0], $b[0]));

$out = "$header\n";
foreach ($rows as [$name, $count]) {
    $out .= "$name\t$count\n";
}
if (file_put_contents($outPath, $out) === false) {
    fwrite(STDERR, "cannot write $outPath\n");
    exit(1);
}
printf("%d PHP files, %d listed functions called, %d calls\n",
    $files, count($rows), array_sum($counts));
