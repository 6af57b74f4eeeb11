// Golden files: every tests/data/syntax/<name>.<ext> is opened as the editor
// opens it, scanned in the mode of its extension and compared with
// <name>.<ext>.runs, the readable form of its line records and brace blocks.
// A mismatch writes <file>.runs.new and names the first differing line.
// Each file is also rescanned from every line on top of the finished pass,
// which must give the same records, and edited where a restart needs more
// than the records hold, which must give the records of a fresh pass.
#include "core/syntax/ScanTestUtil.h"

#include "core/editor/DocumentScan.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace quillet;
using namespace quillet::test;

namespace {

const QString DataDir = QStringLiteral(QUILLET_TEST_DATA "/syntax");

QString ReadText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// The model's text as a file holds it, for a fresh model to open.
QByteArray FileBytes(const TEditorModel& model) {
    QStringList lines;
    for (int y = 0; y < model.GetLineCount(); ++y)
        lines << QStringView(model.Line(y)).toString();
    return lines.join(QLatin1Char('\n')).toUtf8();
}

} // namespace

class TstScanGolden : public QObject {
    Q_OBJECT
private slots:
    void golden_data() {
        QTest::addColumn<QString>("path");
        const QDir dir(DataDir);
        int count = 0;
        for (const QString& f : dir.entryList(QDir::Files, QDir::Name)) {
            if (f.endsWith(QLatin1String(".runs")) || f.endsWith(QLatin1String(".runs.new")))
                continue;
            QTest::newRow(qPrintable(f)) << dir.filePath(f);
            ++count;
        }
        QVERIFY(count > 0);
    }
    void golden() {
        QFETCH(QString, path);
        TEditorModel model;
        LoadAndScan(model, path, ModeOfFile(path), TestLists());
        TScanner& scanner = model.FScanner;
        QCOMPARE(scanner.checkInvariants(), QString());
        const QString actual = scanner.Dump(dfInline);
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
        // same records: the start state, the levels, the rest of the carried
        // state and the blocks before the start line are all the previous
        // pass left behind.
        for (int start = 1; start < model.GetLineCount(); ++start) {
            scanner.RescanFrom(start + 1);
            QCOMPARE(FirstDifference(scanner.Dump(dfInline), actual), QString());
        }
    }

    // Typing where a restart must find more than the records hold, then the
    // rescan from the line above, as after a keystroke.
    void editMatchesAFreshPass_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        const QString carry = QStringLiteral("php_carry.php");
        QTest::newRow("php in a script, on its ?> line") << carry << 3 << 1 << "1";
        QTest::newRow("php in a script, after its ?>") << carry << 3 << 6 << ";";
        QTest::newRow("php in an attribute value") << carry << 8 << 3 << "$y";
        QTest::newRow("php in a declaration") << carry << 12 << 1 << "1;";
        QTest::newRow("php in a script string") << carry << 16 << 1 << "$z";
        QTest::newRow("php in a style sheet") << carry << 20 << 1 << " ";
        QTest::newRow("a word left in a tag") << carry << 24 << 4 << " ";
    }
    void editMatchesAFreshPass() {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, typed);
        const QString path = DataDir + QLatin1Char('/') + file;
        TEditorModel model;
        LoadAndScan(model, path, ModeOfFile(path), TestLists());
        QVERIFY(line < model.GetLineCount());
        model.InsertTextBlock(typed, line, column);
        model.FScanner.RescanFrom(line);
        QCOMPARE(model.FScanner.checkInvariants(), QString());

        TEditorModel fresh;
        LoadDocumentBytes(fresh, FileBytes(model), ModeOfFile(path), TestLists());
        fresh.FScanner.GoScan();
        QCOMPARE(FirstDifference(model.FScanner.Dump(dfInline), fresh.FScanner.Dump(dfInline)),
                 QString());
    }
};

QTEST_GUILESS_MAIN(TstScanGolden)
#include "tst_scangolden.moc"
