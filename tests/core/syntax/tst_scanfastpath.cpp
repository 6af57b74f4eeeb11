// The pass steps over characters that change nothing and reads word runs in
// one go; on random mixes of every token the rules react to, in every mode,
// the records must equal those of reading every character through the rules.
#include "core/syntax/ScanTestUtil.h"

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

class TestScanFastPath : public QObject {
    Q_OBJECT
private slots:
    void sameAsRuleByRule() {
        QRandomGenerator rng(20261215);
        for (int round = 0; round < 400; ++round) {
            const QString text = RandomText(rng);
            for (int mode = smPHP; mode <= smTXT; ++mode) {
                TScanDoc fast(text, TScanMode(mode));
                TScanDoc slow{QString(), TScanMode(mode)};
                slow.Scanner.FSkipInert = false;
                slow.Edit(text, 0);
                const QString where = QStringLiteral("mode %1, text %2").arg(mode).arg(text);
                QVERIFY2(fast.Scanner.checkInvariants().isEmpty(), qPrintable(where));
                const QString diff = FirstDifference(InlineDump(fast), InlineDump(slow));
                QVERIFY2(diff.isEmpty(), qPrintable(where + "\n" + diff));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestScanFastPath)
#include "tst_scanfastpath.moc"
