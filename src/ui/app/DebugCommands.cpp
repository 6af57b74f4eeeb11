// The debugger in the main window: the XDebug menu and the panel's buttons
// (one action each), the panel below the editors with its size rule, the
// options dialog, and the workspace as the debugger client sees it.
#include "ui/app/MainForm.h"
#include "ui/app/Prompts.h"
#include "ui/app/StyleIcon.h"
#include "ui/app/TabControl.h"
#include "ui/debugger/DBGpConfigForm.h"
#include "ui/debugger/DBGpServer.h"
#include "ui/debugger/DebugPanel.h"
#include "ui/debugger/DebugViews.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QSplitter>
#include <QStyle>

#include <algorithm>

namespace quillet {

namespace {

// The open documents as the debugger client sees them: closing ones are
// gone already, an empty slot is no document.
class TMainFormDebugWorkspace : public TDBGpWorkspace {
public:
    explicit TMainFormDebugWorkspace(TMainFormQLT* form) : F(form) {}

    std::vector<TPHPEdit*> DebugDocuments() const override {
        std::vector<TPHPEdit*> out;
        for (TPHPEdit* e : F->PHPEdits)
            if (Live(e))
                out.push_back(e);
        return out;
    }
    // docID is a slot in PHPEdits, not a position in the list from DebugDocuments(), which leaves
    // slots out. With slot 1 empty, the document in slot 2 keeps docID 2 although it comes second
    // in that list.
    TPHPEdit* DebugDocument(int docID) const override {
        if (docID < 0 || docID >= int(F->PHPEdits.size()))
            return nullptr;
        TPHPEdit* e = F->PHPEdits[size_t(docID)];
        return Live(e) ? e : nullptr;
    }
    TPHPEdit* ActiveDocument() const override {
        TPHPEdit* e = F->ActiveEdit();
        return Live(e) ? e : nullptr;
    }
    // The caller must pass an editor, as edit is used without a null test.
    void SelectDocument(TPHPEdit* edit) override {
        F->TabControl->SelectTab(edit->FID());
        F->TabControl->Update();
    }
    TPHPEdit* OpenDocument(const QString& path, QString& error) override {
        const size_t before = F->PHPEdits.size();
        try {
            F->LoadDocFromFile(path);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
            return nullptr;
        }
        // An unchanged slot count is taken to mean that nothing was opened. The result is then
        // null with error left as it was, unlike a failed load, which fills it.
        if (F->PHPEdits.size() == before)
            return nullptr;
        // The new editor is laid out before the caret is scrolled into view.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Counts on the load having made the new editor the active one.
        return ActiveDocument();
    }

private:
    // An editor with FTerminate set still occupies its slot but no longer counts as a document.
    static bool Live(const TPHPEdit* e) { return e && !e->Model().FTerminate; }
    TMainFormQLT* F;
};

} // namespace

// Has to run before CreateDebugger(), which hands these actions to the panel and the server and
// connects them. ItDebugger is not made here and must exist already.
void TMainFormQLT::CreateDebugCommands(QMenu* menu) {
    auto add = [&](const char* caption, const char* hint, QStyle::StandardPixmap icon,
                   const QKeySequence& key = {}) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setToolTip(QString::fromLatin1(hint));
        a->setIcon(DeferredStandardIcon(icon));
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    ItListen = add("&Listen", "Listen", QStyle::SP_DriveNetIcon);
    ItListen->setCheckable(true);
    menu->addSeparator();
    ItRun = add("Run", "Run", QStyle::SP_MediaPlay, QKeySequence(Qt::Key_F9));
    ItRunToCursor = add("Run To Cursor", "Run to cursor", QStyle::SP_MediaSeekForward,
                        QKeySequence(Qt::Key_F4));
    ItTraceInto = add("Trace Into", "Trace Into", QStyle::SP_ArrowDown, QKeySequence(Qt::Key_F7));
    ItStepOver = add("Step Over", "Step Over", QStyle::SP_ArrowRight, QKeySequence(Qt::Key_F8));
    ItStepOut =
        add("Step Out", "Step Out", QStyle::SP_ArrowUp, QKeySequence(Qt::SHIFT | Qt::Key_F8));
    menu->addSeparator();
    ItAddWatch = add("Add Watch", "Add Watch", QStyle::SP_FileDialogContentsView,
                     QKeySequence(Qt::SHIFT | Qt::Key_F5));
    ItEvaluate = add("Evaluate", "Eval", QStyle::SP_FileDialogInfoView,
                     QKeySequence(Qt::SHIFT | Qt::Key_F6));
    menu->addSeparator();
    ItDebugOptions = add("&Options", "Options", QStyle::SP_FileDialogDetailedView);

    ItDebugger->setToolTip(QStringLiteral("Debug"));
    ItDebugger->setIcon(DeferredStandardIcon(QStyle::SP_ComputerIcon));
}

void TMainFormQLT::CreateDebugger() {
    // The server gets a bare pointer, so the workspace is made first and stays owned by the form;
    // it must live as long as the server uses it.
    FDebugWorkspace = std::make_unique<TMainFormDebugWorkspace>(this);
    DBGpServer = new TDBGpServer(FDebugWorkspace.get(), this);

    DebugPanel = new TDebugPanel(BottomSplitter);
    BottomSplitter->addWidget(DebugPanel);
    // When the window grows or shrinks, the editors take the difference and the panel keeps its
    // height.
    BottomSplitter->setStretchFactor(0, 1);
    BottomSplitter->setStretchFactor(1, 0);
    DebugPanel->SetButtons({ItListen, ItRun, ItRunToCursor, ItTraceInto, ItStepOver, ItStepOut,
                            ItAddWatch, ItEvaluate, ItDebugOptions});
    DebugPanel->FOnResize = [this] { DebugPanelResize(); };
    // Starts hidden so that ShowDebugPanel() at the end sees a real change when the panel is
    // wanted, and gives it its stored height.
    DebugPanel->hide();
    DebugViews = new TDebugViews(DBGpServer, DebugPanel, this);

    DBGpConfigForm = new TDBGpConfigForm(DataFolder(), this);

    DBGpServer->SetButtons(ItListen, ItRun, ItRunToCursor, ItTraceInto, ItStepOver, ItStepOut);
    // The limits are fetched from the form at each call, whereas FDebFirstLine below is a copy
    // that has to be renewed whenever the setting changes.
    DBGpServer->FLimits = [this] { return DBGpConfigForm->Limits(); };
    DBGpServer->FDebFirstLine = DebuggerSettings.BreakAtFirst;
    DBGpServer->FOnLog = [this](const QString& line) { DebugPanel->AddLogLine(line); };
    DBGpServer->FOnStatus = [this](const QString& text) { DebugPanel->SetStatus(text); };
    DBGpServer->FOnError = [this](const QString& text) { Prompts().ShowError(this, text); };

    connect(ItDebugger, &QAction::triggered, this, &TMainFormQLT::ItDebuggerClick);
    connect(ItListen, &QAction::triggered, this, &TMainFormQLT::ItListenClick);
    connect(ItDebugOptions, &QAction::triggered, this, &TMainFormQLT::ItDebugOptionsClick);
    // The menu item and the tool button are one action: "Add Watch" opens
    // the watch list's "Add watch", "Evaluate" is the button "Eval".
    connect(ItAddWatch, &QAction::triggered, DebugViews,
            [this] { DebugViews->pmAddWatch->trigger(); });
    connect(ItEvaluate, &QAction::triggered, DebugViews, &TDebugViews::EvalBtnClick);
    ShowDebugPanel(ViewSettings.ShowDebugger);
}

// The server is looked up when a breakpoint changes, not when the editor is connected, so an
// editor may be connected while there is no server yet; its changes are then not passed on.
void TMainFormQLT::ConnectDebugClick(TPHPEdit* edit) {
    edit->FOnBreakPointSet = [this](TPHPEdit* e, int line) {
        if (DBGpServer)
            DBGpServer->BreakPointSet(e, line);
    };
}

void TMainFormQLT::ShowDebugPanel(bool on) {
    ViewSettings.ShowDebugger = on;
    ItDebugger->setChecked(on);
    // isVisibleTo() tells whether the panel would show along with this window, so the comparison
    // also holds while the window itself is not on screen yet.
    if (on == DebugPanel->isVisibleTo(this))
        return;
    DebugPanel->setVisible(on);
    if (on) {
        // The stored height is fitted to the present window first. With 600 pixels left beside the
        // handle and a height of 200, the editors get 400; a splitter smaller than the panel gives
        // them 0, not a negative size.
        const int h = ClampDebugPanelHeight(DebuggerSettings.BebHeight, height());
        const int total = BottomSplitter->height() - BottomSplitter->handleWidth();
        BottomSplitter->setSizes({std::max(0, total - h), h});
    }
}

void TMainFormQLT::ItDebuggerClick() {
    ShowDebugPanel(!ViewSettings.ShowDebugger);
    // Either way every session ends, listening included.
    DBGpServer->Stop();
}

void TMainFormQLT::ItListenClick() {
    // Shown before the server acts, so that its log and status lines appear in a visible panel.
    ShowDebugPanel(true);
    DBGpServer->ListenBtnClick();
}

void TMainFormQLT::ItDebugOptionsClick() {
    // Refilled at every opening, so a tick changed in a cancelled dialog does not linger.
    DBGpConfigForm->CheckBoxBreakAtFirst->setChecked(DebuggerSettings.BreakAtFirst);
    if (Prompts().RunDialog(*DBGpConfigForm) != QDialog::Accepted)
        return;
    DebuggerSettings.BreakAtFirst = DBGpConfigForm->CheckBoxBreakAtFirst->isChecked();
    // The server's copy is renewed before SendMisc() runs.
    DBGpServer->FDebFirstLine = DebuggerSettings.BreakAtFirst;
    DBGpServer->SendMisc();
    QString error;
    // A failed save is only logged; the new first-line setting stays in force for this run.
    if (!DBGpConfigForm->Save(&error))
        DBGpServer->Log(error);
}

void TMainFormQLT::DebugPanelResize() {
    if (!DebugPanel)
        return;
    // The panel may take at most half the window, rounded down: 400 of 801 pixels. Its minimum is
    // what the clamp makes of a requested height of 0.
    const int half = height() / 2;
    DebugPanel->setMaximumHeight(std::max(0, half));
    DebugPanel->setMinimumHeight(ClampDebugPanelHeight(0, height()));
    // A hidden or zero-height panel does not overwrite the stored height, which the next
    // ShowDebugPanel() needs.
    if (DebugPanel->isVisibleTo(this) && DebugPanel->height() > 0)
        DebuggerSettings.BebHeight = DebugPanel->height();
}

// Carries the setting from DebuggerSettings to its two copies, the dialog's box and the server's
// flag. CreateDebugger() makes the form right after the server, so the one test stands for both.
void TMainFormQLT::DebuggerActivate() {
    if (!DBGpServer)
        return;
    DBGpConfigForm->CheckBoxBreakAtFirst->setChecked(DebuggerSettings.BreakAtFirst);
    DBGpServer->FDebFirstLine = DebuggerSettings.BreakAtFirst;
}

} // namespace quillet
