/*
 * Runs the whole main window against a settings file and a history file of its own, then reads
 * both back from disk once it has closed. A test puts its input files in place, calls Start(),
 * works the window through its actions and ends with CloseByWindow(). Both files lie under FData,
 * which stays the same within a test, so a second Start() picks up what the first close stored.
 * Input has to be on disk before Start(), and the first window has to be gone before the second is
 * made.
 */
#include "core/settings/HistoryFile.h"
#include "ui/ScriptedPrompts.h"
#include "ui/TestFiles.h"
#include "ui/app/LeftPanel.h"
#include "ui/app/MainForm.h"
#include "ui/app/TabControl.h"
#include "ui/debugger/DebugPanel.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace quillet;

// Start-up from stored settings, the close that stores them, the session of
// the last close, and a change of the screen's density.
class TstFormLifecycle : public QObject {
    Q_OBJECT

    QTemporaryDir FDocs;
    std::unique_ptr<QTemporaryDir> FData; // data folder and settings, per test

    // Makes the data folder on each call, so a test can write history.xml before any window
    // exists. The config folder is not made here; WriteIni() does that itself, and the first-run
    // tests start without it.
    TAppPaths Paths() const {
        TAppPaths p(FData->filePath(QStringLiteral("data")));
        p.SettingsFile = FData->filePath(QStringLiteral("config/Quillet.ini"));
        QDir().mkpath(p.DataFolder);
        return p;
    }
    QString Ini() const { return Paths().SettingsFile; }
    // The name is appended with no separator, so this counts on DataFolder ending in one.
    QString History() const { return Paths().DataFolder + QStringLiteral("history.xml"); }

    // A failing QVERIFY leaves only this helper: the test is marked as failed but runs on. The
    // file is flushed and closed when f goes out of scope, before Start() can read it.
    void WriteIni(const QByteArray& text) {
        QDir().mkpath(QFileInfo(Ini()).path());
        QFile f(Ini());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    // Only warns when the window does not show, because QVERIFY contains a plain return and cannot
    // stand in a function with a result. The caller owns the window, and the end of its scope
    // destroys it.
    std::unique_ptr<TMainFormQLT> Start(const QStringList& args = {}) {
        auto w = std::make_unique<TMainFormQLT>(Paths(), args);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("the window did not come up");
        return w;
    }

    // Closes the window as its close box does; true when it closed.
    static bool CloseByWindow(TMainFormQLT& w) {
        // The result of close() is not used, since the closing can go on from CloseQueryTimer
        // after the call returns. Once the timer has stopped, an editor left in any slot means
        // that the close did not go through.
        w.close();
        return QTest::qWaitFor([&w] { return !w.CloseQueryTimer->isActive(); }) &&
               std::all_of(w.PHPEdits.begin(), w.PHPEdits.end(),
                           [](const TPHPEdit* e) { return e == nullptr; });
    }

    // Each line ends in CRLF, and the last line break does not count as a further line: 3 lines
    // give the indexes 0 to 2.
    QString Doc(const QString& name, int lines) {
        QByteArray text;
        for (int i = 0; i < lines; ++i)
            text += "line " + QByteArray::number(i) + " of " + name.toUtf8() + "\r\n";
        return WriteTestFile(FDocs, name, text);
    }

    static QToolBar* ToolBarOf(const TMainFormQLT& w) {
        return w.findChild<QToolBar*>(QStringLiteral("ToolBar"));
    }

    // QSettings shows the [General] section as keys without a group, so the bare name finds what
    // WriteIni() put under that header.
    static QVariant Stored(const QString& ini, const char* key) {
        return QSettings(ini, QSettings::IniFormat).value(QLatin1String(key));
    }

private slots:
    // Runs before each test function. Replacing the pointer deletes the previous folder, so no
    // settings or history pass from one test to the next.
    void init() { FData = std::make_unique<QTemporaryDir>(); }

    void firstRunDesignState() {
        auto w = Start();
        QCOMPARE(w->size(), QSize(953, 558));
        QVERIFY(w->ItPageSeparator->isChecked());
        QVERIFY(w->ItDocumentMap->isChecked());
        QVERIFY(w->ItFileExplorer->isChecked());
        QVERIFY(w->ItBlockEdging->isChecked());
        QVERIFY(!w->ItDebugger->isChecked());
        QVERIFY(w->DebugPanel->isHidden());
        QVERIFY(w->LeftPanel->isVisible());
        QCOMPARE(w->LeftPanel->width(), 200);
        QCOMPARE(w->ViewSettings.ZoomVal, 0);
        QVERIFY(w->ReopenMenu->actions().isEmpty());
        QVERIFY(w->ItRestoreSession->isChecked());
        QVERIFY(CloseByWindow(*w));
        // The close creates both files.
        QCOMPARE(Stored(Ini(), "Width").toInt(), 953);
        QVERIFY(QFile::exists(History()));
    }

    void startsFromStoredSettings() {
        // The switches and sizes checked below are set away from the first-run state, such as
        // SepLine=0 against on and LPanel=320 against 200, so a value that was not applied shows
        // up.
        WriteIni("[General]\nLeft=30\nTop=40\nWidth=700\nHeight=500\nSepLine=0\nDocMap=0\n"
                 "ClassView=0\nFileExplorer=1\nDebugger=1\nBlockEdging=0\nZoomVal=2\n"
                 "AppFontNo=0\nBoxW=0\nBoxH=0\nLPanel=320\nHELP_PREF=en\nBebHeight=1000\n"
                 "BreakAtFirst=0\nMaximized=0\n");
        auto w = Start();
        QCOMPARE(w->pos(), QPoint(30, 40));
        QCOMPARE(w->size(), QSize(700, 500));
        QVERIFY(!w->ItPageSeparator->isChecked() && !w->ViewSettings.ShowSepLine);
        QVERIFY(!w->ItDocumentMap->isChecked() && !w->ViewSettings.ShowDocMap);
        QVERIFY(!w->ItBlockEdging->isChecked() && !w->ViewSettings.ShowBlockEdging);
        QVERIFY(w->ItDebugger->isChecked());
        QCOMPARE(w->ViewSettings.ZoomVal, 2);
        QCOMPARE(w->ViewSettings.AppFontNo, 0);
        QVERIFY(w->itCourierNew->isChecked());
        QCOMPARE(w->LeftPanel->width(), 320);
        // At most half the window's height.
        QVERIFY(w->DebugPanel->isVisible());
        // BebHeight=1000 is more than the window allows: 500 / 2 = 250.
        QCOMPARE(w->DebugPanel->height(), 250);

        // A document opened now takes the stored zoom and switches.
        w->OpenOrActivate(Doc("z.txt", 3));
        QVERIFY(!w->ActiveEdit()->FSepLinePaint);
        QVERIFY(!w->ActiveEdit()->FDocMap);
        QCOMPARE(w->ActiveEdit()->FLineHeight, 25);
    }

    void readingThatStopsKeepsMenusAndPanelsInLine() {
        // BoxW missing: the switches read before it are in force, and the
        // menus and pages show them.
        WriteIni("[General]\nLeft=0\nTop=0\nWidth=700\nHeight=500\nSepLine=0\nDocMap=1\n"
                 "ClassView=0\nFileExplorer=0\nDebugger=0\nBlockEdging=1\nZoomVal=0\n"
                 "AppFontNo=1\nLPanel=400\nMaximized=1\n");
        auto w = Start();
        QVERIFY(!w->ItPageSeparator->isChecked());
        QVERIFY(!w->ItFileExplorer->isChecked());
        // ClassView=0 and FileExplorer=0 leave the panel without a page, so it is hidden.
        QVERIFY(w->LeftPanel->isHidden());
        // Maximized=1 is in the file but comes after the missing BoxW, so it is not applied.
        QVERIFY(!w->isMaximized());
        QVERIFY(CloseByWindow(*w));
        // The file is kept once before the close replaces it.
        QVERIFY(QFile::exists(Ini() + ".bak"));
        // LPanel=400 also stands behind the gap and was not read; the copy is where the user's
        // value survives.
        QCOMPARE(Stored(Ini() + ".bak", "LPanel").toInt(), 400);
        QCOMPARE(Stored(Ini(), "BoxW").toInt(), 0);
    }

    // Only the four frame keys are stored, and they count although the reading stops after them.
    // The position moves to the corner of the available area and the size is cut to fit it.
    void offScreenFrameComesBack() {
        WriteIni("[General]\nLeft=9000\nTop=9000\nWidth=5000\nHeight=4000\n");
        auto w = Start();
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(w->pos(), avail.topLeft());
        QVERIFY(w->width() <= avail.width());
        QVERIFY(w->height() <= avail.height());
    }

    void closeStoresTheWindowAndSwitches() {
        auto w = Start();
        w->move(15, 25);
        w->resize(640, 480);
        // From the first-run state the zoom goes from 0 to 1, and the two triggers after it turn
        // switches off that were on.
        w->ItZoomIn->trigger();
        w->ItPageSeparator->trigger();
        w->ItFileExplorer->trigger();
        QVERIFY(CloseByWindow(*w));
        const TSettingsRead r = ReadAppSettings(Ini());
        QVERIFY(r.Complete);
        QCOMPARE(QPoint(r.Values.Left, r.Values.Top), QPoint(15, 25));
        QCOMPARE(QSize(r.Values.Width, r.Values.Height), QSize(640, 480));
        QCOMPARE(r.Values.ZoomVal, 1);
        QVERIFY(!r.Values.SepLine);
        QVERIFY(!r.Values.FileExplorer);
        // The panel went with its last page; its width is kept for its return.
        QCOMPARE(r.Values.LPanel, 200);
        // The settings text in startsFromStoredSettings has nineteen keys as well. A new setting
        // changes this count, and a stored text without its key counts as incomplete.
        QCOMPARE(SettingNames().size(), 19);
        QSettings s(Ini(), QSettings::IniFormat);
        for (const QString& name : SettingNames())
            QVERIFY2(s.contains(name), qPrintable(name));
    }

    void minimisedCloseKeepsMaximized() {
        // Maximized is the last key, so all the others have to be present for it to be read.
        WriteIni("[General]\nLeft=0\nTop=0\nWidth=700\nHeight=500\nSepLine=1\nDocMap=1\n"
                 "ClassView=1\nFileExplorer=1\nDebugger=0\nBlockEdging=1\nZoomVal=0\n"
                 "AppFontNo=1\nBoxW=0\nBoxH=0\nLPanel=200\nHELP_PREF=en\nBebHeight=150\n"
                 "BreakAtFirst=0\nMaximized=1\n");
        auto w = Start();
        QVERIFY(w->isMaximized());
        // Minimised is only a passing state: the close has to store the maximised state behind it,
        // or the next start would come up at normal size.
        w->showMinimized();
        QTRY_VERIFY(w->isMinimized());
        QVERIFY(CloseByWindow(*w));
        QCOMPARE(Stored(Ini(), "Maximized").toInt(), 1);
    }

    void cancelledSaveAtCloseWritesAndKeepsRunning() {
        TScriptedPrompts prompts;
        prompts.Answers << TAnswer::Yes;
        prompts.FileNames << QString(); // the save dialog is cancelled
        const QString kept = Doc("kept.txt", 5);
        auto w = Start();
        w->OpenOrActivate(kept);
        w->ItNewClick();
        w->ActiveEdit()->Model().LoadLines({QStringLiteral("unsaved")});
        // Marks the new document as changed, which makes the close ask about it and use up the
        // scripted Yes and the empty file name.
        w->ActiveEdit()->Modify();
        QVERIFY(!w->close());
        // A cancelled dialog stops the closing at once: nothing is closed.
        QVERIFY(w->isVisible());
        QCOMPARE(w->TabControl->GetTabCount(), 2);
        // Both files are written all the same; the session names the file.
        THistoryList h;
        QCOMPARE(LoadHistoryFile(History(), h), hrRead);
        // The unsaved document has no path, so the session lists only the other one.
        QCOMPARE(ReadAppSettings(Ini()).Values.SessionFiles, QStringList{kept});
        // The next close goes through and puts the file at the top.
        prompts.Answers << TAnswer::No;
        // No drops the unsaved text, so nothing holds up this close.
        QVERIFY(CloseByWindow(*w));
        QCOMPARE(LoadHistoryFile(History(), h), hrRead);
        QCOMPARE(h[0].Path, kept);
    }

    // The counterpart to CloseByWindow(): leaving through ItExitClick() stores nothing, even with
    // a document open that would belong in the session and the history.
    void exitWritesNothing() {
        auto w = Start();
        w->OpenOrActivate(Doc("e.txt", 2));
        w->ItExitClick();
        QTRY_VERIFY(!w->CloseQueryTimer->isActive());
        QVERIFY(!QFile::exists(Ini()));
        QVERIFY(!QFile::exists(History()));
    }

    void brokenHistoryKeepsItsEntriesInTheMenu() {
        THistoryList two;
        two[0].Path = QStringLiteral("/w/one.php");
        two[1].Path = QStringLiteral("/w/two.php");
        QByteArray text = WriteHistoryXml(two);
        // replace() changes every match, but reading stops at the first one. The path of one.php
        // is kept and two.php is never reached, hence a single menu entry.
        text.replace("<Y>0</Y>", "<Y>bad</Y>"); // the first entry breaks at its Y
        QFile f(History());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        // Needed here: f lives until the end of the test, and without the close Start() could find
        // the text still in the buffer.
        f.close();
        auto w = Start();
        QCOMPARE(w->ReopenMenu->actions().size(), 1);
        QCOMPARE(w->ReopenMenu->actions()[0]->toolTip(), QStringLiteral("/w/one.php"));
        QVERIFY(CloseByWindow(*w));
        QVERIFY(QFile::exists(History() + ".bak"));
    }

    void sessionRestore() {
        const QString a = Doc("a.txt", 200);
        const QString b = Doc("b.txt", 300);
        const QString gone = Doc("gone.txt", 5);
        {
            auto w = Start();
            for (const QString& p : {a, gone, b})
                w->OpenOrActivate(p);
            // Slots follow the order of opening: 0 is a, 1 is gone, 2 is b.
            w->PHPEdits[0]->SetCursor(4, 120);
            w->PHPEdits[0]->ScrollTo(100);
            w->PHPEdits[2]->SetCursor(7, 250);
            w->TabControl->SelectTab(0); // a is the active one
            QVERIFY(CloseByWindow(*w));
        }
        // The file existed at the close, so it is in the stored session; it is the next start that
        // has to cope with its absence.
        QCOMPARE(ReadAppSettings(Ini()).Values.SessionFiles, (QStringList{a, gone, b}));
        QVERIFY(QFile::remove(gone));

        auto w = Start({Doc("arg.txt", 2)});
        // The session first, in tab order, the argument after it.
        QTRY_COMPARE(w->TabControl->GetTabCount(), 3);
        QStringList titles;
        for (int i = 0; i < 3; ++i)
            titles << w->TabControl->Title(i);
        QCOMPARE(titles, (QStringList{"a.txt", "b.txt", "arg.txt"}));
        const TPHPEdit* ea = w->PHPEdits[0];
        QCOMPARE(ea->Model().CaretPos().Y, 120);
        QCOMPARE(ea->Model().CaretPos().X, 4);
        QCOMPARE(ea->GetVertScrollPos(), 100);
        // The missing file takes no slot, so b moves up from 2 to 1.
        QCOMPARE(w->PHPEdits[1]->Model().CaretPos().Y, 250);
        // The deleted file left its history entry too.
        QCOMPARE(w->HistoryList.Find(gone), -1);
        // The menu offers only history entries that are not open, and the remaining ones are all
        // open here.
        QVERIFY(w->ReopenMenu->actions().isEmpty());
    }

    void sessionActiveSelected() {
        const QString a = Doc("a.txt", 2);
        const QString b = Doc("b.txt", 2);
        {
            auto w = Start();
            w->OpenOrActivate(a);
            w->OpenOrActivate(b);
            // b was opened last, so a restore that merely left the last opened tab in front would
            // fail the check at the end.
            w->TabControl->SelectTab(0);
            QCOMPARE(w->ActiveEdit()->GetDocPath(), a);
            QVERIFY(CloseByWindow(*w));
        }
        auto w = Start();
        QTRY_COMPARE(w->TabControl->GetTabCount(), 2);
        QCOMPARE(w->ActiveEdit()->GetDocPath(), a);
    }

    void sessionOptionOff() {
        const QString a = Doc("a.txt", 2);
        {
            auto w = Start();
            w->OpenOrActivate(a);
            w->ItRestoreSession->trigger();
            QVERIFY(CloseByWindow(*w));
        }
        auto w = Start();
        QVERIFY(!w->ItRestoreSession->isChecked());
        // A restore may come only after Start() has returned, so its absence can be checked only
        // after giving it time.
        QTest::qWait(100);
        QCOMPARE(w->TabControl->GetTabCount(), 0);
        QCOMPARE(w->ReopenMenu->actions().size(), 1); // still in the history
    }

    void historyCaretBeyondTheFileIsClamped() {
        const QString path = Doc("short.txt", 3);
        THistoryList h;
        h[0].Path = path;
        h[0].X = 50;
        h[0].Y = 40;
        h[0].ScrPos = 30;
        QVERIFY(SaveHistoryFile(History(), h));
        auto w = Start();
        w->OpenOrActivate(path);
        QCOMPARE(w->ActiveEdit()->Model().CaretPos().Y, 2);
        QCOMPARE(w->ActiveEdit()->Model().CaretPos().X, w->ActiveEdit()->Model().LineLength(2) + 1);
    }

    void densityChange() {
        auto w = Start();
        w->OpenOrActivate(Doc("d.txt", 3));
        const TFontAttr table = w->FontAttr;
        QCOMPARE(ToolBarOf(*w)->height(), 32);
        // The arguments are the old and the new density; 120 / 96 = 1.25 selects ss125.
        w->FormAfterMonitorDpiChanged(96, 120);
        QCOMPARE(w->ViewSettings.ScreenScale, ss125);
        QCOMPARE(w->ActiveEdit()->ViewSettings().ScreenScale, ss125);
        QCOMPARE(w->TabControl->ScreenScale(), ss125);
        QCOMPARE(w->TabControl->DrawnWidth(w->TabControl->Tabs()[0]),
                 qRound(TTabControl::TabWidthFor(QStringLiteral("d.txt")) * 1.25));
        // Above 100 % the toolbar gets smaller, not larger: 19 pixels high with buttons of 16,
        // against 32 and 28.
        QCOMPARE(ToolBarOf(*w)->height(), 19);
        auto* open = qobject_cast<QToolButton*>(ToolBarOf(*w)->widgetForAction(w->ItOpen));
        // The buttons get their new size from a later layout pass, so this waits. The same button
        // is checked again at the end, so it has to outlive both changes.
        QTRY_COMPARE(open->size(), QSize(16, 16));
        // The font table stays the one of the start.
        QVERIFY(w->FontAttr == table);
        // An unknown density leaves the scale; 96 brings the full toolbar back.
        w->FormAfterMonitorDpiChanged(120, 110);
        QCOMPARE(w->ViewSettings.ScreenScale, ss125);
        // The new density alone decides: the old value of 110 matches no scale, and 96 still leads
        // back to ss100.
        w->FormAfterMonitorDpiChanged(110, 96);
        QCOMPARE(w->ViewSettings.ScreenScale, ss100);
        QCOMPARE(ToolBarOf(*w)->height(), 32);
        QTRY_COMPARE(open->size(), QSize(28, 28));
    }
};

// Supplies main() with the application object and runs the private slots in the order of their
// declaration. The .moc include has to follow, because a Q_OBJECT class declared in a .cpp file
// gets its meta-object code from there.
QTEST_MAIN(TstFormLifecycle)
#include "tst_formlifecycle.moc"
