// F1 without a window: the function name at the caret, its entry in a help
// file's bytes, the files of both languages beside the program, and the
// rows the hint breaks its text into.
#include "AssistFixture.h"

#include "core/assist/AssistSettings.h"
#include "core/assist/HelpLookup.h"
#include "core/assist/HelpWrap.h"
#include "core/assist/PopupPlace.h"

#include <QTemporaryDir>

using namespace quillet;

namespace {

// HelpFilePath puts the file name straight behind the folder, so the closing slash here must stay.
const QString kAppData = QStringLiteral(QUILLET_TEST_DATA "/../../resources/AppData/");

// A failed open leaves this helper but not the test that called it, because QVERIFY returns from
// the function it stands in. The QFile destructor closes the file on return, so the caller can
// read the bytes at once.
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TstShortHelp : public QObject {
    Q_OBJECT
private slots:
    void nameAtCaret_data();
    void nameAtCaret();
    void lookup_data();
    void lookup();
    void helpFiles();
    void wrap_data();
    void wrap();
    void boxSize();
    void popupPlace_data();
    void popupPlace();
};

// A name comes back when a PHP function's name ends at the caret or surrounds it. The other rows
// expect an empty string.
void TstShortHelp::nameAtCaret_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("behind the name") << "<?php strlen^" << int(smPHP) << "strlen";
    QTest::newRow("inside the name") << "<?php str^len($a);" << int(smPHP) << "strlen";
    QTest::newRow("before the parenthesis") << "<?php strlen^($a);" << int(smPHP) << "strlen";
    // One letter of the name must stand before the caret; touching the name from the left is not
    // enough.
    QTest::newRow("before the name") << "<?php ^strlen" << int(smPHP) << "";
    QTest::newRow("column 1") << "^strlen" << int(smPHP) << "";
    QTest::newRow("a variable") << "<?php $strlen^" << int(smPHP) << "";
    QTest::newRow("a string") << "<?php 'strlen^'" << int(smPHP) << "";
    // The word is taken whole, so the known name at its end does not count.
    QTest::newRow("a user function") << "<?php my_strlen^" << int(smPHP) << "";
    QTest::newRow("html text") << "strlen^" << int(smHTML) << "";
    // The line has 12 characters and the caret stands at column 15, so the column before it is
    // empty. At column 13 the same line gives "strlen".
    QTest::newRow("past the line end") << "<?php strlen~~^" << int(smPHP) << "";
    // clang-format on
}

void TstShortHelp::nameAtCaret() {
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(QString, name);
    // The fixture scans the text in its constructor, so the scan state is ready before the name is
    // asked for.
    TAssistDoc doc(text, TScanMode(mode));
    QCOMPARE(GetHelpFuncStr(doc.Model), name);
}

void TstShortHelp::lookup_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The longer name stands first, so a search for "str" that accepted the start of a name would
    // return the text of strlen. The line break inside the first description must survive, while
    // blanks and line breaks at the ends go.
    const QByteArray two = "<FName>strlen</FName><Desc>strlen(string $s):int\r\nLength.</Desc>\r\n"
                           "<FName>str</FName><Desc>  short \r\n</Desc>\r\n";
    // clang-format off
    QTest::newRow("found") << two << "strlen" << "strlen(string $s):int\r\nLength.";
    QTest::newRow("blanks and controls trimmed") << two << "str" << "short";
    QTest::newRow("case-sensitive") << two << "STRLEN" << "";
    QTest::newRow("unknown name") << two << "strle" << "";
    QTest::newRow("empty name") << two << "" << "";
    QTest::newRow("no closing mark")
        << QByteArray("<FName>a</FName><Desc>text") << "a" << "";
    QTest::newRow("no opening mark")
        << QByteArray("<FName>a</FName>text</Desc>") << "a" << "";
    // The search for a description runs on past the next name, so an entry without its own text
    // shows its neighbour's.
    QTest::newRow("the next entry's text")
        << QByteArray("<FName>a</FName><FName>b</FName><Desc>of b</Desc>") << "a" << "of b";
    QTest::newRow("first occurrence")
        << QByteArray("<FName>a</FName><Desc>one</Desc><FName>a</FName><Desc>two</Desc>")
        << "a" << "one";
    // A description of blanks trims to nothing and then looks the same as an unknown name.
    QTest::newRow("empty description")
        << QByteArray("<FName>a</FName><Desc> \r\n </Desc>") << "a" << "";
    QTest::newRow("utf-8")
        << QByteArray("<FName>a</FName><Desc>\xd0\x94\xd0\xbb\xd0\xb8\xd0\xbd\xd0\xb0</Desc>")
        << "a" << QString::fromUtf8("Длина");
    // The byte FF cannot occur in UTF-8. It turns into U+FFFD, which is EF BF BD in the expected
    // string, and the text around it is kept.
    QTest::newRow("bad bytes")
        << QByteArray("<FName>a</FName><Desc>x\xff" "y</Desc>") << "a" << QString::fromUtf8("x\xef\xbf\xbdy");
    // The file is searched as bytes, so the name has to match in its UTF-8 form, where "é" is C3
    // A9.
    QTest::newRow("non-ascii name")
        << QByteArray("<FName>f\xc3\xa9</FName><Desc>e acute</Desc>") << QString::fromUtf8("fé")
        << "e acute";
    // clang-format on
}

void TstShortHelp::lookup() {
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(FindHelpText(file, name), text);
}

// The shipped files: both languages describe strlen, each in its own;
// another HELP_PREF reads the English file; a missing file is no help; an
// install's files are read when the data folder has none.
void TstShortHelp::helpFiles() {
    const QString en = ReadHelpText(kAppData, QStringLiteral("en"), QStringLiteral("strlen"));
    QVERIFY(en.startsWith(QStringLiteral("strlen(string $string):int\r\n")));
    QVERIFY(en.contains(QStringLiteral("length")));
    const QString ru = ReadHelpText(kAppData, QStringLiteral("ru"), QStringLiteral("strlen"));
    QVERIFY(ru.startsWith(QStringLiteral("strlen(string $string):int\r\n")));
    QVERIFY(ru.contains(QChar(0x0434))); // д
    QVERIFY(ru != en);
    // The language must match exactly: a capital or a trailing blank already leads to the English
    // file.
    for (const char* other : {"", "de", "EN", "ru "})
        QCOMPARE(ReadHelpText(kAppData, QString::fromLatin1(other), QStringLiteral("strlen")), en);
    QCOMPARE(HelpFilePath(QStringLiteral("/x/"), QStringLiteral("ru")),
             QStringLiteral("/x/ShortHelp_ru.xml"));

    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // This must run before the file is written below, while the folder is still empty.
    QCOMPARE(ReadHelpText(folder, QStringLiteral("en"), QStringLiteral("strlen")), QString());
    Write(folder + QStringLiteral("ShortHelp_en.xml"), "<FName>strlen</FName><Desc>own</Desc>");
    QCOMPARE(ReadHelpText(folder, QStringLiteral("en"), QStringLiteral("strlen")),
             QStringLiteral("own"));

    // An installed program's folder serves only where the data folder lacks
    // the language's file.
    const QString none = folder + QStringLiteral("none/");
    QCOMPARE(HelpFolder(folder, kAppData, QStringLiteral("en")), folder);
    QCOMPARE(HelpFolder(folder, kAppData, QStringLiteral("ru")), kAppData);
    // An unknown language counts as English here too, and the data folder has the English file by
    // now.
    QCOMPARE(HelpFolder(folder, kAppData, QStringLiteral("xx")), folder);
    // With the file in neither place the data folder is the answer, so the caller still gets a
    // path to work with.
    QCOMPARE(HelpFolder(folder, none, QStringLiteral("ru")), folder);
}

void TstShortHelp::wrap_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rows"); // "|" between rows
    QTest::addColumn<int>("width");
    const QString words = QStringLiteral("abcdefghi ").repeated(12).trimmed(); // 119 characters
    const QString x120 = QString(120, u'x');
    // clang-format off
    QTest::newRow("short") << "abc" << "abc" << 700;
    QTest::newRow("empty") << "" << "" << 700;
    // The first row takes ten words of ten characters, each with its blank, which is exactly 100.
    // The other 19 characters follow, and the width stays at 100 x 7 = 700.
    QTest::newRow("over 100 characters") << words
        << QStringLiteral("abcdefghi ").repeated(10) + u'|' + QStringLiteral("abcdefghi abcdefghi")
        << 700;
    // The blank is character 101 and does not cut the row, so all 102 characters stay together and
    // the box grows to 102 x 7 = 714.
    QTest::newRow("exactly 100 then a blank") << QString(100, u'a') + QStringLiteral(" b")
        << QString(100, u'a') + QStringLiteral(" b") << 714;
    // With no blank to cut at, the row keeps its 120 characters. The width is 121 x 7 = 847, one
    // character more than the row needs.
    QTest::newRow("long word widens") << x120 << x120 << 847;
    QTest::newRow("long word after words") << "ab " + x120 + " cd"
        << "ab |" + x120 + " |cd" << 854;
    // Each carriage return ends a row, so two in succession leave an empty row between them.
    QTest::newRow("carriage returns end rows") << "one\r\ntwo\r\r\nthree" << "one|two||three" << 700;
    QTest::newRow("line feeds dropped") << "one\ntwo" << "onetwo" << 700;
    // The text has 106 characters. The cut falls behind the blank at character 96, and the blank
    // stays on the first row.
    QTest::newRow("end cut at the last blank") << QString(95, u'x') + QStringLiteral(" yyyyyyyyyy")
        << QString(95, u'x') + QStringLiteral(" |yyyyyyyyyy") << 700;
    QTest::newRow("cut before a carriage return") << QString(95, u'x') + QStringLiteral(" yyyyyyyyyy\rz")
        << QString(95, u'x') + QStringLiteral(" |yyyyyyyyyy|z") << 700;
    // clang-format on
}

void TstShortHelp::wrap() {
    QFETCH(QString, text);
    QFETCH(QString, rows);
    QFETCH(int, width);
    const THelpLayout layout = WrapHelpText(text);
    QCOMPARE(layout.Rows.join(u'|'), rows);
    QCOMPARE(layout.Width, width);
    // Each row is 17 high and 5 are added once: four rows give 4 x 17 + 5 = 73.
    QCOMPARE(layout.Height, int(layout.Rows.size()) * 17 + 5);
    // The box may be wider than its longest row but not narrower, hence a bound and not an
    // equality.
    for (const QString& row : layout.Rows)
        QVERIFY2(row.size() * 7 <= layout.Width, qPrintable(row));
}

void TstShortHelp::boxSize() {
    TAssistSettings s;
    QCOMPARE(s.HELP_PREF, QStringLiteral("en"));
    QCOMPARE(WordBoxSize(s), QSize(200, 100));
    s.BoxW = 350;
    s.BoxH = 250;
    QCOMPARE(WordBoxSize(s), QSize(350, 250));
    s.BoxW = 900;
    // Both values lie above their limits and are cut to 500 and 300, even where the excess is 1.
    s.BoxH = 301;
    QCOMPARE(WordBoxSize(s), QSize(500, 300));
    // A negative width is raised to the lower limit of 200.
    s.BoxW = -5;
    QCOMPARE(WordBoxSize(s).width(), 200);
}

void TstShortHelp::popupPlace_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("placed");
    // A screen area of 1000 x 700 at (100, 50); caret lines 17 high.
    // clang-format off
    QTest::newRow("room below") << QPoint(300, 200) << QSize(200, 100) << QPoint(300, 200);
    // The box would end at 680 + 100 = 780, below the area's end at 750. It moves above the caret
    // line: 680 - 17 - 100 = 563.
    QTest::newRow("too low: above the caret line") << QPoint(300, 680) << QSize(200, 100) << QPoint(300, 563);
    // The area ends at 1100, so a box 200 wide can start no further right than 900.
    QTest::newRow("right edge: shifted left") << QPoint(1000, 200) << QSize(200, 100) << QPoint(900, 200);
    QTest::newRow("corner") << QPoint(1050, 700) << QSize(200, 100) << QPoint(900, 583);
    // Above the caret line the box would still end at 883, so it is pushed up to the area's lower
    // edge: 750 - 100 = 650.
    QTest::newRow("caret below the area") << QPoint(300, 900) << QSize(200, 100) << QPoint(300, 650);
    QTest::newRow("left of the area") << QPoint(20, 10) << QSize(200, 100) << QPoint(100, 50);
    // A box wider than the area cannot fit, and its left edge wins: it starts at 100 and runs out
    // on the right.
    QTest::newRow("larger than the area") << QPoint(300, 200) << QSize(1200, 100) << QPoint(100, 200);
    // clang-format on
}

void TstShortHelp::popupPlace() {
    QFETCH(QPoint, at);
    QFETCH(QSize, size);
    QFETCH(QPoint, placed);
    QCOMPARE(PlacePopup(QRect(100, 50, 1000, 700), at, size, 17), placed);
}

// The test runs on a QCoreApplication, so the code under test must manage without fonts, widgets
// or a screen.
QTEST_GUILESS_MAIN(TstShortHelp)
#include "tst_shorthelp.moc"
