/*
 * Checks a debugger session from outside: messages go in as raw bytes, and what the session does
 * comes back as event strings collected by a recording host. Each test builds its own rig, queues
 * commands, plays back answers and compares the events since the last look, so the order of
 * sending, answering and failing is checked as well as the result. Transaction ids count up from 1
 * within a session, so a played answer must carry the id its command got when its turn came. Some
 * answers are wrong on purpose, to see which command they count for.
 */
#include "DBGpTestUtil.h"

#include "core/debugger/DBGpActions.h"

using namespace quillet;
using namespace quillet::test;

namespace {

// A session fed by a scripted engine that replays recorded answers.
struct TRig {
    // Host comes before Session because members are built in this order and the session is handed
    // the host's address. They are destroyed in reverse, so the host outlives the session.
    TRecordingHost Host;
    TDBGpSession Session{&Host};

    TRig() { Host.Session = &Session; }
    void Engine(const QByteArray& body) { Session.Receive(Frame(body)); }
    // A recording carries the id it was made with, so WithId puts in the one the test needs. One
    // file can then serve several transactions, as context_get_nested.xml does for 2 and 3 in
    // stopAndLists.
    void Answer(const char* file, qint64 id) {
        Engine(WithId(Recorded(QString::fromLatin1(file)), id));
    }
    // The first message has come and the session is accepted.
    void Started() {
        // Tests that use this never call Start: unless AcceptInit is set to false, the first
        // message alone lets commands go out.
        Engine(Recorded(QStringLiteral("init.xml")));
        Host.Events.clear();
    }
    // Empties the list as it returns it, so a comparison covers just the steps since the last
    // call.
    QStringList Take() {
        const QStringList e = Host.Events;
        Host.Events.clear();
        return e;
    }
};

} // namespace

class TstDBGpSession : public QObject {
    Q_OBJECT

private slots:
    void oneCommandInFlight() {
        TRig rig;
        // With acceptance held back the session already knows the script but may not send, so the
        // three commands have to wait for Start.
        rig.Host.AcceptInit = false;
        rig.Session.SendCommands(MiscCommands(TDBGpLimits()));
        rig.Engine(Recorded(QStringLiteral("init.xml")));
        // Nothing goes before the session is accepted.
        QCOMPARE(rig.Take(), QStringList{"init file:///tmp/qdbgp/basic.php"});
        QCOMPARE(rig.Session.MainUri(), "file:///tmp/qdbgp/basic.php");
        QCOMPARE(rig.Session.Init().Language, "PHP");
        rig.Session.Start();
        QCOMPARE(rig.Take(), QStringList{"send feature_set -n max_depth -v 3 -i 1"});
        QVERIFY(!rig.Session.Ready());
        // Three commands were queued and one has gone out, so 2 remain: the command in flight no
        // longer counts as queued.
        QCOMPARE(rig.Session.CommandQueue().size(), size_t(2));
        rig.Answer("feature_set_depth.xml", 1);
        // The answer is reported before the next command goes, and it releases one command, not
        // the whole queue.
        QCOMPARE(rig.Take(), (QStringList{"answer feature_set to 1",
                                          "send feature_set -n max_children -v 15 -i 2"}));
        rig.Answer("feature_set_children.xml", 2);
        rig.Answer("feature_set_data.xml", 3);
        QCOMPARE(rig.Take(),
                 (QStringList{"answer feature_set to 2", "send feature_set -n max_data -v 512 -i 3",
                              "answer feature_set to 3"}));
        QVERIFY(rig.Session.Ready());
        // A command ends with a NUL on the wire. The text has 35 characters; the explicit length
        // 36 keeps the NUL, which a length taken from the C string would lose.
        QCOMPARE(rig.Host.Sent.last(), QByteArray("feature_set -n max_data -v 512 -i 3\0", 36));
    }

    // Each answer applies to what the engine reported: a stop moves the
    // current file and line, a breakpoint list replaces the engine's list.
    void stopAndLists() {
        TRig rig;
        rig.Started();
        // Queues run, context_get twice, breakpoint_list and stack_get. They get the ids 1 to 5 as
        // their turns come, so the answers below must be played in this order.
        rig.Session.SendCommands(ActionCommands(daRun));
        QVERIFY(rig.Session.Running());
        rig.Answer("run_break.xml", 1);
        QVERIFY(!rig.Session.Running());
        QCOMPARE(rig.Session.Status(), "break");
        QCOMPARE(rig.Session.FileUri(), "file:///tmp/qdbgp/basic.php");
        QCOMPARE(rig.Session.CurLine(), 6);
        rig.Answer("context_get_nested.xml", 2);
        rig.Answer("context_get_nested.xml", 3);
        rig.Answer("breakpoint_list.xml", 4);
        QCOMPARE(rig.Session.BreakPointList().size(), size_t(2));
        QCOMPARE(rig.Session.BreakPointList()[1].LineNo, 10);
        rig.Answer("stack_get.xml", 5);
        QVERIFY(rig.Session.Ready());
        QCOMPARE(rig.Host.Answers.back().Stack.size(), size_t(2));
        // The status of a stop in another file follows it.
        rig.Session.SendCommand(TDBGpCommand::StepInto());
        rig.Answer("step_into_nonascii_path.xml", 6);
        QCOMPARE(rig.Session.FileUri(),
                 "file:///tmp/qdbgp/gr%C3%BC%C3%9Fe%20mit%20blank/%C3%BC.php");
        QCOMPARE(rig.Session.CurLine(), 2);
        QCOMPARE(rig.Session.MainUri(), "file:///tmp/qdbgp/basic.php");
    }

    // After the script ends nothing waits to meet "not available": the queue
    // goes, and stop lets PHP exit.
    void stoppingSendsStop() {
        TRig rig;
        rig.Started();
        rig.Session.SendCommands(ActionCommands(daRun));
        rig.Take();
        rig.Answer("run_stopping.xml", 1);
        // The four commands still queued fail with id 0, because an id is given out only when a
        // command's turn comes. For the same reason stop gets 2 and not 6.
        QCOMPARE(rig.Take(), (QStringList{"failed context_get 0: the script has ended",
                                          "failed context_get 0: the script has ended",
                                          "failed breakpoint_list 0: the script has ended",
                                          "failed stack_get 0: the script has ended",
                                          "answer run to 1", "send stop -i 2"}));
        // The session counts as ended while stop still waits for its answer, and from here on a
        // new command is refused.
        QVERIFY(rig.Session.Ended());
        QVERIFY(!rig.Session.SendCommand(TDBGpCommand::StackGet()));
        rig.Answer("stop_stopped.xml", 2);
        QCOMPARE(rig.Take(), QStringList{"answer stop to 2"});
        QCOMPARE(rig.Session.Status(), "stopped");
        // The engine closes without a word after "stopped", or before it.
        rig.Session.Disconnected();
        QCOMPARE(rig.Take(), QStringList());
    }

    // Stopped in the middle of the script, the engine says "stopped", then
    // "stopping" under the old id on its way out, and waits for another stop.
    void stopInTheMiddle() {
        TRig rig;
        rig.Started();
        rig.Session.SendCommand(TDBGpCommand::Stop());
        rig.Answer("stop_stopped.xml", 1);
        QVERIFY(rig.Session.Ended());
        rig.Take();
        // Id 1 was used up by the first answer, so this one belongs to no command. Its status
        // still counts and makes the session send another stop, now under id 2.
        rig.Answer("stopping_after_stop.xml", 1);
        QCOMPARE(rig.Take(), (QStringList{"log Answer with unknown transaction id 1 to \"stop\", "
                                          "status \"stopping\"",
                                          "answer stop to none", "send stop -i 2"}));
        rig.Answer("stop_stopped.xml", 2);
        QCOMPARE(rig.Take(), QStringList{"answer stop to 2"});
    }

    // After an unknown command the engine runs on and reports "stopping"
    // under no id; the command behind it still gets its own answer.
    void unknownIdStillApplies() {
        TRig rig;
        rig.Engine(Recorded(QStringLiteral("init_nonascii_path.xml")));
        rig.Session.SendCommand(TDBGpCommand::StepInto());
        rig.Answer("step_into_nonascii_path.xml", 1);
        rig.Session.SendCommand(TDBGpCommand{QStringLiteral("bogus_cmd"), {}, {}});
        rig.Answer("error4.xml", 2);
        rig.Session.SendCommand(TDBGpCommand::StackGet());
        rig.Take();
        rig.Engine(Recorded(QStringLiteral("stopping_no_id.xml")));
        QCOMPARE(rig.Take(),
                 (QStringList{"log Answer with unknown transaction id (none) to \"\", status "
                              "\"stopping\"",
                              "answer - to none"}));
        // The status is taken over at once, but stop has to wait while stack_get is in flight. It
        // goes out as 4 after the answer to 3.
        QCOMPARE(rig.Session.Status(), "stopping");
        QVERIFY(!rig.Session.Ready()); // stack_get still waits
        // The id decides, not the name: this recording is for context_get, yet under id 3 it
        // settles stack_get.
        rig.Answer("error5.xml", 3);
        QCOMPARE(rig.Take(),
                 (QStringList{"log Error 5 for \"context_get\": command is not available",
                              "answer context_get to 3", "send stop -i 4"}));

        // An old id: reported, and the command in flight keeps waiting.
        TRig old;
        old.Started();
        old.Session.SendCommand(TDBGpCommand::StackGet());
        old.Answer("run_break.xml", 99);
        QVERIFY(!old.Session.Ready());
        QCOMPARE(old.Session.CurLine(), 6);
        QVERIFY(old.Take().contains("log Answer with unknown transaction id 99 to \"run\", status "
                                    "\"break\""));
    }

    void errorWithoutIdAnswersItsCommand() {
        TRig rig;
        rig.Started();
        rig.Session.SendCommand(TDBGpCommand::Eval(QStringLiteral("x")));
        rig.Session.SendCommand(TDBGpCommand::StackGet());
        rig.Take();
        // The message has no id but names eval, the command in flight, and is credited to 1. The
        // "stopping" message in unknownIdStillApplies names no command and is credited to none.
        rig.Engine(Recorded(QStringLiteral("error3_no_id.xml")));
        QCOMPARE(rig.Take(), (QStringList{"log Error 3 for \"eval\": invalid or missing options",
                                          "answer eval to 1", "send stack_get -i 2"}));
        QVERIFY(rig.Host.Answers.back().Error);
    }

    // Answers that cannot be used fail their command; the queue goes on.
    void uselessAnswers() {
        TRig rig;
        rig.Started();
        rig.Session.SendCommands(RefreshCommands());
        rig.Take();
        rig.Engine("<response command=\"context_get\"");
        // The first event is left out of the comparison, so its wording is not fixed here.
        QCOMPARE(rig.Take().mid(1), (QStringList{"failed context_get 1: answer not readable",
                                                 "send context_get -c 0 -i 2"}));
        // One byte over the limit: 67108864 + 1 = 67108865. The loop feeds 64 full pieces of
        // 1048576 bytes and then a last piece of one byte.
        const qint64 big = TDBGpFramer::MaxBody + 1;
        rig.Session.Receive(QByteArray::number(big) + '\0');
        const QByteArray piece(1 << 20, 'x');
        for (qint64 left = big; left > 0; left -= piece.size())
            rig.Session.Receive(piece.left(qsizetype(std::min<qint64>(left, piece.size()))));
        rig.Session.Receive(QByteArray(1, '\0'));
        QCOMPARE(rig.Take(), (QStringList{"log Message of 67108865 bytes skipped: larger than "
                                          "67108864 bytes",
                                          "failed context_get 2: answer too large",
                                          "send breakpoint_list -i 3"}));
        // A command that cannot be sent whole fails when its turn comes.
        rig.Answer("breakpoint_list.xml", 3);
        // The explicit length 4 keeps the NUL inside the string. The command uses up id 5 although
        // nothing is sent for it, so status goes out as 6.
        rig.Session.SendCommand(TDBGpCommand::PropertyGet(QString::fromUtf8("$a\0b", 4)));
        rig.Session.SendCommand(TDBGpCommand::Status());
        rig.Take();
        rig.Answer("stack_get.xml", 4);
        QCOMPARE(rig.Take(),
                 (QStringList{"answer stack_get to 4",
                              "log Command \"property_get\" (transaction 5) not sent: it holds a "
                              "NUL character",
                              "failed property_get 5: command holds a NUL character",
                              "send status -i 6"}));
    }

    void brokenStreamCloses() {
        TRig rig;
        rig.Started();
        rig.Session.SendCommands(RefreshCommands());
        rig.Take();
        // One call brings a whole message and the start of a broken one. The whole one is answered
        // and the next command sent before the x in the length ends the session.
        rig.Session.Receive(Frame(WithId(Recorded(QStringLiteral("context_get_nested.xml")), 1)) +
                            "12x");
        QCOMPARE(rig.Take(),
                 (QStringList{"answer context_get to 1", "send context_get -c 0 -i 2",
                              "log Protocol error: message length holds the byte 0x78",
                              "failed context_get 2: connection closed",
                              "failed breakpoint_list 0: connection closed",
                              "failed stack_get 0: connection closed",
                              "close Protocol error: message length holds the byte 0x78"}));
        QVERIFY(rig.Session.Ended());
        // After the close, late data and the disconnect must leave no events, so no command is
        // reported as failed twice.
        rig.Answer("context_get_nested.xml", 2);
        rig.Session.Disconnected();
        QCOMPARE(rig.Take(), QStringList());
    }

    void peerClosesMidMessage() {
        TRig rig;
        rig.Started();
        rig.Session.SendCommand(TDBGpCommand::StackGet());
        rig.Take();
        // The frame starts with the length 386 and a NUL, 4 bytes. Of the 50 bytes kept, 46 are
        // therefore body, which is the count in the log.
        rig.Session.Receive(Frame(WithId(Recorded(QStringLiteral("stack_get.xml")), 1)).left(50));
        rig.Session.Disconnected();
        QCOMPARE(rig.Take(),
                 (QStringList{"log Protocol error: connection closed inside a message (46 of 386 "
                              "bytes)",
                              "log Connection closed before the answer to \"stack_get\" "
                              "(transaction 1)",
                              "failed stack_get 1: connection closed"}));
    }

    void messagesOutOfPlace() {
        TRig rig;
        // Too early, so it is ignored. Started wipes the log line for it, which is why a second
        // rig below checks that line.
        rig.Engine(Recorded(QStringLiteral("run_break.xml")));
        rig.Started();
        rig.Engine(Recorded(QStringLiteral("init.xml")));
        // Stream output answers no command and is reported under none. The base64 text aGk=
        // decodes to "hi".
        rig.Engine("<stream type=\"stdout\" encoding=\"base64\">aGk=</stream>");
        QCOMPARE(rig.Take(), (QStringList{"log Second first message ignored", "answer - to none"}));
        QCOMPARE(rig.Host.Answers.back().Text, "hi");
        TRig early;
        early.Engine(Recorded(QStringLiteral("run_break.xml")));
        QCOMPARE(early.Take(), QStringList{"log Answer before the first message ignored"});
    }
};

QTEST_GUILESS_MAIN(TstDBGpSession)
#include "tst_dbgpsession.moc"
