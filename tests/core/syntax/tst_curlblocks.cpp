// Brace blocks: pairing, levels, stray closing braces, growth, truncation
// and reopening before a pass, and which braces count at all.
#include "core/syntax/ScanTestUtil.h"

#include <QTest>

using namespace quillet;
using namespace quillet::test;

namespace {
// The block lines of the scanner's dump.
QString Blocks(const TScanDoc& doc) {
    QString out;
    for (const QString& line : doc.Scanner.Dump(dfTable).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("B ")))
            out += line + QLatin1Char('\n');
    return out;
}
} // namespace

class TstCurlBlocks : public QObject {
    Q_OBJECT
private slots:
    void scannedBlocks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("blocks");
        QTest::newRow("same line") << "<?php { }" << int(smPHP) << "B php 7 0 9 0 1 1\n";
        QTest::newRow("nested") << "<?php {\n {\n  {\n  }\n }\n}" << int(smPHP)
                                << "B php 7 0 1 5 1 1\nB php 2 1 2 4 2 1\nB php 3 2 3 3 3 1\n";
        QTest::newRow("stray close then open")
            << "<?php }\n{" << int(smPHP) << "B php 1 1 0 0 0 0\n";
        QTest::newRow("close closes innermost open")
            << "<?php { {} {" << int(smPHP)
            << "B php 7 0 0 0 1 0\nB php 9 0 10 0 2 1\nB php 12 0 0 0 2 0\n";
        QTest::newRow("php strings and comments")
            << "<?php '{' \"}\" /* { */ # {\n// }" << int(smPHP) << "";
        QTest::newRow("js strings and comments")
            << "'{' \"}\" /* { */ // {\n{" << int(smJS) << "B js 1 1 0 0 1 0\n";
        QTest::newRow("php inside script counts for php")
            << "<script>{<?php { ?>}</script>" << int(smPHP)
            << "B php 16 0 0 0 1 0\nB js 9 0 20 0 1 1\n";
        QTest::newRow("css braces make no blocks") << "a { b }" << int(smCSS) << "";
        QTest::newRow("html mode has no php") << "<?php { ?>" << int(smHTML) << "";
    }
    void scannedBlocks() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(QString, blocks);
        TScanDoc doc(text, TScanMode(mode));
        QCOMPARE(Blocks(doc), blocks);
    }

    void levelsAtLineEnds() {
        TScanDoc doc(QStringLiteral("<?php {\n{ }\n}\n}"));
        const TStateArray& ar = doc.Scanner.LineStates();
        QCOMPARE(ar[0].LevelPHP, 1);
        QCOMPARE(ar[1].LevelPHP, 1);
        QCOMPARE(ar[2].LevelPHP, 0);
        QCOMPARE(ar[3].LevelPHP, -1);
    }

    void growsInStepsOfForty() {
        TCurlBlockArray arr;
        int count = 0;
        AddCurl(arr, count, 1, 0, 1, 1);
        QCOMPARE(int(arr.size()), 40);
        for (int i = 1; i < 21; ++i)
            AddCurl(arr, count, 1, i, 1, 1);
        QCOMPARE(int(arr.size()), 40); // 40 - 20 < 20 is false before the 21st
        AddCurl(arr, count, 1, 21, 1, 1);
        QCOMPARE(int(arr.size()), 80);
        QCOMPARE(count, 22);
        AddCurl(arr, count, 1, 30, 1, 7); // not an opening or closing brace
        QCOMPARE(count, 22);
    }

    // Before a pass from line S, blocks opening at S or later go, blocks
    // closing at S or later reopen, and blocks wholly above S stay as they
    // were.
    void rescanTruncatesAndReopens() {
        TCurlBlockArray arr;
        int count = 0;
        AddCurl(arr, count, 1, 0, 1, 1); // 0: lines 0-20
        AddCurl(arr, count, 1, 2, 2, 1); // 1: lines 2-3
        AddCurl(arr, count, 1, 3, 0, 0);
        AddCurl(arr, count, 1, 5, 2, 1);  // 2: lines 5-15
        AddCurl(arr, count, 1, 12, 3, 1); // 3: lines 12-13
        AddCurl(arr, count, 1, 13, 0, 0);
        AddCurl(arr, count, 1, 15, 0, 0);
        AddCurl(arr, count, 1, 20, 0, 0);
        RescanCurlBlocks(arr, count, 10);
        QCOMPARE(count, 3);
        QCOMPARE(DumpCurlBlocks(arr, count, "php"),
                 QStringLiteral("B php 1 0 1 20 1 0\nB php 1 2 1 3 2 1\nB php 1 5 1 15 2 0\n"));
        // Entries past the count are cleared by the next rescan, not this one.
        QCOMPARE(arr[3].BBegin.Y, 12);
        RescanCurlBlocks(arr, count, 0);
        QCOMPARE(count, 0);
        QCOMPARE(arr[3].BBegin.Y, 0);
        QCOMPARE(arr[3].Visit, false);
    }

    // Typing inside a block that closes lower down reopens it for the pass,
    // which closes it again at its "}".
    void typingInsideABlock() {
        QStringList lines{"<?php", "function a() {", "}", "function b() {"};
        for (int i = 0; i < 10; ++i)
            lines << "  $x = 1;";
        lines << "}";
        TScanDoc doc(lines.join('\n'));
        const QString before = Blocks(doc);
        QCOMPARE(before, QStringLiteral("B php 14 1 1 2 1 1\nB php 14 3 1 14 1 1\n"));
        lines[6] = "  $x = 2; {";
        lines.insert(7, "  }");
        doc.Edit(lines.join('\n'), 6);
        QCOMPARE(Blocks(doc), QStringLiteral("B php 14 1 1 2 1 1\nB php 14 3 1 15 1 1\n"
                                             "B php 11 6 3 7 2 1\n"));
    }
};

QTEST_GUILESS_MAIN(TstCurlBlocks)
#include "tst_curlblocks.moc"
