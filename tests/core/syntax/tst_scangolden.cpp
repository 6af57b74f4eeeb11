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
        lines << model.Line(y).toString();
    return lines.join(QLatin1Char('\n')).toUtf8();
}

// Text typed at a line and column (CR LF breaks the line).
struct TTyped {
    int Line;
    int Column;
    QString Text;
};

QList<TTyped> Edits(std::initializer_list<TTyped> edits) {
    return QList<TTyped>(edits);
}

} // namespace

Q_DECLARE_METATYPE(QList<TTyped>)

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

    // Typing where a restart must find more than the records hold, each
    // keystroke followed by the rescan from the line above it, as in the
    // editor; after every one the records must be those of a fresh pass.
    void editMatchesAFreshPass_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<TTyped>>("edits");
        const QString carry = QStringLiteral("php_carry.php");
        QTest::newRow("php in a script, on its ?> line") << carry << Edits({{3, 1, "1"}});
        QTest::newRow("php in a script, after its ?>") << carry << Edits({{3, 6, ";"}});
        QTest::newRow("php in an attribute value") << carry << Edits({{8, 3, "$y"}});
        QTest::newRow("php in a declaration") << carry << Edits({{12, 1, "1;"}});
        QTest::newRow("php in a script string") << carry << Edits({{16, 1, "$z"}});
        QTest::newRow("php in a style sheet") << carry << Edits({{20, 1, " "}});
        QTest::newRow("a word left in a tag") << carry << Edits({{24, 4, " "}});
        // One-line PHP inside a tag, typed in, then broken over three lines
        // by Enter and typed in on its last line: that rescan starts inside
        // the PHP code, which returns to the attribute value or the
        // declaration.
        QTest::newRow("<a href=\"<?php echo $x; ?>\">")
            << carry << Edits({{25, 20, " "}, {25, 15, "\r\n"}, {26, 6, "\r\n"}, {27, 5, "$y"}});
        QTest::newRow("<!DOCTYPE <?php ?>>")
            << carry << Edits({{26, 17, "1; "}, {26, 17, "\r\n"}, {27, 3, "\r\n"}, {28, 1, "2;"}});
    }
    void editMatchesAFreshPass() {
        QFETCH(QString, file);
        QFETCH(QList<TTyped>, edits);
        const QString path = DataDir + QLatin1Char('/') + file;
        TEditorModel model;
        LoadAndScan(model, path, ModeOfFile(path), TestLists());
        for (const TTyped& e : edits) {
            QVERIFY(e.Line < model.GetLineCount());
            model.InsertTextBlock(e.Text, e.Line, e.Column);
            model.FScanner.RescanFrom(e.Line);
            QCOMPARE(model.FScanner.checkInvariants(), QString());

            TEditorModel fresh;
            LoadDocumentBytes(fresh, FileBytes(model), ModeOfFile(path), TestLists());
            fresh.FScanner.GoScan();
            QCOMPARE(FirstDifference(model.FScanner.Dump(dfInline), fresh.FScanner.Dump(dfInline)),
                     QString());
        }
    }
};

QTEST_GUILESS_MAIN(TstScanGolden)
#include "tst_scangolden.moc"
