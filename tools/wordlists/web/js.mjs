// JavaScript objects, methods, properties and reserved words. The language's
// own objects are inspected in this node process; the browser's objects come
// from the Web IDL of the platform's specifications. Members count when they
// are standard, not deprecated, and shipped by every engine before JS_CUTOFF.
import idl from '@webref/idl';
import globals from 'globals';
import { bcd, isEstablished } from './facts.mjs';

// By 2012 every engine had shipped ECMAScript 5 in full.
export const JS_CUTOFF = '2012-01-01';

// The objects a script names directly: the language's core objects and the
// browser's global objects, each written as scripts write it.
const LANGUAGE_OBJECTS = [
  'Array', 'Boolean', 'Date', 'Error', 'Function', 'JSON', 'Math', 'Number', 'Object',
  'Promise', 'RegExp', 'String', 'Symbol',
];
const BROWSER_OBJECTS = {
  console: 'console', document: 'Document', history: 'History', location: 'Location',
  navigator: 'Navigator', window: 'Window',
};
// Interfaces of the nodes that document hands out; their members are written
// after any element reference.
const ELEMENT_INTERFACES = ['Element', 'HTMLElement'];

// ECMAScript's reserved words, the words reserved in strict code, and the
// contextual keywords and fixed global values that read like keywords.
const RESERVED = [
  'await', 'break', 'case', 'catch', 'class', 'const', 'continue', 'debugger', 'default',
  'delete', 'do', 'else', 'enum', 'export', 'extends', 'false', 'finally', 'for', 'function',
  'if', 'import', 'in', 'instanceof', 'new', 'null', 'return', 'super', 'switch', 'this',
  'throw', 'true', 'try', 'typeof', 'var', 'void', 'while', 'with', 'yield',
];
const STRICT_RESERVED = ['implements', 'interface', 'let', 'package', 'private', 'protected', 'public', 'static'];
const CONTEXTUAL = ['arguments', 'as', 'async', 'eval', 'from', 'get', 'of', 'set', 'Infinity', 'NaN', 'undefined'];

// Inside strict async code every reserved word, await included, is refused
// as a variable name.
function isReservedInStrictCode(word) {
  try {
    new Function(`"use strict"; async function f() { var ${word}; }`); // eslint-disable-line no-new-func
    return false;
  } catch (e) {
    return e instanceof SyntaxError;
  }
}

export function jsReserved() {
  const wrong = [...RESERVED, ...STRICT_RESERVED].filter((w) => !isReservedInStrictCode(w));
  if (wrong.length) throw new Error(`not reserved in this engine: ${wrong.join(' ')}`);
  return [...RESERVED, ...STRICT_RESERVED, ...CONTEXTUAL];
}

export function jsObjects() {
  const missing = LANGUAGE_OBJECTS.filter((n) => !(n in globals.builtin) || !(n in globalThis));
  missing.push(...Object.keys(BROWSER_OBJECTS).filter((n) => !(n in globals.browser)));
  if (missing.length) throw new Error(`not global objects: ${missing.join(' ')}`);
  return [...LANGUAGE_OBJECTS, ...Object.keys(BROWSER_OBJECTS)];
}

// Members of the language objects, sorted into methods and properties by
// what the running engine holds: a function-valued own property is a method.
function languageMembers(methods, properties) {
  for (const name of LANGUAGE_OBJECTS) {
    const object = globalThis[name];
    for (const [member, data] of Object.entries(bcd.javascript.builtins[name] ?? {})) {
      if (member === '__compat' || member === name || member === 'constructor') continue;
      if (!isEstablished(data.__compat, JS_CUTOFF)) continue;
      const owner = [object, object.prototype].find((o) => o && Object.hasOwn(o, member));
      if (!owner) continue;
      const { value } = Object.getOwnPropertyDescriptor(owner, member);
      (typeof value === 'function' ? methods : properties).add(member);
    }
  }
}

async function idlIndex() {
  const definitions = new Map();
  const includes = new Map();
  const add = (map, key, value) => map.set(key, [...(map.get(key) ?? []), value]);
  for (const ast of Object.values(await idl.parseAll())) {
    for (const d of ast) {
      if (d.type === 'includes') add(includes, d.target, d.includes);
      else if (d.name) add(definitions, d.name, d);
    }
  }
  return { definitions, includes };
}

// Operations and attributes of an interface with those it inherits and the
// mixins it includes; "from" is the interface or mixin that declares a
// member, "owner" the interface it is reached through.
function interfaceMembers(index, name, seen = new Set()) {
  if (seen.has(name)) return [];
  seen.add(name);
  const found = [];
  for (const d of index.definitions.get(name) ?? []) {
    for (const m of d.members ?? []) {
      if (m.name) found.push({ owner: name, name: m.name, type: m.type, idlType: m.idlType?.idlType, from: name });
    }
    if (d.inheritance) found.push(...interfaceMembers(index, d.inheritance, seen));
  }
  for (const mixin of index.includes.get(name) ?? []) {
    for (const m of interfaceMembers(index, mixin, seen)) found.push(m.owner === mixin ? { ...m, owner: name } : m);
  }
  return found;
}

// Members that the standard keeps only for old pages and that now answer
// fixed values: the plugin lists and the window's bar objects.
function isFixedForCompatibility(member) {
  return member.from === 'NavigatorPlugins' || member.idlType === 'BarProp';
}

async function browserMembers(methods, properties) {
  const index = await idlIndex();
  for (const name of [...Object.values(BROWSER_OBJECTS), ...ELEMENT_INTERFACES]) {
    for (const m of interfaceMembers(index, name)) {
      // Event handler attributes belong to the HTML lists; the namespace
      // variants (getAttributeNS, ...) serve XML documents, not pages.
      if (m.name.startsWith('on') || m.name.endsWith('NS')) continue;
      if (isFixedForCompatibility(m)) continue;
      // Members that moved between interfaces keep their history under the
      // old owner (HTMLDocument held what Document holds now); the members
      // the window shares with workers (setTimeout, atob, ...) are filed as
      // globals of their own.
      const owners = [m.owner, name, ...(m.owner === 'Document' ? ['HTMLDocument'] : [])];
      // Members of a namespace such as console are filed as name_static.
      const compats = owners
        .flatMap((o) => [bcd.api[o]?.[m.name], bcd.api[o]?.[`${m.name}_static`]])
        .map((entry) => entry?.__compat);
      if (name === 'Window') compats.push(bcd.api[m.name]?.__compat);
      if (!compats.some((c) => isEstablished(c, JS_CUTOFF))) continue;
      if (m.type === 'operation') methods.add(m.name);
      else if (m.type === 'attribute') properties.add(m.name);
    }
  }
}

export async function jsLists() {
  const methods = new Set();
  const properties = new Set();
  languageMembers(methods, properties);
  await browserMembers(methods, properties);
  return {
    JSObj: jsObjects(),
    JSMethod: [...methods],
    JSProp: [...properties],
    JSReserv: jsReserved(),
  };
}
