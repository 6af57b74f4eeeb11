// The debugger client in the main window against a fake engine that answers
// with recorded answers: session start, the editor following each stop,
// run to cursor, refused and replaced sessions, routing to the views.
#include "ui/debugger/DebugFixture.h"

#include "ui/app/TabControl.h"

using namespace quillet;
using namespace quillet::test;

namespace {

// Records which view hooks an answer reached.
class TRecordingViews : public TDBGpViews {
public:
    // Entries pile up in call order over all commands and stops, so a test clears the list just
    // before the part it wants to compare.
    QStringList Calls;
    void ContextAnswer(TDBGpWSocket*, const TDBGpResponse& a) override {
        Calls << "context " + a.Context;
    }
    void ClearLocalContext() override { Calls << "clear local"; }
    void BreakPointListAnswer(TDBGpWSocket*, const TDBGpResponse&) override {
        Calls << "breakpoints";
    }
    void StackAnswer(TDBGpWSocket*, const TDBGpResponse&) override { Calls << "stack"; }
    // The name comes from the tag kept with the sent command, not from the answer, so an entry
    // also shows that the answer was matched to the request that caused it.
    void PropertyAnswer(TDBGpWSocket*, const TDBGpResponse&, const TDBGpSent& sent) override {
        Calls << "property " + sent.Command.Tag.value<TWatchTag>().WatchName;
    }
    void ClearContexts() override { Calls << "clear contexts"; }
    void ClearViews() override { Calls << "clear views"; }
    void ShowWatches(const std::vector<TWatch>& rows, int) override {
        Calls << QStringLiteral("watches %1").arg(rows.size());
    }
};

// What the client asks after a stop, in this order: the global context (1) before the local one
// (0). A watch adds its property_get after these.
const QStringList Refresh = {"context_get -c 1", "context_get -c 0", "breakpoint_list",
                             "stack_get"};

} // namespace

class TstDBGpSessionUI : public QObject, TDebugWindow {
    Q_OBJECT

    TPHPEdit* FMain = nullptr;
    QString FMainPath;

    QString Log() const { return FForm->DebugPanel->LogText(); }

private slots:
    // Runs before each test and each data row. A failed check here makes Qt Test skip the test, so
    // the tests use FMain without a null check.
    void init() {
        FPrompts.Asked.clear();
        QVERIFY(Open());
        FMain = OpenFile(QStringLiteral("main.php"), TwelveLines());
        QVERIFY(FMain);
        FMainPath = FMain->GetDocPath();
    }
    void cleanup() {
        FForm.reset();
        QTest::qWait(20); // connections freed late
    }

    void sessionStart_data() {
        QTest::addColumn<bool>("breakAtFirst");
        QTest::addColumn<QString>("first");
        QTest::newRow("break at first line") << true << "step_into";
        QTest::newRow("run") << false << "run";
    }
    // Limits, every breakpoint of every open document, the first step, then
    // the views' requests; the editor shows the stop.
    void sessionStart() {
        QFETCH(bool, breakAtFirst);
        QFETCH(QString, first);
        TPHPEdit* other = OpenFile(QStringLiteral("other.php"), "<?php\n$x = 1;\n");
        other->FDebugBreakPointArray = {2};
        FMain->FDebugBreakPointArray = {5, 3};
        W().DebuggerSettings.BreakAtFirst = breakAtFirst;
        W().FormActivate();

        auto e = Connect(FMainPath, {{FMainPath, breakAtFirst ? 2 : 3}});
        QVERIFY(e);
        // Three limits, three breakpoints, the first step and the four requests of Refresh make
        // 11.
        QVERIFY(e->WaitCommands(11));
        QVERIFY(Idle());
        const QString main = QString::fromUtf8(FileToUri(FMainPath));
        const QString otherUri = QString::fromUtf8(FileToUri(other->GetDocPath()));
        QCOMPARE(e->Names(),
                 QStringList({"feature_set -n max_depth -v 3", "feature_set -n max_children -v 15",
                              "feature_set -n max_data -v 512",
                              "breakpoint_set -t line -f " + main + " -n 5",
                              "breakpoint_set -t line -f " + main + " -n 3",
                              "breakpoint_set -t line -f " + otherUri + " -n 2", first}) +
                     Refresh);
        QCOMPARE(W().ActiveEdit(), FMain);
        QCOMPARE(FMain->FDebugCurLine, breakAtFirst ? 2 : 3);
        QCOMPARE(FMain->Model().CaretPos(), (TPos{1, breakAtFirst ? 1 : 2}));
        QVERIFY(FMain->FIsMainDebugStack);
        QCOMPARE(FMain->FDebugStatus, "break");
        QCOMPARE(W().DebugPanel->Status(), "break");
        QVERIFY(W().DebugPanel->isVisible());
        QVERIFY(Log().contains("Session started for " + FMainPath));
    }

    // A stop in a file that is not open opens it; stepping back selects the
    // main script's tab; the end takes the band away and sends stop.
    void editorFollowsTheStops() {
        const QString inc = WriteTestFile(FDir, QStringLiteral("inc.php"), TwelveLines());
        W().DebuggerSettings.BreakAtFirst = true;
        W().FormActivate();
        auto e = Connect(FMainPath, {{FMainPath, 2}, {inc, 11}, {FMainPath, 4}, {}});
        QVERIFY(e);
        QVERIFY(Idle());

        W().ItTraceInto->trigger();
        QVERIFY(QTest::qWaitFor([&] { return W().ActiveEdit() != FMain; }, 5000));
        TPHPEdit* incEdit = W().ActiveEdit();
        QVERIFY(SameFile(incEdit->GetDocPath(), inc));
        QCOMPARE(W().TabControl->GetTabCount(), 2);
        QCOMPARE(incEdit->FDebugCurLine, 11);
        QCOMPARE(incEdit->Model().CaretPos(), (TPos{1, 10}));
        QCOMPARE(FMain->FDebugCurLine, -1);
        QVERIFY(!incEdit->FIsMainDebugStack);
        QVERIFY(Idle());

        W().ItStepOver->trigger();
        QVERIFY(QTest::qWaitFor([&] { return W().ActiveEdit() == FMain; }, 5000));
        QCOMPARE(FMain->FDebugCurLine, 4);
        QCOMPARE(incEdit->FDebugCurLine, -1);
        QVERIFY(Idle());

        W().ItRun->trigger();
        QVERIFY(e->WaitCommand("stop"));
        QVERIFY(e->WaitClosed());
        // The engine may see its socket closed before the server has dropped the connection from
        // its list, so the state of the documents is read only after this wait.
        QVERIFY(QTest::qWaitFor([&] { return Server().Connections().empty(); }, 5000));
        QCOMPARE(FMain->FDebugCurLine, -1);
        QCOMPARE(FMain->FDebugConnectionID, -1);
        QCOMPARE(incEdit->FDebugConnectionID, -1);
        QCOMPARE(Server().FActivDoc, nullptr);
        QCOMPARE(W().DebugPanel->Status(), "");
        // After the end the actions queue nothing.
        const int sent = e->Commands.size();
        W().ItStepOver->trigger();
        // Gives a command queued by mistake time to reach the engine; without the wait the count
        // could match too early.
        QTest::qWait(50);
        QCOMPARE(e->Commands.size(), sent);
        QCOMPARE(FPrompts.Asked, QStringList());
    }

    // The engine goes while the file of its stop is loaded and scanned
    // (events run meanwhile): the connection is freed only afterwards, and
    // the file shows no stop of a session that is gone.
    void engineGoesWhileTheStopsFileLoads() {
        QByteArray text = "<?php\n";
        for (int i = 0; i < 3000; ++i)
            text += "$v = " + QByteArray::number(i) + ";\n";
        const QString inc = WriteTestFile(FDir, QStringLiteral("long.php"), text);
        W().DebuggerSettings.BreakAtFirst = true;
        W().FormActivate();
        auto e = Connect(FMainPath, {{FMainPath, 2}, {inc, 2500}});
        QVERIFY(e);
        QVERIFY(Idle());
        // Set only once the first stop is done with, so the engine closes after the next step and
        // not at session start.
        e->CloseAfterRun = true;
        W().ItStepOver->trigger();
        QVERIFY(QTest::qWaitFor([&] { return Server().Connections().empty(); }, 5000));
        QCOMPARE(W().TabControl->GetTabCount(), 2);
        TPHPEdit* long_ = W().ActiveEdit();
        QVERIFY(SameFile(long_->GetDocPath(), inc));
        QCOMPARE(long_->FDebugCurLine, -1);
        QCOMPARE(long_->FDebugConnectionID, -1);
        QCOMPARE(FMain->FDebugConnectionID, -1);
        QTest::qWait(20);
    }

    void runningWhileARunIsUnderWay() {
        W().DebuggerSettings.BreakAtFirst = true;
        W().FormActivate();
        // The last argument makes the engine hold back its answer to the first step, so the
        // running state lasts until Release() and can be checked without a race.
        auto e = Connect(FMainPath, {{FMainPath, 2}}, true);
        QVERIFY(e);
        QVERIFY(QTest::qWaitFor([&] { return e->Held(); }, 5000));
        QCOMPARE(W().DebugPanel->Status(), "running");
        e->Release();
        QVERIFY(Idle());
        QCOMPARE(W().DebugPanel->Status(), "break");
    }

    // A stop in evaluated code (a dbgp: URI) shows nothing and opens nothing.
    void stopOutsideALocalFile() {
        auto e = Connect(FMainPath, {TStop::AtUri("dbgp://1", 1)});
        QVERIFY(e);
        QVERIFY(Idle());
        QCOMPARE(W().TabControl->GetTabCount(), 1);
        QCOMPARE(FMain->FDebugCurLine, -1);
        QVERIFY(Log().contains("Stopped at line 1 of dbgp://1, which is no local file"));
    }

    void runToCursor_data() {
        QTest::addColumn<int>("caretLine"); // 1-based
        QTest::addColumn<bool>("ownBreakPoint");
        QTest::addColumn<bool>("temporary");
        QTest::newRow("below the current line") << 8 << false << true;
        QTest::newRow("at the current line") << 4 << false << false;
        QTest::newRow("above it") << 2 << false << false;
        QTest::newRow("on a breakpoint") << 8 << true << false;
    }
    void runToCursor() {
        QFETCH(int, caretLine);
        QFETCH(bool, ownBreakPoint);
        QFETCH(bool, temporary);
        W().DebuggerSettings.BreakAtFirst = true;
        W().FormActivate();
        // The second stop is the caret's line in every row, so the engine reports it whether or
        // not a temporary breakpoint was sent.
        auto e = Connect(FMainPath, {{FMainPath, 4}, {FMainPath, caretLine}});
        QVERIFY(e);
        QVERIFY(Idle());
        // Written into the list after the session has started, so no breakpoint_set goes out for
        // it and none appears among the commands compared below.
        if (ownBreakPoint)
            FMain->FDebugBreakPointArray = {caretLine};
        FMain->SetCursor(5, caretLine - 1);
        const int before = e->Commands.size();

        W().ItRunToCursor->trigger();
        // In DBGp, -r 1 marks a breakpoint as temporary: the engine drops it after the first hit.
        // The client therefore need not remove it, and the expected commands hold no
        // breakpoint_remove.
        const QString bp = "breakpoint_set -t line -f " + QString::fromUtf8(FileToUri(FMainPath)) +
                           QStringLiteral(" -n %1 -r 1").arg(caretLine);
        // Compared before events run again: the trigger sets the mark at once, and the stop that
        // answers the run takes it away.
        QCOMPARE(FMain->FRunToCursorLines,
                 temporary ? std::vector<int>{caretLine} : std::vector<int>{});
        QVERIFY(Idle());
        const QStringList sent = e->Names().mid(before);
        QCOMPARE(sent,
                 (temporary ? QStringList{bp} : QStringList{}) + QStringList{"run"} + Refresh);
        // The engine stopped there: the mark has done its work.
        QCOMPARE(FMain->FDebugCurLine, caretLine);
        QCOMPARE(FMain->FRunToCursorLines, std::vector<int>{});
    }

    // Run to cursor in another document sets the breakpoint in that file;
    // its mark goes with the session.
    void runToCursorInAnotherFile() {
        TPHPEdit* other = OpenFile(QStringLiteral("other.php"), TwelveLines());
        W().TabControl->SelectTab(FMain->FID());
        W().DebuggerSettings.BreakAtFirst = true;
        W().FormActivate();
        auto e = Connect(FMainPath, {{FMainPath, 2}, {}});
        QVERIFY(e);
        QVERIFY(Idle());
        W().TabControl->SelectTab(other->FID());
        other->SetCursor(1, 6);
        W().ItRunToCursor->trigger();
        QVERIFY(e->WaitCommand("breakpoint_set -t line -f " +
                               QString::fromUtf8(FileToUri(other->GetDocPath())) + " -n 7 -r 1"));
        QCOMPARE(other->FRunToCursorLines, std::vector<int>{7});
        QVERIFY(e->WaitClosed());
        QCOMPARE(other->FRunToCursorLines, std::vector<int>{});
    }

    void refusedSessions_data() {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("why");
        QTest::newRow("not open in a tab") << false << QByteArray("PHP") << "is not open in a tab";
        QTest::newRow("not PHP") << true << QByteArray("Python")
                                 << "the language is \"Python\", not PHP";
    }
    void refusedSessions() {
        QFETCH(bool, open);
        QFETCH(QByteArray, language);
        QFETCH(QString, why);
        // Each row leaves one reason to refuse: closed.php is PHP but has no tab, while main.php
        // has a tab but is announced as Python.
        const QString script =
            open ? FMainPath : WriteTestFile(FDir, QStringLiteral("closed.php"), TwelveLines());
        W().ItListen->trigger();
        TFakeEngine e;
        QVERIFY(e.Connect(FPort));
        e.SendInit(script, language);
        // Left open, the engine would hold the script: the client closes.
        QVERIFY(e.WaitClosed());
        // A refusal closes the connection without sending anything, not even stop, and reaches the
        // user through the log rather than a prompt.
        QCOMPARE(e.Commands, QStringList());
        QVERIFY2(Log().contains("Session refused: ") && Log().contains(why), qPrintable(Log()));
        QCOMPARE(FMain->FDebugConnectionID, -1);
        QCOMPARE(FPrompts.Asked, QStringList());
    }

    // A second run of the same script ends the first session.
    void secondSessionReplacesTheFirst() {
        auto first = Connect(FMainPath, {{FMainPath, 2}});
        QVERIFY(first);
        QVERIFY(Idle());
        auto second = Connect(FMainPath, {{FMainPath, 5}});
        QVERIFY(second);
        QVERIFY(first->WaitClosed());
        QVERIFY(Idle());
        QCOMPARE(Server().Connections().size(), size_t(1));
        QCOMPARE(Server().FActivDoc, Server().Connections().front());
        // The document must follow the new connection: the end of the first session may not reset
        // the id or the current line that the second has set.
        QCOMPARE(FMain->FDebugConnectionID, Server().FActivDoc->FID);
        QCOMPARE(FMain->FDebugCurLine, 5);
    }

    void closingTheScriptsTabEndsTheSession() {
        auto e = Connect(FMainPath, {{FMainPath, 2}});
        QVERIFY(e);
        QVERIFY(Idle());
        W().TabControl->CloseTab(FMain->FID());
        QVERIFY(e->WaitClosed());
        QCOMPARE(Server().FActivDoc, nullptr);
        QVERIFY(Server().Connections().empty());
    }

    // Each answer reaches its view; error 301 empties the local tree.
    void answersReachTheViews() {
        TRecordingViews views;
        Server().SetViews(&views);
        Server().AddWatch(FMainPath, QStringLiteral("$v2"));
        auto e = Connect(FMainPath, {{FMainPath, 2}, {FMainPath, 3}});
        QVERIFY(e);
        QVERIFY(Idle());
        QVERIFY(e->Names().contains("property_get -n $v2"));
        views.Calls.clear();
        // The key names no context, so both context_get requests of the next stop get the error.
        // That is why the local tree is cleared twice below and no context entry appears.
        e->Overrides.insert(QStringLiteral("context_get"),
                            "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<response "
                            "xmlns=\"urn:debugger_protocol_v1\" command=\"context_get\" "
                            "transaction_id=\"1\"><error code=\"301\"><message><![CDATA[stack "
                            "depth invalid]]></message></error></response>");
        W().ItStepOver->trigger();
        QVERIFY(Idle());
        QCOMPARE(views.Calls, QStringList({"watches 1", "clear local", "clear local", "breakpoints",
                                           "stack", "property $v2"}));
        e->Overrides.clear();
        views.Calls.clear();
        // Asks for the contexts, breakpoints and stack again without a step. The watch is not
        // asked for here, so the list has no property entry.
        Server().UpdateTabs();
        QVERIFY(Idle());
        QCOMPARE(views.Calls, QStringList({"context 1", "context 0", "breakpoints", "stack"}));
        // The views live on this function's stack while the window lives on until cleanup(), so
        // the server has to let go of them first.
        Server().SetViews(nullptr);
    }
};

QTEST_MAIN(TstDBGpSessionUI)
#include "tst_dbgpsessionui.moc"
