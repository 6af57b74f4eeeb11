// The scan pass over many lines: yields every 100 lines, an edit inside a
// yield moving the running pass back, a terminate ending it at the next
// line, and incremental rescans after edits matching a fresh full scan.
#include "core/syntax/ScanTestUtil.h"
#include "core/syntax/ScannerProbe.h"

#include <QTest>

using namespace quillet;
using namespace quillet::test;

namespace {

// n lines of PHP: a function per ten lines, with strings and comments.
QString PhpLines(int n) {
    QStringList lines{QStringLiteral("<?php")};
    for (int i = 1; i < n; ++i) {
        switch (i % 10) {
        case 1:
            lines << QStringLiteral("function f%1($a) {").arg(i);
            break;
        case 9:
            lines << QStringLiteral("}");
            break;
        default:
            lines << QStringLiteral("  echo strlen('x%1') + $a; // c").arg(i);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString Fresh(const QString& text, TScanMode mode) {
    TScanDoc fresh(text, mode);
    return InlineDump(fresh);
}

} // namespace

class TstScanPass : public QObject {
    Q_OBJECT
private slots:
    void yieldsEveryHundredLines() {
        TScanDoc doc(PhpLines(350));
        QList<int> at;
        int passEnds = 0;
        doc.Scanner.FOnYield = [&] { at << doc.Scanner.CurrentScanLineNo(); };
        doc.Scanner.FOnPassEnd = [&] { ++passEnds; };
        doc.Scanner.SetScanStartLine(0);
        doc.Scanner.GoScan();
        QCOMPARE(at, QList<int>({100, 200, 300}));
        QCOMPARE(passEnds, 1);
        QCOMPARE(doc.Scanner.CurrentScanLineNo(), 350);
        QCOMPARE(doc.Scanner.InScan(), false);
    }

    // An edit during a yield only moves the pass back: no second pass runs
    // inside the first, and the pass that resumes ends with the records of
    // the new text.
    void editInYieldRedirectsThePass() {
        TScanDoc doc(PhpLines(350));
        QString edited = PhpLines(350);
        QStringList lines = edited.split(QLatin1Char('\n'));
        lines[5] = QStringLiteral("/* opened here"); // comments out the rest
        lines.insert(6, QStringLiteral("<b>"));
        edited = lines.join(QLatin1Char('\n'));

        QList<int> yields;
        int passEnds = 0, requests = 0;
        bool edited_ = false;
        doc.Scanner.FOnScanRequest = [&] { ++requests; };
        doc.Scanner.FOnPassEnd = [&] { ++passEnds; };
        doc.Scanner.FOnYield = [&] {
            yields << doc.Scanner.CurrentScanLineNo();
            if (edited_)
                return;
            edited_ = true;
            QVERIFY(doc.Scanner.InScan());
            doc.Lines.SetItems(SplitText(edited));
            doc.Scanner.SetLineCount(doc.Lines.Count());
            doc.Scanner.SetScanStartLine(5);
            doc.Scanner.GoScan();
            QCOMPARE(passEnds, 0); // returned at once, still inside the pass
            QCOMPARE(doc.Scanner.CurrentScanLineNo(), 4);
        };
        doc.Scanner.SetScanStartLine(0);
        doc.Scanner.GoScan();
        QCOMPARE(yields, QList<int>({100, 100, 200, 300}));
        QCOMPARE(passEnds, 1);
        QCOMPARE(requests, 2);
        QCOMPARE(doc.Scanner.CurrentScanLineNo(), 351);
        QCOMPARE(doc.Scanner.checkInvariants(), QString());
        QCOMPARE(FirstDifference(InlineDump(doc), Fresh(edited, smPHP)), QString());
    }

    // An edit below the line the pass has reached (one that bypassed the
    // editing gate) must not make the pass skip the lines in between.
    void editBelowThePassDoesNotSkipLines() {
        TScanDoc doc(PhpLines(350));
        QStringList lines = PhpLines(350).split(QLatin1Char('\n'));
        lines[50] = QStringLiteral("/*"); // already passed when the edit comes
        const QString first = lines.join(QLatin1Char('\n'));
        lines[250] = QStringLiteral("*/ $b");
        const QString second = lines.join(QLatin1Char('\n'));
        bool edited = false;
        doc.Scanner.FOnYield = [&] {
            if (edited)
                return;
            edited = true;
            doc.Lines.SetItems(SplitText(second));
            doc.Scanner.SetScanStartLine(250);
            doc.Scanner.GoScan();
            QCOMPARE(doc.Scanner.CurrentScanLineNo(), 100);
        };
        doc.Edit(first, 50);
        QCOMPARE(FirstDifference(InlineDump(doc), Fresh(second, smPHP)), QString());
    }

    void terminateEndsAtTheNextLine() {
        TScanDoc doc(PhpLines(350));
        doc.Scanner.SetLineCount(350);
        int passEnds = 0;
        doc.Scanner.FOnPassEnd = [&] { ++passEnds; };
        doc.Scanner.FOnYield = [&] { doc.Scanner.Terminate(); };
        // Make the records after line 100 recognisable as not rewritten.
        for (int y = 101; y <= 350; ++y)
            TScannerProbe::Records(doc.Scanner).Reset(y);
        doc.Scanner.SetScanStartLine(0);
        doc.Scanner.GoScan();
        QCOMPARE(passEnds, 1);
        QCOMPARE(doc.Scanner.InScan(), false);
        QCOMPARE(doc.Scanner.CurrentScanLineNo(), 100);
        QCOMPARE(doc.Scanner.LineStates()[100].Max, 0); // only its opening entry
        QCOMPARE(doc.Scanner.LineStates()[101].Capacity(), 0);
        // A terminated editor is not scanned again.
        doc.Scanner.SetScanStartLine(0);
        doc.Scanner.GoScan();
        QCOMPARE(passEnds, 1);
    }

    // Another editor's pass may run inside this one's yield; it completes
    // before this pass resumes, and neither disturbs the other.
    void otherEditorPassesNest() {
        TScanDoc outer(PhpLines(250));
        TScanDoc inner(PhpLines(150), smPHP);
        int innerYields = 0;
        inner.Scanner.FOnYield = [&] { ++innerYields; };
        outer.Scanner.FOnYield = [&] {
            inner.Scanner.SetScanStartLine(0);
            inner.Scanner.GoScan();
            QCOMPARE(inner.Scanner.CurrentScanLineNo(), 150);
        };
        outer.Scanner.SetScanStartLine(0);
        outer.Scanner.GoScan();
        QCOMPARE(innerYields, 2);
        QCOMPARE(FirstDifference(InlineDump(outer), Fresh(PhpLines(250), smPHP)), QString());
        QCOMPARE(FirstDifference(InlineDump(inner), Fresh(PhpLines(150), smPHP)), QString());
    }

    // Edit, rescan from the line before the change, compare with a fresh
    // scan of the new text.
    void editReplay_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("changedLine");
        QTest::addColumn<int>("mode");
        const QString page = QStringLiteral(
            "<html>\n<?php\nif ($a) {\n  echo 'x';\n}\n?>\n<script>\nif (b) {\n  f();\n}\n"
            "</script>\n<style>\np { color: red }\n</style>\n</html>");
        auto replaced = [&](int line, const QString& text) {
            QStringList l = page.split(QLatin1Char('\n'));
            l[line] = text;
            return l.join(QLatin1Char('\n'));
        };
        QTest::newRow("open php comment")
            << page << replaced(3, "  /* echo 'x';") << 3 << int(smPHP);
        QTest::newRow("unclosed string") << page << replaced(3, "  echo 'x;") << 3 << int(smPHP);
        QTest::newRow("brace removed") << page << replaced(4, "") << 4 << int(smPHP);
        QTest::newRow("extra js brace") << page << replaced(8, "  f(); {") << 8 << int(smPHP);
        QTest::newRow("script tag broken") << page << replaced(6, "<scrip>") << 6 << int(smPHP);
        QTest::newRow("line inserted")
            << page << QString(page).replace("  f();\n", "  f();\n  g({\n") << 9 << int(smPHP);
        QTest::newRow("lines deleted")
            << page << QString(page).replace("if ($a) {\n  echo 'x';\n}\n", "") << 2 << int(smPHP);
        QTest::newRow("typing at the top") << page << "<" + page << 0 << int(smPHP);
        QTest::newRow("html mode")
            << page << replaced(12, "p { /* color: red }") << 12 << int(smHTML);
        QTest::newRow("js mode") << "a(\n'b\nc';\n{"
                                 << "a(\n'b\nc;\n{" << 2 << int(smJS);
        QTest::newRow("last line removed") << page << page.section('\n', 0, -2) << 14 << int(smPHP);

        // Restarts inside code that carries more than the records hold: a
        // PHP block entered from a script, an attribute value, a declaration
        // or a string, and a tag's word left pending over a comment.
        const QString script = QStringLiteral("<script>\nf({<?php\n1;\n?>});\n</script>\n<p>");
        QTest::newRow("php in a script")
            << script << QString(script).replace("?>})", "?>}) ") << 3 << int(smPHP);
        const QString attr = QStringLiteral("<a href=\"<?php\necho\n$x; ?>\">a</a>\n<p>");
        QTest::newRow("php in an attribute value")
            << attr << QString(attr).replace("$x;", "$x ;") << 2 << int(smPHP);
        const QString header = QStringLiteral("<!DOCTYPE <?php\n1;\n?> html>\n<p>");
        QTest::newRow("php in a declaration")
            << header << QString(header).replace("?> html", "?>  html") << 2 << int(smPHP);
        const QString string = QStringLiteral("<script>\nvar s = '<?php\n1;\n?>';\n{\n</script>");
        QTest::newRow("php in a script string")
            << string << QString(string).replace("?>'", "?> '") << 3 << int(smPHP);
        const QString word = QStringLiteral("<p class<!--\n\n-->\n<p>");
        QTest::newRow("tag word over a comment")
            << word << QString(word).replace("-->", " -->") << 2 << int(smPHP);
        QTest::newRow("tag word over a comment, html mode")
            << word << QString(word).replace("-->", " -->") << 2 << int(smHTML);
        // The record after the new last line had levels as a line's record.
        QTest::newRow("levels after the last line") << "<?php\n}\n}\n}"
                                                    << "<?php\n}" << 1 << int(smPHP);
    }
    void editReplay() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, changedLine);
        QFETCH(int, mode);
        TScanDoc doc(before, TScanMode(mode));
        doc.Edit(after, changedLine);
        QCOMPARE(doc.Scanner.checkInvariants(), QString());
        QCOMPARE(FirstDifference(InlineDump(doc), Fresh(after, TScanMode(mode))), QString());
        // The table form also holds the levels of the record after the last line.
        const TScanDoc fresh(after, TScanMode(mode));
        QCOMPARE(FirstDifference(doc.Scanner.Dump(dfTable), fresh.Scanner.Dump(dfTable)),
                 QString());
    }

    // A new mode is applied by rescanning from line 0 with its start state.
    void modeChangeRescansFromTheTop() {
        const QString text = QStringLiteral("var a = '<?php';\n{ b }");
        TScanDoc doc(text, smPHP);
        doc.Scanner.SetScanMode(smJS);
        doc.Edit(text, 0);
        QCOMPARE(FirstDifference(InlineDump(doc), Fresh(text, smJS)), QString());
        QCOMPARE(doc.Scanner.LineStates()[0].Pos(0), ScanJSBody);
    }

    // The state to return to after "?>" is not part of the line records; a
    // pass that starts inside PHP code gets it from what the pass before
    // carried into its start line, here the attribute value.
    void returnStateSurvivesARestart() {
        const QString text = QStringLiteral("<a href=\"<?php\n$x\n?>\"");
        TScanDoc doc(text);
        QCOMPARE(doc.Scanner.LineStates()[2].Pos(doc.Scanner.LineStates()[2].Max), ScanOpenHTML);
        QCOMPARE(doc.Scanner.LineCarry().Count(), 2); // lines 1 and 2 start in PHP code
        doc.Edit(text, 2); // rescans from line 1, which starts in PHP code
        QCOMPARE(doc.Scanner.LineStates()[2].Pos(doc.Scanner.LineStates()[2].Max), ScanOpenHTML);
    }

    // A pass moved back while it waits in a yield must not take what it
    // carried at the interruption (here: inside PHP code entered from a
    // script) to its new start line (inside PHP code entered from text).
    void redirectedPassRestartsFromStoredState() {
        QStringList lines{QStringLiteral("<?php")};
        for (int i = 1; i < 150; ++i)
            lines << QStringLiteral("$a%1 = 1;").arg(i);
        lines << QStringLiteral("?><p>") << QStringLiteral("<script>f(<?php");
        for (int i = 152; i < 250; ++i)
            lines << QStringLiteral("$b%1 = 1;").arg(i);
        lines << QStringLiteral("?>);</script>");
        TScanDoc doc(lines.join(QLatin1Char('\n')));
        lines[50] = QStringLiteral("$c = 2;");
        const QString edited = lines.join(QLatin1Char('\n'));
        bool edited_ = false;
        doc.Scanner.FOnYield = [&] {
            if (edited_ || doc.Scanner.CurrentScanLineNo() != 200)
                return;
            edited_ = true;
            QCOMPARE(doc.Scanner.Carry().ReturnState, ScanJSBody);
            doc.Lines.SetItems(SplitText(edited));
            doc.Scanner.RescanFrom(50);
        };
        doc.Scanner.RescanFrom(0);
        QVERIFY(edited_);
        QCOMPARE(FirstDifference(InlineDump(doc), Fresh(edited, smPHP)), QString());
    }

    // Levels of a kind the mode does not count are 0, not what a pass in
    // the previous mode left.
    void modeChangeLeavesNoLevelsBehind() {
        const QString text = QStringLiteral("<?php {\n<script>{\n}");
        TScanDoc doc(text, smPHP);
        QCOMPARE(doc.Scanner.LineStates()[0].LevelPHP, 1);
        for (TScanMode mode : {smCSS, smHTML, smXML, smTXT, smJS}) {
            doc.Scanner.SetScanMode(mode);
            doc.Edit(text, 0);
            QCOMPARE(FirstDifference(InlineDump(doc), Fresh(text, mode)), QString());
        }
    }

    // The levels of the line before the start line seed the pass.
    void levelsCarryOverARestart() {
        TScanDoc doc(QStringLiteral("<?php {\n{\nx\n}}"));
        QCOMPARE(doc.Scanner.LineStates()[1].LevelPHP, 2);
        doc.Edit(QStringLiteral("<?php {\n{\ny\n}}"), 2);
        QCOMPARE(doc.Scanner.LineStates()[2].LevelPHP, 2);
        QCOMPARE(doc.Scanner.LineStates()[3].LevelPHP, 0);
    }
};

QTEST_GUILESS_MAIN(TstScanPass)
#include "tst_scanpass.moc"
