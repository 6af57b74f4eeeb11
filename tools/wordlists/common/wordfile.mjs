// Shared by the node generators and the checker: the order of the word files
// and how they are written. Keep in step with common/wordfile.php.
import { writeFileSync } from 'node:fs';

const fold = (s) => s.replace(/[A-Z]/g, (c) => c.toLowerCase());

// Plain ordinal comparison with ASCII letters folded to lower case; no locale
// is involved, so "(" sorts before every name character and words that differ
// only in case end up next to each other (ties broken by the exact code units
// so the order is total).
export function wordCompare(a, b) {
  const fa = fold(a);
  const fb = fold(b);
  if (fa !== fb) return fa < fb ? -1 : 1;
  if (a === b) return 0;
  return a < b ? -1 : 1;
}

export const isPrintableAscii = (s) => /^[\x20-\x7E]+$/.test(s);

// One entry per line, CR LF after every line, printable ASCII only; the
// entries are sorted and duplicates dropped.
export function writeWordFile(path, words) {
  const lines = [...new Set(words)].sort(wordCompare);
  for (const line of lines) {
    if (!isPrintableAscii(line)) throw new Error(`not printable ASCII: ${JSON.stringify(line)}`);
  }
  writeFileSync(path, lines.map((l) => `${l}\r\n`).join(''), 'latin1');
  return lines.length;
}
