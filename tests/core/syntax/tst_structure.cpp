// The structure tree and the two structure runs beyond the golden files:
// the duplicate rule, the user lists' order and look-up, names longer than
// one record run, records that no longer fit their lines, how runs end
// inside their yields, and nesting far deeper than any stack would allow.
#include "StructureTestUtil.h"

#include <QTest>

using namespace quillet;
using namespace quillet::test;

namespace {

using TT = TStructureTree;

// Lines "<?php", then count lines of "function f<i>() {}".
QStringList Functions(int count) {
    QStringList lines{QStringLiteral("<?php")};
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("function f%1() {}").arg(i);
    return lines;
}

} // namespace

class TstStructure : public QObject {
    Q_OBJECT
private slots:
    void addTreeItem_data() {
        QTest::addColumn<QStringList>("texts"); // "!" first: added with always
        QTest::addColumn<QList<int>>("images");
        QTest::addColumn<QString>("captions");
        QTest::newRow("trimmed text is the duplicate key") << QStringList{" A", "A\t",
                                                                          "\x01"
                                                                          "A"}
                                                           << QList<int>{1, 1, 1} << "A";
        // The image is part of the duplicate key, so the same caption may appear once per image.
        QTest::newRow("same caption, other image")
            << QStringList{"A", "A"} << QList<int>{1, 2} << "A|A";
        QTest::newRow("always adds duplicates")
            << QStringList{"A", "!A", "!A"} << QList<int>{1, 1, 1} << "A|A|A";
        QTest::newRow("nothing for blanks or quotes only, even always")
            << QStringList{"", "!  ", "\"", "!''", "\"'\"", "!\"\""} << QList<int>{9, 9, 9, 9, 9, 9}
            << "";
        // A lone quote is dropped, but a blank between two quotes is enough to keep the text,
        // quotes included.
        QTest::newRow("quotes around text stay")
            << QStringList{"\"a\"", "'", "\" \""} << QList<int>{9, 9, 9} << "\"a\"|\" \"";
        QTest::newRow("only codes up to 32 are trimmed")
            << QStringList{QString(QChar(0xA0)) + "x"} << QList<int>{1}
            << QString(QChar(0xA0)) + "x";
    }
    void addTreeItem() {
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, images);
        QFETCH(QString, captions);
        TStructureTree tree;
        for (int i = 0; i < texts.size(); ++i) {
            const bool always = texts[i].startsWith(QLatin1Char('!'));
            const QString text = always ? texts[i].mid(1) : texts[i];
            const int before = tree.Count();
            const int n = tree.AddTreeItem(TT::snPHPConstants, text, always, ScanPHP, images[i]);
            // A negative result means that nothing was added and the count is unchanged. Otherwise
            // the new node is the last one, so its index + 1 is the new count.
            QCOMPARE(n < 0 ? before : n + 1, tree.Count());
        }
        // The children are read by row only after Seal, when the last item is in.
        tree.Seal();
        QStringList got;
        for (int row = 0; row < tree.ChildCount(TT::snPHPConstants); ++row) {
            const int n = tree.Child(TT::snPHPConstants, row);
            // Row and Parent must lead back to the place where Child found the node.
            QCOMPARE(tree.Row(n), row);
            QCOMPARE(tree.Parent(n), int(TT::snPHPConstants));
            got << tree.Caption(n).toString();
        }
        QCOMPARE(got.join(QLatin1Char('|')), captions);
    }

    void childCaptionIgnoresImage() {
        TStructureTree tree;
        const int f = tree.AddTreeItem(TT::snPHPFunctions, u"f", true, ScanPHP, 4);
        tree.AddTreeItem(f, u"$a", false, ScanVar, 5);
        QVERIFY(tree.HasChildCaption(f, u"$a"));
        // Only direct children count: $a sits one level deeper, under f.
        QVERIFY(!tree.HasChildCaption(TT::snPHPFunctions, u"$a"));
        QVERIFY(!tree.HasChildCaption(f, u"$b"));
        // Detached children answer no more look-ups.
        tree.DetachChildren(f);
        QVERIFY(!tree.HasChildCaption(f, u"$a"));
        // Detaching also frees the duplicate key, so the same caption and image can be added again
        // although always is false.
        QCOMPARE(tree.AddTreeItem(f, u"$a", false, ScanVar, 5) >= 0, true);
        // The dump has one line per attached node: the skeleton, f and the new $a. The detached $a
        // is left out.
        QCOMPARE(tree.Dump().count(QLatin1Char('\n')), TT::SkeletonCount + 2);
    }

    void skeleton() {
        // The fields after T start with the depth and the image, and the caption comes last.
        // Captions repeat between the groups, such as Includes under PHP and HTML, so nodes are
        // addressed by their constants and not by name.
        const QString expected = QStringLiteral("T\t0\t0\t-1\tPHP\n"
                                                "T\t1\t1\t-1\tConstants\n"
                                                "T\t1\t2\t-1\tVariables\n"
                                                "T\t1\t3\t-1\tClasses\n"
                                                "T\t1\t4\t-1\tFunctions\n"
                                                "T\t1\t7\t-1\tTraits\n"
                                                "T\t1\t8\t-1\tInterfaces\n"
                                                "T\t1\t9\t-1\tIncludes\n"
                                                "T\t0\t14\t-1\tHTML\n"
                                                "T\t1\t9\t-1\tIncludes\n"
                                                "T\t0\t11\t-1\tJavaScript\n"
                                                "T\t1\t2\t-1\tVariables\n"
                                                "T\t1\t3\t-1\tClasses\n"
                                                "T\t1\t4\t-1\tFunctions\n"
                                                "T\t0\t12\t-1\tCSS\n"
                                                "T\t1\t15\t-1\tSelectors\n");
        TStructureTree tree;
        QCOMPARE(tree.Dump(), expected);
        tree.AddTreeItem(TT::snCSSSelectors, u"nav", false, ScanCSSBody, 15);
        // Clear removes what was added but leaves the skeleton, so the fixed node constants stay
        // usable.
        tree.Clear();
        QCOMPARE(tree.Dump(), expected);
    }

    void userLists() {
        // Sorted with A-Z folded, by code units, equal names in line order.
        TStructureDoc doc(TStructureDoc::Split(QStringLiteral("<?php\n"
                                                              "function beta() {}\n"
                                                              "function Alpha() {}\n"
                                                              "function _under() {}\n"
                                                              "function alpha() {}\n"
                                                              "function Zeta() {}\n"
                                                              "function \u00c4rger() {}\n"
                                                              "function a1() {}\n"
                                                              "class Beta {}\n"
                                                              "interface Able {}\n"
                                                              "trait Cable {}")));
        // The name scan fills its lists from the line records alone; no tree run has to come
        // first.
        QCOMPARE(doc.Structure.ScanClassFunc(), sreFinished);
        QStringList names;
        const TUserNameList& f = doc.Structure.FPHPUserFuncList;
        for (int i = 0; i < f.Count(); ++i)
            names << QStringLiteral("%1:%2").arg(f[i].Name).arg(f[i].Line);
        QCOMPARE(names.join(QLatin1Char(' ')),
                 QStringLiteral("_under:3 a1:7 Alpha:2 alpha:4 beta:1 Zeta:5 \u00c4rger:6"));
        // Classes, interfaces and traits share this one list.
        const TUserNameList& c = doc.Structure.FPHPUserClassList;
        QCOMPARE(c.Count(), 3);
        QCOMPARE(c[0].Name + c[1].Name + c[2].Name, QStringLiteral("AbleBetaCable"));

        // The first entry equal without regard to ASCII case.
        QCOMPARE(f.Find(u"ALPHA"), 2);
        QCOMPARE(f.Find(u"zeta"), 5);
        // The first letter matches unchanged and only RGER is folded.
        QCOMPARE(f.Find(u"\u00c4RGER"), 6);
        QCOMPARE(f.Find(u"\u00e4rger"), -1); // only A-Z are folded
        // The start of a name is no match; the whole name has to be equal.
        QCOMPARE(f.Find(u"alph"), -1);
        QCOMPARE(f.Find(u""), -1);
        QCOMPARE(c.Find(u"beta"), 1);
    }

    void longNames_data() {
        // Longer than one record run (512 columns): the filler entries must
        // not cut the name in two.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("functions");
        // 600 columns force one filler into the name and 1100 force two.
        const QString n = QString(600, QLatin1Char('n'));
        const QString m = QString(1100, QLatin1Char('m'));
        // The outline keeps the order of the text, n before m, while the name list is sorted and
        // gives m first.
        QTest::newRow("PHP function")
            << "<?php function " + n + "($a) {}\nfunction " + m + "() {}" << int(smPHP)
            << "PHP/Functions\n  " + n + " 4\n    $a 5\n  " + m + " 4\n"
            << m + " " + n;
        // A called function has image 13, a declared one 4. The second call finds the name already
        // there and adds neither a node nor its argument b. The user list stays empty because it
        // holds PHP names only.
        QTest::newRow("script call") << n + "(a); " + n + "(b);" << int(smJS)
                                     << "JavaScript/Functions\n  " + n + " 13\n    a 5\n"
                                     << "";
        // The caption is the last part of the assigned name, without the x and the dot.
        QTest::newRow("assigned function") << "x." + n + " = function() {};" << int(smJS)
                                           << "JavaScript/Functions\n  " + n + " 4\n"
                                           << "";
        // The dot is not part of the caption, and h1 is listed first although it is written
        // second.
        QTest::newRow("selector") << "." + n + ", h1 {}" << int(smCSS)
                                  << "CSS/Selectors\n  h1 15\n  " + n + " 15\n"
                                  << "";
    }
    void longNames() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(QString, outline);
        QFETCH(QString, functions);
        TStructureDoc doc(TStructureDoc::Split(text), TScanMode(mode));
        QCOMPARE(doc.RunTree(), sreFinished);
        QCOMPARE(doc.Outline(), outline);
        QCOMPARE(doc.Structure.ScanClassFunc(), sreFinished);
        QStringList names;
        for (int i = 0; i < doc.Structure.FPHPUserFuncList.Count(); ++i)
            names << doc.Structure.FPHPUserFuncList[i].Name;
        QCOMPARE(names.join(QLatin1Char(' ')), functions);
    }

    void recordsLongerThanTheirLines() {
        // The text changed after the pass (the next pass has not run yet):
        // segments are cut at the line's end, lines that are gone read as
        // empty, and records beyond the text are still walked.
        TStructureDoc doc(TStructureDoc::Split(QStringLiteral("<?php\n"
                                                              "function something($arg) {}\n"
                                                              "class Widget {}\n"
                                                              "$v = 1;")));
        // No pass follows, so the records still describe the four old lines. The name began at
        // column 10 and the new line ends at column 11, which leaves so. The lines of Widget and
        // $v read as empty and add nothing.
        doc.Lines.SetItems({QStringLiteral("<?php"), QStringLiteral("function so")});
        QCOMPARE(doc.RunTree(), sreFinished);
        QCOMPARE(doc.Outline(), QStringLiteral("PHP/Functions\n  so 4\n"));
        QCOMPARE(doc.Structure.ScanClassFunc(), sreFinished);
        QCOMPARE(doc.Structure.FPHPUserFuncList.Count(), 1);
        QCOMPARE(doc.Structure.FPHPUserFuncList[0].Name, QStringLiteral("so"));
        QCOMPARE(doc.Structure.FPHPUserClassList.Count(), 0);
    }

    void editEndsRuns() {
        TStructureDoc doc(Functions(350));
        QCOMPARE(doc.Structure.ScanClassFunc(), sreFinished);
        QCOMPARE(doc.Structure.FPHPUserFuncList.Count(), 350);

        // At the first yield the user deletes the last 300 lines; the text
        // pass runs at once and the run ends without reading further.
        auto edit = [&] {
            doc.Lines.SetItems(Functions(49));
            // The scanner needs the new line count and the start line before GoScan; the records
            // then fit the text again when the yield returns.
            doc.Scanner.SetLineCount(doc.Lines.Count());
            doc.Scanner.SetScanStartLine(49);
            doc.Scanner.GoScan();
        };
        int yields = 0;
        doc.Structure.FOnYield = [&] {
            // Only the first yield edits, so a second yield would show up in the count checked
            // below.
            if (yields++ == 0)
                edit();
        };
        QCOMPARE(doc.RunTree(), sreTextChanged);
        QCOMPARE(yields, 1);
        // An ended run leaves LineNoTr at the number of records, its end position, not at the line
        // where it stopped.
        QCOMPARE(doc.Structure.LineNoTr, int(doc.Scanner.LineStates().size()));
        // What the run had found before the yield: f0 to f98 on lines 1-99.
        QCOMPARE(doc.Tree.ChildCount(TT::snPHPFunctions), 99);

        // The name scan ends the same way and keeps the lists it had.
        TStructureDoc names(Functions(350));
        names.Structure.ScanClassFunc();
        yields = 0;
        names.Structure.FOnYield = [&] {
            if (yields++ == 0) {
                names.Lines.SetItems(Functions(10));
                names.Scanner.SetLineCount(names.Lines.Count());
                names.Scanner.SetScanStartLine(0);
                names.Scanner.GoScan();
            }
        };
        QCOMPARE(names.Structure.ScanClassFunc(), sreTextChanged);
        // The lists are replaced only when a run finishes. The ended run therefore leaves the 350
        // old names in place, though the text now has 10 functions; the next complete run brings
        // the lists up to date.
        QCOMPARE(names.Structure.FPHPUserFuncList.Count(), 350);
        names.Structure.FOnYield = nullptr;
        QCOMPARE(names.Structure.ScanClassFunc(), sreFinished);
        QCOMPARE(names.Structure.FPHPUserFuncList.Count(), 10);
    }

    void runEnds_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("functions"); // found by the run
        QTest::newRow("no interruption") << 0 << int(sreFinished) << 250;
        QTest::newRow("document closing") << 1 << int(sreTerminated) << 99;
        QTest::newRow("another tab active") << 2 << int(sreSuspended) << 99;
        QTest::newRow("LineNoTr moved to the end") << 3 << int(sreCutShort) << 99;
        QTest::newRow("a second run inside the yield") << 4 << int(sreFinished) << 250;
    }
    void runEnds() {
        QFETCH(int, how);
        QFETCH(int, end);
        QFETCH(int, functions);
        TStructureDoc doc(Functions(250));
        bool suspended = false;
        // Asked by the tree run, so that a change made inside the yield takes effect when the
        // yield returns.
        doc.Structure.FTreeSuspended = [&] { return suspended; };
        int yields = 0;
        // Starts with a value other than the expected sreBusy, so the check below fails if the
        // inner call never happened.
        TStructureRunEnd nested = sreFinished;
        TStructureTree other;
        doc.Structure.FOnYield = [&] {
            ++yields;
            if (yields > 1)
                return;
            switch (how) {
            case 1:
                doc.Scanner.Terminate();
                break;
            case 2:
                suspended = true;
                break;
            case 3:
                // Moving the position from outside is enough to stop a run; it then reports
                // sreCutShort rather than a normal end.
                doc.Structure.LineNoTr = int(doc.Scanner.LineStates().size());
                break;
            case 4:
                // The inner call must be refused without touching the outer run's position, which
                // goes on to find the full 250.
                nested = doc.Structure.ScanTree(other);
                break;
            }
        };
        QCOMPARE(int(doc.RunTree()), end);
        QCOMPARE(yields, how == 0 || how == 4 ? 2 : 1);
        QCOMPARE(doc.Tree.ChildCount(TT::snPHPFunctions), functions);
        // The running flag has to be cleared on every way out, or later runs would be refused as
        // busy.
        QVERIFY(!doc.Structure.InScanTree());
        if (how == 4)
            QCOMPARE(nested, sreBusy);

        // The name scan stops only for a closing document.
        yields = 0;
        // With yields back at 0 the same interruption strikes again during the name scan.
        // Suspending, moving LineNoTr and the inner tree run must leave it alone.
        suspended = false;
        const TStructureRunEnd names = doc.Structure.ScanClassFunc();
        QCOMPARE(names, how == 1 ? sreTerminated : sreFinished);
        // A terminated scan hands over no partial list, and since none was built before, the list
        // is still empty.
        QCOMPARE(doc.Structure.FPHPUserFuncList.Count(), how == 1 ? 0 : 250);
        QVERIFY(!doc.Structure.InScanClassFunc());
    }

    void deepNesting_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("last");
        // The group is at depth 1 and the first function at 2, so function 100,000 is at 100,001
        // and its parameter one deeper.
        QTest::newRow("script functions")
            << "function f(a) {" << int(smJS) << "T\t100002\t5\t34\ta";
        QTest::newRow("PHP functions") << "function f($a) {" << int(smPHP) << "T\t100002\t5\t7\t$a";
    }
    void deepNesting() {
        // 100,000 declarations, each inside the previous one's body.
        QFETCH(QString, line);
        QFETCH(int, mode);
        QFETCH(QString, last);
        // The braces are never closed, so each line nests inside the one before. Walking such a
        // tree or freeing it must not recurse per level.
        QStringList lines(100000, line);
        // The tag goes in front of the first function instead of on a line of its own, which keeps
        // the count at 100,000 in both modes.
        if (mode == smPHP)
            lines[0] = QStringLiteral("<?php ") + line;
        TStructureDoc doc(lines, TScanMode(mode));
        QCOMPARE(doc.RunTree(), sreFinished);
        // Each line adds a function and its parameter. The equal captions are no duplicates,
        // because each has a different parent.
        QCOMPARE(doc.Tree.Count(), TT::SkeletonCount + 2 * 100000);
        const QString dump = doc.Tree.Dump();
        QCOMPARE(dump.count(QLatin1Char('\n')), doc.Tree.Count());
        // The newline in front ties the match to the start of a dump line.
        QVERIFY(dump.contains(QLatin1Char('\n') + last));
        QCOMPARE(doc.Structure.ScanClassFunc(), sreFinished);
        QCOMPARE(doc.Structure.FPHPUserFuncList.Count(), mode == smPHP ? 100000 : 0);
    }

    void manyEqualNames() {
        // The duplicate check stays a hash look-up however many equal
        // names the group already has.
        QStringList lines;
        // 40,000 calls of init come down to one node, and i % 100 gives the names x0 to x99, so
        // 100 variables remain. A check that walked the group's children would do up to 100
        // comparisons per declaration.
        for (int i = 0; i < 20000; ++i)
            lines << QStringLiteral("init(); var x%1; init();").arg(i % 100);
        TStructureDoc doc(lines, smJS);
        QCOMPARE(doc.RunTree(), sreFinished);
        QCOMPARE(doc.Tree.ChildCount(TT::snJSFunctions), 1);
        QCOMPARE(doc.Tree.ChildCount(TT::snJSVariables), 100);
    }
};

QTEST_GUILESS_MAIN(TstStructure)
#include "tst_structure.moc"
