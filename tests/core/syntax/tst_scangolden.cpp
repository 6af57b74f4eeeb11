// Golden files: every tests/data/syntax/<name>.<ext> is scanned in the mode of
// its extension and compared with <name>.<ext>.runs, the readable form of
// its line records and brace blocks. A mismatch writes <file>.runs.new and
// names the first differing line. Each file is also rescanned from every
// line on top of the finished pass, which must give the same records.
#include "core/syntax/ScanTestUtil.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace quillet;
using namespace quillet::test;

namespace {

QString ReadText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

class TstScanGolden : public QObject {
    Q_OBJECT
private slots:
    void golden_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("mode");
        const QDir dir(QStringLiteral(QUILLET_TEST_DATA "/syntax"));
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        int count = 0;
        for (const QString& f : files) {
            const QString ext = f.section(QLatin1Char('.'), -1);
            if (!ModesByExtension().contains(ext))
                continue;
            QTest::newRow(qPrintable(f)) << dir.filePath(f) << int(ModesByExtension()[ext]);
            ++count;
        }
        QVERIFY(count > 0);
    }
    void golden() {
        QFETCH(QString, path);
        QFETCH(int, mode);
        TScanDoc doc(ReadText(path), TScanMode(mode));
        QCOMPARE(doc.Scanner.checkInvariants(), QString());
        const QString actual = InlineDump(doc);
        const QString runsPath = path + QStringLiteral(".runs");
        const QString expected = ReadText(runsPath) + QLatin1Char('\n');
        if (actual != expected) {
            QFile out(runsPath + QStringLiteral(".new"));
            if (out.open(QIODevice::WriteOnly))
                out.write(actual.toUtf8());
            const QStringList a = actual.split(QLatin1Char('\n'));
            const QStringList e = expected.split(QLatin1Char('\n'));
            int line = 0;
            while (line < a.size() && line < e.size() && a[line] == e[line])
                ++line;
            const QString msg = QStringLiteral("%1:%2: expected\n  %3\nactual\n  %4")
                                    .arg(runsPath)
                                    .arg(line + 1)
                                    .arg(line < e.size() ? e[line] : QString(),
                                         line < a.size() ? a[line] : QString());
            QFAIL(qPrintable(msg));
        }

        // Restarting on top of the finished pass, from any line, rewrites the
        // same records: the start state, the levels and the blocks before the
        // start line are all the previous pass left behind.
        for (int start = 1; start < doc.Lines.Count(); ++start) {
            doc.Scanner.SetScanStartLine(start + 1);
            doc.Scanner.GoScan();
            QCOMPARE(InlineDump(doc), actual);
        }
    }
};

QTEST_GUILESS_MAIN(TstScanGolden)
#include "tst_scangolden.moc"
