// HTML tags, attributes and event-handler attributes: the names of the
// current HTML standard that all browser engines ship, without the obsolete
// and experimental ones.
import { htmlTagNames } from 'html-tag-names';
import { htmlElementAttributes } from 'html-element-attributes';
import { htmlEventAttributes } from 'html-event-attributes';
import { bcd, isEstablished } from './facts.mjs';

// Standard names that every engine ships today.
const isShipped = (compat) => isEstablished(compat, '9999');

// Elements of other vocabularies that are written directly in HTML pages.
const FOREIGN_ROOTS = { svg: bcd.svg.elements.svg, math: bcd.mathml.elements.math };

// The completion list offers the event attributes every page uses: the
// intrinsic events that HTML has defined since its first scripting support.
// Each must still be an event-handler attribute of the current standard.
const CORE_EVENTS = [
  'onblur', 'onchange', 'onclick', 'ondblclick', 'onfocus', 'onkeydown', 'onkeypress',
  'onkeyup', 'onload', 'onmousedown', 'onmousemove', 'onmouseout', 'onmouseover',
  'onmouseup', 'onreset', 'onselect', 'onsubmit', 'onunload',
];

function elementCompat(tag) {
  return (bcd.html.elements[tag] ?? FOREIGN_ROOTS[tag])?.__compat;
}

export function htmlTags() {
  return htmlTagNames.filter((tag) => isShipped(elementCompat(tag)));
}

// An attribute counts when it is standard on at least one listed element
// (or as a global attribute).
export function htmlAttributes(tags) {
  const names = new Set();
  for (const tag of tags) {
    for (const attr of [...(htmlElementAttributes[tag] ?? []), ...htmlElementAttributes['*']]) {
      const compat = bcd.html.elements[tag]?.[attr]?.__compat ?? bcd.html.global_attributes[attr]?.__compat;
      if (isShipped(compat)) names.add(attr);
    }
  }
  return [...names];
}

export function htmlEvents() {
  const known = new Set(htmlEventAttributes);
  const missing = CORE_EVENTS.filter((name) => !known.has(name));
  if (missing.length) throw new Error(`no longer HTML event attributes: ${missing.join(' ')}`);
  return CORE_EVENTS;
}

export function htmlLists() {
  const tags = htmlTags();
  return { HTMLTag: tags, HTMLAttr: htmlAttributes(tags), HTMLMethods: htmlEvents() };
}
