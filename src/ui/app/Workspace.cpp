// The workspace of the main window: creating, opening, selecting and closing
// documents, and keeping the commands in line with the selected one.
#include "ui/app/MainForm.h"

#include "core/syntax/KeywordLists.h"
#include "core/text/Errors.h"
#include "ui/app/Application.h"
#include "ui/app/ClassView.h"
#include "ui/app/Prompts.h"
#include "ui/app/StatusBar.h"
#include "ui/app/TabControl.h"
#include "ui/debugger/DBGpServer.h"
#include "ui/editor/PHPEdit.h"
#include "ui/search/SearchForm.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QMenu>
#include <QTimer>

namespace quillet {

// Gives the lowest free number: with "untitled 1" and "untitled 3" open the result is 2. Captions
// without the prefix take no part.
int NextUntitledNumber(const QStringList& captions) {
    static const QString prefix = QStringLiteral("untitled ");
    QList<int> taken;
    for (const QString& c : captions) {
        if (!c.startsWith(prefix))
            continue;
        const QString rest = c.mid(prefix.size());
        // Only the form the program writes itself counts: "untitled 01" is no match for 1, and a
        // number too large for int fails in toInt. Both are noted as -1, which the search from 1
        // never meets.
        bool ok = !rest.isEmpty() && rest[0] >= u'1' && rest[0] <= u'9';
        for (QChar ch : rest)
            ok = ok && ch >= u'0' && ch <= u'9';
        const int n = ok ? rest.toInt(&ok) : -1;
        taken << (ok ? n : -1);
    }
    int n = 1;
    while (taken.contains(n))
        ++n;
    return n;
}

// Null when ActivDocID is out of range and also after the active document was deleted, since its
// slot stays with a null pointer.
TPHPEdit* TMainFormQLT::ActiveEdit() const {
    if (ActivDocID < 0 || ActivDocID >= int(PHPEdits.size()))
        return nullptr;
    return PHPEdits[ActivDocID];
}

// The new document's ID is its index in PHPEdits and DocCloseTimer, which grow together here.
// Painting of MainPanel is still switched off on return; ShowOnly or ChoiceTab switches it on
// again. The timer does not run before CloseTab starts it.
TPHPEdit* TMainFormQLT::CreateEditor() {
    const int id = int(PHPEdits.size());

    auto* timer = new QTimer(this);
    timer->setInterval(10);
    timer->setProperty("tag", id);
    connect(timer, &QTimer::timeout, this, [this, timer] { CloseTimerTab(timer); });
    DocCloseTimer.push_back(timer);

    MainPanel->setUpdatesEnabled(false);
    auto* edit = new TPHPEdit(EditorHost);
    // All editors share one grid cell, so only one of them may be visible at a time.
    static_cast<QGridLayout*>(EditorHost->layout())->addWidget(edit, 0, 0);
    PHPEdits.push_back(edit);

    // Metrics from the font table, the view switches and the document map.
    ApplyViewSettings(edit);
    edit->FClassView = ViewSettings.ShowClassView ? ClassTreeView : nullptr;
    ConnectDebugClick(edit);
    edit->CanResize();

    edit->AssignMainMenu(EditorCommands(), ViewSettings.ShowSepLine, ViewSettings.ShowBlockEdging);
    edit->AssignScanList(WordBoxInit());
    edit->SetScanStartLine(0);
    return edit;
}

void TMainFormQLT::ShowOnly(TPHPEdit* edit) {
    for (TPHPEdit* e : PHPEdits)
        if (e && e != edit)
            e->hide();
    edit->show();
    MainPanel->setUpdatesEnabled(true);
}

void TMainFormQLT::EnableDocumentCommands(bool on) {
    for (QAction* a : {ItSaveAs, ItClose, ItCloseAll, ItPrint, ItSelectAll, ItFind, ItReplace,
                       ItPaste, pmPaste, pmSelectAll})
        EnableCommand(a, on);
}

void TMainFormQLT::ItNewClick() {
    TPHPEdit* edit = CreateEditor();
    const int id = int(PHPEdits.size()) - 1;
    edit->Rescan(0);

    QStringList captions;
    for (int i = 0; i < TabControl->GetTabCount(); ++i)
        captions << TabControl->Title(i);
    const QString name = QStringLiteral("untitled %1").arg(NextUntitledNumber(captions));
    // Path and state have to be set before AddTab: it selects the tab, and ChoiceTab then puts the
    // path into the window title and makes this the active document.
    edit->SetDocPath(name);
    edit->SetDocState(dsNew);
    TabControl->AddTab(name, id);
    edit->SetID(id);

    ShowOnly(edit);
    TabControl->Update();
    EnableDocumentCommands(true);
    mdOpen = true;

    ChangeScanMode(smYes);
    ChangeScanMode(smPHP);
    edit->setFocus();
}

void TMainFormQLT::ItOpenClick() {
    TFileDialogRequest r;
    r.Caption = QStringLiteral("Open");
    r.Filters = FileFilterList();
    r.FilterIndex = 1;
    if (!Prompts().OpenFile(this, r))
        return;
    OpenOrActivate(r.FileName);
}

void TMainFormQLT::OpenOrActivate(const QString& path) {
    bool found = false;
    for (TPHPEdit* e : PHPEdits) {
        // A closed document keeps its slot until its timer deletes it; without the FTerminate
        // test, opening a file just closed would select a tab that is gone.
        if (e && !e->Model().FTerminate && e->GetDocPath() == path) {
            TabControl->SelectTab(e->FID());
            found = true;
        }
    }
    if (!found)
        LoadDocFromFile(path);
    TabControl->Update();
}

void TMainFormQLT::LoadDocFromFile(const QString& path) {
    // Cleared here and tested after the load: the stored caret position is not restored if the
    // flag was set meanwhile.
    BeginUserEdit = false;

    // Tested before an editor is made, so a missing file leaves no empty tab behind; only its
    // entry in the reopen list is dropped.
    if (!QFileInfo(path).isFile()) {
        if (HistoryList.Remove(path))
            RebuildReopenMenu();
        throw EFileError(QStringLiteral("Cannot open file \"") + path +
                         QStringLiteral("\" file not found."));
    }

    TPHPEdit* edit = CreateEditor();
    const int id = int(PHPEdits.size()) - 1;
    edit->SetDocState(dsOpen);
    edit->SetDocPath(path);

    TabControl->AddTab(QFileInfo(path).fileName(), id);
    edit->SetID(id);
    ShowOnly(edit);

    edit->Update();
    edit->SetCursor(1, 0);
    edit->setFocus();
    ChangeScanMode(smYes);
    EnableDocumentCommands(true);
    mdOpen = true;

    const int filter = ExtentionFilter(QStringLiteral(".") + QFileInfo(path).suffix());
    edit->FFilterIndex = filter;
    ChangeScanMode(smTXT);
    ChangeScanMode(ScanModeOfFilter(filter));

    edit->CanResize();
    try {
        edit->LoadFromFile(path);
    } catch (const ELoadStopped&) {
        // Escape, or the tab was closed while the file loaded: the document
        // never opened, so nothing is asked or kept; the tab goes if it is
        // still there.
        if (!edit->Model().FTerminate)
            TabControl->CloseTab(edit->FID());
        StatusBar->SetPanelText(3, QStringLiteral("Loading of \"") + path +
                                       QStringLiteral("\" was stopped."));
        return;
    }
    TabControl->Update();

    const int h = HistoryList.Find(path);
    if (h >= 0) {
        if (!BeginUserEdit) {
            // The file may have shrunk since: the caret stays inside it.
            const THistoryRec& r = HistoryList[h];
            const int y = std::clamp(r.Y, 0, edit->GetLineCount() - 1);
            edit->FVertScrollBar->setValue(r.ScrPos);
            edit->SetCursor(std::clamp(r.X, 1, edit->Model().LineLength(y) + 1), y);
        }
        // Not earlier, since r above refers to the entry in the list. The entry returns through
        // ReopenItemInsert when the document closes.
        HistoryList.Remove(path);
        RebuildReopenMenu();
    }
}

void TMainFormQLT::ChoiceTab(TTabControl*, int& tabID) {
    // SelectTab reports unknown IDs too, and a slot may already be null.
    if (tabID < 0 || tabID >= int(PHPEdits.size()) || !PHPEdits[tabID])
        return;
    TPHPEdit* edit = PHPEdits[tabID];
    setWindowTitle(QStringLiteral("Quillet - ") + edit->GetDocPath());

    MainPanel->setUpdatesEnabled(false);
    for (TPHPEdit* e : PHPEdits) {
        if (!e)
            continue;
        e->SetSuspendTree(e != edit);
        if (e != edit)
            e->hide();
    }
    edit->show();
    MainPanel->setUpdatesEnabled(true);

    edit->Update();
    edit->setFocus();
    MainPanel->update();

    AssignActivDocWithMenu(edit);
    ActivDocID = tabID;
    SearchForm->PHPEditor = edit;

    // A pass cut short (the tab was left while it ran) goes on now; its end
    // schedules the structure work. Otherwise the tree of this document
    // replaces the other's after the usual wait.
    if (edit->CurrentScanLineNo() < edit->GetLineCount())
        edit->GoScan();
    else if (edit->FClassView)
        edit->StartTreeWait();

    // The debugger follows the document: its session's views, or none.
    if (DBGpServer)
        DBGpServer->DebugChoiceTab(edit);
    TabControl->Update();
}

void TMainFormQLT::AssignActivDocWithMenu(TPHPEdit* e) {
    EditorCommands().UpdateCommands(*e);
    for (QAction* b : ModeButtons)
        if (b->data().toInt() == int(e->ScanMode()))
            b->setChecked(true);
}

// except is the document about to close: answering No leaves it modified, but it must not keep
// Save All enabled. Terminating editors are skipped for the same reason, since they hold their
// slots for a while.
bool TMainFormQLT::AnyModified(const TPHPEdit* except) const {
    for (const TPHPEdit* e : PHPEdits)
        if (e && e != except && !e->Model().FTerminate && e->Modified())
            return true;
    return false;
}

// The strip calls this before it removes the tab, so a tab count of 1 below means that the last
// one is closing. Setting tabID to -1 keeps the tab; that is decided before any teardown, so the
// document stays open as it was.
void TMainFormQLT::CloseTab(TTabControl*, int& tabID) {
    if (tabID < 0 || tabID >= int(PHPEdits.size()) || !PHPEdits[tabID])
        return;
    TPHPEdit* edit = PHPEdits[tabID];

    if (edit->Modified()) {
        CloseAuxWindows(awAll);
        const TAnswer a = Prompts().Ask(this, QStringLiteral("Save"),
                                        QStringLiteral("Save file \"") + edit->GetDocPath() +
                                            QStringLiteral("\" ?"),
                                        TQuestionButtons::YesNoCancel);
        if (a == TAnswer::Cancel) {
            tabID = -1;
            return;
        }
        if (a == TAnswer::Yes && !SaveForClose(edit)) {
            tabID = -1;
            return;
        }
    }

    if (TabControl->GetTabCount() == 1) {
        SetDocCommandsForLastTab();
        ClassTreeView->ClearItems();
        SearchForm->hide();
        DBGpServer->ClearViews();
    }
    if (!AnyModified(edit))
        EnableCommand(ItSaveAll, false);
    if (edit->GetDocState() == dsOpen)
        ReopenItemInsert(edit);
    // The main script's tab takes its debugging session with it.
    DBGpServer->DocumentClosing(edit);

    // The editor is not deleted here, as this call may come from events handled while it loads or
    // scans. Terminate ends that work and the timer deletes the editor afterwards.
    edit->Terminate();
    DocCloseTimer[tabID]->start();
}

bool TMainFormQLT::SaveForClose(TPHPEdit* edit) {
    if (edit->GetDocState() == dsOpen) {
        edit->SaveToFile(edit->GetDocPath());
        return true;
    }
    return SaveNewWithDialog(edit);
}

void TMainFormQLT::SetDocCommandsForLastTab() {
    for (QAction* a : {ItUndo,      ItRedo, ItSave, ItSaveAll, ItSaveAs, ItClose,    ItCloseAll,
                       ItPrint,     ItCut,  ItCopy, ItPaste,   ItDelete, ItFind,     ItReplace,
                       ItSelectAll, pmCut,  pmCopy, pmPaste,   pmDelete, pmSelectAll})
        a->setEnabled(false);
    mdOpen = false;
    setWindowTitle(QStringLiteral("Quillet"));
    for (int i = 0; i < 3; ++i)
        StatusBar->SetPanelText(i, QString());
}

void TMainFormQLT::CloseTimerTab(QTimer* timer) {
    const int id = timer->property("tag").toInt();
    TPHPEdit* edit = PHPEdits[id];
    // Never while its load, scan pass or a structure run is in progress: all
    // end at their next piece or line once the editor is terminating, and a
    // later tick finds them done.
    if (edit && !edit->InLoad() && !edit->InScan() && !edit->InStructureRun()) {
        // The slot is emptied but not erased, because the IDs of the other documents are positions
        // in the same list.
        PHPEdits[id] = nullptr;
        delete edit;
        DocCloseTimer[id] = nullptr;
        timer->stop();
        // deleteLater is needed because this runs inside the timer's own timeout signal.
        timer->deleteLater();
    }
    if (TabControl->GetTabCount() == 0)
        ChangeScanMode(smNo);
}

// smNo and smYes only switch the mode buttons; the other values check one button and set the mode
// in the active editor, if there is one.
void TMainFormQLT::ChangeScanMode(TScanMode mode) {
    switch (mode) {
    case smNo: {
        QActionGroup* g = ModeButtons[0]->actionGroup();
        g->setExclusive(false);
        for (QAction* b : ModeButtons) {
            b->setChecked(false);
            b->setEnabled(false);
        }
        g->setExclusive(true);
        return;
    }
    case smYes:
        for (QAction* b : ModeButtons)
            b->setEnabled(true);
        return;
    default:
        break;
    }
    for (QAction* b : ModeButtons)
        if (b->data().toInt() == int(mode))
            b->setChecked(true);
    if (TPHPEdit* e = ActiveEdit()) {
        e->SetScanMode(mode);
        e->FFilterIndex = FilterOfScanMode(mode);
    }
}

// Keeps caret and scroll position, which LoadDocFromFile restores at the next opening; must run
// while the editor still exists.
void TMainFormQLT::ReopenItemInsert(TPHPEdit* edit) {
    THistoryRec rec;
    rec.Path = edit->GetDocPath();
    rec.X = edit->Model().CaretPos().X;
    rec.Y = edit->Model().CaretPos().Y;
    rec.ScrPos = edit->FVertScrollBar->value();
    HistoryList.InsertTop(rec);
    RebuildReopenMenu();
}

void TMainFormQLT::RebuildReopenMenu() {
    ReopenMenu->clear();
    const QStringList paths = HistoryList.MenuPaths();
    for (int i = 0; i < paths.size(); ++i) {
        // "&" would mark a mnemonic in a caption.
        QAction* a = ReopenMenu->addAction(QString(paths[i]).replace(u'&', QStringLiteral("&&")));
        // The tooltip holds the path without doubled ampersands, and ReopenClick reads it from
        // there: the caption of "a&b.php" is "a&&b.php".
        a->setToolTip(paths[i]);
        a->setData(i);
        connect(a, &QAction::triggered, this, [this, a] { ReopenClick(a); });
    }
    ReopenMenu->setEnabled(!paths.isEmpty());
}

// Opening is put off to a posted event because it can rebuild the menu, and clearing the menu
// deletes the very action whose signal is being handled.
void TMainFormQLT::ReopenClick(QAction* item) {
    ReopenPath = item->toolTip();
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(evReopenFile)));
}

void TMainFormQLT::OpenArgument() {
    OpenOrActivate(FArguments.value(0));
}

// An empty path only brings the window to the front.
void TMainFormQLT::ReceivePath(const QString& path) {
    if (!path.isEmpty()) {
        // The second start waits for our answer, so an error must not escape
        // before it is sent.
        try {
            OpenOrActivate(path);
        } catch (const std::exception& e) {
            ShowException(e);
        }
    }
    // showNormal would also undo a maximized window, so it is used only on a minimized one.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

} // namespace quillet
