// CSS properties and value keywords: the standard properties that every
// browser engine had shipped when grid layout arrived everywhere, and the
// keywords their value grammars name.
import { createRequire } from 'node:module';
import { bcd, isCurrentStandard, isEstablished } from './facts.mjs';

const require = createRequire(import.meta.url);
const grammar = {
  properties: require('mdn-data/css/properties.json'),
  syntaxes: require('mdn-data/css/syntaxes.json'),
};

// Grid layout shipped in all engines in spring 2017; everything standard
// that all of them had by mid-2017 is established CSS.
export const CSS_CUTOFF = '2017-07-01';

// Properties that exist only to style SVG content.
const SVG_GROUPS = new Set(['Scalable Vector Graphics', 'Filter Effects', 'CSS Masking']);

// Value grammars that are not followed when collecting keywords: the colour
// names (a list of their own), system fonts and colours, the OpenType
// feature switches and blend modes (long tails of rarely typed words), and
// the internal display types that only user-agent style sheets use.
const UNFOLLOWED = new Set([
  'named-color', 'system-color', 'deprecated-system-color', 'system-family-name',
  'east-asian-variant-values', 'east-asian-width-values', 'numeric-figure-values',
  'numeric-spacing-values', 'numeric-fraction-values', 'common-lig-values',
  'discretionary-lig-values', 'historical-lig-values', 'contextual-alt-values',
  'feature-tag-value', 'display-internal', 'animateable-feature', 'blend-mode',
]);

export function cssProperties() {
  return Object.keys(bcd.css.properties)
    .filter((name) => !name.startsWith('-'))
    .filter((name) => isEstablished(bcd.css.properties[name].__compat, CSS_CUTOFF))
    .filter((name) => !(grammar.properties[name]?.groups ?? [...SVG_GROUPS]).every((g) => SVG_GROUPS.has(g)));
}

// Keywords of a value grammar: bare lower-case words, outside <references>,
// 'quoted tokens' and function names. Referenced grammars are followed one
// level deep, which reaches the keyword lists such as <line-style>.
function grammarKeywords(syntax, depth, found) {
  if (depth < 1) {
    for (const m of syntax.matchAll(/<'?([a-zA-Z-]+)'?(?:\s*\[[^\]]*\])?>/g)) {
      const ref = grammar.syntaxes[m[1]];
      if (ref && !UNFOLLOWED.has(m[1])) grammarKeywords(ref.syntax, depth + 1, found);
    }
  }
  const bare = syntax.replace(/<[^>]*>/g, ' ').replace(/'[^']*'/g, ' ').replace(/[a-zA-Z-]+\(/g, ' ');
  for (const word of bare.match(/[a-zA-Z][a-zA-Z0-9-]*/g) ?? []) {
    if (/^[a-z][a-z0-9-]*$/.test(word)) found.add(word);
  }
}

// A keyword is dropped when the compatibility data describes it as a value
// of the property and marks it non-standard, deprecated or experimental.
export function cssValues(properties) {
  const values = new Set();
  for (const property of properties) {
    const found = new Set();
    grammarKeywords(grammar.properties[property]?.syntax ?? '', 0, found);
    for (const word of found) {
      const compat = bcd.css.properties[property][word]?.__compat;
      if (!compat || isCurrentStandard(compat)) values.add(word);
    }
  }
  return [...values];
}

export function cssLists() {
  const properties = cssProperties();
  return { CSSAttr: properties, CSSVal: cssValues(properties) };
}
