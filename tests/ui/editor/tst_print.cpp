/*
 * Prints documents through the main form's print action and checks the resulting PDF with external
 * command-line tools. A test queues an output path in the scripted prompts first, because
 * triggering the action consumes it, then reads the page count and the text back from the file.
 * Page limits are not fixed numbers: they come from LinesPerPage on a printer set up here, so that
 * setup has to agree with the dialog's. Tests share two temporary directories, one for the form's
 * data and one for documents and PDFs.
 */
#include "ui/ScriptedPrompts.h"
#include "ui/TestFiles.h"
#include "ui/app/MainForm.h"
#include "ui/editor/EditPrint.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillet;

// Print through the scripted dialog, read back with poppler's tools.
class TstPrint : public QObject {
    Q_OBJECT

    QTemporaryDir FData;
    QTemporaryDir FDir;

    static QString Run(const QString& tool, const QStringList& args) {
        QProcess p;
        p.start(tool, args);
        // A tool that cannot start, runs past 60 seconds or exits non-zero yields a marker text
        // instead of output, so the failure shows up in the caller's comparison.
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return QStringLiteral("<%1 failed>").arg(tool);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static int Pages(const QString& pdf) {
        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
        // The 6 skips "Pages:" itself, so "Pages:   3" gives 3. The failure marker of Run has no
        // such label and gives -1, which matches no expected count.
        return at < 0 ? -1 : info.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
    }
    // The printed lines, as pdftotext reads them; blank ones left out.
    static QStringList Text(const QString& pdf) {
        QStringList lines;
        for (const QString& l :
             Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                 .split(u'\n')) {
            // pdftotext marks page breaks with a form feed, which can land in front of the next
            // page's first line.
            const QString t = l.trimmed().remove(u'\f');
            if (!t.isEmpty())
                lines << t;
        }
        return lines;
    }
    // Lines per page of an A4 PDF printer like the scripted dialog's.
    static int PerPage() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return LinesPerPage(printer);
    }

private slots:
    void initTestCase() {
        // A skip in initTestCase skips the test functions too.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed (scripts/setup.sh installs it)");
    }

    void printFont() {
        const QFont f = PrintFont();
        QCOMPARE(f.family(), QStringLiteral("Arial Narrow"));
        QVERIFY(f.bold());
        QCOMPARE(f.pointSizeF(), 15.75);
        QCOMPARE(PrintColor(), QColor(0xC0, 0xC0, 0xC0));
    }

    void pages_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        const int n = PerPage();
        // The last row needs its 5 extra lines to fit on a third page. With n = 60 the rows are 0,
        // 60, 61 and 125 lines for 1, 1, 2 and 3 pages.
        QVERIFY(n > 20);
        QTest::newRow("empty document") << 0 << 1;
        QTest::newRow("one page full") << n << 1;
        QTest::newRow("one more") << n + 1 << 2;
        QTest::newRow("three pages") << 2 * n + 5 << 3;
    }
    void pages() {
        QFETCH(int, lines);
        QFETCH(int, pages);
        TScriptedPrompts prompts;
        TMainFormQLT w(FData.path());
        QByteArray text;
        for (int i = 0; i < lines; ++i)
            text += "Line " + QByteArray::number(i + 1) + " \tof the text\r\n";
        const QString path = WriteTestFile(FDir, "doc.php", text);
        w.OpenOrActivate(path);
        // The line count in the name keeps the rows from sharing one PDF.
        const QString pdf = FDir.filePath(QStringLiteral("out%1.pdf").arg(lines));
        prompts.PrintFiles << pdf;
        w.ItPrint->trigger();
        QCOMPARE(prompts.PrintedDocNames, QStringList{"doc.php"});
        QCOMPARE(Pages(pdf), pages);
        QStringList expected;
        for (int i = 0; i < lines; ++i)
            expected << QStringLiteral("Line %1   of the text").arg(i + 1);
        // Tabs were loaded as two blanks; pdftotext's layout may widen gaps.
        QStringList got = Text(pdf);
        for (QString& l : got)
            l = l.simplified();
        for (QString& l : expected)
            l = l.simplified();
        QCOMPARE(got, expected);
    }

    void cancelledDialogPrintsNothing() {
        TScriptedPrompts prompts;
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        const QStringList before = QDir(FDir.path()).entryList();
        // An empty path plays the cancelled dialog; the document name is still recorded.
        prompts.PrintFiles << QString();
        w.ItPrint->trigger();
        QCOMPARE(prompts.PrintedDocNames, QStringList{"untitled 1"});
        QCOMPARE(QDir(FDir.path()).entryList(), before);
    }

    void unwritableTargetIsAnError() {
        TScriptedPrompts prompts;
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        const QString blocker = WriteTestFile(FDir, "plain", "x");
        prompts.PrintFiles << blocker + QStringLiteral("/out.pdf");
        // "plain" is a regular file, so nothing can be created beneath it. The handler is called
        // directly so that the exception does not have to pass through Qt's signal delivery.
        QVERIFY_THROWS_EXCEPTION(std::exception, w.ItPrintClick());
    }

    void printWithoutDocumentIsOff() {
        TMainFormQLT w(FData.path());
        QVERIFY(!w.ItPrint->isEnabled());
        w.ItNewClick();
        QVERIFY(w.ItPrint->isEnabled());
    }
};

QTEST_MAIN(TstPrint)
#include "tst_print.moc"
