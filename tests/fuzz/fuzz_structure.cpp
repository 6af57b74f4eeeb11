// libFuzzer target for the structure scanner: any text, in each of the six
// scan modes, goes through a full text pass, a ScanTree run and a
// ScanClassFunc run without a crash, and the results hold together: the
// dump shows every node once with levels that step down one at a time,
// the row table agrees with the links, captions are trimmed and not empty,
// the user lists are sorted and find their own entries, and a run that
// yields after every line gives the same tree. Then an edit inside a yield
// must end both runs and leave the lists as they were.
#include "core/syntax/Scanner.h"
#include "core/syntax/StructureScanner.h"
#include "core/text/DocumentFile.h"

#include <cstdio>
#include <cstdlib>

using namespace quillet;

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "structure fuzz: %s\n", what);
        std::abort();
    }
}

void CheckTree(const TStructureTree& tree) {
    const QString dump = tree.Dump();
    const QStringList lines = dump.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    Check(lines.size() == tree.Count(), "a node missing from the dump or shown twice");
    int level = 0;
    for (const QString& l : lines) {
        const int lv = l.section(QLatin1Char('\t'), 1, 1).toInt();
        Check(lv <= level + 1, "a level skipped in the dump");
        level = lv;
    }
    for (int n = 0; n < tree.Count(); ++n) {
        const int p = tree.Parent(n);
        Check(p < 0 ? tree.Level(n) == 0 : tree.Level(n) == tree.Level(p) + 1, "level");
        Check(p < 0 || tree.Child(p, tree.Row(n)) == n, "row table");
        if (tree.IsItem(n)) {
            const QStringView c = tree.Caption(n);
            Check(!c.isEmpty() && c.front().unicode() > 32 && c.back().unicode() > 32,
                  "caption not trimmed");
        }
    }
}

void CheckList(const TUserNameList& list, int lines) {
    for (int i = 0; i < list.Count(); ++i) {
        Check(list[i].Line >= 0 && list[i].Line < lines, "line out of range");
        Check(i == 0 || CompareTextOrdinal(list[i - 1].Name, list[i].Name) <= 0, "unsorted");
        const int found = list.Find(list[i].Name);
        Check(found >= 0 && found <= i && CompareTextOrdinal(list[found].Name, list[i].Name) == 0,
              "look-up");
    }
}

void RunMode(TStringList& lines, TScanMode mode, const TKeywordLists& words) {
    TScanner scanner(lines);
    scanner.AssignScanList(words);
    scanner.SetScanMode(mode);
    scanner.PrepareForLoad();
    scanner.GoScan();

    const TStringListLines source(lines);
    TStructureScanner structure(scanner.LineStates(), source);
    structure.AssignWordLists(words);
    structure.FPassGeneration = [&] { return scanner.PassGeneration(); };
    TStructureTree tree;
    structure.ResetTreeScaner();
    Check(structure.ScanTree(tree) == sreFinished, "tree run did not finish");
    CheckTree(tree);
    Check(structure.ScanClassFunc() == sreFinished, "name run did not finish");
    CheckList(structure.FPHPUserClassList, lines.Count());
    CheckList(structure.FPHPUserFuncList, lines.Count());

    int yields = 0;
    structure.FPerProcessMessages = 1;
    structure.FOnYield = [&] { ++yields; };
    TStructureTree again;
    structure.ResetTreeScaner();
    structure.ScanTree(again);
    Check(again.Dump() == tree.Dump(), "yields changed the tree");
    const int walked = int(scanner.LineStates().size()) - 1;
    Check(yields == walked, "one yield per line");
    if (walked < 1)
        return;

    // An edit in the first yield: the text pass runs and both runs end.
    const int classes = structure.FPHPUserClassList.Count();
    const int functions = structure.FPHPUserFuncList.Count();
    TStringList edited = lines;
    edited.Insert(0, QStringLiteral("<?php function inserted() {} ?>"));
    bool edit = true;
    structure.FOnYield = [&] {
        if (!edit)
            return;
        edit = false;
        lines = edited;
        scanner.SetLineCount(lines.Count());
        scanner.SetScanStartLine(0);
        scanner.GoScan();
    };
    structure.ResetTreeScaner();
    Check(structure.ScanTree(again) == sreTextChanged, "an edit did not end the tree run");
    CheckTree(again);
    structure.FOnYield = [&] {
        scanner.SetScanStartLine(0);
        scanner.GoScan();
    };
    Check(structure.ScanClassFunc() == sreTextChanged, "an edit did not end the name run");
    Check(structure.FPHPUserClassList.Count() == classes &&
              structure.FPHPUserFuncList.Count() == functions,
          "an ended name run changed the lists");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    static const TKeywordLists& words = WordBoxInit();
    TStringList loaded;
    LoadDocumentBuffer(QByteArray(reinterpret_cast<const char*>(Data), qsizetype(Size)), loaded);
    for (int mode = smPHP; mode <= smTXT; ++mode) {
        TStringList lines = loaded;
        RunMode(lines, TScanMode(mode), words);
    }
    return 0;
}
