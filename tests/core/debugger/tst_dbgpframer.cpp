/*
 * Checks how a byte stream is cut back into messages, each framed as decimal length, NUL, body,
 * NUL. FeedAll pushes chunks into a framer and collects what comes out, so a test states a stream
 * and the bodies it expects, however the stream is split. Further tests cover streams that break
 * the framing, bodies too large to keep and a peer that closes early. A framer keeps its state
 * between chunks and stays failed after a fault, so each case starts with a new one.
 */
#include "DBGpTestUtil.h"

#include "core/debugger/DBGpFramer.h"

using namespace quillet;
using namespace quillet::test;

namespace {

// Feeds the chunks in order; returns the bodies (skipped ones as "skipped N").
QList<QByteArray> FeedAll(TDBGpFramer& f, const QList<QByteArray>& chunks) {
    // Next is called until it returns false, because one chunk may complete no message, one or
    // several. A fault just ends the output, so callers check Failed() themselves.
    QList<QByteArray> bodies;
    for (const QByteArray& c : chunks) {
        f.Feed(c);
        TDBGpFrame frame;
        while (f.Next(frame))
            bodies << (frame.Skipped ? "skipped " + QByteArray::number(frame.Length) : frame.Body);
    }
    return bodies;
}

} // namespace

class TstDBGpFramer : public QObject {
    Q_OBJECT

private slots:
    void splitAtEveryOffset() {
        const QByteArray a = Recorded(QStringLiteral("run_break.xml"));
        const QByteArray b = Recorded(QStringLiteral("stack_get.xml"));
        const QByteArray stream = Frame(a) + Frame(b);
        // Both ends are included: k = 0 makes the first chunk empty and k = size the second. In
        // between, the cut falls in the digits, at each NUL and inside each body.
        for (qsizetype k = 0; k <= stream.size(); ++k) {
            TDBGpFramer f;
            const QList<QByteArray> bodies = FeedAll(f, {stream.left(k), stream.mid(k)});
            QCOMPARE(bodies, (QList<QByteArray>{a, b}));
            QVERIFY(!f.Failed());
            // The last NUL completes the message, so the framer must be waiting for a new length
            // here.
            QVERIFY(!f.InMessage());
        }
        // And one byte at a time.
        TDBGpFramer f;
        QList<QByteArray> bytes;
        for (const char c : stream)
            bytes << QByteArray(1, c);
        QCOMPARE(FeedAll(f, bytes), (QList<QByteArray>{a, b}));
    }

    void threeAnswersInOneRead() {
        const QList<QByteArray> bodies{Recorded(QStringLiteral("feature_set_depth.xml")),
                                       Recorded(QStringLiteral("feature_set_children.xml")),
                                       Recorded(QStringLiteral("feature_set_data.xml"))};
        // The first 9 bytes cut into this frame, and mid(9) below supplies the rest, so the framer
        // has to carry the partial message from one Feed to the next.
        const QByteArray next = Frame(Recorded(QStringLiteral("breakpoint_set.xml")));
        // The three answers and the start of a fourth arrive in one read.
        const QByteArray read =
            Frame(bodies[0]) + Frame(bodies[1]) + Frame(bodies[2]) + next.left(9);
        TDBGpFramer f;
        QCOMPARE(FeedAll(f, {read}), bodies);
        QVERIFY(f.InMessage());
        QCOMPARE(FeedAll(f, {next.mid(9)}),
                 QList<QByteArray>{Recorded(QStringLiteral("breakpoint_set.xml"))});
        QVERIFY(!f.InMessage());
    }

    void emptyBodyIsAMessage() {
        TDBGpFramer f;
        // The size 3 is given because a QByteArray built from a plain literal would end at the
        // first NUL. The body is empty, yet it must be delivered as a message.
        QCOMPARE(FeedAll(f, {QByteArray("0\0\0", 3)}), QList<QByteArray>{QByteArray()});
        QVERIFY(!f.Failed());
    }

    // goodMessages counts the bodies that must still come out before the fault.
    void brokenStreams_data() {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("goodMessages");
        QTest::addColumn<QString>("error");
        const QByteArray good = Frame("<a/>");
        QTest::newRow("letter in the length")
            << QByteArray("12a\0", 4) << 0 << "message length holds the byte 0x61";
        QTest::newRow("minus sign")
            << QByteArray("-5\0", 3) << 0 << "message length holds the byte 0x2d";
        QTest::newRow("no length") << QByteArray("\0<a/>\0", 6) << 0 << "message without a length";
        QTest::newRow("11 digits")
            << QByteArray("12345678901\0", 12) << 0 << "message length longer than 10 digits";
        QTest::newRow("missing NUL")
            << QByteArray("4\0<a/>X", 7) << 0 << "message of 4 bytes not followed by NUL";
        // Three bytes take "<a/" as the body, and the ">" then stands where the NUL is due.
        QTest::newRow("declared too short")
            << QByteArray("3\0<a/>\0", 7) << 0 << "message of 3 bytes not followed by NUL";
        // The message ahead of the fault is complete and must be delivered, although the same
        // chunk breaks the stream.
        QTest::newRow("fault after a good message")
            << good + QByteArray("x") << 1 << "message length holds the byte 0x78";
    }
    void brokenStreams() {
        QFETCH(QByteArray, stream);
        QFETCH(int, goodMessages);
        QFETCH(QString, error);
        TDBGpFramer f;
        QCOMPARE(FeedAll(f, {stream}).size(), goodMessages);
        QVERIFY(f.Failed());
        QCOMPARE(f.Error(), error);
        // Nothing is read after the fault, not even a good message.
        QVERIFY(!f.Feed(Frame("<b/>")));
        TDBGpFrame frame;
        QVERIFY(!f.Next(frame));
        QVERIFY(!f.Finish());
    }

    void hugeLengthsAreNotStored() {
        // Ten digits are a length; its bytes are counted, never reserved.
        TDBGpFramer f;
        // 10 digits, a NUL and 4 bytes of body make 15, so the error below reports 4 of 9999999999
        // bytes.
        QVERIFY(f.Feed(QByteArray("9999999999\0<res", 15)));
        QVERIFY(f.InMessage());
        QVERIFY(!f.Finish());
        QCOMPARE(f.Error(), "connection closed inside a message (4 of 9999999999 bytes)");

        // A body over the limit is read past in pieces; the stream goes on.
        TDBGpFramer g;
        // Just over the limit. The body is never held whole: full pieces share the one 1 MiB
        // buffer, and the last one is cut to the remainder.
        const qint64 length = TDBGpFramer::MaxBody + 5;
        const QByteArray piece(1 << 20, 'x');
        QList<QByteArray> chunks{QByteArray::number(length) + '\0'};
        for (qint64 left = length; left > 0; left -= piece.size())
            chunks << piece.left(qsizetype(std::min<qint64>(left, piece.size())));
        // The NUL that ends the long body comes together with a good message, which shows that the
        // framer found the right end.
        chunks << QByteArray(1, '\0') + Frame("<a/>");
        QCOMPARE(FeedAll(g, chunks),
                 (QList<QByteArray>{"skipped " + QByteArray::number(length), "<a/>"}));
        QVERIFY(!g.Failed());
    }

    void peerClosing_data() {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<bool>("clean");
        QTest::addColumn<QString>("error");
        QTest::newRow("between messages") << Frame("<a/>") << true << QString();
        QTest::newRow("nothing received") << QByteArray() << true << QString();
        // Without the NUL after the digits the length may still grow, so the total is given as
        // "?".
        QTest::newRow("inside the length")
            << QByteArray("12") << false << "connection closed inside a message (0 of ? bytes)";
        QTest::newRow("inside the body") << QByteArray("5\0<a/", 5) << false
                                         << "connection closed inside a message (3 of 5 bytes)";
        // All 4 bytes of the body are there, but a message counts as complete only with its final
        // NUL.
        QTest::newRow("before the last NUL") << QByteArray("4\0<a/>", 6) << false
                                             << "connection closed inside a message (4 of 4 bytes)";
    }
    void peerClosing() {
        QFETCH(QByteArray, received);
        QFETCH(bool, clean);
        QFETCH(QString, error);
        TDBGpFramer f;
        FeedAll(f, {received});
        QCOMPARE(f.Finish(), clean);
        QCOMPARE(f.Error(), error);
    }
};

QTEST_GUILESS_MAIN(TstDBGpFramer)
#include "tst_dbgpframer.moc"
