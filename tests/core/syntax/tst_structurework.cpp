// The timing of the structure runs and what a run may publish, without a
// display: the editor's timers only follow these answers.
#include "core/editor/EditorModel.h"
#include "core/syntax/KeywordLists.h"
#include "core/syntax/ScannerProbe.h"

#include <QtTest>

using namespace quillet;

namespace {

using TW = TStructureWork;

// A model loaded with n PHP functions, one per line after "<?php", and
// scanned like a loaded file.
struct TDoc {
    explicit TDoc(int n) {
        QStringList lines{QStringLiteral("<?php")};
        for (int i = 0; i < n; ++i)
            lines << QStringLiteral("function f%1($a) { return $a; }").arg(i);
        M.LoadLines(lines);
        M.FScanner.AssignScanList(WordBoxInit());
        M.FScanner.SetLineCount(M.GetLineCount());
        M.FScanner.PrepareForLoad();
        M.FScanner.GoScan();
        W().Scanner().AssignWordLists(WordBoxInit());
    }
    TW& W() { return M.FStructure; }
    int Ticks(int n, bool hasView, TW::TTick& last) {
        for (int i = 1; i <= n; ++i) {
            last = W().TreeTick(hasView);
            if (last != TW::tkWait)
                return i;
        }
        return 0;
    }
    TEditorModel M;
};

} // namespace

class TstStructureWork : public QObject {
    Q_OBJECT

private slots:
    void waits_data() {
        QTest::addColumn<bool>("hasView");
        QTest::addColumn<bool>("suspended");
        QTest::addColumn<bool>("inPass");
        QTest::addColumn<int>("treeTick"); // the tick that stops waiting, 0: none of 30
        QTest::addColumn<int>("treeAction");
        QTest::addColumn<int>("namesTick");
        // 14 ticks of 150 ms: 2.1 s; 7 ticks: 1.05 s.
        QTest::newRow("quiet text") << true << false << false << 14 << int(TW::tkRun) << 7;
        QTest::newRow("no Class View") << false << false << false << 14 << int(TW::tkStop) << 7;
        QTest::newRow("other tab active") << true << true << false << 14 << int(TW::tkStop) << 7;
        QTest::newRow("text pass running") << true << false << true << 0 << 0 << 0;
    }
    void waits() {
        QFETCH(bool, hasView);
        QFETCH(bool, suspended);
        QFETCH(bool, inPass);
        QFETCH(int, treeTick);
        QFETCH(int, treeAction);
        QFETCH(int, namesTick);
        TDoc doc(3);
        doc.W().FSuspendTree = suspended;
        TScannerProbe::SetInScan(doc.M.FScanner, inPass);
        TW::TTick last = TW::tkWait;
        QCOMPARE(doc.Ticks(30, hasView, last), treeTick);
        if (treeTick)
            QCOMPARE(int(last), treeAction);
        int names = 0;
        for (int i = 1; i <= 30 && !names; ++i)
            if (doc.W().ClassFuncTick() == TW::tkRun)
                names = i;
        QCOMPARE(names, namesTick);
    }

    void keyResetsBothWaits() {
        TDoc doc(3);
        TW::TTick last = TW::tkWait;
        QCOMPARE(doc.Ticks(13, true, last), 0);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(doc.W().ClassFuncTick(), TW::tkWait);
        doc.W().ResetWaits();
        QCOMPARE(doc.Ticks(13, true, last), 0);
        QCOMPARE(doc.Ticks(1, true, last), 1);
        QCOMPARE(last, TW::tkRun);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(doc.W().ClassFuncTick(), TW::tkWait);
        QCOMPARE(doc.W().ClassFuncTick(), TW::tkRun);
    }

    void closingDocumentStopsBothTimers() {
        TDoc doc(3);
        doc.M.FScanner.Terminate();
        TW::TTick last = TW::tkWait;
        QCOMPARE(doc.Ticks(14, true, last), 14);
        QCOMPARE(last, TW::tkStop);
        for (int i = 0; i < 6; ++i)
            doc.W().ClassFuncTick();
        QCOMPARE(doc.W().ClassFuncTick(), TW::tkStop);
    }

    // A tick after the quiet time that meets a run in progress (inside its
    // yield) ends that run at its next line; the timer stays on and the
    // next tick starts a fresh run.
    void tickDuringRunCutsItShort() {
        TDoc doc(250);
        QList<int> ticks;
        doc.W().Scanner().FOnYield = [&] {
            for (int i = 0; i < 14; ++i)
                ticks << int(doc.W().TreeTick(true));
        };
        QVERIFY(doc.W().RunTree());
        QCOMPARE(doc.W().LastTreeEnd(), sreCutShort);
        QCOMPARE(ticks.size(), 14);
        QCOMPARE(ticks.last(), int(TW::tkWait));
        QCOMPARE(ticks.count(int(TW::tkWait)), 14);
        QCOMPARE(doc.W().Tree().ChildCount(TStructureTree::snPHPFunctions), 99);
        // The run ended; the next tick after the quiet time runs again.
        doc.W().Scanner().FOnYield = nullptr;
        QCOMPARE(doc.W().TreeTick(true), TW::tkRun);
    }

    // Whether an ended run is shown: yes for every end but a close; the
    // editor stays in a run, and so alive, until the run returns.
    void runEndsAndPublish_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("publish");
        QTest::newRow("finished") << 0 << int(sreFinished) << true;
        QTest::newRow("typed into") << 1 << int(sreTextChanged) << true;
        QTest::newRow("tab switched") << 2 << int(sreSuspended) << true;
        QTest::newRow("document closed") << 3 << int(sreTerminated) << false;
        QTest::newRow("a second run inside the yield") << 4 << int(sreFinished) << true;
    }
    void runEndsAndPublish() {
        QFETCH(int, how);
        QFETCH(int, end);
        QFETCH(bool, publish);
        TDoc doc(250);
        bool inRunAtYield = false;
        bool nestedPublish = true;
        int yields = 0;
        doc.W().Scanner().FOnYield = [&] {
            if (yields++ > 0)
                return;
            inRunAtYield = doc.W().InRun();
            switch (how) {
            case 1:
                doc.M.TypeChar(u'x');
                doc.M.FScanner.SetLineCount(doc.M.GetLineCount());
                doc.M.FScanner.SetScanStartLine(0);
                doc.M.FScanner.GoScan();
                break;
            case 2:
                doc.W().FSuspendTree = true;
                break;
            case 3:
                doc.M.FScanner.Terminate();
                break;
            case 4:
                nestedPublish = doc.W().RunTree();
                break;
            }
        };
        QCOMPARE(doc.W().RunTree(), publish);
        QCOMPARE(int(doc.W().LastTreeEnd()), end);
        QVERIFY(inRunAtYield);
        QVERIFY(!doc.W().InRun());
        QVERIFY(!nestedPublish || how != 4);
    }

    void nameRunInProgressIsWaitedFor() {
        TDoc doc(250);
        QList<int> ticks;
        doc.W().Scanner().FOnYield = [&] {
            if (ticks.isEmpty())
                for (int i = 0; i < 7; ++i)
                    ticks << int(doc.W().ClassFuncTick());
            QVERIFY(doc.W().InRun());
        };
        QCOMPARE(doc.W().RunClassFunc(), sreFinished);
        QCOMPARE(ticks.last(), int(TW::tkWait));
        doc.W().Scanner().FOnYield = nullptr;
        QCOMPARE(doc.W().ClassFuncTick(), TW::tkRun);
        QCOMPARE(doc.W().Scanner().FPHPUserFuncList.Count(), 250);
    }
};

QTEST_GUILESS_MAIN(TstStructureWork)
#include "tst_structurework.moc"
