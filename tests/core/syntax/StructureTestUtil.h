// A document scanned like a loaded file, with a structure scanner over its
// records, for the structure tests.
#pragma once

#include "core/syntax/KeywordLists.h"
#include "core/syntax/Scanner.h"
#include "core/syntax/StructureScanner.h"
#include "core/text/StringList.h"

#include <QStringList>

namespace quillet::test {

struct TStructureDoc {
    // The shipped word lists, as the program and quillet-scan use them.
    explicit TStructureDoc(const QStringList& lines, TScanMode mode = smPHP)
        : Scanner(Lines), Source(Lines), Structure(Scanner.LineStates(), Source) {
        Lines.SetItems(lines);
        Scanner.AssignScanList(WordBoxInit());
        Scanner.SetScanMode(mode);
        Scanner.PrepareForLoad();
        Scanner.GoScan();
        Structure.AssignWordLists(WordBoxInit());
        Structure.FPassGeneration = [this] { return Scanner.PassGeneration(); };
        Structure.FTerminated = [this] { return Scanner.Terminated(); };
    }
    static QStringList Split(const QString& text) { return text.split(QLatin1Char('\n')); }

    TStructureRunEnd RunTree() {
        Structure.ResetTreeScaner();
        return Structure.ScanTree(Tree);
    }
    // One run of each, then the text form quillet-scan --tree prints.
    QString Output() {
        RunTree();
        Structure.ScanClassFunc();
        return DumpStructure(Tree, Structure);
    }
    // The groups that have items, and their items indented by level with
    // their image: "JavaScript/Functions\n  f 4\n    a 5\n".
    QString Outline() const {
        QString out;
        for (int g = 0; g < TStructureTree::SkeletonCount; ++g) {
            if (Tree.Level(g) != 1 || Tree.FirstChild(g) < 0)
                continue;
            out += Tree.Caption(Tree.Parent(g)).toString() + QLatin1Char('/') +
                   Tree.Caption(g).toString() + QLatin1Char('\n');
            // Pre-order below the group without recursion.
            int n = Tree.FirstChild(g);
            while (n >= 0) {
                out += QString((Tree.Level(n) - 1) * 2, QLatin1Char(' ')) +
                       Tree.Caption(n).toString() + QLatin1Char(' ') +
                       QString::number(Tree.Image(n)) + QLatin1Char('\n');
                if (Tree.FirstChild(n) >= 0) {
                    n = Tree.FirstChild(n);
                    continue;
                }
                while (n >= 0 && n != g && Tree.NextSibling(n) < 0)
                    n = Tree.Parent(n);
                n = n == g || n < 0 ? -1 : Tree.NextSibling(n);
            }
        }
        return out;
    }

    TStringList Lines;
    TScanner Scanner;
    TStringListLines Source;
    TStructureScanner Structure;
    TStructureTree Tree;
};

} // namespace quillet::test
