// Loading and saving documents: encoding recognition with the UTF-8 test,
// line breaks, tabs, NUL, byte-exact round trips, and file errors that leave
// the old file as it was.
#include "core/text/DocumentFile.h"
#include "core/text/Errors.h"
#include "core/text/Utf8Test.h"

#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillet;

namespace {

QString U(const char16_t* S) {
    return QString::fromUtf16(S);
}

QByteArray AllBytes() {
    QByteArray b(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        b[i] = char(i);
    return b;
}

// What a byte-transparent load and save makes of a file: every line break
// becomes CR LF, a last line gains one, tabs become two blanks.
QByteArray Normalised(const QByteArray& In) {
    QByteArray out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < In.size(); ++i) {
        if (In[i] != '\r' && In[i] != '\n')
            continue;
        out += In.mid(start, i - start) + "\r\n";
        if (In[i] == '\r' && i + 1 < In.size() && In[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < In.size() || In.isEmpty())
        out += In.mid(start) + "\r\n";
    return out.replace('\t', "  ");
}

QByteArray ReadBytes(const QString& Path) {
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void WriteBytes(const QString& Path, const QByteArray& Bytes) {
    QFile f(Path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(Bytes), Bytes.size());
}

TStringList Loaded(const QByteArray& Bytes) {
    TStringList list;
    LoadDocumentBuffer(Bytes, list);
    return list;
}

// The same bytes from a file, which the loader reads a piece at a time. A
// file that cannot be written gives no lines, which fails the comparison.
TStringList LoadedFromFile(const QByteArray& Bytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.txt"));
    QFile f(path);
    TStringList list;
    if (f.open(QIODevice::WriteOnly) && f.write(Bytes) == Bytes.size()) {
        f.close();
        LoadDocumentFile(path, list);
    }
    return list;
}

QString SaveError(const TStringList& List, const QString& Path) {
    try {
        SaveDocumentFile(List, Path);
    } catch (const EFileError& e) {
        return e.Message();
    }
    return QStringLiteral("(saved)");
}

} // namespace

class TstDocumentFile : public QObject {
    Q_OBJECT

private slots:
    void utf8Test_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("passes");
        QTest::newRow("pure ASCII") << QByteArray("abc\r\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("two bytes") << QByteArray::fromHex("c3a9") << true;
        QTest::newRow("cut at end") << QByteArray::fromHex("41c3") << false;
        QTest::newRow("cut by CR") << QByteArray::fromHex("c30d0a") << false;
        QTest::newRow("C0 C1 never lead") << QByteArray::fromHex("c180") << false;
        QTest::newRow("continuation alone") << QByteArray::fromHex("80") << false;
        QTest::newRow("E0 overlong") << QByteArray::fromHex("e08080") << false;
        QTest::newRow("E0 A0") << QByteArray::fromHex("e0a080") << true;
        QTest::newRow("E1-EC") << QByteArray::fromHex("e282ac") << true;
        QTest::newRow("ED 9F") << QByteArray::fromHex("ed9fbf") << true;
        QTest::newRow("ED A0 surrogate") << QByteArray::fromHex("eda080") << false;
        QTest::newRow("ED BF surrogate") << QByteArray::fromHex("edbfbf") << false;
        QTest::newRow("EE-EF") << QByteArray::fromHex("efbfbd") << true;
        QTest::newRow("F0 overlong") << QByteArray::fromHex("f08f8080") << false;
        QTest::newRow("F0 90") << QByteArray::fromHex("f09f9880") << true;
        QTest::newRow("F1-F3") << QByteArray::fromHex("f3bfbfbf") << true;
        QTest::newRow("F4 8F") << QByteArray::fromHex("f48fbfbf") << true;
        QTest::newRow("F4 90 beyond U+10FFFF") << QByteArray::fromHex("f4908080") << false;
        QTest::newRow("F5") << QByteArray::fromHex("f5808080") << false;
        QTest::newRow("third byte bad") << QByteArray::fromHex("e28241") << false;
    }
    void utf8Test() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, passes);
        QCOMPARE(TestUTF8(bytes), passes);
    }

    void load_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << "ANSI" << QStringList{""};
        QTest::newRow("EF BB BF alone")
            << QByteArray::fromHex("efbbbf") << "UTF-8 BOM" << QStringList{""};
        QTest::newRow("C3 A9") << QByteArray::fromHex("c3a9") << "UTF-8" << QStringList{U(u"é")};
        QTest::newRow("C3 at the end")
            << QByteArray::fromHex("41c3") << "ANSI" << QStringList{U(u"AÃ")};
        QTest::newRow("pure ASCII") << QByteArray("<?php\n") << "ANSI" << QStringList{"<?php"};
        QTest::newRow("mixed breaks")
            << QByteArray("a\r\nb\nc\rd") << "ANSI" << QStringList{"a", "b", "c", "d"};
        QTest::newRow("CR CR") << QByteArray("a\r\rb") << "ANSI" << QStringList{"a", "", "b"};
        QTest::newRow("LF CR") << QByteArray("a\n\rb") << "ANSI" << QStringList{"a", "", "b"};
        QTest::newRow("tab") << QByteArray("a\tb") << "ANSI" << QStringList{"a  b"};
        QTest::newRow("tabs in UTF-8")
            << QByteArray("\t\t\xC3\xA9") << "UTF-8" << QStringList{U(u"    é")};
        QTest::newRow("NUL") << QByteArray("a\0b\r\nc", 6) << "ANSI"
                             << QStringList{QString::fromUtf16(u"a\0b", 3), "c"};
        QTest::newRow("surrogate bytes stay ANSI")
            << QByteArray::fromHex("eda080") << "ANSI" << QStringList{U(u"í\u00A0€")};
        QTest::newRow("astral UTF-8")
            << QByteArray::fromHex("f09f98800a") << "UTF-8" << QStringList{U(u"\U0001F600")};
        QTest::newRow("UCS-2 LE") << QByteArray::fromHex("fffe41000d000a004200") << "UCS-2 LE"
                                  << QStringList{"A", "B"};
        QTest::newRow("UCS-2 BE") << QByteArray::fromHex("feff00410009") << "UCS-2 BE"
                                  << QStringList{"A  "};
        QTest::newRow("malformed UTF-8 BOM")
            << QByteArray::fromHex("efbbbf41c3") << "UTF-8 BOM" << QStringList{U(u"A\uFFFD")};
        // Only the file's own BOM is skipped; one more is a character.
        QTest::newRow("second BOM kept") << QByteArray::fromHex("efbbbfefbbbfc3a9") << "UTF-8 BOM"
                                         << QStringList{QChar(0xFEFF) + U(u"é")};
        QTest::newRow("ZWNBSP inside UTF-8")
            << QByteArray::fromHex("41efbbbf") << "UTF-8" << QStringList{U(u"A\uFEFF")};
    }
    void load() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        const TStringList list = Loaded(bytes);
        QCOMPARE(list.Items(), lines);
        QCOMPARE(list.EncodingStr, name);
    }

    void save_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UCS-2 BE of A")
            << "UCS-2 BE" << QStringList{"A"} << QByteArray::fromHex("feff0041000d000a");
        QTest::newRow("UCS-2 LE of A")
            << "UCS-2 LE" << QStringList{"A"} << QByteArray::fromHex("fffe41000d000a00");
        QTest::newRow("UTF-8 BOM")
            << "UTF-8 BOM" << QStringList{U(u"é")} << QByteArray::fromHex("efbbbfc3a90d0a");
        QTest::newRow("UTF-8") << "UTF-8" << QStringList{U(u"é"), ""}
                               << QByteArray::fromHex("c3a90d0a0d0a");
        QTest::newRow("ANSI") << "ANSI" << QStringList{U(u"é€")} << QByteArray::fromHex("e9800d0a");
        QTest::newRow("ANSI unmappable")
            << "ANSI" << QStringList{U(u"a中\U0001F600")} << QByteArray("a??\r\n");
        QTest::newRow("empty document") << "ANSI" << QStringList{""} << QByteArray("\r\n");
        QTest::newRow("UTF-8 lone surrogate")
            << "UTF-8" << QStringList{QString(QChar(0xD800))} << QByteArray::fromHex("efbfbd0d0a");
        QTest::newRow("UCS-2 LE lone surrogate")
            << "UCS-2 LE" << QStringList{QString(QChar(0xD800))}
            << QByteArray::fromHex("fffe00d80d000a00");
        QTest::newRow("unknown name is ANSI")
            << "" << QStringList{U(u"é")} << QByteArray::fromHex("e90d0a");
    }
    void save() {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, bytes);
        TStringList list;
        list.SetItems(lines);
        list.EncodingStr = name;
        QCOMPARE(SaveDocumentBuffer(list), bytes);
    }

    // Load and save without an edit gives the file back, line breaks and
    // tabs aside.
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("saved");
        for (const char* file :
             {"ansi.txt", "utf8.txt", "utf8bom.txt", "ucs2le.txt", "ucs2be.txt"}) {
            const QByteArray b = ReadBytes(QStringLiteral(QUILLET_TEST_DATA "/text/") + file);
            QTest::newRow(file) << b << "" << b;
        }
        QTest::newRow("all 256 bytes") << AllBytes() << "ANSI" << Normalised(AllBytes());
        QTest::newRow("NUL byte") << QByteArray("a\0b", 3) << "ANSI" << QByteArray("a\0b\r\n", 5);
        QTest::newRow("ED A0 80") << QByteArray::fromHex("eda080") << "ANSI"
                                  << QByteArray::fromHex("eda0800d0a");
        QTest::newRow("UTF-8 LF") << QByteArray("\xC3\xA9\n\xC3\xA9") << "UTF-8"
                                  << QByteArray("\xC3\xA9\r\n\xC3\xA9\r\n");
        QTest::newRow("empty") << QByteArray() << "ANSI" << QByteArray("\r\n");
        QTest::newRow("UCS-2 BE odd byte dropped")
            << QByteArray::fromHex("feff004100") << "UCS-2 BE"
            << QByteArray::fromHex("feff0041000d000a");
    }
    void roundTrip() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QByteArray, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.txt");
        WriteBytes(path, bytes);
        TStringList list;
        LoadDocumentFile(path, list);
        if (!name.isEmpty())
            QCOMPARE(list.EncodingStr, name);
        SaveDocumentFile(list, path);
        QCOMPARE(ReadBytes(path), saved);
    }

    void fixturesNameTheirEncoding_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("ansi") << "ansi.txt"
                              << "ANSI";
        QTest::newRow("utf8") << "utf8.txt"
                              << "UTF-8";
        QTest::newRow("utf8bom") << "utf8bom.txt"
                                 << "UTF-8 BOM";
        QTest::newRow("ucs2le") << "ucs2le.txt"
                                << "UCS-2 LE";
        QTest::newRow("ucs2be") << "ucs2be.txt"
                                << "UCS-2 BE";
    }
    void fixturesNameTheirEncoding() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        TStringList list;
        LoadDocumentFile(QStringLiteral(QUILLET_TEST_DATA "/text/") + file, list);
        QCOMPARE(list.EncodingStr, name);
        QCOMPARE(list.Items(),
                 (QStringList{"<?php", U(u"// Grüße, 5 €"), U(u"echo \"café\";"), ""}));
    }

    // A pure-ASCII UTF-8 file is ANSI: a letter typed later is written in
    // the ANSI code page. A conversion changes only the next save.
    void transCode() {
        TStringList list = Loaded("abc");
        QCOMPARE(list.EncodingStr, QStringLiteral("ANSI"));
        list.ReplaceInLine(0, 3, 0, U(u"é"));
        QCOMPARE(SaveDocumentBuffer(list), QByteArray("abc\xE9\r\n"));
        QVERIFY(TransCode(list, "UTF-8 BOM"));
        QCOMPARE(SaveDocumentBuffer(list), QByteArray("\xEF\xBB\xBF"
                                                      "abc\xC3\xA9\r\n"));
        QVERIFY(TransCode(list, "UCS-2 LE"));
        QCOMPARE(SaveDocumentBuffer(list).left(4), QByteArray::fromHex("fffe6100"));
        QVERIFY(!TransCode(list, "UTF-16"));
        QCOMPARE(list.EncodingStr, QStringLiteral("UCS-2 LE"));
        QCOMPARE(list.Items(), QStringList{U(u"abcé")});
    }

    void loadErrorNamesTheFile_data() {
        QTest::addColumn<QString>("relPath");
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("reasonPart");
        QTest::newRow("missing") << "missing.txt" << false << "No such file";
        QTest::newRow("a folder") << "." << false << "directory";
        // Opening a pipe would block until a writer comes.
        QTest::newRow("a pipe") << "pipe" << true << "not a regular file";
    }
    void loadErrorNamesTheFile() {
        QFETCH(QString, relPath);
        QFETCH(bool, fifo);
        QFETCH(QString, reasonPart);
        QTemporaryDir dir;
        const QString path = dir.filePath(relPath);
        if (fifo)
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        TStringList list;
        list.SetItems({"kept"});
        QString message;
        try {
            LoadDocumentFile(path, list);
        } catch (const EFileError& e) {
            message = e.Message();
        }
        QVERIFY2(
            message.startsWith("Cannot open file \"" + QDir::toNativeSeparators(path) + "\". "),
            qPrintable(message));
        QVERIFY2(message.contains(reasonPart, Qt::CaseInsensitive), qPrintable(message));
        QCOMPARE(list.Items(), QStringList{"kept"});
    }

    void saveIntoMissingFolder() {
        QTemporaryDir dir;
        const QString path = dir.filePath("gone/doc.txt");
        const QString message = SaveError(Loaded("x"), path);
        QVERIFY2(message.startsWith("Cannot create file \"" + path + "\". "), qPrintable(message));
    }

    void saveIntoReadOnlyFolderKeepsOldBytes() {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.txt");
        WriteBytes(path, "old");
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        const QString message = SaveError(Loaded("new"), path);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(message.startsWith("Cannot create file \"" + path + "\". "), qPrintable(message));
        QCOMPARE(ReadBytes(path), QByteArray("old"));
    }

    // A write that fails half-way (disk full; here a file-size limit, which
    // holds for root as well) leaves the old file, or no file, and no stray
    // temporary. The small case fits Qt's write buffer, where a failure would
    // only show when the buffer is flushed.
    void failedWriteKeepsOldBytes_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QByteArray>("old");
        QTest::newRow("large") << 1000 << 4096 << QByteArray("old");
        QTest::newRow("small") << 10 << 16 << QByteArray("old");
        QTest::newRow("small, new file") << 10 << 16 << QByteArray();
    }
    void failedWriteKeepsOldBytes() {
        QFETCH(int, lines);
        QFETCH(int, limit);
        QFETCH(QByteArray, old);
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.txt");
        if (!old.isNull())
            WriteBytes(path, old);
        TStringList doc;
        doc.SetItems(QStringList(lines, QString(100, u'x')));
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = saved;
        tight.rlim_cur = rlim_t(limit);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
        const QString message = SaveError(doc, path);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        const QString head = "Cannot write file \"" + path + "\". ";
        QVERIFY2(message.startsWith(head) && message.size() > head.size(), qPrintable(message));
        QCOMPARE(ReadBytes(path), old.isNull() ? QByteArray("(unreadable)") : old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 old.isNull() ? QStringList() : QStringList{"doc.txt"});
    }

    // Random bytes, with the interesting leads over-represented: the loader
    // never fails, and what it loaded survives a save and a second load.
    // Where it read the bytes one to one (ANSI, UTF-8), the save gives the
    // file back with only line breaks and tabs normalised.
    void randomBytesNeverBreakTheLoader() {
        QRandomGenerator rng(20261215);
        const QByteArray seeds[] = {QByteArray::fromHex("fffe"), QByteArray::fromHex("feff"),
                                    QByteArray::fromHex("efbbbf"), QByteArray()};
        const char interesting[] = "\r\n\t\0\x80\x81\x9D\xC3\xA9\xE0\xED\xA0\xF0\xF4\x90\xBF\xFF";
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes = seeds[rng.bounded(4)];
            const int length = int(rng.bounded(40));
            for (int i = 0; i < length; ++i) {
                bytes += rng.bounded(2) ? char(rng.bounded(256))
                                        : interesting[rng.bounded(int(sizeof interesting) - 1)];
            }
            const TStringList first = Loaded(bytes);
            QVERIFY(first.Count() >= 1);
            QVERIFY(IsDocumentEncoding(first.EncodingStr));
            const QByteArray saved = SaveDocumentBuffer(first);
            if (first.EncodingStr == "ANSI" || first.EncodingStr == "UTF-8")
                QCOMPARE(saved, Normalised(bytes));
            const TStringList second = Loaded(saved);
            QCOMPARE(second.Items(), first.Items());
            QCOMPARE(second.EncodingStr, first.EncodingStr);
        }
    }

    // The loader reads, decodes and splits a piece at a time: a line, a
    // tab, a CR LF or a character cut by the end of a piece comes out as if
    // the text were whole. Lengths around every piece size in use (the
    // decoders' 16 K units, the code-page converter's 32 K, the file's 64 K
    // bytes), from a buffer and from a file.
    void breaksAcrossPieces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("length");
        for (const char* name : {"ANSI", "UTF-8", "UTF-8 BOM", "UCS-2 LE", "UCS-2 BE", "bad BOM"})
            for (int around : {16 * 1024, 32 * 1024, 64 * 1024})
                for (int length = around - 10; length <= around + 2; ++length)
                    QTest::addRow("%s %d", name, length) << QString::fromLatin1(name) << length;
    }
    void breaksAcrossPieces() {
        QFETCH(QString, name);
        QFETCH(int, length);
        // A first line of about length units: "é" first (so that an ANSI
        // file is ANSI from its first byte), a tab inside, a character of
        // several bytes or units and a tab last; then CR LF, a line with a
        // tab and a CR, an empty line ended by CR LF, and "é".
        QString first = U(u"é") + QString(length - 4, u'a');
        first[length / 2] = u'\t';
        first += name == "ANSI" ? U(u"é") : U(u"\U0001F600");
        first += u'\t';
        const QString text = first + U(u"\r\nb\tc\r\r\né");
        QStringList lines = {first, U(u"b\tc"), U(u""), U(u"é")};
        for (QString& l : lines)
            l.replace(u'\t', QStringLiteral("  "));
        QByteArray bytes;
        if (name == "ANSI") {
            bytes = text.toLatin1();
        } else if (name == "UTF-8") {
            bytes = text.toUtf8();
        } else if (name == "UTF-8 BOM") {
            bytes = "\xEF\xBB\xBF" + text.toUtf8();
        } else if (name == "bad BOM") { // malformed UTF-8 behind its BOM
            bytes = "\xEF\xBB\xBF" + text.toUtf8() + "\xC3";
            lines.last() += QChar(QChar::ReplacementCharacter);
            name = "UTF-8 BOM";
        } else {
            const bool le = name == "UCS-2 LE";
            bytes = le ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
            for (QChar c : text) {
                const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
                bytes += le ? lo : hi;
                bytes += le ? hi : lo;
            }
        }
        for (const TStringList& list : {Loaded(bytes), LoadedFromFile(bytes)}) {
            QCOMPARE(list.EncodingStr, name);
            QCOMPARE(list.Count(), lines.size());
            for (int i = 0; i < lines.size(); ++i)
                QCOMPARE(list[i], lines[i]);
        }
    }

    // UTF-8 is tested and decoded in one pass: a bad byte far into the file
    // makes all of it ANSI, also the lines already decoded as UTF-8.
    void lateBadByteMakesAllAnsi_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("headLine");
        QTest::newRow("after ASCII") << QByteArray("abc") << "abc";
        QTest::newRow("after UTF-8") << QByteArray("\xC3\xA9") << U(u"Ã©");
    }
    void lateBadByteMakesAllAnsi() {
        QFETCH(QByteArray, head);
        QFETCH(QString, headLine);
        const QByteArray middle(200000, 'x');
        const QByteArray bytes = head + "\n" + middle + "\n\xE9\x80";
        for (const TStringList& list : {Loaded(bytes), LoadedFromFile(bytes)}) {
            QCOMPARE(list.EncodingStr, QStringLiteral("ANSI"));
            QCOMPARE(list.Items(), (QStringList{headLine, QString::fromLatin1(middle), U(u"é€")}));
        }
    }

    // Every character but the three line-break and tab controls, as UTF-8:
    // the loader's own decoder gives what Qt's gives.
    void utf8DecodesEveryCharacter() {
        QString all;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if ((c >= 0xD800 && c <= 0xDFFF) || c == u'\t' || c == u'\n' || c == u'\r')
                continue;
            all += QString::fromUcs4(&c, 1);
        }
        const QByteArray bytes = all.toUtf8();
        const TStringList list = Loaded(bytes);
        QCOMPARE(list.EncodingStr, QStringLiteral("UTF-8"));
        QCOMPARE(list.Count(), 1);
        QStringDecoder qt(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
        QVERIFY(list[0] == QString(qt(bytes)));
        QVERIFY(list[0] == all);
    }

    void cleanupTestCase() { TEncoding::FreeEncodings(); }
};

QTEST_GUILESS_MAIN(TstDocumentFile)
#include "tst_documentfile.moc"
