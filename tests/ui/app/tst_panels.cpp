#include "ui/TestFiles.h"
#include "ui/app/FileExplorer.h"
#include "ui/app/LeftPanel.h"
#include "ui/app/MainForm.h"
#include "ui/app/TabControl.h"
#include "ui/debugger/DebugPanel.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QFileSystemModel>
#include <QSplitter>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillet;

// The left panel with the file explorer, its splitter, and the debug panel's
// frame below.
class TstPanels : public QObject {
    Q_OBJECT

    QTemporaryDir FData;
    QTemporaryDir FDir;

    // Drags the left splitter's handle by dx pixels.
    static void DragLeftSplitter(TMainFormQLT& w, int dx) {
        QSplitterHandle* h = w.LeftSplitter->handle(1);
        const QPoint from = h->rect().center();
        QTest::mousePress(h, Qt::LeftButton, {}, from);
        // One move: the handle follows, and a second point would be taken
        // from where it went.
        QTest::mouseMove(h, from + QPoint(dx, 0));
        QTest::mouseRelease(h, Qt::LeftButton, {}, from + QPoint(dx, 0));
    }

    // Selects the explorer's node of path, once its folder has been read.
    static bool SelectInExplorer(TMainFormQLT& w, const QString& path) {
        w.ShellTree->Reveal(QFileInfo(path).path());
        QFileSystemModel* m = w.ShellTree->FileModel();
        const bool loaded = QTest::qWaitFor([&] {
            const QModelIndex i = m->index(path);
            return i.isValid() && m->rowCount(i.parent()) > 0 && !m->filePath(i).isEmpty();
        });
        w.ShellTree->setCurrentIndex(m->index(path));
        return loaded && w.ShellTree->SelectedPath() == path;
    }

private slots:
    void panelRule() {
        TMainFormQLT w(FData.path());
        w.resize(900, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.LeftPanel->width(), 200);
        DragLeftSplitter(w, 60);
        QTRY_COMPARE(w.LeftPanel->width(), 260);

        // File Explorer off: the panel has no page left (Class View is off
        // too) and goes; back on, it returns at its width, its page in front.
        w.ViewSettings.ShowClassView = false;
        w.ItFileExplorer->trigger();
        QVERIFY(!w.ItFileExplorer->isChecked());
        QVERIFY(w.LeftPanel->isHidden());
        QVERIFY(!w.LeftSplitter->handle(1)->isEnabled());
        w.ItFileExplorer->trigger();
        QVERIFY(w.LeftPanel->isVisible());
        QVERIFY(w.LeftSplitter->handle(1)->isEnabled());
        QCOMPARE(w.LeftPanel->currentWidget(), static_cast<QWidget*>(w.ShellTree));
        QTRY_COMPARE(w.LeftPanel->width(), 260);

        // With Class View on, the panel stays when File Explorer goes.
        w.ViewSettings.ShowClassView = true;
        w.ItFileExplorer->trigger();
        QVERIFY(w.LeftPanel->isVisible());
        QVERIFY(!w.LeftPanel->isTabVisible(w.LeftPanel->indexOf(w.ShellTree)));
    }

    void splitterLimits_data() {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("width");
        QTest::newRow("below 150") << -150 << 150;
        QTest::newRow("beyond 500") << 500 << 500;
    }
    void splitterLimits() {
        QFETCH(int, dx);
        QFETCH(int, width);
        TMainFormQLT w(FData.path());
        w.resize(1000, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        DragLeftSplitter(w, dx);
        QTRY_COMPARE(w.LeftPanel->width(), width);
        // Never collapsed, whatever the drag.
        DragLeftSplitter(w, -1000);
        QTRY_COMPARE(w.LeftPanel->width(), TLeftPanel::MinWidth);
    }

    void explorerOpensFilesOnly() {
        QVERIFY(QDir(FDir.path()).mkpath("folder"));
        const QString first = WriteTestFile(FDir, "a.php", "<?php\r\n");
        const QString second = WriteTestFile(FDir, "b.txt", "b\r\n");
        WriteTestFile(FDir, ".hidden", "h\r\n");
        TMainFormQLT w(FData.path());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // The home folder is open at start; hidden entries are not listed.
        QFileSystemModel* m = w.ShellTree->FileModel();
        QCOMPARE(w.ShellTree->SelectedPath(), QDir::homePath());
        QVERIFY(SelectInExplorer(w, first));
        QTRY_COMPARE(m->rowCount(m->index(FDir.path())), 3);

        // The first file of its folder opens too.
        w.ShellTreeDblClick();
        QCOMPARE(w.TabControl->GetTabCount(), 1);
        QCOMPARE(w.ActiveEdit()->GetDocPath(), first);

        QVERIFY(SelectInExplorer(w, second));
        w.ShellTreeDblClick();
        QCOMPARE(w.TabControl->GetTabCount(), 2);

        // An open file is selected, not opened twice.
        QVERIFY(SelectInExplorer(w, first));
        w.ShellTreeDblClick();
        QCOMPARE(w.TabControl->GetTabCount(), 2);
        QCOMPARE(w.ActiveEdit()->GetDocPath(), first);

        // A folder and the root never reach the loader.
        QVERIFY(SelectInExplorer(w, FDir.filePath("folder")));
        w.ShellTreeDblClick();
        w.ShellTree->setCurrentIndex(m->index(QStringLiteral("/")));
        QVERIFY(w.ShellTree->SelectedIsRoot());
        w.ShellTreeDblClick();
        QCOMPARE(w.TabControl->GetTabCount(), 2);
    }

    void debugPanelBelowBoth() {
        TMainFormQLT w(FData.path());
        w.resize(900, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.DebugPanel->isHidden());
        // Below the left panel and the editors, over the whole width.
        QCOMPARE(w.BottomSplitter->widget(0), static_cast<QWidget*>(w.LeftSplitter));
        QCOMPARE(w.BottomSplitter->widget(1), static_cast<QWidget*>(w.DebugPanel));
        QVERIFY(!w.BottomSplitter->childrenCollapsible());
    }
};

QTEST_MAIN(TstPanels)
#include "tst_panels.moc"
