#!/usr/bin/env python3
"""Checks the committed F1 help files and the call ranking.

Usage: test_shorthelp.py [--require-top N]

- Each help file is strict UTF-8 without a byte order mark, every line ended
  by CR LF, and holds exactly one entry per PHPFunc.txt line in its order:
  "<FName>name</FName><Desc>", the PHPRarams.txt line, optionally CR LF and a
  description, "</Desc>", CR LF, and nothing else.
- The ranking has its version header and is ordered by count, then name.
- Both languages describe each of the ranking's first N names (all of them
  when fewer are ranked). N comes from --require-top, else from
  tools/shorthelp/require-top; writers raise it as batches land.
- The committed files equal what the generator makes of the sources now.

The checks are also run against broken copies first, so a check that can no
longer fail is noticed.
"""

import argparse
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(REPO, "tools", "shorthelp"))
import shorthelp  # noqa: E402

RANKING = os.path.join(REPO, "tools", "shorthelp", "ranking.tsv")
REQUIRE_TOP = os.path.join(REPO, "tools", "shorthelp", "require-top")
HEADER = re.compile(r"# wordpress \S+, phpmyadmin \S+, mediawiki \S+")


def help_file_faults(data, names, signatures, required=()):
    """Faults of one help file's bytes; stops at the first misplaced entry."""
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        return [f"not UTF-8 at byte {e.start}"]
    if text.startswith("\ufeff"):
        return ["byte order mark"]
    if not text.endswith("\r\n") or "\r" in text.replace("\r\n", "") or "\n" in text.replace("\r\n", ""):
        return ["a line not ended by CR LF"]
    faults = []
    described = set()
    pos = 0
    for i, (name, signature) in enumerate(zip(names, signatures), 1):
        head = f"<FName>{name}</FName><Desc>{signature}"
        if not text.startswith(head, pos):
            return faults + [f"entry {i}: expected {head!r}, found {text[pos:pos + len(head)]!r}"]
        end = text.find("</Desc>\r\n", pos)
        if end < 0:
            return faults + [f"entry {i} ({name}): no </Desc> and CR LF"]
        body = text[pos + len(head):end]
        if body:
            lines = body.split("\r\n")
            if lines[0]:
                faults.append(f"entry {i} ({name}): text after the signature on its line")
            for line in lines[1:]:
                faults += [f"entry {i} ({name}): {fault}" for fault in shorthelp.text_faults(line)]
            described.add(name)
        pos = end + len("</Desc>\r\n")
    if pos != len(text):
        faults.append(f"text after the last entry: {text[pos:pos + 60]!r}")
    missing = [name for name in required if name not in described]
    if missing:
        faults.append(f"{len(missing)} of the required names undescribed, first {missing[:5]}")
    return faults


def ranking_faults(text, names):
    """Faults of the ranking file's text; returns (faults, ranked names)."""
    lines = text.split("\n")
    faults = []
    if not HEADER.fullmatch(lines[0]):
        faults.append(f"ranking: header {lines[0]!r} does not name the three package versions")
    if lines[-1] != "":
        faults.append("ranking: last line not ended by LF")
    functions = {name for name in names if "::" not in name}
    ranked, previous = [], None
    for number, line in enumerate(lines[1:-1], 2):
        match = re.fullmatch(r"([^\t]+)\t([1-9][0-9]*)", line)
        if not match:
            faults.append(f"ranking:{number}: not name TAB count")
            continue
        name, count = match[1], int(match[2])
        if name not in functions:
            faults.append(f"ranking:{number}: {name} is not a function of PHPFunc.txt")
        if previous and (-count, name.encode()) <= (-previous[1], previous[0].encode()):
            faults.append(f"ranking:{number}: out of order after {previous[0]}")
        previous = (name, count)
        ranked.append(name)
    return faults, ranked


def self_test():
    """Every check must fail on a copy broken the way it guards against."""
    names = ["abs", "strlen", "x::y"]
    signatures = ["abs(int $n):int", "strlen(string $s):int", "x::y():public void"]
    good = shorthelp.build(names, signatures, {"strlen": "Длина строки.\r\nВторая строка."})
    assert help_file_faults(good, names, signatures, ["strlen"]) == [], "a good file fails"
    broken = {
        "LF only": good.replace(b"\r\n", b"\n", 1),
        "bare CR": good.replace(b"\r\n", b"\r", 1),
        "not UTF-8": good.replace("Д".encode(), b"\xd0"),
        "BOM": b"\xef\xbb\xbf" + good,
        "entries swapped": good.replace(b"abs", b"tmp").replace(b"strlen", b"abs").replace(b"tmp", b"strlen"),
        "entry missing": good[good.index(b"<FName>strlen"):],
        "entry twice": good + good[good.index(b"<FName>x::y"):],
        "signature changed": good.replace(b"$s):int", b"$t):int"),
        "text on the signature line": good.replace(b"int $n):int", b"int $n):int more"),
        "mark in a text": good.replace("Вторая".encode(), b"<Desc>"),
        "blank line end": good.replace("строка.".encode(), "строка. ".encode()),
    }
    for what, data in broken.items():
        assert help_file_faults(data, names, signatures), f"check misses: {what}"
    assert help_file_faults(good, names, signatures, ["abs"]), "check misses: undescribed required name"

    header = "# wordpress 1, phpmyadmin 2, mediawiki 3\n"
    assert ranking_faults(header + "abs\t5\nstrlen\t5\n", names) == ([], ["abs", "strlen"])
    for what, text in {
        "tie not by name": header + "strlen\t5\nabs\t5\n",
        "count rising": header + "abs\t1\nstrlen\t2\n",
        "method": header + "x::y\t1\n",
        "no header": "abs\t1\n",
        "zero": header + "abs\t0\n",
    }.items():
        assert ranking_faults(text, names)[0], f"ranking check misses: {what}"

    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "desc.tsv")
        cases = {
            "unknown name": "strln\tText.\n",
            "twice": "abs\tA.\nabs\tB.\n",
            "mark": "abs\tSee </Desc> here.\n",
            "CR": "abs\tText.\r\n",
            "two TABs": "abs\tText\tmore.\n",
            "trailing blank": "abs\tText. \n",
            "empty text": "abs\t\n",
            "continuation first": "\tText.\n",
            "no final LF": "abs\tText.",
        }
        for what, source in cases.items():
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(source)
            try:
                shorthelp.read_descriptions(path, set(names))
            except shorthelp.SourceError:
                continue
            raise AssertionError(f"generator accepts a source with: {what}")
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write("# comment\n\nabs\tFirst.\n\tSecond.\nstrlen\tЛюбой текст < & >.\n")
        got = shorthelp.read_descriptions(path, set(names))
        assert got == {"abs": "First.\r\nSecond.", "strlen": "Любой текст < & >."}, got


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--require-top", type=int, help="names of the ranking that must be described")
    args = parser.parse_args()
    require_top = args.require_top
    if require_top is None:
        with open(REQUIRE_TOP, encoding="ascii") as f:
            require_top = int(f.read().strip())

    self_test()

    names, signatures = shorthelp.read_lists()
    with open(RANKING, encoding="utf-8", newline="") as f:
        faults, ranked = ranking_faults(f.read(), names)
    required = ranked[:require_top]
    try:
        expected = shorthelp.generate()
    except shorthelp.SourceError as e:
        faults += e.faults
        expected = {}
    for lang in shorthelp.LANGUAGES:
        path = os.path.join(shorthelp.OUT, f"ShortHelp_{lang}.xml")
        with open(path, "rb") as f:
            data = f.read()
        faults += [f"ShortHelp_{lang}.xml: {fault}" for fault in help_file_faults(data, names, signatures, required)]
        if lang in expected and data != expected[lang]:
            faults.append(f"ShortHelp_{lang}.xml differs from the generator's output: "
                          "run python3 tools/shorthelp/shorthelp.py")
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"help files: {len(names)} entries; top {len(required)} of {len(ranked)} ranked required; "
          f"{'FAILED' if faults else 'OK'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
