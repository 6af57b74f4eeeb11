/*
 * Checks a list of file paths with their positions: its XML form in memory and on disk, moving a
 * path to the top, and the paths offered to the menu. Rec and Numbered build lists, and Dump turns
 * a list into text so that one string comparison covers its slots. FileEntry, Head and Tail spell
 * out the file format by hand, independently of the writer under test. Reading is judged by both
 * the result code and the list, because a broken file can still leave entries behind.
 */
#include "core/settings/HistoryFile.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillet;

namespace {

// X defaults to 1, so an expected X of 0 has to be passed explicitly.
THistoryRec Rec(const QString& path, int x = 1, int y = 0, int pos = 0) {
    THistoryRec r;
    r.Path = path;
    r.X = x;
    r.Y = y;
    r.ScrPos = pos;
    return r;
}

// The used slots as "path x y pos" lines, so a comparison shows them all.
QString Dump(const THistoryList& list) {
    QStringList lines;
    for (int i = 0; i < THistoryList::Size; ++i) {
        const THistoryRec& r = list[i];
        // A slot is skipped only when all four fields are blank, so an entry with no path but X 4
        // still shows. The slot number in front of each line exposes gaps and shifts.
        if (r.Path.isEmpty() && r.X == 0 && r.Y == 0 && r.ScrPos == 0)
            continue;
        lines
            << QStringLiteral("%1: %2 %3 %4 %5").arg(i).arg(r.Path).arg(r.X).arg(r.Y).arg(r.ScrPos);
    }
    return lines.join(u'\n');
}

// A list of n entries "/f/<i>.php" with caret and scroll from i.
THistoryList Numbered(int n) {
    THistoryList list;
    // n must not exceed THistoryList::Size, as slots are filled by index. Slot 5 gets X 6, Y 10
    // and ScrPos 5, so swapped fields show up.
    for (int i = 0; i < n; ++i)
        list[i] = Rec(QStringLiteral("/f/%1.php").arg(i), i + 1, 2 * i, i);
    return list;
}

// The path is inserted as it is, so callers must pass it already escaped.
QByteArray FileEntry(const QByteArray& path, int x, int y, int pos) {
    return "  <File>\r\n    <Path>" + path + "</Path>\r\n    <X>" + QByteArray::number(x) +
           "</X>\r\n    <Y>" + QByteArray::number(y) + "</Y>\r\n    <Pos>" +
           QByteArray::number(pos) + "</Pos>\r\n  </File>\r\n";
}

const QByteArray Head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<Quillet>\r\n";
const QByteArray Tail = "</Quillet>\r\n";

} // namespace

class TstHistory : public QObject {
    Q_OBJECT

private slots:
    void fileBytes() {
        THistoryList list;
        list[0] = Rec(QString::fromUtf8("/w/a&b <c> \xc3\xa9.php"), 5, 12, 3);
        // CR, LF and tab are expected as character references. An XML parser turns a literal CR LF
        // into one LF, so the path would come back changed.
        list[1] = Rec(QStringLiteral("/w/line\r\nbreak\tand tab"), 1, 0, 0);
        QByteArray expected = Head;
        expected += FileEntry("/w/a&amp;b &lt;c&gt; \xc3\xa9.php", 5, 12, 3);
        expected += FileEntry("/w/line&#13;&#10;break&#9;and tab", 1, 0, 0);
        // Unused slots are written too, as entries with an empty path and zeros.
        for (int i = 2; i < THistoryList::Size; ++i)
            expected += FileEntry("", 0, 0, 0);
        expected += Tail;
        QCOMPARE(WriteHistoryXml(list), expected);

        THistoryList back;
        QCOMPARE(ReadHistoryXml(expected, back), hrRead);
        QCOMPARE(Dump(back), Dump(list));
    }

    // XML 1.0 cannot hold a bell, a NUL or half a surrogate pair. The round trip must drop just
    // those entries and close the gap, so good2 moves from slot 4 to slot 1, while the complete
    // pair of the emoji survives.
    void controlCharactersLeaveOnlyTheirEntry() {
        THistoryList list;
        list[0] = Rec(QStringLiteral("/w/good1"));
        list[1] = Rec(QStringLiteral("/w/bell\x07"));
        list[2] = Rec(QStringLiteral("/w/nul") + QChar(0) + QStringLiteral("x"));
        list[3] = Rec(QStringLiteral("/w/half") + QChar(0xD800));
        list[4] = Rec(QStringLiteral("/w/good2"), 3, 4, 5);
        list[5] = Rec(QStringLiteral("/w/\U0001F600 emoji"));
        THistoryList back;
        QCOMPARE(ReadHistoryXml(WriteHistoryXml(list), back), hrRead);
        THistoryList expected;
        expected[0] = list[0];
        expected[1] = list[4];
        expected[2] = list[5];
        QCOMPARE(Dump(back), Dump(expected));
    }

    void read_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("expected");

        QByteArray hundredOne = Head;
        for (int i = 0; i < 101; ++i)
            hundredOne += FileEntry("/f/" + QByteArray::number(i) + ".php", i + 1, 2 * i, i);
        hundredOne += Tail;
        QTest::newRow("100 entries, the 101st ignored")
            << hundredOne << int(hrRead) << Dump(Numbered(100));

        // A missing child leaves its field at zero and is no error. An entry without a Path still
        // takes up a slot.
        THistoryList partial;
        partial[0] = Rec(QStringLiteral("/a"), 0, 7, 0);
        partial[1] = Rec(QString(), 4, 0, 0);
        QTest::newRow("missing children")
            << Head + "<File><Path>/a</Path><Y>7</Y></File><File><X>4</X></File>" + Tail
            << int(hrRead) << Dump(partial);

        THistoryList others;
        others[0] = Rec(QStringLiteral("/b"), 2, 3, 4);
        QTest::newRow("other elements and children, any root")
            << QByteArray("<Root><Note>x</Note><File><Extra>1</Extra><Path>/b</Path><X>2</X>"
                          "<Y>3</Y><Pos>4</Pos></File><Other/></Root>")
            << int(hrRead) << Dump(others);

        // The complete entry for /a is lost as well here: text that is not well-formed yields an
        // empty list, unlike the bad number below.
        QTest::newRow("not well-formed")
            << Head + FileEntry("/a", 1, 2, 3) + "<File>" << int(hrBroken) << QString();

        // Entries before the fault stay, the broken one with what came before it.
        THistoryList bad;
        bad[0] = Rec(QStringLiteral("/a"), 1, 2, 3);
        // X was read before the fault, so it stays 5; Y and Pos stay 0, and /c is never reached.
        bad[1] = Rec(QStringLiteral("/b"), 5, 0, 0);
        QTest::newRow("bad number")
            << Head + FileEntry("/a", 1, 2, 3) + FileEntry("/b", 5, 0, 0).replace("<Y>0", "<Y>zz") +
                   FileEntry("/c", 1, 1, 1) + Tail
            << int(hrBroken) << Dump(bad);
        // An empty X element counts as a bad number, whereas a missing one is accepted.
        THistoryList empty;
        empty[0] = Rec(QStringLiteral("/a"), 0, 0, 0);
        QTest::newRow("empty number")
            << Head + "<File><Path>/a</Path><X/></File>" + Tail << int(hrBroken) << Dump(empty);
        QTest::newRow("no root") << QByteArray() << int(hrBroken) << QString();
    }
    void read() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        QFETCH(QString, expected);
        THistoryList list;
        QCOMPARE(int(ReadHistoryXml(bytes, list)), result);
        QCOMPARE(Dump(list), expected);
    }

    void files() {
        QTemporaryDir dir;
        THistoryList list = Numbered(3);
        THistoryList back;
        QCOMPARE(LoadHistoryFile(dir.filePath("missing/history.xml"), back), hrMissing);
        // Saving must report failure when the folder does not exist.
        QVERIFY(!SaveHistoryFile(dir.filePath("missing/history.xml"), list));
        const QString path = dir.filePath("history.xml");
        QVERIFY(SaveHistoryFile(path, list));
        QCOMPARE(LoadHistoryFile(path, back), hrRead);
        QCOMPARE(Dump(back), Dump(list));
    }

    void insertTop_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // Slot 5 moves to 0; 0-4 move down one; 99 keeps its entry.
        QStringList moved;
        // The position comes from the inserted record, so the old 6 10 5 of slot 5 gives way to 9
        // 9 9.
        moved << QStringLiteral("0: /f/5.php 9 9 9");
        for (int i = 0; i < 100; ++i)
            if (i != 5)
                moved << QStringLiteral("%1: /f/%2.php %3 %4 %5")
                             .arg(i < 5 ? i + 1 : i)
                             .arg(i)
                             .arg(i + 1)
                             .arg(2 * i)
                             .arg(i);
        // As text "10: " sorts before "1: ", so both sides need the same sort. The slot number is
        // part of each line, so a wrong position still fails.
        moved.sort(); // Dump lists slots in order; compare as sorted lines
        QTest::newRow("slot 5 to 0") << "/f/5.php" << moved.join(u'\n');

        // A new path pushes everything down: slot 99's entry is lost.
        QStringList pushed;
        pushed << QStringLiteral("0: /new 9 9 9");
        for (int i = 0; i < 99; ++i)
            pushed << QStringLiteral("%1: /f/%2.php %3 %4 %5")
                          .arg(i + 1)
                          .arg(i)
                          .arg(i + 1)
                          .arg(2 * i)
                          .arg(i);
        pushed.sort();
        QTest::newRow("new path") << "/new" << pushed.join(u'\n');
    }
    void insertTop() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        THistoryList list = Numbered(100);
        list.InsertTop(Rec(path, 9, 9, 9));
        QStringList lines = Dump(list).split(u'\n');
        lines.sort();
        QCOMPARE(lines.join(u'\n'), expected);
    }

    void menuShowsTwentyAndStopsAtAGap() {
        const THistoryList full = Numbered(21);
        const QStringList menu = full.MenuPaths();
        QCOMPARE(menu.size(), 20);
        QCOMPARE(menu.last(), QStringLiteral("/f/19.php"));
        // Slots 3 and 4 are still filled, but the menu ends at the first empty slot.
        THistoryList gap = Numbered(5);
        gap[2] = THistoryRec{};
        QCOMPARE(gap.MenuPaths(), QStringList({"/f/0.php", "/f/1.php"}));
        // The 21st stays in the file.
        THistoryList back;
        QCOMPARE(ReadHistoryXml(WriteHistoryXml(full), back), hrRead);
        QCOMPARE(back[20].Path, QStringLiteral("/f/20.php"));
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TstHistory)
#include "tst_history.moc"
