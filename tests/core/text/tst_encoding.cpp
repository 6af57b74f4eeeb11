// The encoding objects: byte-order marks, the shared operations' argument
// checks, the code-page conversion (ANSI is Windows-1252 and keeps every
// byte) and the shared instances under concurrent first use.
#include "core/text/Encoding.h"
#include "core/text/Errors.h"
#include "core/text/StringList.h"

#include <QtTest>
#include <functional>
#include <latch>
#include <thread>

using namespace quillet;

namespace {

// Reads up to the terminating NUL, so a text that holds a NUL itself has to be built another way,
// as the "NUL" rows below do. A character such as U+1F600 arrives as two units, a surrogate pair.
QString U(const char16_t* S) {
    return QString::fromUtf16(S);
}

// Turns the name in a data row into the shared object, so that tests can compare by address. Any
// other name, the empty one included, gives null, which getBufferEncoding passes on as "no
// encoding given".
const TEncoding* Shared(const QString& Name) {
    if (Name == "Unicode")
        return &TEncoding::Unicode();
    if (Name == "BigEndianUnicode")
        return &TEncoding::BigEndianUnicode();
    if (Name == "UTF8")
        return &TEncoding::UTF8();
    if (Name == "Default")
        return &TEncoding::Default();
    return nullptr;
}

// Success comes back as text too, so a row can expect it with the same comparison as a message.
// Only EEncodingError is caught; any other exception leaves the function and is not mistaken for a
// result.
QString ErrorOf(const std::function<void()>& Call) {
    try {
        Call();
    } catch (const EEncodingError& e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}

QByteArray AllBytes() {
    QByteArray b(256, Qt::Uninitialized);
    // The counter is an int because a one-byte type could not reach 256 to end the loop. The loop
    // writes all 256 places, which is what allows the array to start uninitialized.
    for (int i = 0; i < 256; ++i)
        b[i] = char(i);
    return b;
}

} // namespace

using TCall = std::function<void()>;
// Makes the function type known to Qt's meta-type system, through which addColumn and QFETCH store
// and fetch the calls of sharedOperationErrors.
Q_DECLARE_METATYPE(TCall)

class TstEncoding : public QObject {
    Q_OBJECT

private slots:
    void getBufferEncoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("skip");
        QTest::newRow("no BOM") << QByteArray("ab") << ""
                                << "Default" << 0;
        QTest::newRow("empty") << QByteArray() << ""
                               << "Default" << 0;
        QTest::newRow("UTF-16 LE") << QByteArray::fromHex("fffe4100") << ""
                                   << "Unicode" << 2;
        // These four bytes are also the UTF-32 LE mark. Only two are skipped, so 00 00 stays
        // behind as text.
        QTest::newRow("FF FE 00 00 is UTF-16 LE") << QByteArray::fromHex("fffe0000") << ""
                                                  << "Unicode" << 2;
        QTest::newRow("UTF-16 BE") << QByteArray::fromHex("feff0041") << ""
                                   << "BigEndianUnicode" << 2;
        QTest::newRow("UTF-8") << QByteArray::fromHex("efbbbf") << ""
                               << "UTF8" << 3;
        QTest::newRow("cut UTF-8 BOM") << QByteArray::fromHex("efbb") << ""
                                       << "Default" << 0;
        QTest::newRow("given and present") << QByteArray::fromHex("efbbbf41") << "UTF8"
                                           << "UTF8" << 3;
        // A given encoding turns detection off: the bytes begin with the UTF-16 LE mark, yet UTF8
        // stays chosen and nothing is skipped.
        QTest::newRow("given, absent") << QByteArray::fromHex("fffe4100") << "UTF8"
                                       << "UTF8" << 0;
        // Default has an empty preamble, so the UTF-8 mark is left in the data and not skipped.
        QTest::newRow("given without BOM") << QByteArray::fromHex("efbbbf") << "Default"
                                           << "Default" << 0;
    }
    void getBufferEncoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, given);
        QFETCH(QString, chosen);
        QFETCH(int, skip);
        // Works both ways: null asks for detection and the call then puts the encoding found here,
        // while a given one must come back unchanged. The call therefore has to stand before the
        // comparison of e.
        const TEncoding* e = Shared(given);
        QCOMPARE(TEncoding::GetBufferEncoding(bytes, e), skip);
        QCOMPARE(e, Shared(chosen));
    }

    void sharedOperationErrors_data() {
        QTest::addColumn<TCall>("call");
        QTest::addColumn<QString>("message");
        // The lambdas run after this function has returned. Capturing u by reference is still
        // valid then, because it refers to the shared object and not to a local; the local array
        // four has to be captured by value.
        const TEncoding& u = TEncoding::Unicode();
        const QByteArray four("abcd");
        QTest::newRow("source missing")
            << TCall([&u] { u.GetString(QByteArray(), 0, 2); }) << "Invalid source array";
        // Positions in a string count from 1, so 0 is already out of bounds. In a TCharArray they
        // count from 0, and the row for arrays needs -1 to fail.
        QTest::newRow("char index below 1")
            << TCall([&u] { u.GetByteCount(QStringLiteral("ab"), 0, 1); })
            << "Character index out of bounds (0)";
        QTest::newRow("char index past end")
            << TCall([&u] { u.GetByteCount(QStringLiteral("ab"), 4, 0); })
            << "Character index out of bounds (4)";
        QTest::newRow("array char index negative")
            << TCall([&u] { u.GetBytes(TCharArray{u'a'}, -1, 1); })
            << "Character index out of bounds (-1)";
        // Position 2 of "ab" leaves one character, so the index passes and the count of 2 is what
        // gets reported.
        QTest::newRow("char count past end")
            << TCall([&u] { u.GetByteCount(QStringLiteral("ab"), 2, 2); }) << "Invalid count (2)";
        QTest::newRow("negative char count")
            << TCall([&u] { u.GetBytes(TCharArray{u'a'}, 0, -1); }) << "Invalid count (-1)";
        QTest::newRow("byte index negative")
            << TCall([&u, four] { u.GetString(four, -1, 1); }) << "Start index out of bounds (-1)";
        // The index is checked even when no bytes are asked for: a count of 0 does not excuse a
        // start of 5 in four bytes.
        QTest::newRow("byte index past end")
            << TCall([&u, four] { u.GetCharCount(four, 5, 0); }) << "Start index out of bounds (5)";
        QTest::newRow("byte count past end")
            << TCall([&u, four] { u.GetChars(four, 2, 3); }) << "Invalid count (3)";
        QTest::newRow("destination index") << TCall([&u] {
            QByteArray out(4, 0);
            u.GetBytes(QStringLiteral("a"), 1, 1, out, 5);
        }) << "Invalid destination index (5)";
        // Two characters take four bytes in UTF-16, but from index 1 only three of the four places
        // are left. The index itself is valid, hence the message about the array.
        QTest::newRow("destination too small") << TCall([&u] {
            QByteArray out(4, 0);
            u.GetBytes(QStringLiteral("ab"), 1, 2, out, 1);
        }) << "Invalid destination array";
        // Four bytes decode to two UTF-16 units, one more than the array holds.
        QTest::newRow("char destination too small") << TCall([&u, four] {
            TCharArray out(1);
            u.GetChars(four, 0, 4, out, 0);
        }) << "Invalid destination array";
        QTest::newRow("convert slice")
            << TCall([&u, four] { TEncoding::Convert(u, TEncoding::UTF8(), four, 3, 2); })
            << "Invalid count (2)";
        QTest::newRow("unknown code page")
            << TCall([] { TEncoding::GetEncoding(12345); }) << "Invalid code page";
        QTest::newRow("UTF-16 is no code page")
            << TCall([] { TEncoding::GetEncoding(1200); }) << "Invalid code page";
        // The slice ends exactly at the end of the data, 2 + 2 = 4, the largest count that fits
        // from there.
        QTest::newRow("valid slice")
            << TCall([&u, four] { u.GetString(four, 2, 2); }) << "(no error)";
    }
    void sharedOperationErrors() {
        QFETCH(TCall, call);
        QFETCH(QString, message);
        QCOMPARE(ErrorOf(call), message);
    }

    void sliceOperations() {
        const TEncoding& be = TEncoding::BigEndianUnicode();
        // The dots show writes outside the slice. "AB" becomes 00 41 00 42 at bytes 1 to 4, and
        // the 2e at either end must survive.
        QByteArray out(6, '.');
        QCOMPARE(be.GetBytes(QStringLiteral("xAB"), 2, 2, out, 1), qsizetype(4));
        QCOMPARE(out, QByteArray::fromHex("2e004100422e"));
        TCharArray chars(3, u'-');
        // Reads the same four bytes back from index 1. The result counts characters, 2, where
        // GetBytes above counted bytes, 4, and the dash at index 0 must stay.
        QCOMPARE(be.GetChars(out, 1, 4, chars, 1), qsizetype(2));
        QCOMPARE(chars, (TCharArray{u'-', u'A', u'B'}));
        // The whole array is converted and no byte-order mark is put in front of the result.
        QCOMPARE(TEncoding::Convert(be, TEncoding::UTF8(), QByteArray::fromHex("00e9")),
                 QByteArray::fromHex("c3a9"));
    }

    // Windows-1252: every byte decodes to one character and encodes back to
    // the same byte, the five undefined ones included.
    void ansiKeepsEveryByte() {
        const TEncoding& ansi = TEncoding::Default();
        const QString text = ansi.GetString(AllBytes());
        QCOMPARE(text.size(), 256);
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0x9F), QChar(0x0178));
        // Windows-1252 assigns no character to these five bytes; each must decode to the control
        // character of the same number, or the way back could not restore it.
        for (int hole : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
            QCOMPARE(text.at(hole), QChar(hole));
        QCOMPARE(text.at(0xE9), QChar(0xE9));
        QCOMPARE(ansi.GetBytes(text), AllBytes());
    }

    void ansiUnmappable_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CJK") << U(u"a\u4E2Db") << QByteArray("a?b");
        // The pair counts as one character: four UTF-16 units go in and three bytes come out.
        QTest::newRow("one ? per astral character") << U(u"a\U0001F600b") << QByteArray("a?b");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
        // Byte 80 is the euro sign, so U+0080 has no byte of its own. U+0081, in contrast, is one
        // of the holes and would be kept.
        QTest::newRow("C1 control outside the holes") << QString(QChar(0x80)) << QByteArray("?");
        // The length is passed because the constructor would otherwise stop at the NUL and give an
        // empty array.
        QTest::newRow("NUL") << QString(QChar(0)) + "x" << QByteArray("\0x", 2);
    }
    void ansiUnmappable() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(TEncoding::Default().GetBytes(text), bytes);
        // The count has to allow for the replacements too, for instance 3 for the four units of
        // the astral row.
        QCOMPARE(TEncoding::Default().GetByteCount(text), bytes.size());
    }

    void utf8Replacement_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("cut sequence") << QByteArray::fromHex("41c3") << U(u"A\uFFFD");
        QTest::newRow("stray continuation") << QByteArray::fromHex("80") << U(u"\uFFFD");
        // ED A0 80 would be U+D800, which UTF-8 does not allow. Each of the three bytes is
        // replaced by itself, not the sequence as a whole.
        QTest::newRow("surrogate") << QByteArray::fromHex("eda080") << U(u"\uFFFD\uFFFD\uFFFD");
        QTest::newRow("astral") << QByteArray::fromHex("f09f9880") << U(u"\U0001F600");
    }
    void utf8Replacement() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(TEncoding::UTF8().GetString(bytes), text);
        // Counts UTF-16 units and not code points, so the four bytes of the astral row give 2.
        QCOMPARE(TEncoding::UTF8().GetCharCount(bytes), text.size());
    }

    void utf8EncodesLoneSurrogateAsReplacement() {
        // Only the surrogate becomes U+FFFD, which is EF BF BD; the "a" after it is kept.
        QCOMPARE(TEncoding::UTF8().GetBytes(QString(QChar(0xDC00)) + "a"),
                 QByteArray::fromHex("efbfbd61"));
    }

    void codePages_data() {
        QTest::addColumn<uint>("codePage");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxCharSize");
        QTest::newRow("Cyrillic 1251")
            << 1251u << QByteArray::fromHex("cff0e8e2e5f2") << U(u"Привет") << 1;
        QTest::newRow("Shift-JIS 932")
            << 932u << QByteArray::fromHex("93fa967b") << U(u"日本") << 2;
        // "+Jjo-" is the encoded run for U+263A, and its "-" only closes the run. The second "-"
        // is text.
        QTest::newRow("UTF-7 65000")
            << 65000u << QByteArray("Hi Mom -+Jjo--!") << U(u"Hi Mom -\u263A-!") << 5;
        QTest::newRow("0 is ANSI") << 0u << QByteArray::fromHex("80") << U(u"\u20AC") << 1;
    }
    void codePages() {
        QFETCH(uint, codePage);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, maxCharSize);
        const std::unique_ptr<TEncoding> e = TEncoding::GetEncoding(codePage);
        QCOMPARE(e->GetString(bytes), text);
        // Compares the text after a round trip and not the bytes, since UTF-7 allows more than one
        // byte form for the same text.
        QCOMPARE(e->GetString(e->GetBytes(text)), text);
        // Both limits reckon with one character more than the three asked for: 4 * 2 = 8 bytes for
        // Shift-JIS, for example.
        QCOMPARE(e->GetMaxByteCount(3), qsizetype(4 * maxCharSize));
        QCOMPARE(e->GetMaxCharCount(3), qsizetype(4));
        // GetEncoding hands over an object the caller owns, so it is not a shared one, even where
        // code page 0 stands for ANSI.
        QVERIFY(!TEncoding::IsStandardEncoding(e.get()));
    }

    void preambles() {
        QCOMPARE(TEncoding::Default().GetPreamble(), QByteArray());
        QCOMPARE(TEncoding::UTF7().GetPreamble(), QByteArray());
        QCOMPARE(TEncoding::UTF8().GetPreamble(), QByteArray::fromHex("efbbbf"));
        QCOMPARE(TEncoding::Unicode().GetPreamble(), QByteArray::fromHex("fffe"));
        QCOMPARE(TEncoding::BigEndianUnicode().GetPreamble(), QByteArray::fromHex("feff"));
        QCOMPARE(TEncoding::ASCII().GetString(QByteArray("ok")), QStringLiteral("ok"));
        QCOMPARE(TEncoding::Unicode().GetMaxCharCount(3), qsizetype(3));
    }

    // A request that loses the race must get the winner's object, and only
    // one object may survive (the sanitizer build reports a leak otherwise).
    void sharedInstanceRace() {
        // Earlier tests have already created the UTF-8 object. Without this the threads would only
        // fetch it, and there would be no race. References taken before this point must not be
        // used afterwards.
        TEncoding::FreeEncodings();
        constexpr int kThreads = 8;
        std::latch start(kThreads);
        std::vector<const TEncoding*> got(kThreads);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
            // The index is captured by value because the loop goes on changing i while the threads
            // run.
            threads.emplace_back([&, i] {
                // Holds each thread until all eight have arrived, so that their first requests
                // fall as close together as possible.
                start.arrive_and_wait();
                // The vector has its full size from the start and each thread writes its own
                // element, so no lock is needed.
                got[size_t(i)] = &TEncoding::UTF8();
            });
        }
        // The results may be read only after every thread has been joined.
        for (std::thread& t : threads)
            t.join();
        for (const TEncoding* e : got)
            QCOMPARE(e, &TEncoding::UTF8());
        QVERIFY(TEncoding::IsStandardEncoding(got[0]));
    }

    // The line list by itself, as the XML settings files use it.
    void stringListLoad_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << "ANSI" << 1252 << QStringList();
        // The mark alone selects the encoding but is no text, so there are no lines. The code page
        // is 0 for the encodings found by a mark.
        QTest::newRow("BOM only") << QByteArray::fromHex("efbbbf") << "UTF-8 BOM" << 0
                                  << QStringList();
        QTest::newRow("mixed breaks")
            << QByteArray("a\r\nb\nc\rd") << "ANSI" << 1252 << QStringList{"a", "b", "c", "d"};
        // Only CR LF counts as one break; two CRs are two, with an empty line between them.
        QTest::newRow("CR CR") << QByteArray("a\r\rb") << "ANSI" << 1252
                               << QStringList{"a", "", "b"};
        // A break ends a line and does not begin another, so no empty line follows the "a". By the
        // same rule the lone break below gives one empty line.
        QTest::newRow("final break") << QByteArray("a\n") << "ANSI" << 1252 << QStringList{"a"};
        QTest::newRow("lone break") << QByteArray("\r") << "ANSI" << 1252 << QStringList{""};
        QTest::newRow("NUL kept") << QByteArray("a\0b\nc", 5) << "ANSI" << 1252
                                  << QStringList{QString::fromUtf16(u"a\0b", 3), "c"};
        // The 42 left over after the last whole unit is dropped.
        QTest::newRow("UCS-2 LE odd byte")
            << QByteArray::fromHex("fffe410042") << "UCS-2 LE" << 0 << QStringList{"A"};
        QTest::newRow("UCS-2 BE") << QByteArray::fromHex("feff0041000a0042") << "UCS-2 BE" << 0
                                  << QStringList{"A", "B"};
        // C3 A9 would be a valid "é" in UTF-8, but without a mark the list does not look for that
        // and reads two ANSI characters.
        QTest::newRow("no UTF-8 test here")
            << QByteArray::fromHex("c3a9") << "ANSI" << 1252 << QStringList{U(u"\u00C3\u00A9")};
    }
    void stringListLoad() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(int, codePage);
        QFETCH(QStringList, lines);
        TStringList list;
        // Emptied first so that the name compared below must come from the load.
        list.EncodingStr.clear();
        list.LoadFromBuffer(bytes);
        QCOMPARE(list.Items(), lines);
        QCOMPARE(list.EncodingStr, name);
        QCOMPARE(list.CodePage, codePage);
    }

    void stringListExplicitEncoding() {
        TStringList list;
        TUTF8Encoding utf8;
        // The name follows the object given, not the data: these bytes have no mark, and the name
        // is still "UTF-8 BOM".
        list.LoadFromBuffer(QByteArray::fromHex("c3a9"), &utf8);
        QCOMPARE(list.Items(), QStringList{U(u"é")});
        QCOMPARE(list.EncodingStr, QStringLiteral("UTF-8 BOM"));
        TMBCSEncoding cyrillic(1251);
        // The second load replaces the lines of the first. The name is "ANSI" for 1251 as well;
        // only CodePage tells it from 1252.
        list.LoadFromBuffer(QByteArray::fromHex("c4e0"), &cyrillic);
        QCOMPARE(list.Items(), QStringList{U(u"Да")});
        QCOMPARE(list.EncodingStr, QStringLiteral("ANSI"));
        QCOMPARE(list.CodePage, 1251);
    }

    // The XML settings writers pass a new UTF-8 object; the BOM option
    // decides whether EF BB BF leads the file.
    void stringListSave_data() {
        QTest::addColumn<bool>("writeBOM");
        QTest::addColumn<QByteArray>("bytes");
        // Both lines end in 0d0a, the last one included.
        QTest::newRow("BOM on") << true << QByteArray::fromHex("efbbbf3c613e0d0ac3a90d0a");
        QTest::newRow("BOM off") << false << QByteArray::fromHex("3c613e0d0ac3a90d0a");
    }
    void stringListSave() {
        QFETCH(bool, writeBOM);
        QFETCH(QByteArray, bytes);
        TStringList list;
        list.SetItems({"<a>", U(u"é")});
        list.WriteBOM = writeBOM;
        TUTF8Encoding utf8;
        QCOMPARE(list.SaveToBuffer(&utf8), bytes);
        QBuffer stream;
        // The buffer must be open for writing before the list is saved to it.
        stream.open(QIODevice::WriteOnly);
        list.SaveToStream(stream, &utf8);
        QCOMPARE(stream.data(), bytes);
    }

    void stringListAnsiDefaultKeepsEveryByte() {
        TStringList list;
        list.LoadFromBuffer(AllBytes());
        QCOMPARE(list.Count(), 3); // split at 0A and at 0D
        QByteArray expected = AllBytes();
        // The run from 0A to 0D is replaced in one step. Replacing the LF first and the CR
        // afterwards would also hit the CR just inserted.
        expected.replace(QByteArray("\n\x0B\x0C\r"), QByteArray("\r\n\x0B\x0C\r\n"));
        // Saving ends the last line with a break that the loaded bytes did not have.
        QCOMPARE(list.SaveToBuffer(), expected + "\r\n");
    }

    // Qt Test calls this once after the last test, when no test still holds a reference to a
    // shared object.
    void cleanupTestCase() { TEncoding::FreeEncodings(); }
};

QTEST_GUILESS_MAIN(TstEncoding)
#include "tst_encoding.moc"
