/*
 * Runs the main window's file commands on real files and checks the bytes written, the titles, the
 * status bar and the enabled actions. A test that expects questions first installs a
 * TScriptedPrompts and queues its answers, then builds the window, changes a document through
 * Type, calls the command and reads the file back. The prompts are declared before the window, so
 * they are still installed while the window is destroyed. Commands that finish in the event loop
 * are awaited with QTRY_VERIFY.
 */
#include "ui/ScriptedPrompts.h"
#include "ui/TestFiles.h"
#include "ui/app/MainForm.h"
#include "ui/app/StatusBar.h"
#include "ui/app/TabControl.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillet;

// The two folders live as long as the test object, so files written by one test are still there
// for the next, and the tests use different file names to stay apart.
class TstFileCommands : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;
    QTemporaryDir FData; // the windows' data folder

    // Returns the full path. A fixture that cannot be written ends the program, so callers need no
    // check.
    QString MakeFile(const QString& name, const QByteArray& bytes) {
        return WriteTestFile(FDir, name, bytes);
    }

    // A file that does not exist reads as "<missing>", which tells it apart from an empty one in a
    // failed comparison.
    static QByteArray Read(const QString& path) { return ReadTestFile(path); }

    // Replaces the whole text with one line. Modify is called explicitly so that the document
    // counts as changed and the save commands have work to do. The line is saved with a CRLF, so
    // "{}" becomes "{}\r\n".
    static void Type(TPHPEdit* e, const QString& line0) {
        e->Model().LoadLines({line0});
        e->Modify();
    }

private slots:
    // The type is the position in the dialog's filter list, counted from 1; 8 is the last, "All
    // types", which takes the old extension off and adds none.
    void proposedName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("php to css") << "/w/site/a.php" << 5 << "/w/site/a.css";
        QTest::newRow("untitled") << "untitled 3" << 1 << "untitled 3.php";
        QTest::newRow("all types appends nothing") << "/w/a.php" << 8 << "/w/a";
        QTest::newRow("json") << "/w/data" << 3 << "/w/data.json";
        // Only the last extension goes, even when its text occurs earlier.
        QTest::newRow("repeated extension text") << "/w/a.php.bak.php" << 5 << "/w/a.php.bak.css";
        // The dot belongs to the folder "v1.2", so "readme" has no extension to lose and only
        // gains ".txt".
        QTest::newRow("dot folder") << "/w/v1.2/readme" << 7 << "/w/v1.2/readme.txt";
    }
    void proposedName() {
        QFETCH(QString, path);
        QFETCH(int, type);
        QFETCH(QString, proposed);
        QCOMPARE(ProposedName(path, type), proposed);
    }

    void saveAsAppendsTheTypesExtension_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("written");
        QTest::newRow("JSON") << 3 << "out.json";
        QTest::newRow("All types") << 8 << "out";
    }
    // The name given to the dialog is the bare "out"; the extension has to come from the chosen
    // type, so type 3 writes "out.json" and type 8 writes "out".
    void saveAsAppendsTheTypesExtension() {
        QFETCH(int, type);
        QFETCH(QString, written);
        TScriptedPrompts prompts;
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        Type(w.ActiveEdit(), QStringLiteral("{}"));
        // The scripted dialog answers with a name and keeps the type we set.
        w.ActiveEdit()->FFilterIndex = type;
        prompts.FileNames << FDir.filePath("out");
        w.ItSaveAsClick();
        const QString path = FDir.filePath(written);
        QCOMPARE(Read(path), QByteArray("{}\r\n"));
        QCOMPARE(w.ActiveEdit()->GetDocPath(), path);
        QCOMPARE(w.ActiveEdit()->GetDocState(), dsOpen);
        QVERIFY(!w.ActiveEdit()->Modified());
        // The tab shows the file name only, the window title the full path.
        QCOMPARE(w.TabControl->Title(0), written);
        QCOMPARE(w.windowTitle(), "Quillet - " + path);
        QVERIFY(!w.ItSave->isEnabled());
        QVERIFY(!w.ItSaveAll->isEnabled());
        // The folder outlasts this row, so the file is taken away again.
        QFile::remove(path);
    }

    // The dialog is cancelled, but its request was recorded before that and can be examined here.
    void saveAsDialogFollowsTheType() {
        TScriptedPrompts prompts;
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        prompts.FileNames << QString(); // cancelled
        w.ItSaveAsClick();
        QCOMPARE(prompts.Dialogs.size(), 1);
        const TFileDialogRequest& r = prompts.Dialogs[0];
        QCOMPARE(r.FileName, QStringLiteral("untitled 1"));
        QCOMPARE(r.FilterIndex, 1);
        QCOMPARE(r.Filters.size(), 8);
        QVERIFY(r.OnTypeChange);
        // Calls the callback as a dialog would when the user picks another type: 5 turns
        // "page.php" into "page.css".
        QCOMPARE(r.OnTypeChange(5, QStringLiteral("page.php")), QStringLiteral("page.css"));
        QCOMPARE(w.ActiveEdit()->GetDocState(), dsNew);
    }

    void saveWritesInTheDocumentsEncoding() {
        TMainFormQLT w(FData.path());
        // The literal is split because a hex escape takes in every hex digit that follows, and "a"
        // is one.
        const QString path = MakeFile("u.txt", "\xef\xbb\xbf"
                                               "a\n");
        w.OpenOrActivate(path);
        QCOMPARE(w.StatusBar->PanelText(2), QStringLiteral("UTF-8 BOM"));
        Type(w.ActiveEdit(), QString::fromUtf8("\xc3\xa9"));
        QVERIFY(w.ItSave->isEnabled());
        w.ItSaveClick();
        // The byte order mark is written again, "é" takes two bytes, and the line ends with CRLF
        // although the file was read with a bare LF.
        QCOMPARE(Read(path), QByteArray("\xef\xbb\xbf\xc3\xa9\r\n"));
        QVERIFY(!w.ActiveEdit()->Modified());
        QVERIFY(!w.ItSave->isEnabled());
    }

    void failedSaveKeepsOldBytesAndTheMark() {
        TScriptedPrompts prompts;
        TMainFormQLT w(FData.path());
        const QString sub = FDir.filePath("sub");
        QVERIFY(QDir().mkpath(sub));
        const QString path = sub + "/f.txt";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
        // Closing flushes the bytes, so the window reads the complete file.
        f.close();
        w.OpenOrActivate(path);
        Type(w.ActiveEdit(), QStringLiteral("new"));
        // The folder goes away: the save cannot create its new file there.
        QVERIFY(QDir(sub).removeRecursively());
        // The error leaves ItSaveClick as an exception. The document must stay modified and Save
        // enabled, so that the user can try again.
        QVERIFY_THROWS_EXCEPTION(std::exception, w.ItSaveClick());
        QVERIFY(w.ActiveEdit()->Modified());
        QVERIFY(w.ItSave->isEnabled());
    }

    // A conversion changes no text, yet it marks the document modified, because the bytes on disk
    // no longer match its encoding.
    void toEncodingCommands() {
        TMainFormQLT w(FData.path());
        const QString path = MakeFile("e.txt", "A\r\n");
        w.OpenOrActivate(path);
        QVERIFY(!w.ItUndo->isEnabled());
        w.EncodingToItems[3]->trigger(); // "to UCS-2 Big Endian"
        QCOMPARE(w.StatusBar->PanelText(2), QStringLiteral("UCS-2 BE"));
        QVERIFY(w.EncodingItems[3]->isChecked());
        QVERIFY(w.ActiveEdit()->Modified());
        QVERIFY(w.ItSave->isEnabled());
        QVERIFY(!w.ItUndo->isEnabled()); // a conversion cannot be undone
        w.ItSaveClick();
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end. They are the mark FE FF, then "A", CR and LF with the high byte first.
        QCOMPARE(Read(path), QByteArray("\xfe\xff\x00\x41\x00\x0d\x00\x0a", 8));
        w.EncodingToItems[4]->trigger(); // "to UCS-2 Little Endian"
        w.ItSaveClick();
        QCOMPARE(Read(path).left(2), QByteArray("\xff\xfe"));
    }

    // The Encoding menu in its order, and each conversion down to the bytes.
    void encodingMenu_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // The same "é" is one byte in ANSI, two in UTF-8 and one 16-bit unit in both UCS-2 forms,
        // so each row tells its encoding from the others.
        QTest::newRow("ANSI") << 0 << "ANSI"
                              << "ANSI" << QByteArray("\xe9\r\n");
        QTest::newRow("UTF-8") << 1 << "UTF-8"
                               << "UTF-8" << QByteArray("\xc3\xa9\r\n");
        QTest::newRow("UTF-8 BOM") << 2 << "UTF-8 BOM"
                                   << "UTF-8 BOM" << QByteArray("\xef\xbb\xbf\xc3\xa9\r\n");
        QTest::newRow("UCS-2 BE") << 3 << "UCS-2 Big Endian"
                                  << "UCS-2 BE" << QByteArray("\xfe\xff\x00\xe9\x00\r\x00\n", 8);
        QTest::newRow("UCS-2 LE") << 4 << "UCS-2 Little Endian"
                                  << "UCS-2 LE" << QByteArray("\xff\xfe\xe9\x00\r\x00\n\x00", 8);
    }
    void encodingMenu() {
        QFETCH(int, position);
        QFETCH(QString, radio);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        TMainFormQLT w(FData.path());
        const QList<QAction*> items = w.EncodingMenu->actions();
        // Five radio items at 0 to 4, a separator at 5 and five conversions at 6 to 10, so the
        // conversion for a position is found at 6 + position.
        QCOMPARE(items.size(), 11);
        QCOMPARE(items[position]->text(), radio);
        QVERIFY(items[5]->isSeparator());
        QCOMPARE(items[6 + position]->text(), QStringLiteral("to ") + radio);
        // "é" survives every conversion: the file starts in another encoding.
        const QString path =
            MakeFile("enc.txt", position == 4 ? QByteArray("\xc3\xa9\r\n")
                                              : QByteArray("\xff\xfe\xe9\x00\r\x00\n\x00", 8));
        w.OpenOrActivate(path);
        items[6 + position]->trigger();
        QCOMPARE(w.StatusBar->PanelText(2), name);
        QVERIFY(items[position]->isChecked());
        // The save proves that the conversion reaches the file and not just the menu and the
        // status bar.
        w.ItSaveClick();
        QCOMPARE(Read(path), bytes);
    }

    // The documents get the places 0 to 2 in PHPEdits: the file, a changed new document and an
    // unchanged new one. Only the one at place 1 needs a dialog.
    void saveAllAsksOnlyForNewDocuments() {
        TScriptedPrompts prompts;
        TMainFormQLT w(FData.path());
        const QString path = MakeFile("s1.txt", "1\r\n");
        w.OpenOrActivate(path);
        Type(w.ActiveEdit(), QStringLiteral("one"));
        w.ItNewClick();
        Type(w.ActiveEdit(), QStringLiteral("two"));
        w.ItNewClick();                 // not modified: not saved
        prompts.FileNames << QString(); // the new document's dialog is cancelled
        w.ItSaveAllClick();
        QCOMPARE(prompts.Dialogs.size(), 1);
        // Save All proposes the name with its extension, whereas Save As proposes the bare
        // "untitled 1".
        QCOMPARE(prompts.Dialogs[0].FileName, QStringLiteral("untitled 1.php"));
        // The cancelled dialog does not keep the file from being saved.
        QCOMPARE(Read(path), QByteArray("one\r\n"));
        QVERIFY(w.PHPEdits[1]->Modified());
        QVERIFY(w.ItSaveAll->isEnabled()); // something stayed unsaved
        const QString target = FDir.filePath("two.php");
        prompts.FileNames << target;
        w.ItSaveAllClick();
        QCOMPARE(Read(target), QByteArray("two\r\n"));
        QVERIFY(!w.ItSaveAll->isEnabled());
    }

    // The No for the first document must not discard it while a later question can still be
    // cancelled. Afterwards both tabs are there and the first text is still marked modified.
    void closeAllNoThenCancelClosesNothing() {
        TScriptedPrompts prompts;
        prompts.Answers << TAnswer::No << TAnswer::Cancel;
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        Type(w.ActiveEdit(), QStringLiteral("a"));
        w.ItNewClick();
        Type(w.ActiveEdit(), QStringLiteral("b"));
        QVERIFY(!w.ItCloseAllClick());
        QCOMPARE(prompts.Asked, (QStringList{"Save|Save file \"untitled 1\" ?",
                                             "Save|Save file \"untitled 2\" ?"}));
        QCOMPARE(w.TabControl->GetTabCount(), 2);
        QVERIFY(w.PHPEdits[0]->Modified());
    }

    void closeAllWithoutChangesAsksNothing() {
        TScriptedPrompts prompts;
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        w.OpenOrActivate(MakeFile("c.txt", "c\r\n"));
        w.ItNewClick();
        QVERIFY(w.ItCloseAllClick());
        QVERIFY(prompts.Asked.isEmpty());
        QCOMPARE(w.TabControl->GetTabCount(), 0);
        QCOMPARE(w.TabControl->ScrollPos(), 0);
        // The entry is the named file, although the untitled documents were closed along with it.
        QCOMPARE(w.HistoryList[0].Path, FDir.filePath("c.txt"));
        // The tabs go at once, but the editors are released later from the event loop.
        QTRY_VERIFY(w.PHPEdits[2] == nullptr);
    }

    // Only one answer is queued. A second question would be recorded and answered with Cancel, so
    // both checks would notice it.
    void closeAllNoAnswerClosesWithoutAskingAgain() {
        TScriptedPrompts prompts;
        prompts.Answers << TAnswer::No;
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        Type(w.ActiveEdit(), QStringLiteral("a"));
        QVERIFY(w.ItCloseAllClick());
        QCOMPARE(prompts.Asked.size(), 1);
        QCOMPARE(w.TabControl->GetTabCount(), 0);
    }

    // Yes leads to a save, and a new document needs a file name for that. The empty name cancels
    // this dialog, which must cancel the closing of the window as well.
    void closingTheWindowWithACancelledDialogKeepsItOpen() {
        TScriptedPrompts prompts;
        prompts.Answers << TAnswer::Yes;
        prompts.FileNames << QString();
        TMainFormQLT w(FData.path());
        w.show();
        w.ItNewClick();
        Type(w.ActiveEdit(), QStringLiteral("x"));
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QCOMPARE(w.TabControl->GetTabCount(), 1);
        // The timer that finishes an exit must not have been started.
        QVERIFY(!w.CloseQueryTimer->isActive());
    }

    // Exit returns while the timer still runs. The editors are released in the event loop, and
    // once the timer has stopped every place in PHPEdits must be null.
    void exitReleasesEveryEditor() {
        TMainFormQLT w(FData.path());
        w.ItNewClick();
        w.ItNewClick();
        w.ItExitClick();
        QVERIFY(w.CloseQueryTimer->isActive());
        QTRY_VERIFY(!w.CloseQueryTimer->isActive());
        for (TPHPEdit* e : w.PHPEdits)
            QVERIFY(e == nullptr);
    }
};

// Supplies main with the QApplication that the widgets need. The moc file is included below it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstFileCommands)
#include "tst_filecommands.moc"
