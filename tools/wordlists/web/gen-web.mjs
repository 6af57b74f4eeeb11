// Regenerates the HTML, CSS and JavaScript word lists in resources/words.
// Usage: node web/gen-web.mjs [OUTPUT_DIR] (after npm ci in tools/wordlists).
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { writeWordFile } from '../common/wordfile.mjs';
import { htmlLists } from './html.mjs';
import { cssLists } from './css.mjs';
import { jsLists } from './js.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const out = process.argv[2] ?? join(here, '..', '..', '..', 'resources', 'words');

const lists = { ...htmlLists(), ...cssLists(), ...(await jsLists()) };
for (const [name, words] of Object.entries(lists)) {
  const count = writeWordFile(join(out, `${name}.txt`), words);
  console.error(`${name} ${count}`);
}
