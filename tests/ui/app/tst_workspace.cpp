/*
 * Drives the whole main window through its public members and checks how tabs, editors, status
 * bar, file history and styles stay in step. A document's id is its index in PHPEdits and also the
 * id of its tab, so the tests pass the same number to both. Closing happens in two stages: the tab
 * goes at once, while the editor is deleted later by a timer, and tests that look at the freed
 * slot must let the event loop run first. Questions and file dialogs are answered from scripted
 * lists.
 */
#include "core/settings/Styles.h"
#include "core/syntax/ScannerProbe.h"
#include "core/text/Errors.h"
#include "ui/ScriptedPrompts.h"
#include "ui/TestFiles.h"
#include "ui/app/MainForm.h"
#include "ui/app/StatusBar.h"
#include "ui/app/TabControl.h"
#include "ui/editor/PHPEdit.h"
#include "ui/editor/StyleConfigurator.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillet;

class TstWorkspace : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;
    QTemporaryDir FData; // the windows' data folder

    // The file is really written below FDir, and the returned path is what the tests open.
    QString MakeFile(const QString& name, const QByteArray& bytes = "x\r\n") {
        return WriteTestFile(FDir, name, bytes);
    }

    static QStringList Captions(const TMainFormQLT& w) {
        QStringList c;
        for (int i = 0; i < w.TabControl->GetTabCount(); ++i)
            c << w.TabControl->Title(i);
        return c;
    }

    // Lets the deferred-close timers run.
    static void Settle() { QTest::qWait(40); }

private slots:
    void untitledNumber_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("next");
        QTest::newRow("none") << QStringList{} << 1;
        // 1 and 3 are taken, so the gap at 2 is filled before 4 is considered.
        QTest::newRow("gap") << QStringList{"untitled 1", "untitled 3"} << 2;
        // Only the exact form without padding takes a number, so 01 leaves 1 free.
        QTest::newRow("leading zero reserves nothing") << QStringList{"untitled 01"} << 1;
        QTest::newRow("trailing letter reserves nothing")
            << QStringList{"untitled 2a", "untitled 1"} << 2;
        QTest::newRow("saved as untitled 5, no extension")
            << QStringList{"untitled 1", "untitled 2", "untitled 3", "untitled 4", "untitled 5"}
            << 6;
        QTest::newRow("no blank") << QStringList{"untitled1"} << 1;
        QTest::newRow("other files") << QStringList{"a.php", "untitled 2"} << 1;
    }
    void untitledNumber() {
        QFETCH(QStringList, captions);
        QFETCH(int, next);
        QCOMPARE(NextUntitledNumber(captions), next);
    }

    void extensionFilter_data() {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("mode");
        QTest::newRow("php") << ".php" << 1 << int(smPHP);
        QTest::newRow("upper case") << ".PHP" << 1 << int(smPHP);
        QTest::newRow("phtml") << ".phtml" << 1 << int(smPHP);
        QTest::newRow("tsx") << ".tsx" << 2 << int(smJS);
        QTest::newRow("json scans as JS") << ".json" << 3 << int(smJS);
        QTest::newRow("hta") << ".hta" << 4 << int(smHTML);
        QTest::newRow("css") << ".css" << 5 << int(smCSS);
        QTest::newRow("xml") << ".xml" << 6 << int(smXML);
        QTest::newRow("other") << ".md" << 7 << int(smTXT);
        // A lone dot stands for a name without an extension and falls into the same group as
        // unknown ones.
        QTest::newRow("none") << "." << 7 << int(smTXT);
    }
    void extensionFilter() {
        QFETCH(QString, ext);
        QFETCH(int, filter);
        QFETCH(int, mode);
        QCOMPARE(ExtentionFilter(ext), filter);
        // The two calls are chained as filter and then mode. Filters 2 and 3 are distinct but both
        // scan as JS.
        QCOMPARE(int(ScanModeOfFilter(filter)), mode);
    }

    void newDocumentsTakeTheSmallestFreeNumber() {
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        w.ItNewClick();
        w.ItNewClick();
        QCOMPARE(Captions(w), (QStringList{"untitled 1", "untitled 2", "untitled 3"}));
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillet - untitled 3"));
        QCOMPARE(w.ActivDocID, 2);
        QCOMPARE(w.ModeButtons[1]->isChecked(), true); // PHP
        // Id 1 is the second document, "untitled 2", because ids start at 0. Its number becomes
        // free again, but its id does not.
        w.TabControl->CloseTab(1);
        Settle();
        w.ItNewClick();
        QCOMPARE(Captions(w), (QStringList{"untitled 1", "untitled 3", "untitled 2"}));
        // Slots are never reused: the new document is the fourth ever made.
        QCOMPARE(w.ActivDocID, 3);
        QCOMPARE(int(w.PHPEdits.size()), 4);
        // The closed slot stays in the list as a null pointer, so code that walks PHPEdits has to
        // expect gaps.
        QVERIFY(w.PHPEdits[1] == nullptr);
        QCOMPARE(w.PHPEdits[3]->GetDocPath(), QStringLiteral("untitled 2"));
    }

    void openOrActivateComparesExactPaths() {
        TMainFormQLT w(FData.path());
        const QString path = MakeFile("a.php");
        w.OpenOrActivate(path);
        w.ItNewClick();
        w.OpenOrActivate(path);
        QCOMPARE(w.TabControl->GetTabCount(), 2);
        // The second opening found the existing tab and went back to id 0 instead of adding a
        // third.
        QCOMPARE(w.ActivDocID, 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillet - ") + path);
        // Another form of the same path is another document.
        const QString other = FDir.path() + QStringLiteral("/./a.php");
        // Paths are compared as text, so the extra "/./" makes this a different document although
        // it names the same file.
        w.OpenOrActivate(other);
        QCOMPARE(w.TabControl->GetTabCount(), 3);
        QCOMPARE(w.PHPEdits[2]->GetDocPath(), other);
    }

    void loadSetsModeFromExtension() {
        TMainFormQLT w(FData.path());
        w.OpenOrActivate(MakeFile("data.JSON", "{\"a\":\t1}\n"));
        TPHPEdit* e = w.ActiveEdit();
        QVERIFY(e);
        QCOMPARE(int(e->ScanMode()), int(smJS));
        // ExtentionFilter counts .json as 3, while the index kept in the editor is one less.
        QCOMPARE(e->FFilterIndex, 2);
        QCOMPARE(e->GetDocState(), dsOpen);
        // Loading replaces the tab character with two spaces.
        QCOMPARE(e->Model().Line(0), QStringLiteral("{\"a\":  1}"));
        QCOMPARE(w.StatusBar->PanelText(2), QStringLiteral("ANSI"));
        QCOMPARE(w.TabControl->Title(0), QStringLiteral("data.JSON"));
        QVERIFY(w.ModeButtons[2]->isChecked()); // JS
    }

    void missingFileRaisesAndLeavesTheHistory() {
        TMainFormQLT w(FData.path());
        const QString missing = FDir.filePath("gone.php");
        THistoryRec rec;
        rec.Path = missing;
        // The entry is put in first so that its absence afterwards shows that the failed load
        // removed it.
        w.HistoryList.InsertTop(rec);
        try {
            w.LoadDocFromFile(missing);
            QFAIL("no error raised");
        } catch (const EFileError& e) {
            QCOMPARE(e.Message(), "Cannot open file \"" + missing + "\" file not found.");
        }
        QCOMPARE(w.TabControl->GetTabCount(), 0);
        QCOMPARE(w.HistoryList.Find(missing), -1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillet"));
    }

    void historyRestoresTheCaretAndLeaves() {
        TMainFormQLT w(FData.path());
        const QString path = MakeFile("h.php", "a\r\nbb\r\nccc\r\n");
        THistoryRec rec{path, 3, 2, 0};
        w.HistoryList.InsertTop(rec);
        w.OpenOrActivate(path);
        QCOMPARE(w.ActiveEdit()->Model().CaretPos(), (TPos{3, 2}));
        // An open document is not listed in the history; its record is taken out on opening and
        // written back on closing.
        QCOMPARE(w.HistoryList.Find(path), -1);
        // Closing it puts it back on top with its caret.
        w.TabControl->CloseTab(w.ActivDocID);
        // The whole record is compared, so the caret must survive the round trip unchanged.
        QCOMPARE(w.HistoryList[0], rec);
        QCOMPARE(w.ReopenMenu->actions().size(), 1);
    }

    void closingWaitsForTheScanPass() {
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        w.ItNewClick();
        TPHPEdit* first = w.PHPEdits[0];
        // The probe makes the scanner look busy, so the deferred close can be watched while it has
        // to wait.
        TScannerProbe::SetInScan(first->Model().FScanner, true);
        w.TabControl->CloseTab(0);
        QCOMPARE(w.TabControl->GetTabCount(), 1); // the tab goes at once
        Settle();
        QVERIFY(w.PHPEdits[0] == first); // the editor stays while it scans
        // The editor has already been told to stop, but deleting it during a pass would pull the
        // text away from under the scanner.
        QVERIFY(first->Model().FTerminate);
        // With the pass over, the next timer run may delete the editor and clear its own slot too.
        TScannerProbe::SetInScan(first->Model().FScanner, false);
        QTRY_VERIFY(w.PHPEdits[0] == nullptr);
        QVERIFY(w.DocCloseTimer[0] == nullptr);
    }

    void closingTheOnlyTabResetsTheWindow() {
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        QVERIFY(w.ItClose->isEnabled());
        w.TabControl->CloseTab(0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillet"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.StatusBar->PanelText(i), QString());
        for (QAction* a : {w.ItClose, w.ItSelectAll, w.ItSaveAs, w.pmPaste})
            QVERIFY(!a->isEnabled());
        QVERIFY(!w.mdOpen);
        // The mode buttons go grey later than the rest, so this check waits while those above do
        // not.
        QTRY_VERIFY(!w.ModeButtons[0]->isEnabled());
        for (QAction* b : w.ModeButtons)
            QVERIFY(!b->isChecked());
    }

    void saveQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("cancel keeps the tab") << int(TAnswer::Cancel) << false;
        QTest::newRow("no closes unsaved") << int(TAnswer::No) << true;
    }
    void saveQuestion() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        TScriptedPrompts prompts;
        // The prompts object is declared before the window and so is destroyed after it, which
        // keeps it available for the window's whole life.
        prompts.Answers << TAnswer(answer);
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        w.ItNewClick();
        w.PHPEdits[0]->Modify();
        // Selecting the document first makes it the active one, so a cancelled close can be seen
        // to leave ActivDocID at 0.
        w.TabControl->SelectTab(0);
        w.TabControl->CloseTab(0);
        // An entry in Asked is the title and the text, joined by a bar.
        QCOMPARE(prompts.Asked, QStringList{"Save|Save file \"untitled 1\" ?"});
        QCOMPARE(w.TabControl->GetTabCount(), closed ? 1 : 2);
        if (!closed) {
            QCOMPARE(w.ActivDocID, 0);
            QVERIFY(w.PHPEdits[0]->Modified());
        }
    }

    void saveQuestionYesSavesAnOpenFile() {
        TScriptedPrompts prompts;
        prompts.Answers << TAnswer::Yes;
        TMainFormQLT w(FData.path());
        const QString path = MakeFile("s.txt", "old\n");
        w.OpenOrActivate(path);
        w.ActiveEdit()->Model().LoadLines({QStringLiteral("new")});
        // The modified mark is what makes CloseTab ask; an unmodified document closes without a
        // question.
        w.ActiveEdit()->Modify();
        w.TabControl->CloseTab(0);
        QCOMPARE(w.TabControl->GetTabCount(), 0);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file came with a bare line feed and is written back with a carriage return and line
        // feed.
        QCOMPARE(f.readAll(), QByteArray("new\r\n"));
    }

    void saveQuestionYesOnANewDocumentAsksForAName() {
        TScriptedPrompts prompts;
        prompts.Answers << TAnswer::Yes << TAnswer::Yes;
        const QString target = FDir.filePath("saved.php");
        // An empty name stands for a cancelled dialog. The first close uses it up and the second
        // gets the target.
        prompts.FileNames << QString() << target; // first dialog cancelled
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        w.ActiveEdit()->Model().LoadLines({QStringLiteral("<?php")});
        w.ActiveEdit()->Modify();
        w.TabControl->CloseTab(0);
        QCOMPARE(w.TabControl->GetTabCount(), 1); // cancelled dialog keeps it
        // The suggested name is the caption with the PHP extension added, as a new document starts
        // in PHP mode.
        QCOMPARE(prompts.Dialogs[0].FileName, QStringLiteral("untitled 1.php"));
        QCOMPARE(prompts.Dialogs[0].FilterIndex, 1);
        w.TabControl->CloseTab(0);
        QCOMPARE(w.TabControl->GetTabCount(), 0);
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("<?php\r\n"));
        // The history gets the path chosen in the dialog, not the caption "untitled 1".
        QCOMPARE(w.HistoryList[0].Path, target);
    }

    void failedSaveKeepsTheTabAndTheMark() {
        TScriptedPrompts prompts;
        prompts.Answers << TAnswer::Yes;
        TMainFormQLT w(FData.path());
        const QString path = MakeFile("ro.txt", "old\r\n");
        w.OpenOrActivate(path);
        w.ActiveEdit()->Modify();
        QFile::remove(path);
        // A folder of the same name cannot be opened for writing, so the save fails without
        // relying on file permissions.
        QVERIFY(QDir(FDir.path()).mkdir("ro.txt")); // a folder where the file was
        // The error leaves CloseTab before the tab is removed, so the text is not lost.
        QVERIFY_THROWS_EXCEPTION(EFileError, w.TabControl->CloseTab(0));
        QCOMPARE(w.TabControl->GetTabCount(), 1);
        QVERIFY(w.ActiveEdit()->Modified());
        // The stop flag must still be unset, or the surviving editor would be left with its
        // scanner told to quit.
        QVERIFY(!w.ActiveEdit()->Model().FTerminate);
        QDir(FDir.path()).rmdir("ro.txt");
    }

    void commandsFollowTheSelectedDocument() {
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        w.ItNewClick();
        w.PHPEdits[0]->Model().LoadLines({QStringLiteral("abc")});
        w.PHPEdits[0]->Model().SetSelection(TPos{1, 0}, TPos{3, 0});
        // Document 0 is prepared while document 1 is selected, so the status bar can show these
        // values only by reading them on the switch.
        w.PHPEdits[0]->Model().SetCursor(3, 0);
        w.TabControl->SelectTab(0);
        QCOMPARE(w.StatusBar->PanelText(0), QStringLiteral(" Ln:1"));
        QCOMPARE(w.StatusBar->PanelText(1), QStringLiteral(" Col:3"));
        QCOMPARE(w.StatusBar->PanelText(2), QStringLiteral("ANSI"));
        QVERIFY(w.EncodingItems[0]->isChecked());
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillet - untitled 1"));
        QVERIFY(w.PHPEdits[0]->isVisibleTo(&w));
        QVERIFY(!w.PHPEdits[1]->isVisibleTo(&w));
        // The hidden editor suspends its structure tree and the shown one resumes it.
        QVERIFY(w.PHPEdits[1]->Model().FStructure.FSuspendTree);
        QVERIFY(!w.PHPEdits[0]->Model().FStructure.FSuspendTree);
    }

    // The window reads the styles from the folder it is given and makes its
    // editors paint with the style that was selected there.
    void viewSettingsAndDataFolderBelongToTheWindow() {
        QTemporaryDir data;
        TStyleSet set;
        TStyle mine;
        mine.Name = QStringLiteral("Mine");
        mine.Colors[ccBackground] = RGBColor(0x102030);
        set.Styles.push_back(mine);
        // Selected 1 denotes the style "Mine", which also turns up as row 1 of the configurator's
        // list below.
        set.Selected = 1;
        QVERIFY(SaveStylesFile(data.filePath(QStringLiteral("styles.xml")), set));
        TMainFormQLT w(data.path());
        QCOMPARE(w.DataFolder(), data.path() + QStringLiteral("/"));
        QCOMPARE(w.ViewSettings.Style.ColorAr[ccBackground], RGBColor(0x102030));
        QVERIFY(!w.ViewSettings.Style.DefaultListed);
        // The configurator's window waits for its first use, and then shows
        // the style the window started with.
        QVERIFY(!w.StyleConfigurator);
        w.ItStyleConfigurator->trigger();
        QVERIFY(w.StyleConfigurator && w.StyleConfigurator->isVisible());
        QCOMPARE(w.StyleConfigurator->ListBox->currentRow(), 1);
        QCOMPARE(w.ViewSettings.Style.ColorAr[ccBackground], RGBColor(0x102030));
        w.StyleConfigurator->close();
        w.ItNewClick();
        // Comparing addresses shows that the editor refers to the window's own settings and has no
        // copy that could fall behind.
        QCOMPARE(&w.ActiveEdit()->ViewSettings(), &w.ViewSettings);
        // Another window keeps its own.
        TMainFormQLT other(FData.path());
        // This window was given a different folder, so the style saved in the first one must not
        // reach it and its background is white.
        QCOMPARE(other.ViewSettings.Style.ColorAr[ccBackground], RGBColor(0xFFFFFF));
    }

    void reopenOpensThroughAPostedEvent() {
        TMainFormQLT w(FData.path());
        const QString path = MakeFile("r&d.php");
        w.HistoryList.InsertTop(THistoryRec{path, 1, 0, 0});
        // The entry went straight into the list, so the menu is rebuilt by hand before its action
        // can be triggered.
        w.RebuildReopenMenu();
        QAction* item = w.ReopenMenu->actions().value(0);
        QVERIFY(item);
        // A single ampersand in a menu text marks a shortcut letter, so "r&d.php" has to appear as
        // "r&&d.php".
        QCOMPARE(item->text(), QString(path).replace("&", "&&"));
        item->trigger();
        QCOMPARE(w.TabControl->GetTabCount(), 0); // not yet: the menu closes first
        // Waiting here runs the event loop, which delivers the posted event and opens the file.
        QTRY_COMPARE(w.TabControl->GetTabCount(), 1);
        QCOMPARE(w.ActiveEdit()->GetDocPath(), path);
    }
};

QTEST_MAIN(TstWorkspace)
#include "tst_workspace.moc"
