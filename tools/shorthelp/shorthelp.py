#!/usr/bin/env python3
"""Generates the F1 help files resources/AppData/ShortHelp_en.xml and
ShortHelp_ru.xml from the word lists and the reviewed descriptions.

Usage: python3 tools/shorthelp/shorthelp.py [--out DIR]

One entry per line of PHPFunc.txt, in its order:
    <FName>name</FName><Desc>signature[CR LF description]</Desc>CR LF
where the signature is the matching PHPRarams.txt line, unchanged. The files
are raw UTF-8 without a byte order mark and are never parsed as XML: the
editor finds an entry by searching the bytes for the marks, so text is not
escaped and no name, signature or description may hold a mark.

Descriptions come from desc_en.tsv and desc_ru.tsv beside this script (see
WRITING.md): UTF-8, LF line ends, "name TAB text" per line; a line that
begins with a TAB continues the entry above on a new line of the hint;
blank lines and lines beginning with "#" are comments. Any fault stops the
generator with file:line messages and writes nothing.
"""

import argparse
import os
import re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
WORDS = os.path.join(REPO, "resources", "words")
OUT = os.path.join(REPO, "resources", "AppData")
LANGUAGES = ("en", "ru")
MARKS = ("<FName>", "</FName>", "<Desc>", "</Desc>")
CRLF = "\r\n"


class SourceError(Exception):
    """Faults found in the sources, one message each."""

    def __init__(self, faults):
        super().__init__("\n".join(faults))
        self.faults = faults


def read_word_file(path):
    """The entries of a word file: ASCII lines, each ended by CR LF."""
    with open(path, "rb") as f:
        data = f.read()
    text = data.decode("ascii")
    if not text.endswith(CRLF):
        raise SourceError([f"{path}: last line not ended by CR LF"])
    lines = text[: -len(CRLF)].split(CRLF)
    faults = [f"{path}:{i}: bare CR or LF" for i, line in enumerate(lines, 1)
              if "\r" in line or "\n" in line]
    if faults:
        raise SourceError(faults)
    return lines


def read_lists(words_dir=WORDS):
    """PHPFunc.txt and PHPRarams.txt, checked to be line-aligned."""
    names = read_word_file(os.path.join(words_dir, "PHPFunc.txt"))
    signatures = read_word_file(os.path.join(words_dir, "PHPRarams.txt"))
    faults = []
    if len(names) != len(signatures):
        faults.append("PHPFunc.txt and PHPRarams.txt differ in length")
    for i, (name, signature) in enumerate(zip(names, signatures), 1):
        if not signature.startswith(name + "("):
            faults.append(f"PHPRarams.txt:{i}: does not begin with {name}(")
        if any(mark in signature for mark in MARKS):
            faults.append(f"PHPRarams.txt:{i}: holds a mark of the help file")
    if len(set(names)) != len(names):
        faults.append("PHPFunc.txt holds a duplicate name")
    if faults:
        raise SourceError(faults)
    return names, signatures


def text_faults(text):
    """What makes one line of a description unfit for the help file."""
    faults = []
    if not text:
        faults.append("empty text")
    elif text != text.strip():
        faults.append("blanks at the start or end")
    if any(unicodedata.category(c) in ("Cc", "Cs") or c == "\ufeff" for c in text):
        faults.append("a control character")
    faults += [f"holds the mark {mark}" for mark in MARKS if mark in text]
    return faults


def read_descriptions(path, known):
    """Name -> description (lines joined by CR LF) of one language's source.

    known: the set of PHPFunc names; a description of anything else is a
    typo and fails."""
    with open(path, "rb") as f:
        data = f.read()
    where = os.path.relpath(path, REPO)
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        line = data[: e.start].count(b"\n") + 1
        raise SourceError([f"{where}:{line}: not UTF-8"]) from None
    faults = []
    if text.startswith("\ufeff"):
        faults.append(f"{where}:1: byte order mark")
    if "\r" in text:
        line = text[: text.index("\r")].count("\n") + 1
        faults.append(f"{where}:{line}: CR (LF line ends only)")
    if text and not text.endswith("\n"):
        faults.append(f"{where}: last line not ended by LF")
    descriptions = {}
    last = None
    for number, line in enumerate(text.split("\n")[:-1] if text else [], 1):
        if not line.strip() or line.startswith("#"):
            last = None
            continue
        fields = line.split("\t")
        if len(fields) != 2:
            faults.append(f"{where}:{number}: needs exactly one TAB between name and text")
            continue
        name, body = fields
        faults += [f"{where}:{number}: {fault}" for fault in text_faults(body)]
        if not name:
            if last is None:
                faults.append(f"{where}:{number}: continuation line without an entry above")
            else:
                descriptions[last] += CRLF + body
            continue
        if name not in known:
            faults.append(f"{where}:{number}: {name} is not in PHPFunc.txt")
        elif name in descriptions:
            faults.append(f"{where}:{number}: {name} is described twice")
        else:
            descriptions[name] = body
        last = name if name in descriptions else None
    if faults:
        raise SourceError(faults)
    return descriptions


def build(names, signatures, descriptions):
    """The bytes of one help file."""
    parts = []
    for name, signature in zip(names, signatures):
        body = signature
        if name in descriptions:
            body += CRLF + descriptions[name]
        parts.append(f"<FName>{name}</FName><Desc>{body}</Desc>{CRLF}")
    return "".join(parts).encode("utf-8")


def generate(words_dir=WORDS, source_dir=HERE):
    """Language -> bytes of its help file, from the committed sources."""
    names, signatures = read_lists(words_dir)
    known = set(names)
    files = {}
    faults = []
    for lang in LANGUAGES:
        try:
            described = read_descriptions(os.path.join(source_dir, f"desc_{lang}.tsv"), known)
        except SourceError as e:
            faults += e.faults
            continue
        files[lang] = build(names, signatures, described)
    if faults:
        raise SourceError(faults)
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=OUT, help="folder for the help files")
    args = parser.parse_args()
    try:
        files = generate()
    except (SourceError, OSError, UnicodeDecodeError) as e:
        print(e, file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    for lang, data in files.items():
        path = os.path.join(args.out, f"ShortHelp_{lang}.xml")
        with open(path, "wb") as f:
            f.write(data)
        # A signature holds no CR, so only a described entry has one inside.
        described = len(data.split(b"<FName>")) - 1 - len(re.findall(rb"<Desc>[^\r]*</Desc>", data))
        print(f"{path}: {data.count(b'<FName>')} entries, {described} described")
    return 0


if __name__ == "__main__":
    sys.exit(main())
