// Reference navigation without widgets: the cell under the pointer, the
// word around a column, the search of a declaration over the open
// documents, and the line a jump lands on.
#include "core/editor/EditorModel.h"
#include "core/editor/References.h"
#include "core/syntax/KeywordLists.h"

#include <QtTest>

#include <memory>

using namespace quillet;

namespace {

// A PHP document scanned and with its user lists collected.
std::unique_ptr<TEditorModel> Doc(const QStringList& lines) {
    // The lines are loaded before their count goes to the scanner, and the scan runs before the
    // lists are collected from it. The model lives on the heap, so the scanner addresses that the
    // tests put into TRefDoc stay valid while the pointer is held.
    auto m = std::make_unique<TEditorModel>();
    m->LoadLines(lines);
    m->FScanner.AssignScanList(WordBoxInit());
    m->FScanner.SetLineCount(m->GetLineCount());
    m->FScanner.PrepareForLoad();
    m->FScanner.GoScan();
    m->FStructure.RunClassFunc();
    return m;
}

// The rows of followLink point into these lines by column and line number, so a line added or a
// word moved here means changing those rows too.
const QStringList MainLines = {
    QStringLiteral("<?php"),                              // 0
    QStringLiteral("$total = Helper(1) + helper(2);"),    // 1
    QStringLiteral("$w = new Widget(); // helper here"),  // 2
    QStringLiteral("echo 'helper', strlen($total);"),     // 3
    QStringLiteral("render($w); unknown_fn();"),          // 4
    QStringLiteral("function helper($n) { return $n; }"), // 5
    QStringLiteral("class Widget {}"),                    // 6
    QString(),                                            // 7
};
// Declares render, which MainLines calls but does not declare, so that the search has to go on to
// a second document.
const QStringList OtherLines = {
    QStringLiteral("<?php"),
    QString(),
    QStringLiteral("function render($w) {}"),
};

} // namespace

// The tests follow a jump from the mouse to its target: pixels to a cell, a cell to a word, a word
// to its declaration, and a declaration to a line that exists. Word ranges are half open: PosFrom
// is the first column of the word and PosTo the one after its last.
class TstReferences : public QObject {
    Q_OBJECT

private slots:
    void cellAt_data() {
        QTest::addColumn<QPoint>("mouse");
        QTest::addColumn<int>("horsStart");
        QTest::addColumn<int>("firstLine");
        QTest::addColumn<QPoint>("cell"); // column, line
        // Cells of 8 x 17 pixels; column 1 starts one cell from the edge.
        QTest::newRow("first cell of column 1") << QPoint(8, 0) << 0 << 0 << QPoint(1, 0);
        QTest::newRow("last pixel of column 1") << QPoint(15, 16) << 0 << 0 << QPoint(1, 0);
        QTest::newRow("left margin is column 0") << QPoint(7, 20) << 0 << 0 << QPoint(0, 1);
        QTest::newRow("scrolled") << QPoint(16, 34) << 3 << 10 << QPoint(5, 12);
        // The column is rounded down, to -1. Plain integer division would turn -1 / 8 into 0, the
        // same as the left margin.
        QTest::newRow("left of the area") << QPoint(-1, 0) << 0 << 0 << QPoint(-1, 0);
        // Upwards it is different: -5 still gives the first visible line and not the one before
        // it.
        QTest::newRow("above the area") << QPoint(8, -5) << 0 << 0 << QPoint(1, 0);
    }
    void cellAt() {
        QFETCH(QPoint, mouse);
        QFETCH(int, horsStart);
        QFETCH(int, firstLine);
        QFETCH(QPoint, cell);
        const TPos p = RefCellAt(mouse.x(), mouse.y(), 8, 17, horsStart, firstLine);
        QCOMPARE(QPoint(p.X, p.Y), cell);
    }

    void wordAt_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("word"); // empty: none
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("middle") << "a = foo_2(b);" << 6 << "foo_2" << 5 << 10;
        QTest::newRow("first character") << "foo(x)" << 1 << "foo" << 1 << 4;
        QTest::newRow("last character") << "x.bar" << 5 << "bar" << 3 << 6;
        QTest::newRow("on a parenthesis") << "foo(x)" << 4 << "" << 0 << 0;
        QTest::newRow("on a blank") << "a b" << 2 << "" << 0 << 0;
        // Column 4 is directly behind foo and belongs to no character, so there is no word, even
        // though one ends there.
        QTest::newRow("past the end") << "foo" << 4 << "" << 0 << 0;
        QTest::newRow("empty line") << "" << 1 << "" << 0 << 0;
        QTest::newRow("column 0") << "foo" << 0 << "" << 0 << 0;
        QTest::newRow("left of the text") << "foo" << -3 << "" << 0 << 0;
        // Columns count characters and not bytes: the word's five letters take columns 3 to 7, so
        // PosTo is 8.
        QTest::newRow("letters beyond ASCII") << "x=grüße();" << 4 << "grüße" << 3 << 8;
        QTest::newRow("dollar is no word character") << "$var" << 3 << "var" << 2 << 5;
    }
    void wordAt() {
        QFETCH(QString, line);
        QFETCH(int, x);
        QFETCH(QString, word);
        QFETCH(int, from);
        QFETCH(int, to);
        const std::optional<TRefLink> link = RefWordAt(line, x);
        // An empty word in a row means that no link may come back. The zeros in its from and to
        // columns are only fillers and are not compared.
        QCOMPARE(link.has_value(), !word.isEmpty());
        if (link) {
            QCOMPARE(link->Ident, word);
            QCOMPARE(link->PosFrom, from);
            QCOMPARE(link->PosTo, to);
        }
    }

    void targetLine() {
        QCOMPARE(RefTargetLine(3, 10), 3);
        QCOMPARE(RefTargetLine(9, 10), 9);
        // A line that no longer exists goes to the last one, count - 1. SetCursor alone would go
        // to count - 2 for a line beyond the text.
        QCOMPARE(RefTargetLine(10, 10), 9);
        QCOMPARE(RefTargetLine(500, 1), 0);
        QCOMPARE(RefTargetLine(-1, 10), 0);
    }

    void followLink_data() {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("ident");
        QTest::addColumn<int>("posFrom");
        QTest::addColumn<int>("docID");
        QTest::addColumn<int>("declLine");
        using R = TReferences;
        QTest::newRow("a call declared below")
            << QPoint(23, 1) << int(R::foShow) << "helper" << 22 << 7 << 5;
        // Helper is found as helper, since PHP ignores letter case in function names. The link
        // keeps the spelling under the pointer.
        QTest::newRow("other letter case")
            << QPoint(12, 1) << int(R::foShow) << "Helper" << 10 << 7 << 5;
        QTest::newRow("a class") << QPoint(10, 2) << int(R::foShow) << "Widget" << 10 << 7 << 6;
        QTest::newRow("declared in another document")
            << QPoint(2, 4) << int(R::foShow) << "render" << 1 << 9 << 2;
        // Pointing at the declared name gives a link to its own line.
        QTest::newRow("the declaration itself")
            << QPoint(11, 5) << int(R::foShow) << "helper" << 10 << 7 << 5;
        QTest::newRow("a variable") << QPoint(3, 1) << int(R::foClear) << "" << 0 << -1 << -1;
        QTest::newRow("a keyword") << QPoint(2, 5) << int(R::foClear) << "" << 0 << -1 << -1;
        QTest::newRow("in a comment") << QPoint(24, 2) << int(R::foClear) << "" << 0 << -1 << -1;
        QTest::newRow("in a string") << QPoint(8, 3) << int(R::foClear) << "" << 0 << -1 << -1;
        QTest::newRow("a built-in function")
            << QPoint(17, 3) << int(R::foClear) << "" << 0 << -1 << -1;
        QTest::newRow("declared nowhere")
            << QPoint(15, 4) << int(R::foClear) << "" << 0 << -1 << -1;
        QTest::newRow("left of column 1") << QPoint(0, 1) << int(R::foClear) << "" << 0 << -1 << -1;
        QTest::newRow("empty line") << QPoint(1, 7) << int(R::foClear) << "" << 0 << -1 << -1;
        QTest::newRow("below the text") << QPoint(1, 8) << int(R::foClear) << "" << 0 << -1 << -1;
    }
    void followLink() {
        QFETCH(QPoint, cell);
        QFETCH(int, result);
        QFETCH(QString, ident);
        QFETCH(int, posFrom);
        QFETCH(int, docID);
        QFETCH(int, declLine);
        const auto main = Doc(MainLines);
        const auto other = Doc(OtherLines);
        // The IDs 7 and 9 differ from the positions 0 and 1 in the list, so mixing up the two
        // would show. The entries only point to the scanners, so main and other must outlive the
        // calls.
        const std::vector<TRefDoc> docs = {{7, &main->FStructure.Scanner()},
                                           {9, &other->FStructure.Scanner()}};
        TReferences refs;
        TRefLink link;
        QCOMPARE(int(refs.FollowLink(*main, 7, cell.x(), cell.y(), docs, link)), result);
        // The document under the pointer is noted in both outcomes, while the fields of the target
        // go back to -1 or empty when nothing is found.
        QCOMPARE(refs.RefActivDocID, 7);
        QCOMPARE(refs.RefDocID, docID);
        QCOMPARE(refs.RefObject, declLine);
        QCOMPARE(refs.RefIdentName, ident);
        if (result == TReferences::foShow) {
            QCOMPARE(link.Ident, ident);
            QCOMPARE(link.Line, cell.y());
            QCOMPARE(link.PosFrom, posFrom);
            QCOMPARE(link.PosTo, posFrom + int(ident.size()));
            QCOMPARE(QPoint(refs.RefX, refs.RefY), cell);
            QVERIFY(refs.RefIndex >= 0);
        } else {
            QCOMPARE(QPoint(refs.RefX, refs.RefY), QPoint(-1, -1));
        }
    }

    // The same word on the same line keeps the link without a new search;
    // another place of it, or a word in between, searches again.
    void sameWordKeepsTheLink() {
        const auto main = Doc(MainLines);
        const std::vector<TRefDoc> docs = {{0, &main->FStructure.Scanner()}};
        TReferences refs;
        TRefLink link;
        QCOMPARE(refs.FollowLink(*main, 0, 23, 1, docs, link), TReferences::foShow);
        // Columns 23 and 25 both lie in the helper that starts at column 22, so the link found
        // before still holds.
        QCOMPARE(refs.FollowLink(*main, 0, 25, 1, docs, link), TReferences::foKeep);
        // Same name, other line: the place to mark has changed, so the link is built anew.
        QCOMPARE(refs.FollowLink(*main, 0, 11, 5, docs, link), TReferences::foShow);
        QCOMPARE(link.Line, 5);
        // Column 16 is the parenthesis after helper. Clearing also forgets the word, which is why
        // the next call, back at the earlier cell, shows the link again and does not answer that
        // it is kept.
        QCOMPARE(refs.FollowLink(*main, 0, 16, 5, docs, link), TReferences::foClear);
        QCOMPARE(refs.FollowLink(*main, 0, 11, 5, docs, link), TReferences::foShow);
    }
};

QTEST_GUILESS_MAIN(TstReferences)
#include "tst_references.moc"
