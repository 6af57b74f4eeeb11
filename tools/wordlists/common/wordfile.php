<?php
// Shared by the PHP generators: the order of the word files and how they
// are written. Keep in step with common/wordfile.mjs.

declare(strict_types=1);

// Plain ordinal comparison with ASCII letters folded to lower case; no
// locale is involved, so "(" sorts before every name character and words
// that differ only in case end up next to each other (ties broken by the
// exact code units so the order is total).
function wordCompare(string $a, string $b): int
{
    $c = strcmp(strtr($a, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz'),
                strtr($b, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz'));
    return $c !== 0 ? $c : strcmp($a, $b);
}

// One entry per line, CR LF after every line, printable ASCII only.
function writeWordFile(string $path, array $lines): void
{
    foreach ($lines as $line) {
        if (!preg_match('/^[\x20-\x7E]+$/', $line)) {
            throw new RuntimeException("not printable ASCII: " . json_encode($line));
        }
    }
    if (file_put_contents($path, implode("\r\n", $lines) . "\r\n") === false) {
        throw new RuntimeException("cannot write $path");
    }
}
