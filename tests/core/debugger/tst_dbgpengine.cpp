// The session core against the real PHP debug engine (Xdebug from Debian's
// php-xdebug) on a free loopback port. The socket lives here, in the test:
// the core only sees bytes.
#include "core/debugger/DBGpActions.h"
#include "core/debugger/DBGpContextTree.h"
#include "core/debugger/DBGpSession.h"
#include "core/debugger/DBGpUri.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillet;

namespace {

// Bounds each qWaitFor on the engine. The wait returns as soon as its condition holds, so a
// passing test never spends it; it must stay above the 2.5 s that sleepLosesNoAnswer's script
// sleeps.
constexpr int WaitMs = 10000;

// One script run under the debugger, its connection driving a session.
class TEngine : public TDBGpSessionHost {
public:
    // Gets this object as its host, so what the session wants sent, logged or reported comes back
    // through the DBGp overrides below.
    TDBGpSession Session{this};
    // Empty until the engine's first message has been parsed. Launch waits for it, so a test may
    // dereference it once Launch has returned true.
    std::optional<TDBGpInit> Init;
    // Kept in order of arrival. Do searches it by id, while some tests index it directly, and
    // sleepLosesNoAnswer clears it first so that index 0 is the answer to its run.
    std::vector<std::pair<qint64, TDBGpResponse>> Answers; // id 0: matched nothing
    // Takes the session's log lines, the reason of a close and the commands Do could not send. An
    // empty log therefore means that none of these happened.
    QStringList Log;
    QStringList Failures;
    QProcess Php;

    // A failing QVERIFY or QCOMPARE returns from the test at once, which can leave PHP paused at a
    // breakpoint. It is killed here so that it does not outlive the test.
    ~TEngine() override {
        if (Php.state() != QProcess::NotRunning) {
            Php.kill();
            Php.waitForFinished();
        }
    }

    // Listens before PHP starts, because the engine connects while PHP starts up. Port 0 lets the
    // system pick a free port, which is then handed to PHP as client_port. Session.Start() is left
    // to the test, which can queue commands with SendCommands before it.
    bool Launch(const QString& script) {
        if (!FServer.listen(QHostAddress::LocalHost, 0))
            return false;
        // FSocket is set before its signals are connected, because the session's replies are
        // written through it. The socket is also the context of both lambdas, so they end with it.
        QObject::connect(&FServer, &QTcpServer::newConnection, &FServer, [this] {
            FSocket = FServer.nextPendingConnection();
            // Bytes are passed on in whatever pieces TCP delivers; a read may hold part of a
            // message or several.
            QObject::connect(FSocket, &QTcpSocket::readyRead, FSocket,
                             [this] { Session.Receive(FSocket->readAll()); });
            QObject::connect(FSocket, &QTcpSocket::disconnected, FSocket,
                             [this] { Session.Disconnected(); });
        });
        // A fresh environment holding just PATH: variables of the caller's shell such as
        // XDEBUG_MODE or XDEBUG_CONFIG would otherwise change the engine's settings.
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        Php.setProcessEnvironment(env);
        Php.setStandardOutputFile(QProcess::nullDevice());
        Php.setWorkingDirectory(QFileInfo(script).absolutePath());
        // -n ignores php.ini, so the settings given here decide, and Xdebug has to be loaded
        // explicitly. start_with_request=yes makes it connect without a trigger.
        Php.start(QStringLiteral("php"),
                  {QStringLiteral("-n"), QStringLiteral("-d"),
                   QStringLiteral("zend_extension=xdebug.so"), QStringLiteral("-d"),
                   QStringLiteral("xdebug.mode=debug"), QStringLiteral("-d"),
                   QStringLiteral("xdebug.start_with_request=yes"), QStringLiteral("-d"),
                   QStringLiteral("xdebug.client_host=127.0.0.1"), QStringLiteral("-d"),
                   QStringLiteral("xdebug.client_port=%1").arg(FServer.serverPort()), script});
        if (!Php.waitForStarted())
            return false;
        // qWaitFor keeps the event loop running, without which neither the connection nor its
        // bytes would reach the lambdas above.
        return QTest::qWaitFor([this] { return Init.has_value(); }, WaitMs);
    }

    // Queues a command, waits for its answer and returns it.
    TDBGpResponse Do(const TDBGpCommand& command) {
        // One command at a time: with others still queued, the command in flight below need not be
        // this one. A refusal gives a default-built response, and the reason is in Log.
        if (!Session.Ready() || !Session.CommandQueue().empty() || !Session.SendCommand(command)) {
            Log << QStringLiteral("test: cannot send ") + command.Cmd;
            return TDBGpResponse();
        }
        // Nothing was queued before, so the command in flight is the one just sent. Its
        // transaction id is what tells its answer from others.
        const qint64 id = Session.InFlight() ? Session.InFlight()->TransactionId : -1;
        TDBGpResponse found;
        (void)QTest::qWaitFor(
            [&] {
                // The answers are searched before the check for the end, so an answer that itself
                // ends the session, such as "stopping" for run, is still found and returned.
                for (const auto& [tid, answer] : Answers)
                    if (tid == id) {
                        found = answer;
                        return true;
                    }
                // Once the session has ended with nothing outstanding, waiting on is pointless.
                // The wait then stops early and found stays default-built, as it does after a
                // timeout.
                return Session.Ended() && Session.Ready();
            },
            WaitMs);
        return found;
    }

    // For commands queued through SendCommands, where several answers are due and Do's wait for a
    // single id does not fit.
    bool WaitIdle() {
        return QTest::qWaitFor([this] { return Session.Ready() && Session.CommandQueue().empty(); },
                               WaitMs);
    }

    // PHP has exited within ms, with code 0.
    bool Exits(int ms) {
        // Waits in the event loop rather than with waitForFinished, so the socket's disconnected
        // signal can still reach the session meanwhile.
        if (!QTest::qWaitFor([this] { return Php.state() == QProcess::NotRunning; }, ms))
            return false;
        // A killed or crashed PHP is not a NormalExit, and a fatal script error gives a nonzero
        // code, so both count as failure.
        return Php.state() == QProcess::NotRunning && Php.exitStatus() == QProcess::NormalExit &&
               Php.exitCode() == 0;
    }

    // Needs the connection: FSocket is null until PHP has connected.
    void DBGpSend(const QByteArray& bytes) override { FSocket->write(bytes); }
    void DBGpLog(const QString& line) override { Log << line; }
    void DBGpInit(const TDBGpInit& init) override { Init = init; }
    // The answer is copied into Answers. sent is null when no command matches, and the 0 stored
    // for it is what sleepLosesNoAnswer checks against.
    void DBGpAnswer(const TDBGpResponse& answer, const TDBGpSent* sent) override {
        Answers.emplace_back(sent ? sent->TransactionId : 0, answer);
    }
    // Stored as "name: reason", so a test comparing Failures with an empty list prints which
    // command failed and why.
    void DBGpFailed(const TDBGpSent& sent, const QString& reason) override {
        Failures << sent.Command.Name() + QStringLiteral(": ") + reason;
    }
    // abort() drops unsent bytes and closes at once. It also emits disconnected, so
    // Session.Disconnected() can run inside this call.
    void DBGpClose(const QString& reason) override {
        Log << QStringLiteral("close ") + reason;
        FSocket->abort();
    }

private:
    // Declared after the public members and so destroyed before them: the socket, a child of the
    // server, goes while Session, which its lambdas call, still exists.
    QTcpServer FServer;
    // Owned by FServer as its child, so it is not deleted here.
    QTcpSocket* FSocket = nullptr;
};

// Creates missing folders, so a name may hold a path such as "real/c.php". A failure ends the
// whole program with qFatal, because QVERIFY returns without a value and cannot be used in a
// function returning one. The file is closed on return, before PHP reads it.
QString WriteScript(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

const QByteArray FiveLines = "<?php\n$a = 1;\n$b = 2;\n$c = 3;\n$d = 4;\necho $a + $b + $c + $d, "
                             "\"\\n\";\n";

} // namespace

// Each test builds its own script and TEngine, so no breakpoint or answer carries over from one to
// the next. The order is the same throughout: Launch, any commands to queue up front,
// Session.Start(), single commands through Do, then run or stop to the end and Exits to see PHP
// leave cleanly.
class TstDBGpEngine : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot first and skips the test functions if it fails, so a missing PHP
    // gives one clear message instead of a timeout per test.
    void initTestCase() {
        QProcess probe;
        probe.start(QStringLiteral("php"),
                    {QStringLiteral("-n"), QStringLiteral("-d"),
                     QStringLiteral("zend_extension=xdebug.so"), QStringLiteral("-r"),
                     QStringLiteral("echo phpversion('xdebug');")});
        QVERIFY2(probe.waitForFinished() && probe.exitCode() == 0,
                 "php8.2-cli and php8.2-xdebug are needed (scripts/setup.sh installs them)");
    }

    // file and alias differ in the symlink row alone. The test uses that difference to decide
    // whether to make the link and whether the engine's path must differ from the editor's.
    void breakpointsInPaths_data() {
        QTest::addColumn<QString>("file");  // where the script is
        QTest::addColumn<QString>("alias"); // the path the editor has it under
        QTest::newRow("blank") << "dir with blank/b.php"
                               << "dir with blank/b.php";
        // Blanks and non-ASCII letters are percent-encoded in a file URI, ü as %C3%BC for example,
        // so these rows exercise the conversion in both directions.
        QTest::newRow("umlaut") << QStringLiteral("grüße/ü.php") << QStringLiteral("grüße/ü.php");
        QTest::newRow("symlinked folder") << "real/c.php"
                                          << "link/c.php";
    }
    void breakpointsInPaths() {
        QFETCH(QString, file);
        QFETCH(QString, alias);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The script is written under its real path; the link then leads to the same file, so
        // link/c.php is real/c.php.
        WriteScript(dir, file, FiveLines);
        if (alias != file)
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("real")),
                                dir.filePath(QStringLiteral("link"))));
        const QString path = dir.filePath(alias);

        TEngine e;
        QVERIFY(e.Launch(path));
        // The engine reports the real path: documents match canonically.
        QVERIFY2(SameFile(UriToFile(e.Init->FileUri), path), qPrintable(e.Init->FileUri));
        // In the symlink row the engine names real/c.php while path says link/c.php, so the
        // strings must differ. In the other rows they must be equal, which requires that the
        // temporary folder itself is not reached through a symlink.
        QCOMPARE(UriToFile(e.Init->FileUri) == path, alias == file);
        e.Session.Start();
        const TDBGpResponse set = e.Do(TDBGpCommand::BreakpointSet(path, 4));
        QVERIFY(!set.Error);
        QVERIFY(!set.BreakPointId.isEmpty());
        const TDBGpResponse stop = e.Do(TDBGpCommand::Run());
        QCOMPARE(stop.Status, "break");
        QCOMPARE(stop.StopLine, 4);
        QVERIFY(SameFile(UriToFile(stop.StopFile), path));
        QCOMPARE(e.Session.CurLine(), 4);

        // To the end: the session answers "stopping" with stop, and PHP exits.
        QCOMPARE(e.Do(TDBGpCommand::Run()).Status, "stopping");
        QVERIFY(e.Exits(2000));
        // Checked after Exits, whose wait has let the event loop deliver the end of the
        // connection.
        QVERIFY(e.Session.Ended());
        QCOMPARE(e.Failures, QStringList());
        QCOMPARE(e.Log, QStringList());
    }

    void stepIntoStopsAtFirstStatement() {
        QTemporaryDir dir;
        const QString path = WriteScript(dir, QStringLiteral("first.php"),
                                         "<?php\n// comment\n\n$first = 1;\n$next = 2;\n");
        TEngine e;
        QVERIFY(e.Launch(path));
        // With true the queued commands end in a step_into, as the checks on the last answer show.
        // They are queued before Start so that the session sends them by itself.
        e.Session.SendCommands(SessionStartCommands(TDBGpLimits(), {}, true));
        e.Session.Start();
        QVERIFY(e.WaitIdle());
        // A reference into Answers, which the next Do may reallocate; it is read before the stop
        // command is sent.
        const TDBGpResponse& step = e.Answers.back().second;
        QCOMPARE(step.Command, "step_into");
        QCOMPARE(step.StopLine, 4);
        // A stop command answers "stopped", whereas a run that reaches the end of the script
        // answers "stopping".
        QCOMPARE(e.Do(TDBGpCommand::Stop()).Status, "stopped");
        QVERIFY(e.Exits(2000));
        QCOMPARE(e.Failures, QStringList());
    }

    // While the script sleeps the engine reads nothing; the queue waits for
    // the answer and loses none.
    void sleepLosesNoAnswer() {
        QTemporaryDir dir;
        const QString path = WriteScript(dir, QStringLiteral("sleep.php"),
                                         "<?php\n$t = 1;\nusleep(2500000);\n$t = 2;\necho $t;\n");
        TEngine e;
        QVERIFY(e.Launch(path));
        e.Session.Start();
        QVERIFY(!e.Do(TDBGpCommand::BreakpointSet(path, 4)).Error);
        // Drops the answer to breakpoint_set, so that the list compared below holds just the
        // commands of the run action.
        e.Answers.clear();
        e.Session.SendCommands(ActionCommands(daRun));
        // No event loop has run since the commands were queued, so the answer to run cannot have
        // been taken in yet.
        QVERIFY(e.Session.Running());
        QVERIFY(e.WaitIdle());
        QStringList commands;
        for (const auto& [id, answer] : e.Answers) {
            QVERIFY(id != 0);
            QVERIFY(!answer.Error);
            commands << answer.Command;
        }
        // The order matters as much as the count: the stop comes first, then the two contexts, the
        // breakpoints and the stack that are read at that stop.
        QCOMPARE(commands, (QStringList{"run", "context_get", "context_get", "breakpoint_list",
                                        "stack_get"}));
        QCOMPARE(e.Answers[0].second.StopLine, 4);
        const TDBGpResponse& local = e.Answers[2].second;
        QCOMPARE(local.Context, "0");
        QCOMPARE(local.Properties.size(), size_t(1));
        QCOMPARE(local.Properties[0].Name, "$t");
        QCOMPARE(local.Properties[0].Value, "1");
        QCOMPARE(e.Answers[4].second.Stack.size(), size_t(1));
        QCOMPARE(e.Do(TDBGpCommand::Run()).Status, "stopping");
        QVERIFY(e.Exits(2000));
        QCOMPARE(e.Failures, QStringList());
    }

    void setRemoveListBreakpoints() {
        QTemporaryDir dir;
        const QString path = WriteScript(dir, QStringLiteral("bp.php"), FiveLines);
        TEngine e;
        QVERIFY(e.Launch(path));
        e.Session.Start();
        // The engine assigns the id, and the removal below needs it.
        const QString first = e.Do(TDBGpCommand::BreakpointSet(path, 3)).BreakPointId;
        QVERIFY(!e.Do(TDBGpCommand::BreakpointSet(path, 4)).Error);
        QVERIFY(!e.Do(TDBGpCommand::BreakpointSet(path, 5, true)).Error);
        // Reads the session's list, so each call comes after a BreakpointList that has fetched the
        // engine's current state.
        auto lines = [&] {
            QList<int> l;
            for (const TBreakPoint& b : e.Session.BreakPointList())
                l << b.LineNo;
            return l;
        };
        e.Do(TDBGpCommand::BreakpointList());
        QCOMPARE(lines(), (QList<int>{3, 4, 5}));
        QVERIFY(e.Session.BreakPointList()[2].Temporary);
        QVERIFY(!e.Do(TDBGpCommand::BreakpointRemove(first)).Error);
        e.Do(TDBGpCommand::BreakpointList());
        QCOMPARE(lines(), (QList<int>{4, 5}));

        QCOMPARE(e.Do(TDBGpCommand::Run()).StopLine, 4);
        QCOMPARE(e.Do(TDBGpCommand::Run()).StopLine, 5);
        e.Do(TDBGpCommand::BreakpointList());
        // The temporary breakpoint is spent: disabled, hit once.
        const TBreakPoint spent = e.Session.BreakPointList()[1];
        // The list is now {4, 5}, so index 1 is the temporary one. The engine keeps it in the list
        // after its hit.
        QCOMPARE(spent.LineNo, 5);
        QVERIFY(!spent.State);
        QCOMPARE(spent.HitCount, 1);
        QVERIFY(SameFile(UriToFile(spent.FileName), path));
        QCOMPARE(e.Do(TDBGpCommand::Run()).Status, "stopping");
        QVERIFY(e.Exits(2000));
    }

    void properties() {
        QTemporaryDir dir;
        const QString path = WriteScript(
            dir, QStringLiteral("props.php"),
            "<?php\n$big = range(1, 40);\n"
            "$arr = ['a b' => 'blank', 'q\"x' => 'quote', 'back\\\\slash' => 'backslash', "
            "'\xC3\xBC' => 'umlaut'];\n"
            "$long = str_repeat('\xE2\x82\xAC', 300);\necho \"ready\\n\";\n");
        TEngine e;
        QVERIFY(e.Launch(path));
        e.Session.SendCommands(MiscCommands(TDBGpLimits()));
        e.Session.Start();
        QVERIFY(e.WaitIdle());
        QVERIFY(!e.Do(TDBGpCommand::BreakpointSet(path, 5)).Error);
        QCOMPARE(e.Do(TDBGpCommand::Run()).StopLine, 5);

        // Paging by the children limit.
        TDBGpResponse r = e.Do(TDBGpCommand::PropertyGet(QStringLiteral("$big")));
        QCOMPARE(r.Properties.size(), size_t(1));
        QCOMPARE(r.Properties[0].NumChildren, 40);
        QCOMPARE(r.Properties[0].PageSize, 15);
        QCOMPARE(r.Properties[0].Properties.size(), size_t(15));
        // The third argument is the page, counted from 0. With 15 children a page, page 2 starts
        // at index 30 and holds the last 10 of 40; range(1, 40) puts the value 40 at index 39.
        r = e.Do(TDBGpCommand::PropertyGet(QStringLiteral("$big"), -1, 2));
        QCOMPARE(r.Properties[0].Page, 2);
        QCOMPARE(r.Properties[0].Properties.size(), size_t(10));
        QCOMPARE(r.Properties[0].Properties.front().FullName, "$big[30]");
        QCOMPARE(r.Properties[0].Properties.back().Value, "40");

        // The data limit cuts mid-character; -m 0 fetches the whole value.
        r = e.Do(TDBGpCommand::PropertyGet(QStringLiteral("$long")));
        QVERIFY(r.Properties[0].Cut);
        // 170 euro signs of 3 bytes each make 510 bytes. The limit falls inside the 171st, whose
        // partial bytes must not show up as a stray character.
        QCOMPARE(r.Properties[0].Value, QString(170, QChar(0x20AC)));
        r = e.Do(TDBGpCommand::PropertyGet(QStringLiteral("$long"), -1, -1, 0));
        QVERIFY(!r.Properties[0].Cut);
        QCOMPARE(r.Properties[0].Value, QString(300, QChar(0x20AC)));

        // Every child fetched by the full name the engine gave it: blanks,
        // quotes, backslashes and non-ASCII all survive quoting.
        r = e.Do(TDBGpCommand::PropertyGet(QStringLiteral("$arr")));
        QCOMPARE(r.Properties[0].Properties.size(), size_t(4));
        for (const TDBGpProperty& child : r.Properties[0].Properties) {
            const TDBGpResponse one = e.Do(TDBGpCommand::PropertyGet(child.FullName));
            QVERIFY2(!one.Error, qPrintable(child.FullName));
            QCOMPARE(one.Properties[0].Value, child.Value);
        }
        // The engine quotes keys in its own way; a name written by hand with single quotes must
        // find the same element.
        r = e.Do(TDBGpCommand::PropertyGet(QStringLiteral("$arr['a b']")));
        QCOMPARE(r.Properties[0].Value, "blank");

        // Evaluated code goes as Base64 of its UTF-8 bytes.
        r = e.Do(TDBGpCommand::Eval(QStringLiteral("strlen('ä')")));
        // strlen counts bytes: 2 shows that ä arrived as UTF-8, where Latin-1 would give 1.
        QCOMPARE(r.Properties[0].Value, "2");
        r = e.Do(TDBGpCommand::Eval(QStringLiteral("$arr['ü']")));
        QCOMPARE(r.Properties[0].Value, "umlaut");

        QCOMPARE(e.Do(TDBGpCommand::Stop()).Status, "stopped");
        QVERIFY(e.Exits(2000));
        QCOMPARE(e.Failures, QStringList());
    }

    // The context tree's fetches as the engine reads them: the next page, a
    // node below the depth limit by its full name (quotes inside), a whole
    // string; a global inside a function only in the global context.
    void contextTreeFetches() {
        QTemporaryDir dir;
        QFile views(QStringLiteral(QUILLET_TEST_DATA "/dbgp/scripts/views.php"));
        QVERIFY(views.open(QIODevice::ReadOnly));
        const QString path = WriteScript(dir, QStringLiteral("views.php"), views.readAll());
        TEngine e;
        QVERIFY(e.Launch(path));
        e.Session.SendCommands(MiscCommands(TDBGpLimits()));
        e.Session.Start();
        QVERIFY(e.WaitIdle());
        QVERIFY(!e.Do(TDBGpCommand::BreakpointSet(path, 11)).Error);
        QCOMPARE(e.Do(TDBGpCommand::Run()).StopLine, 11);

        TContextTree tree(0);
        tree.Rebuild(e.Do(TDBGpCommand::ContextGet(0)).Properties);
        // Returns a reference to the node itself, so later checks see what a merge changed. qFatal
        // does not return, so no value is needed after the loop.
        auto top = [&](const QString& name) -> TContextNode& {
            for (const auto& c : tree.Root().Children)
                if (c->Name == name)
                    return *c;
            qFatal("no %s", qPrintable(name));
        };
        // The checks return from the lambda alone: after a failure here the test function goes on,
        // though it is already marked as failed.
        auto fetch = [&](const TContextFetch& f) {
            const TDBGpResponse r = e.Do(tree.FetchCommand(f));
            QVERIFY2(!r.Error && !r.Properties.empty(), qPrintable(tree.FetchCommand(f).Cmd));
            QCOMPARE(tree.Merge(f, r.Properties[0]).size(), size_t(0));
        };
        TContextNode& big = top("$big");
        // Activating the last child yields the fetch for the next page. Afterwards there are 31
        // children: indexes 0 to 29 hold two pages of 15, and one more node follows them.
        fetch(*tree.Activate(*big.Children.back()));
        QCOMPARE(big.Children.size(), size_t(31));
        QCOMPARE(big.Children[29]->Text, "29 = 30");

        // Follows the first child three times, to a node whose own children the engine has not
        // sent because of the depth limit.
        TContextNode* l3 = &top("$deep");
        for (int level = 0; level < 3; ++level)
            l3 = l3->Children.front().get();
        QCOMPARE(l3->Name, "l3");
        fetch(*tree.Expand(*l3));
        // l3 is used again after the merge, which has to fill in this node rather than replace it.
        // Three levels further down is l6.
        QCOMPARE(l3->Children.front()->Children.front()->Children.front()->Text, "l6 = bottom");

        TContextNode& lng = top("$long");
        fetch(*tree.Activate(lng));
        QCOMPARE(lng.Text, QStringLiteral("$long = ") + QString(600, u'x'));

        // Without a context the lookup happens in the current function, which does not know the
        // global. If no error came, value_or supplies a default one and the comparison fails
        // instead of reading an empty optional.
        QCOMPARE(e.Do(TDBGpCommand::PropertyGet(QStringLiteral("counter")))
                     .Error.value_or(TDBGpError{})
                     .Code,
                 300);
        // The second argument picks context 1. The name is asked for without "$", and the engine
        // returns it with one.
        const TDBGpResponse global = e.Do(TDBGpCommand::PropertyGet(QStringLiteral("counter"), 1));
        QCOMPARE(global.Properties.at(0).Name, "$counter");
        QCOMPARE(global.Properties.at(0).Value, "7");

        QCOMPARE(e.Do(TDBGpCommand::Stop()).Status, "stopped");
        QVERIFY(e.Exits(2000));
        QCOMPARE(e.Failures, QStringList());
    }
};

// Runs on QCoreApplication: the sockets and the process need an event loop but no display. The moc
// include has to follow because the class with Q_OBJECT is defined in a .cpp.
QTEST_GUILESS_MAIN(TstDBGpEngine)
#include "tst_dbgpengine.moc"
