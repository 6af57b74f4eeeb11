// Checks the committed word files: every line printable ASCII and ended by
// CR LF, entries sorted by wordCompare, PHPFunc and PHPRarams line-aligned,
// PHPReserv in lower case. Prints each file's entry count beside the size the
// lists were planned at. Usage: node check.mjs [WORDS_DIR]; exits 1 on a fault.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { wordCompare, isPrintableAscii } from './common/wordfile.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const dir = process.argv[2] ?? join(here, '..', '..', 'resources', 'words');

const planned = {
  PHPReserv: 65, PHPFunc: 11376, PHPRarams: 11376, HTMLTag: 107, HTMLAttr: 113,
  HTMLMethods: 18, JSObj: 19, JSMethod: 152, JSProp: 89, JSReserv: 60,
  CSSAttr: 151, CSSVal: 144,
};

const faults = [];
const lists = {};
for (const name of Object.keys(planned)) {
  let text;
  try {
    text = readFileSync(join(dir, `${name}.txt`), 'latin1');
  } catch (e) {
    faults.push(`${name}: ${e.message}`);
    continue;
  }
  if (!text.endsWith('\r\n')) faults.push(`${name}: last line not ended by CR LF`);
  const lines = text.split('\r\n');
  lines.pop();
  lines.forEach((line, i) => {
    if (!isPrintableAscii(line)) faults.push(`${name}:${i + 1}: empty, bare CR/LF or not printable ASCII`);
    if (i > 0 && wordCompare(lines[i - 1], line) > 0) faults.push(`${name}:${i + 1}: out of order after ${lines[i - 1]}`);
  });
  lists[name] = lines;
  console.log(`${name.padEnd(12)} ${String(lines.length).padStart(6)}  (planned ${planned[name]})`);
}

const func = lists.PHPFunc ?? [];
const params = lists.PHPRarams ?? [];
if (func.length !== params.length) faults.push('PHPFunc and PHPRarams differ in length');
func.forEach((name, i) => {
  if (!(params[i] ?? '').startsWith(`${name}(`)) faults.push(`PHPRarams:${i + 1}: does not begin with ${name}(`);
});
for (const word of lists.PHPReserv ?? []) {
  if (word !== word.toLowerCase()) faults.push(`PHPReserv: ${word} is not lower case`);
}

for (const f of faults.slice(0, 50)) console.error(f);
if (faults.length) {
  console.error(`${faults.length} fault(s)`);
  process.exit(1);
}
console.log('word files OK');
