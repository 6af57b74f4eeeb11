/*
 * Checks the exact text of the commands sent to a DBGp engine, and the conversions they rest on,
 * without a socket or an engine. Commands come from the factories of TDBGpCommand or, as whole
 * lists, from the session, action and breakpoint builders. Encode then adds the transaction id and
 * the closing NUL, and Wire turns the bytes back into a string that a test can compare. Argument
 * quoting, Base64 and file URIs are also tested alone, so a wrong command can be traced to its
 * part. The tests share no state and can run in any order.
 */
#include "core/debugger/Base64.h"
#include "core/debugger/DBGpActions.h"
#include "core/debugger/DBGpCommand.h"
#include "core/debugger/DBGpUri.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillet;

namespace {
QString Wire(const TDBGpCommand& c, qint64 id = 7) {
    const QByteArray bytes = c.Encode(id);
    return bytes.endsWith('\0') ? QString::fromUtf8(bytes.chopped(1)) : QStringLiteral("<none>");
}

// All commands get the id 1, so a list is compared by content and order and not by numbering.
QStringList Wires(const std::vector<TDBGpCommand>& commands) {
    QStringList out;
    for (const TDBGpCommand& c : commands)
        out << Wire(c, 1);
    return out;
}
} // namespace

class TstDBGpCommand : public QObject {
    Q_OBJECT

private slots:
    // An argument is put in double quotes if it is empty or holds a blank or a double quote;
    // otherwise it goes out as it is. The single quotes of a PHP index do not count.
    void quoting_data() {
        QTest::addColumn<QString>("arg");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "$count"
                               << "$count";
        QTest::newRow("index without blank") << "$a['x']"
                                             << "$a['x']";
        QTest::newRow("blank") << "$a['a b']"
                               << "\"$a['a b']\"";
        QTest::newRow("quote") << "$a[\"q\"]"
                               << "\"$a[\\\"q\\\"]\"";
        // Without the C++ escapes the argument is $a["b\\s"]. Each of its two backslashes is
        // doubled and each inner quote gets one in front, which gives "$a[\"b\\\\s\"]".
        QTest::newRow("backslash") << "$a[\"b\\\\s\"]"
                                   << "\"$a[\\\"b\\\\\\\\s\\\"]\"";
        // Without the quotes an empty argument would vanish, and the next option would be read in
        // its place.
        QTest::newRow("empty") << ""
                               << "\"\"";
        QTest::newRow("non-ASCII stays") << "$grüße"
                                         << "$grüße";
    }
    void quoting() {
        QFETCH(QString, arg);
        QFETCH(QString, quoted);
        QCOMPARE(QuoteArg(arg), quoted);
    }

    void wireForm_data() {
        QTest::addColumn<TDBGpCommand>("command");
        QTest::addColumn<QString>("wire");
        QTest::newRow("run") << TDBGpCommand::Run() << "run -i 7";
        QTest::newRow("limit") << TDBGpCommand::FeatureSet(QStringLiteral("max_depth"), "3")
                               << "feature_set -n max_depth -v 3 -i 7";
        // The path goes out as a URI in which the blank is %20 and "ü" is its two UTF-8 bytes, so
        // the argument needs no quotes.
        QTest::newRow("breakpoint in a path with a blank and ü")
            << TDBGpCommand::BreakpointSet(QStringLiteral("/tmp/a b/ü.php"), 12)
            << "breakpoint_set -t line -f file:///tmp/a%20b/%C3%BC.php -n 12 -i 7";
        // A bare "#" would start the fragment of a URI and cut the file name short, so it is sent
        // as %23. The third argument adds -r 1.
        QTest::newRow("temporary breakpoint")
            << TDBGpCommand::BreakpointSet(QStringLiteral("/tmp/x#1.php"), 3, true)
            << "breakpoint_set -t line -f file:///tmp/x%231.php -n 3 -r 1 -i 7";
        QTest::newRow("remove") << TDBGpCommand::BreakpointRemove(QStringLiteral("281180001"))
                                << "breakpoint_remove -d 281180001 -i 7";
        QTest::newRow("context") << TDBGpCommand::ContextGet(1) << "context_get -c 1 -i 7";
        QTest::newRow("property, quoted") << TDBGpCommand::PropertyGet(QStringLiteral("$a['a b']"))
                                          << "property_get -n \"$a['a b']\" -i 7";
        QTest::newRow("property, page and context")
            << TDBGpCommand::PropertyGet(QStringLiteral("$big"), 1, 2)
            << "property_get -n $big -c 1 -p 2 -i 7";
        // A context or page of -1 leaves its option out, while the 0 for the data size is a real
        // value and is sent.
        QTest::newRow("property, whole value")
            << TDBGpCommand::PropertyGet(QStringLiteral("$long"), -1, -1, 0)
            << "property_get -n $long -m 0 -i 7";
        // The data follows the id: the engine reads everything after "--".
        QTest::newRow("eval as Base64 of UTF-8")
            << TDBGpCommand::Eval(QStringLiteral("strlen('ä')")) << "eval -i 7 -- c3RybGVuKCfDpCcp";
        // The explicit length of 6 keeps the NUL inside the string. On the wire a NUL ends a
        // command, so "run" would be read as the next one; Encode yields no command at all.
        QTest::newRow("a NUL would start another command")
            << TDBGpCommand::PropertyGet(QString::fromUtf8("$a\0run", 6)) << "<none>";
    }
    void wireForm() {
        QFETCH(TDBGpCommand, command);
        QFETCH(QString, wire);
        QCOMPARE(Wire(command), wire);
    }

    void wireBytesAreUtf8() {
        const QByteArray bytes = TDBGpCommand::PropertyGet(QStringLiteral("$grüße")).Encode(1);
        // The literal is split because the "e" after \x9F would be read as another hex digit. The
        // length of 30 is 29 bytes of text plus the closing NUL, which QByteArray would otherwise
        // leave out.
        QCOMPARE(bytes, QByteArray("property_get -n $gr\xC3\xBC\xC3\x9F"
                                   "e -i 1\0",
                                   30));
    }

    void names() {
        QCOMPARE(TDBGpCommand::ContextGet(0).Name(), "context_get");
        QCOMPARE(TDBGpCommand::Eval(QStringLiteral("1")).Name(), "eval");
        // The engine answers a run or step when the script next stops or ends, so these commands
        // must be told apart from those answered at once.
        QVERIFY(TDBGpCommand::StepOut().IsRunOrStep());
        QVERIFY(!TDBGpCommand::Stop().IsRunOrStep());
    }

    // Each row is checked in both directions. The encoder writes no "=", so 3, 2 and 1 bytes
    // become 4, 3 and 2 characters, and the decoder must accept those lengths.
    void base64_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("three bytes") << QByteArray("abc") << QByteArray("YWJj");
        QTest::newRow("two bytes, no padding") << QByteArray("ab") << QByteArray("YWI");
        QTest::newRow("one byte") << QByteArray("a") << QByteArray("YQ");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("UTF-8") << QByteArray("\xC3\xA4") << QByteArray("w6Q");
        // The bits split into 63, 63, 59 and 61, which tells the standard alphabet with "/" from
        // the URL variant with "_".
        QTest::newRow("all bits") << QByteArray("\xFF\xFE\xFD") << QByteArray("//79");
    }
    void base64() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        QCOMPARE(Base64Encode(bytes), text);
        QCOMPARE(Base64Decode(text), bytes);
    }

    // These texts are ones the encoder does not write, so they are tested for decoding alone.
    void base64Decoding_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("padding ends it, two bytes kept") << QByteArray("YWI=") << QByteArray("ab");
        QTest::newRow("stops at a foreign character")
            << QByteArray("YWJj!YWJj") << QByteArray("abc");
        // Line breaks are skipped and decoding goes on, whereas the "!" above ends it and keeps
        // what came before.
        QTest::newRow("line breaks inside") << QByteArray("YW\r\nJj") << QByteArray("abc");
        // One character carries 6 bits, too few for a byte, and is dropped.
        QTest::newRow("lone character") << QByteArray("Y") << QByteArray();
        QTest::newRow("only garbage") << QByteArray("***") << QByteArray();
    }
    void base64Decoding() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Base64Decode(text), bytes);
    }

    void base64RoundTrip() {
        // The fixed seed makes each run use the same data, so a failure can be repeated.
        QRandomGenerator rng(14);
        for (int n = 0; n < 200; ++n) {
            // Lengths run from 0 to 63 and so can leave 0, 1 or 2 bytes in the last group. The
            // loop below fills the uninitialized bytes before they are read.
            QByteArray b(int(rng.bounded(64)), Qt::Uninitialized);
            for (char& c : b)
                c = char(rng.bounded(256));
            QCOMPARE(Base64Decode(Base64Encode(b)), b);
            // Agrees with Qt's coder up to the padding.
            QCOMPARE(Base64Encode(b), b.toBase64(QByteArray::OmitTrailingEquals));
        }
    }

    // An empty path means that the URI names no local file. Callers have to expect this, because
    // the engine also reports code that came from an eval.
    void uriToFile_data() {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "file:///tmp/a.php"
                               << "/tmp/a.php";
        QTest::newRow("percent-encoded") << "file:///tmp/gr%C3%BC%C3%9Fe%20mit%20blank/%C3%BC.php"
                                         << QStringLiteral("/tmp/grüße mit blank/ü.php");
        // The escape is decoded once and the "%" then stays as it is. The way back must escape it
        // again.
        QTest::newRow("escaped percent") << "file:///tmp/100%25.php"
                                         << "/tmp/100%.php";
        QTest::newRow("no drive letter needed") << "file:///home/u/x.php"
                                                << "/home/u/x.php";
        QTest::newRow("code evaluated by the engine") << "dbgp://1"
                                                      << "";
        // A host in the URI points to another machine, so the path behind it must not be taken for
        // a local one.
        QTest::newRow("another host") << "file://server/share/x.php"
                                      << "";
        QTest::newRow("web address") << "http://example.com/x.php"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("not a URI") << "::"
                                   << "";
    }
    void uriToFile() {
        QFETCH(QString, uri);
        QFETCH(QString, path);
        QCOMPARE(UriToFile(uri), path);
        // Rows with a path must also survive the way back through FileToUri. Its result is
        // percent-encoded and so plain ASCII, which makes fromLatin1 enough.
        if (!path.isEmpty())
            QCOMPARE(UriToFile(QString::fromLatin1(FileToUri(path))), path);
    }

    void sameFileThroughLinks() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
        const QString real = dir.filePath(QStringLiteral("real/a.php"));
        QFile f(real);
        // Opening for writing creates the file. It has to exist, since a link can be followed to
        // the end only for a real file.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The link stands for the folder and not the file, so the two paths differ in the middle
        // and share their last part.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("real")),
                            dir.filePath(QStringLiteral("link"))));
        const QString viaLink = dir.filePath(QStringLiteral("link/a.php"));
        QVERIFY(SameFile(viaLink, real));
        QVERIFY(!SameFile(viaLink, dir.filePath(QStringLiteral("real/b.php"))));
        // Missing files cannot be resolved through the disk, yet equal paths must still match.
        QVERIFY(SameFile(QStringLiteral("/no/such/x.php"), QStringLiteral("/no/such/x.php")));
        // Two empty paths are not the same file, so a URI without a local file does not match a
        // document without a name.
        QVERIFY(!SameFile(QString(), QString()));
    }

    // A session starts with the limits, every document's breakpoints in
    // order, then the first step or run.
    void sessionStart() {
        const std::vector<TDocBreakPoints> docs{
            {QStringLiteral("/w/a.php"), {12, 3}},
            {QStringLiteral("/w/b c.php"), {}},
            {QStringLiteral("/w/d.php"), {7}},
        };
        QCOMPARE(Wires(SessionStartCommands(TDBGpLimits(), docs, true)),
                 (QStringList{
                     "feature_set -n max_depth -v 3 -i 1", "feature_set -n max_children -v 15 -i 1",
                     "feature_set -n max_data -v 512 -i 1",
                     "breakpoint_set -t line -f file:///w/a.php -n 12 -i 1",
                     "breakpoint_set -t line -f file:///w/a.php -n 3 -i 1",
                     "breakpoint_set -t line -f file:///w/d.php -n 7 -i 1", "step_into -i 1"}));
        QCOMPARE(Wires(SessionStartCommands(TDBGpLimits(), {}, false)).last(), "run -i 1");
        // A step is followed by the requests that refresh the display: both contexts, with 1
        // before 0, then the breakpoints and the stack.
        QCOMPARE(Wires(ActionCommands(daStepOver)),
                 (QStringList{"step_over -i 1", "context_get -c 1 -i 1", "context_get -c 0 -i 1",
                              "breakpoint_list -i 1", "stack_get -i 1"}));
        QCOMPARE(ActionCommands(daStepOut).front().Name(), "step_out");
        QCOMPARE(ActionCommands(daRun).size(), size_t(5));
    }

    // A strip click brings the engine in step by file and line; the
    // one-shot breakpoints of "Run to cursor", pending or spent, are not the
    // user's.
    void breakPointCommands_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("wanted");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("remove by id")
            << "/w/a.php" << 5 << false << QStringList{"breakpoint_remove -d 11 -i 1"};
        QTest::newRow("same line, other file")
            << "/w/b.php" << 5 << false << QStringList{"breakpoint_remove -d 22 -i 1"};
        QTest::newRow("already set") << "/w/a.php" << 5 << true << QStringList{};
        QTest::newRow("set") << "/w/b.php" << 6 << true
                             << QStringList{"breakpoint_set -t line -f file:///w/b.php -n 6 -i 1"};
        QTest::newRow("beside a pending one-shot")
            << "/w/a.php" << 8 << true
            << QStringList{"breakpoint_set -t line -f file:///w/a.php -n 8 -i 1"};
        QTest::newRow("beside a spent one-shot")
            << "/w/a.php" << 9 << true
            << QStringList{"breakpoint_set -t line -f file:///w/a.php -n 9 -i 1"};
        // A click that clears the line must not take away the target of "Run to cursor".
        QTest::newRow("one-shot left alone") << "/w/a.php" << 8 << false << QStringList{};
        QTest::newRow("nothing to remove") << "/w/a.php" << 7 << false << QStringList{};
    }
    void breakPointCommands() {
        QFETCH(QString, path);
        QFETCH(int, line);
        QFETCH(bool, wanted);
        QFETCH(QStringList, commands);
        // FileName holds a URI, as the engine reports it, while the tested path is a plain one, so
        // the comparison has to convert between them.
        auto bp = [](const char* id, const char* uri, int line) {
            TBreakPoint b;
            b.Id = QString::fromLatin1(id);
            b.FileName = QString::fromLatin1(uri);
            b.LineNo = line;
            return b;
        };
        // The first two entries keep the default flags and stand for the user's breakpoints.
        TBreakPointList list{bp("11", "file:///w/a.php", 5), bp("22", "file:///w/b.php", 5),
                             bp("33", "file:///w/a.php", 8), bp("44", "file:///w/a.php", 9)};
        list[2].Temporary = true;
        // The spent one-shot is marked by State alone; Temporary is not set on it.
        list[3].State = false;
        QCOMPARE(Wires(BreakPointCommands(list, path, line, wanted)), commands);
    }
};

QTEST_GUILESS_MAIN(TstDBGpCommand)
#include "tst_dbgpcommand.moc"
