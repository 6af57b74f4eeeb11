// A large file opens while the window goes on answering: events run during
// the load, the status bar shows how far it got, and Escape or closing the
// tab stops it and frees the editor.
#include "ui/TestFiles.h"
#include "ui/app/MainForm.h"
#include "ui/app/StatusBar.h"
#include "ui/app/TabControl.h"
#include "ui/editor/PHPEdit.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace quillet;

class TstLargeFile : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;
    QTemporaryDir FData;
    QString FPath;
    static constexpr int Lines = 400000;

    // The editor whose load is running, if any.
    static TPHPEdit* Loading(const TMainFormQLT& w) {
        for (TPHPEdit* e : w.PHPEdits)
            if (e && e->InLoad())
                return e;
        return nullptr;
    }

    // Opens the file with a timer ticking every few milliseconds; each tick
    // that comes while the load runs is handed to during.
    static int OpenWithTicks(TMainFormQLT& w, const QString& path,
                             const std::function<void(TPHPEdit*)>& during) {
        int ticksInLoad = 0;
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            if (TPHPEdit* e = Loading(w)) {
                ++ticksInLoad;
                during(e);
            }
        });
        ticker.start();
        w.OpenOrActivate(path);
        return ticksInLoad;
    }

private slots:
    void initTestCase() {
        // Plain text keeps the scan pass short; the load is what is watched.
        QByteArray bytes;
        bytes.reserve(Lines * 50);
        for (int i = 0; i < Lines; ++i)
            bytes += "line " + QByteArray::number(i) + " of a large log file, padded out\r\n";
        FPath = WriteTestFile(FDir, QStringLiteral("large.txt"), bytes);
    }

    void answersWhileLoading() {
        TMainFormQLT w(FData.path());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList progress;
        const int ticks = OpenWithTicks(w, FPath, [&](TPHPEdit*) {
            if (w.StatusBar->ProgressShown())
                progress << w.StatusBar->ProgressText();
        });
        QVERIFY2(ticks >= 2, qPrintable(QString::number(ticks)));
        QVERIFY(!progress.isEmpty());
        QVERIFY2(progress.first().startsWith(QStringLiteral("Loading ")),
                 qPrintable(progress.first()));

        QCOMPARE(w.TabControl->GetTabCount(), 1);
        TPHPEdit* e = w.ActiveEdit();
        QVERIFY(e && !e->InLoad());
        QCOMPARE(e->GetLineCount(), Lines);
        QCOMPARE(e->Model().Line(Lines - 1).toString(),
                 QStringLiteral("line %1 of a large log file, padded out").arg(Lines - 1));
        QTRY_VERIFY(!e->InScan());
        QVERIFY(!w.StatusBar->ProgressShown());
    }

    // Typing into the editor while it loads changes nothing; Escape then
    // stops the load, and the tab and its editor go.
    void escapeStops() {
        TMainFormQLT w(FData.path());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QPointer<TPHPEdit> edit;
        OpenWithTicks(w, FPath, [&](TPHPEdit* e) {
            if (edit)
                return;
            edit = e;
            QTest::keyClicks(e, QStringLiteral("typed"));
            QCOMPARE(e->Model().Line(0).toString(), QString());
            QTest::keyClick(e, Qt::Key_Escape);
        });
        QVERIFY(edit);
        QCOMPARE(w.TabControl->GetTabCount(), 0);
        QVERIFY(w.StatusBar->PanelText(3).contains(QStringLiteral("was stopped")));
        QTRY_VERIFY(edit.isNull());
        QVERIFY(!w.StatusBar->ProgressShown());
    }

    void closingTheTabStops() {
        TMainFormQLT w(FData.path());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Another document stays open beside it, untouched.
        const QString small = WriteTestFile(FDir, QStringLiteral("small.php"), "<?php\r\n");
        w.OpenOrActivate(small);
        QPointer<TPHPEdit> edit;
        OpenWithTicks(w, FPath, [&](TPHPEdit* e) {
            if (edit)
                return;
            edit = e;
            w.TabControl->CloseTab(e->FID());
        });
        QVERIFY(edit);
        QCOMPARE(w.TabControl->GetTabCount(), 1);
        QCOMPARE(w.ActiveEdit()->GetDocPath(), small);
        QTRY_VERIFY(edit.isNull());
        QVERIFY(!w.StatusBar->ProgressShown());
    }
};

QTEST_MAIN(TstLargeFile)
#include "tst_largefile.moc"
