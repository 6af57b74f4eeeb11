/*
 * Checks how message bodies are turned into a TDBGpResponse, mostly on recorded engine answers and
 * otherwise on small XML pieces wrapped by Response. Parse and ParseRecorded hand back the filled
 * response, and the tests then compare its fields or, for nested properties, the text lines of
 * DumpProperties. Between them the tests cover optional attributes, values cut by the engine's
 * data limit, defaults for odd or absent numbers and bodies that must be refused. No session,
 * framer or PHP takes part.
 */
#include "DBGpTestUtil.h"

#include "core/debugger/DBGpResponse.h"
#include "core/debugger/DBGpUri.h"

using namespace quillet;
using namespace quillet::test;

namespace {

// A failed parse gives just a warning with the reason and returns what the parser left in the
// response; the caller's checks on the fields then decide. Tests that expect a failure call
// ParseDBGpMessage directly.
TDBGpResponse Parse(const QByteArray& body) {
    TDBGpResponse r;
    QString error;
    if (!ParseDBGpMessage(body, r, &error))
        qWarning("parse failed: %s", qPrintable(error));
    return r;
}

TDBGpResponse ParseRecorded(const char* name) {
    return Parse(Recorded(QString::fromLatin1(name)));
}

// A response around the given inner XML, as the engine writes it.
QByteArray Response(const QByteArray& inner, const QByteArray& attributes = "command=\"x\"") {
    // The header names iso-8859-1, but the parser takes the bytes as UTF-8: namesThatAreNotUtf8
    // expects U+FFFD for the byte 0xE4, which Latin-1 would turn into ä. The default attributes
    // carry no transaction id.
    return "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<response "
           "xmlns=\"urn:debugger_protocol_v1\" " +
           attributes + ">" + inner + "</response>";
}

} // namespace

class TstDBGpResponse : public QObject {
    Q_OBJECT

private slots:
    // Qt Test treats a slot called init as set-up and runs it before each test function and each
    // data row, not as a test of its own. A failure here keeps the test function that follows from
    // running.
    void init() {
        const TDBGpResponse r = ParseRecorded("init.xml");
        QCOMPARE(r.Kind, mkInit);
        QCOMPARE(r.Init.FileUri, "file:///tmp/qdbgp/basic.php");
        QCOMPARE(r.Init.Language, "PHP");
        QCOMPARE(r.Init.ProtocolVer, "1.0");
        QVERIFY(!r.Init.Appid.isEmpty());
        QCOMPARE(r.Init.IdeKey, QString()); // the engine sends none unless configured
        QCOMPARE(r.Init.EngineVer, "3.2.0");
        QCOMPARE(r.Init.EngineName, "Xdebug");
    }

    void stopInPercentEncodedPath() {
        const TDBGpResponse init = ParseRecorded("init_nonascii_path.xml");
        // The engine percent-encodes the UTF-8 bytes of the path, so %C3%BC is one letter ü and
        // %20 a blank.
        QCOMPARE(UriToFile(init.Init.FileUri), QStringLiteral("/tmp/qdbgp/grüße mit blank/ü.php"));
        const TDBGpResponse r = ParseRecorded("step_into_nonascii_path.xml");
        QCOMPARE(r.Command, "step_into");
        QCOMPARE(r.TransactionId, 1);
        QCOMPARE(r.Status, "break");
        QCOMPARE(r.Reason, "ok");
        // The response keeps the URI as it was sent; turning it into a path is left to UriToFile.
        QCOMPARE(r.StopFile, "file:///tmp/qdbgp/gr%C3%BC%C3%9Fe%20mit%20blank/%C3%BC.php");
        QCOMPARE(r.StopLine, 2);
        QCOMPARE(UriToFile(r.StopFile), QStringLiteral("/tmp/qdbgp/grüße mit blank/ü.php"));
        QVERIFY(!r.Error);
    }

    // Every attribute optional: what each recorded answer carries.
    void responseHeads_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("command");
        QTest::addColumn<qint64>("id"); // -2: none
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("code"); // 0: no error
        QTest::addColumn<QString>("message");
        // An answer may lack its transaction id even though it reports an error, so a missing id
        // must be distinguishable from a real one and not make the parse fail.
        QTest::newRow("error 3 has no id, no status")
            << "error3_no_id.xml"
            << "eval" << qint64(-2) << "" << 3 << "invalid or missing options";
        QTest::newRow("error 4") << "error4.xml"
                                 << "bogus_cmd" << qint64(2) << "" << 4 << "unimplemented command";
        QTest::newRow("error 5 has no status")
            << "error5.xml"
            << "context_get" << qint64(15) << "" << 5 << "command is not available";
        QTest::newRow("stopping without id or command")
            << "stopping_no_id.xml"
            << "" << qint64(-2) << "stopping" << 0 << "";
        QTest::newRow("run to the end") << "run_stopping.xml"
                                        << "run" << qint64(14) << "stopping" << 0 << "";
        QTest::newRow("stopped") << "stop_stopped.xml"
                                 << "stop" << qint64(2) << "stopped" << 0 << "";
    }
    void responseHeads() {
        QFETCH(QString, file);
        QFETCH(QString, command);
        QFETCH(qint64, id);
        QFETCH(QString, status);
        QFETCH(int, code);
        QFETCH(QString, message);
        const TDBGpResponse r = Parse(Recorded(file));
        QCOMPARE(r.Kind, mkResponse);
        QCOMPARE(r.Command, command);
        // -2 stands for a missing id, to match the table; the optional itself stays empty.
        QCOMPARE(r.TransactionId.value_or(-2), id);
        QCOMPARE(r.Status, status);
        QCOMPARE(r.Error.has_value(), code != 0);
        // Error is dereferenced only when present. The comparison before it has already made sure
        // that its presence agrees with the expected code.
        if (r.Error) {
            QCOMPARE(r.Error->Code, code);
            QCOMPARE(r.Error->Message, message);
        }
        // None of these answers describes a stop, so the line must keep its default of 0.
        QCOMPARE(r.StopLine, 0);
    }

    void contextTree() {
        const TDBGpResponse r = ParseRecorded("context_get_nested.xml");
        QCOMPARE(r.Context, "0");
        // The string is 300 euro signs or 900 bytes, of which 170 whole characters came through
        // the data limit.
        const QString euro = QString(170, QChar(0x20AC));
        // Two blanks of indent stand for one level, and the number in brackets is the count of
        // children the engine announced, even where it sent none, as in the last "1 array [2]"
        // under list.
        QCOMPARE(DumpProperties(r.Properties),
                 (QStringList{
                     QStringLiteral("$euro string = ") + euro + QStringLiteral(" (cut)"),
                     QStringLiteral("$local array [3]"),
                     QStringLiteral("  ключ string = значение"),
                     QStringLiteral("  list array [2]"),
                     QStringLiteral("    0 int = 1"),
                     QStringLiteral("    1 array [2]"),
                     QStringLiteral("      0 int = 2"),
                     QStringLiteral("      1 array [2]"),
                     QStringLiteral("  p object(Point) [3]"),
                     QStringLiteral("    x int public = 1"),
                     QStringLiteral("    label string protected = Grüße €"),
                     QStringLiteral("    tags array private [2]"),
                     QStringLiteral("      0 string = a"),
                     QStringLiteral("      1 string = b"),
                     QStringLiteral("$n int = 41"),
                 }));
        const TDBGpProperty& local = r.Properties[1];
        QCOMPARE(local.FullName, "$local");
        QCOMPARE(local.Page, 0);
        QCOMPARE(local.PageSize, 15);
        QVERIFY(local.Children);
        // Cut by the depth limit: children announced, none sent.
        const TDBGpProperty& deep = local.Properties[1].Properties[1].Properties[1];
        // Properties[1] is list, and the two further steps take element 1 each time, which gives
        // this full name. It can be used to fetch the children that are absent here.
        QCOMPARE(deep.FullName, "$local[\"list\"][1][1]");
        QVERIFY(deep.Children);
        QVERIFY(deep.Properties.empty());
        QCOMPARE(local.Properties[2].Properties[0].FullName, "$local[\"p\"]->x");
        // Size is the length of the complete value in bytes, 300 times 3, and not that of the part
        // received.
        QCOMPARE(r.Properties[0].Size, 900);
        QCOMPARE(r.Properties[0].Encoding, "base64");
    }

    void wholeValue() {
        const TDBGpResponse r = ParseRecorded("property_get_whole.xml");
        QCOMPARE(r.Properties.size(), size_t(1));
        QCOMPARE(r.Properties[0].Value, QString(300, QChar(0x20AC)));
        QVERIFY(!r.Properties[0].Cut);
    }

    // A value the data limit cut: the broken character is left out.
    void cutValues_data() {
        // size is the full length the engine announces. A value counts as cut when fewer bytes
        // than that arrive, and only then may an incomplete last character be dropped without a
        // trace.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("cut");
        QTest::newRow("whole") << QByteArray("ab\xC3\xA4") << 4 << "abä" << false;
        // 3 of 4 bytes arrived, and the last is the first half of ä. It is left out, so the value
        // is "ab" and not "ab" with a replacement character.
        QTest::newRow("1 of 2") << QByteArray("ab\xC3") << 4 << "ab" << true;
        QTest::newRow("2 of 3") << QByteArray("a\xE2\x82") << 4 << "a" << true;
        // Four bytes arrived out of 5: "a" and three quarters of a 4-byte character, all three of
        // which have to go.
        QTest::newRow("3 of 4") << QByteArray("a\xF0\x9F\x98") << 5 << "a" << true;
        QTest::newRow("cut after a whole character")
            << QByteArray("a\xC3\xA4") << 9 << "aä" << true;
        // Not cut: invalid bytes become replacement characters, nothing is lost.
        QTest::newRow("invalid, not cut") << QByteArray("a\xFF") << 2 << "a\uFFFD" << false;
        // Without a size nothing shows that bytes are missing, so the lone 0xC3 is treated as an
        // invalid byte and replaced.
        QTest::newRow("no size") << QByteArray("a\xC3") << -1 << "a\uFFFD" << false;
    }
    void cutValues() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, size);
        QFETCH(QString, value);
        QFETCH(bool, cut);
        // Base64, because the incomplete and invalid bytes could not stand in the XML as they are.
        QByteArray attrs = "name=\"$v\" type=\"string\" encoding=\"base64\"";
        // A negative size leaves the attribute out, which is the "no size" row.
        if (size >= 0)
            attrs += " size=\"" + QByteArray::number(size) + "\"";
        const TDBGpResponse r = Parse(
            Response("<property " + attrs + "><![CDATA[" + bytes.toBase64() + "]]></property>"));
        QCOMPARE(r.Properties.size(), size_t(1));
        QCOMPARE(r.Properties[0].Value, value);
        QCOMPARE(r.Properties[0].Cut, cut);
    }

    void breakPoints() {
        const TDBGpResponse r = ParseRecorded("breakpoint_list.xml");
        QCOMPARE(r.BreakPoints.size(), size_t(2));
        const TBreakPoint& b = r.BreakPoints[0];
        QVERIFY(!b.Id.isEmpty());
        QCOMPARE(b.BreakPointType, "line");
        QCOMPARE(b.FileName, "file:///tmp/qdbgp/basic.php");
        QCOMPARE(b.LineNo, 6);
        QVERIFY(b.State);
        QVERIFY(!b.Temporary);
        QCOMPARE(b.HitCount, 1);
        QCOMPARE(b.HitValue, 0);
        QCOMPARE(b.HitCondition, ">=");
        const TBreakPoint& t = r.BreakPoints[1];
        QCOMPARE(t.LineNo, 10);
        QVERIFY(t.Temporary);
        QVERIFY(t.State);
        QCOMPARE(t.HitCount, 0);
        // After its hit the engine disables it and says no more that it was temporary.
        const TDBGpResponse after = ParseRecorded("breakpoint_list_spent.xml");
        const TBreakPoint& spent = after.BreakPoints[1];
        // The same id in both recordings shows that this is the same breakpoint before and after
        // its hit.
        QCOMPARE(spent.Id, t.Id);
        QVERIFY(!spent.State);
        QCOMPARE(spent.HitCount, 1);
    }

    void breakPointFill() {
        // A line number that is not a number and an empty hit count must become 0 instead of
        // making the whole answer fail. The first expression is Base64 and decodes to $a > 1; the
        // second has no encoding and is taken as it stands.
        const TDBGpResponse r = Parse(Response(
            "<breakpoint id=\"7\" type=\"conditional\" lineno=\"x\" hit_count=\"\" "
            "hit_value=\"3\" hit_condition=\"%\" state=\"enabled\" function=\"f\" "
            "exception=\"E\"><expression encoding=\"base64\">JGEgPiAx</expression></breakpoint>"
            "<breakpoint id=\"8\" type=\"line\" state=\"disabled\"><expression>$b</expression>"
            "</breakpoint>"));
        QCOMPARE(r.BreakPoints.size(), size_t(2));
        const TBreakPoint& a = r.BreakPoints[0];
        QCOMPARE(a.LineNo, 0);
        QCOMPARE(a.HitCount, 0);
        QCOMPARE(a.HitValue, 3);
        QCOMPARE(a.HitCondition, "%");
        QCOMPARE(a.FunctionName, "f");
        QCOMPARE(a.Exception, "E");
        QCOMPARE(a.Expression, "$a > 1");
        QVERIFY(!r.BreakPoints[1].State);
        QCOMPARE(r.BreakPoints[1].Expression, "$b");
        // The second breakpoint has no hit_condition, so this is the default the parser fills in.
        QCOMPARE(r.BreakPoints[1].HitCondition, ">=");
    }

    void stack() {
        const TDBGpResponse r = ParseRecorded("stack_get.xml");
        QCOMPARE(r.Stack.size(), size_t(2));
        QCOMPARE(r.Stack[0].Level, "0");
        QCOMPARE(r.Stack[0].Where, "inner");
        QCOMPARE(r.Stack[0].Type, "file");
        QCOMPARE(r.Stack[0].FileName, "file:///tmp/qdbgp/basic.php");
        QCOMPARE(r.Stack[0].LineNo, "6");
        QCOMPARE(r.Stack[1].Where, "{main}");
        QCOMPARE(r.Stack[1].LineNo, "9");
    }

    void smallAnswers() {
        const TDBGpResponse e = ParseRecorded("eval.xml");
        // The result of an eval has no name, so the dumped line starts with the blank that would
        // follow one.
        QCOMPARE(DumpProperties(e.Properties), QStringList{QStringLiteral(" int = 2")});
        const TDBGpResponse f = ParseRecorded("feature_set_depth.xml");
        QCOMPARE(f.Feature, "max_depth");
        QVERIFY(f.Success);
        const TDBGpResponse b = ParseRecorded("breakpoint_set.xml");
        QVERIFY(!b.BreakPointId.isEmpty());
        const TDBGpResponse s = ParseRecorded("run_break.xml");
        QCOMPARE(s.StopFile, "file:///tmp/qdbgp/basic.php");
        QCOMPARE(s.StopLine, 6);
    }

    // Names and values in elements of their own (the engine's extended
    // properties), a stream, and messages of no known kind.
    void otherForms() {
        // Name, full name and value come as child elements, each with its own encoding. The size
        // of 2 counts bytes: ü takes two in UTF-8, so the value is whole and not marked as cut.
        const TDBGpResponse x = Parse(
            Response("<property type=\"string\" size=\"2\"><name encoding=\"base64\">JMO8</name>"
                     "<fullname encoding=\"base64\">JMO8</fullname>"
                     "<value encoding=\"base64\">w7w=</value></property>"));
        QCOMPARE(DumpProperties(x.Properties), QStringList{QStringLiteral("$ü string = ü")});
        // A stream message has no field of its own for its type, which ends up in Feature, while
        // the decoded output is in Text.
        const TDBGpResponse s = Parse("<stream xmlns=\"urn:debugger_protocol_v1\" type=\"stdout\" "
                                      "encoding=\"base64\">aGkK</stream>");
        QCOMPARE(s.Kind, mkStream);
        QCOMPARE(s.Feature, "stdout");
        QCOMPARE(s.Text, "hi\n");
        TDBGpResponse o;
        // An unknown root element is no error: the parse succeeds and keeps the element's name in
        // Root, so the caller can decide what to do with it.
        QVERIFY(ParseDBGpMessage("<other a=\"1\"><x/></other>", o));
        QCOMPARE(o.Kind, mkOther);
        QCOMPARE(o.Root, "other");
    }

    // Names come raw: bytes that are not UTF-8 cost the name, not the answer.
    void namesThatAreNotUtf8() {
        // 0xE4 followed by y is not valid UTF-8. That one byte becomes U+FFFD, and the type and
        // value next to it are still read.
        const TDBGpResponse r = Parse(Response("<property name=\"k\xE4y\" fullname=\"$a\" "
                                               "type=\"int\"><![CDATA[1]]></property>"));
        QCOMPARE(DumpProperties(r.Properties), QStringList{QStringLiteral("k\uFFFDy int = 1")});
    }

    void malformed_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not XML") << QByteArray("hello");
        // Takes off the last 12 bytes, enough to break the end tag, so the root element is never
        // closed.
        QTest::newRow("cut short") << Recorded(QStringLiteral("run_break.xml")).chopped(12);
        QTest::newRow("two roots") << QByteArray("<response/><response/>");
        // The framer removes the NUL after a body; a body that still holds one is refused.
        QTest::newRow("final NUL inside") << Recorded(QStringLiteral("run_break.xml")) + '\0';
        QByteArray deep;
        // As many end tags follow as start tags, so the XML itself is well formed and the depth is
        // the reason for refusing it.
        for (int i = 0; i < 100; ++i)
            deep += "<property name=\"a\" type=\"array\">";
        for (int i = 0; i < 100; ++i)
            deep += "</property>";
        QTest::newRow("nested 100 deep") << Response(deep);
    }
    void malformed() {
        QFETCH(QByteArray, body);
        TDBGpResponse r;
        // Set beforehand to show that a failed parse clears the response, so a caller that reuses
        // one never sees values of the previous message.
        r.Command = QStringLiteral("left over");
        QString error;
        QVERIFY(!ParseDBGpMessage(body, r, &error));
        // The reason has to be filled in for each of these bodies, the empty one included, since
        // Parse prints it.
        QVERIFY(!error.isEmpty());
        QCOMPARE(r.Command, QString()); // nothing half-filled
    }
};

QTEST_GUILESS_MAIN(TstDBGpResponse)
#include "tst_dbgpresponse.moc"
