// The pass steps over characters that change nothing and reads word runs in
// one go; on random mixes of every token the rules react to, in every mode,
// the records must equal those of reading every character through the rules.
#include "core/syntax/ScanTestUtil.h"
#include "core/syntax/ScannerProbe.h"

#include <QRandomGenerator>
#include <QTest>

using namespace quillet;
using namespace quillet::test;

namespace {

QString RandomText(QRandomGenerator& rng) {
    static const QStringList tokens = {
        "<?php",      "<?=",       "<?",        "?>",      "<",        ">",    "/",
        "*",          "'",         "\"",        "\\",      "{",        "}",    "(",
        ")",          "<script>",  "</script>", "<style>", "</STYLE>", "<!--", "-->",
        "<!DOCTYPE",  "$",         "$$",        "echo",    "strlen",   "Math", "floor",
        "color",      "font-size", "div",       "class",   "onclick",  "1",    "0x1F",
        "-",          ":",         "::",        " ",       "  ",       "\n",   "\n",
        "#",          "//",        "/*",        "*/",      "=",        "é",    QString(QChar(0)),
        "\U0001F600", "<p ",       "</p>",      "<br/>",   "<a href=", "\t"};
    QString text;
    const int n = rng.bounded(1, 120);
    for (int i = 0; i < n; ++i)
        text += tokens[rng.bounded(int(tokens.size()))];
    return text;
}

} // namespace

class TstScanFastPath : public QObject {
    Q_OBJECT
private slots:
    void sameAsRuleByRule() {
        QRandomGenerator rng(20261215);
        for (int round = 0; round < 400; ++round) {
            const QString text = RandomText(rng);
            for (int mode = smPHP; mode <= smTXT; ++mode) {
                TScanDoc fast(text, TScanMode(mode));
                TScanDoc slow{QString(), TScanMode(mode)};
                TScannerProbe::SetSkipInert(slow.Scanner, false);
                slow.Edit(text, 0);
                const QString where = QStringLiteral("mode %1, text %2").arg(mode).arg(text);
                QVERIFY2(fast.Scanner.checkInvariants().isEmpty(), qPrintable(where));
                const QString diff = FirstDifference(InlineDump(fast), InlineDump(slow));
                QVERIFY2(diff.isEmpty(), qPrintable(where + "\n" + diff));
            }
        }
    }

    // Whatever the bytes, every mode yields complete records: binary junk
    // read as Latin-1, a 5 MB line, an unclosed comment over many lines.
    void anyInputGivesCompleteRecords() {
        QRandomGenerator rng(7);
        QByteArray junk(1 << 16, Qt::Uninitialized);
        for (char& b : junk)
            b = char(rng.bounded(256));
        const QString junkText = QString::fromLatin1(junk);
        for (int mode = smPHP; mode <= smTXT; ++mode) {
            TScanDoc doc(junkText, TScanMode(mode));
            QCOMPARE(doc.Scanner.checkInvariants(), QString());
        }
        const QString unit = QStringLiteral("<?php $a = 'x'; ?><p class=\"c\">t</p> ");
        TScanDoc huge(unit.repeated(5 * 1024 * 1024 / int(unit.size())), smPHP);
        QCOMPARE(huge.Scanner.checkInvariants(), QString());
        QVERIFY(huge.Scanner.LineStates()[0].Max > 100000);

        TScanDoc comment(QStringLiteral("<?php /*\n") + QStringLiteral("$a = 1;\n").repeated(5000),
                         smPHP);
        QCOMPARE(comment.Scanner.LineStates()[5000].Pos(0), ScanComment);
        QCOMPARE(comment.Scanner.checkInvariants(), QString());
    }
};

QTEST_GUILESS_MAIN(TstScanFastPath)
#include "tst_scanfastpath.moc"
