// Brace blocks: pairing, levels, stray closing braces, truncation and
// reopening before a pass, the room they keep, and which braces count at all.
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

    // Only "{" (1) and "}" (0) change the blocks; depths keep their sign and
    // size in the record's narrower field.
    void addKeepsEveryField() {
        TCurlBlocks blocks;
        blocks.Add(3, 0, -4, 1);
        blocks.Add(70000, 1, (1 << 30) - 1, 1);
        blocks.Add(9, 2, 0, 7); // not an opening or closing brace
        blocks.Add(12, 3, 0, 0);
        QCOMPARE(blocks.Count(), 2);
        QCOMPARE(blocks.Dump(QStringLiteral("js")),
                 QStringLiteral("B js 3 0 0 0 -4 0\nB js 70000 1 12 3 1073741823 1\n"));
        QCOMPARE(blocks.Blocks()[0].Level, -4);
        QCOMPARE(blocks.Blocks()[1].Level, (1 << 30) - 1);
    }

    // Before a pass from line S, blocks opening at S or later go, blocks
    // closing at S or later reopen, and blocks wholly above S stay as they
    // were.
    void rescanTruncatesAndReopens() {
        TCurlBlocks blocks;
        blocks.Add(1, 0, 1, 1); // 0: lines 0-20
        blocks.Add(1, 2, 2, 1); // 1: lines 2-3
        blocks.Add(1, 3, 0, 0);
        blocks.Add(1, 5, 2, 1);  // 2: lines 5-15
        blocks.Add(1, 12, 3, 1); // 3: lines 12-13
        blocks.Add(1, 13, 0, 0);
        blocks.Add(1, 15, 0, 0);
        blocks.Add(1, 20, 0, 0);
        blocks.Rescan(10);
        QCOMPARE(blocks.Count(), 3);
        QCOMPARE(blocks.Dump(QStringLiteral("php")),
                 QStringLiteral("B php 1 0 1 20 1 0\nB php 1 2 1 3 2 1\nB php 1 5 1 15 2 0\n"));
        QCOMPARE(blocks.Dump(QStringLiteral("php"), true),
                 QStringLiteral("B php 1 0 0 0 1 0\nB php 1 2 1 3 2 1\nB php 1 5 0 0 2 0\n"));
        // A "}" now closes the innermost reopened block.
        blocks.Add(4, 11, 0, 0);
        QCOMPARE(blocks.Blocks()[2].Visit, true);
        QCOMPARE(blocks.Blocks()[2].BEnd.Y, 11);
        blocks.Rescan(0);
        QCOMPARE(blocks.Count(), 0);
    }

    // Room left by growth is given back after the pass, not at every block.
    void trimGivesBackRoom() {
        TCurlBlocks blocks;
        for (int i = 0; i < 1000; ++i)
            blocks.Add(1, i, 1, 1);
        blocks.Rescan(900);
        blocks.Trim();
        QCOMPARE(blocks.Count(), 900);
        QVERIFY(blocks.AllocatedBytes() <= 900 * sizeof(TCurlBlockRec) * 9 / 8);
        const std::size_t held = blocks.AllocatedBytes();
        blocks.Rescan(899);
        blocks.Add(1, 899, 1, 1);
        blocks.Trim();
        QCOMPARE(blocks.AllocatedBytes(), held);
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
