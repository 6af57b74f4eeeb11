// The File menu's saving and closing commands, the Encoding menu's
// conversions, and the sequence that closes the program.
#include "core/text/DocumentFile.h"
#include "ui/app/MainForm.h"
#include "ui/app/Prompts.h"
#include "ui/app/StatusBar.h"
#include "ui/app/TabControl.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace quillet {

namespace {

// Where the file name of a path begins: after the last "/", or at 0 for a
// bare name such as "untitled 3".
qsizetype NameStart(const QString& path) {
    return path.lastIndexOf(u'/') + 1;
}

// The dot of the real extension in path (the last dot of the file name, not
// a leading one), or -1.
qsizetype ExtensionDot(const QString& path) {
    const qsizetype start = NameStart(path);
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > start ? dot : -1;
}

bool HasExtension(const QString& path) {
    return ExtensionDot(path) >= 0;
}

} // namespace

QString ProposedName(const QString& path, int filterIndex) {
    const qsizetype dot = ExtensionDot(path);
    const int t = std::clamp(filterIndex, 1, int(FileTypes.size()));
    return (dot >= 0 ? path.left(dot) : path) + FileTypes[size_t(t - 1)].DefaultExtension;
}

void TMainFormQLT::CreateFileCommands() {
    connect(ItSave, &QAction::triggered, this, &TMainFormQLT::ItSaveClick);
    connect(ItSaveAs, &QAction::triggered, this, &TMainFormQLT::ItSaveAsClick);
    connect(ItSaveAll, &QAction::triggered, this, &TMainFormQLT::ItSaveAllClick);
    connect(ItCloseAll, &QAction::triggered, this, &TMainFormQLT::ItCloseAllClick);
    connect(ItExit, &QAction::triggered, this, &TMainFormQLT::ItExitClick);

    CloseQueryTimer = new QTimer(this);
    CloseQueryTimer->setInterval(10);
    connect(CloseQueryTimer, &QTimer::timeout, this, &TMainFormQLT::CloseQueryTimerTimer);

    for (int i = 0; i < int(DocumentEncodings.size()); ++i) {
        const QString name = QString(DocumentEncodings[i].Name);
        connect(EncodingToItems[i], &QAction::triggered, this,
                [this, name] { ItTransCodeClick(name); });
        // The radio items only show the document's encoding.
        connect(EncodingItems[i], &QAction::triggered, this, [this] {
            if (TPHPEdit* e = ActiveEdit())
                e->ShowEncoding();
        });
    }
}

void TMainFormQLT::AfterSave() {
    if (!AnyModified())
        EnableCommand(ItSaveAll, false);
}

void TMainFormQLT::SavedUnder(TPHPEdit* edit, const QString& path) {
    edit->SetDocPath(path);
    edit->SetDocState(dsOpen);
    edit->CommitModify();
    TabControl->RenameTab(edit->FID(), QFileInfo(path).fileName());
    TabControl->Update();
    setWindowTitle(QStringLiteral("Quillet - ") + path);
}

void TMainFormQLT::ItSaveClick() {
    TPHPEdit* edit = ActiveEdit();
    if (!edit)
        return;
    if (edit->GetDocState() == dsNew)
        ItSaveAsClick();
    if (edit->GetDocState() == dsOpen) {
        // Written first: a failed write leaves Save enabled and the mark set.
        edit->SaveToFile(edit->GetDocPath());
        EnableCommand(ItSave, false);
        edit->CommitModify();
    }
    AfterSave();
}

void TMainFormQLT::ItSaveAsClick() {
    TPHPEdit* edit = ActiveEdit();
    if (!edit)
        return;
    TFileDialogRequest r;
    r.Caption = QStringLiteral("Save As");
    r.Filters = FileFilterList();
    r.FilterIndex = edit->FFilterIndex;
    r.FileName = edit->GetDocPath();
    r.OnTypeChange = [](int t, const QString& name) { return ProposedName(name, t); };
    if (!Prompts().SaveFile(this, r))
        return;
    QString path = r.FileName;
    if (!HasExtension(path) && r.FilterIndex >= 1 && r.FilterIndex <= int(FileTypes.size()))
        path += FileTypes[size_t(r.FilterIndex - 1)].DefaultExtension;
    edit->SaveToFile(path);
    EnableCommand(ItSave, false);
    SavedUnder(edit, path);
    AfterSave();
}

bool TMainFormQLT::SaveNewWithDialog(TPHPEdit* edit) {
    TFileDialogRequest r;
    r.Caption = QStringLiteral("Save As");
    r.Filters = FileFilterList();
    r.FilterIndex = edit->FFilterIndex;
    r.FileName = ProposedName(edit->GetDocPath(), edit->FFilterIndex);
    r.OnTypeChange = [](int t, const QString& name) { return ProposedName(name, t); };
    if (!Prompts().SaveFile(this, r))
        return false;
    edit->SaveToFile(r.FileName);
    EnableCommand(ItSave, false);
    SavedUnder(edit, r.FileName);
    return true;
}

void TMainFormQLT::ItSaveAllClick() {
    bool cancelled = false;
    for (TPHPEdit* edit : PHPEdits) {
        if (!edit || edit->Model().FTerminate || !edit->Modified())
            continue;
        if (edit->GetDocState() == dsNew && !SaveNewWithDialog(edit)) {
            EnableCommand(ItSave, true);
            cancelled = true;
        }
        if (edit->GetDocState() == dsOpen) {
            edit->SaveToFile(edit->GetDocPath());
            EnableCommand(ItSave, false);
            edit->CommitModify();
        }
    }
    if (!cancelled)
        EnableCommand(ItSaveAll, false);
    if (TPHPEdit* e = ActiveEdit())
        EnableCommand(ItSave, e->Modified());
}

bool TMainFormQLT::ItCloseAllClick() {
    std::vector<TPHPEdit*> answered;
    for (TPHPEdit* edit : PHPEdits) {
        if (!edit || edit->Model().FTerminate || !edit->Modified())
            continue;
        CloseAuxWindows(awAll);
        const TAnswer a = Prompts().Ask(this, QStringLiteral("Save"),
                                        QStringLiteral("Save file \"") + edit->GetDocPath() +
                                            QStringLiteral("\" ?"),
                                        TQuestionButtons::YesNoCancel);
        if (a == TAnswer::Cancel)
            return false;
        if (a == TAnswer::Yes) {
            if (edit->GetDocState() == dsOpen)
                edit->SaveToFile(edit->GetDocPath());
            else if (!SaveNewWithDialog(edit))
                return false;
        }
        answered.push_back(edit);
    }
    for (TPHPEdit* edit : answered)
        edit->CommitModify();
    for (TPHPEdit* edit : PHPEdits)
        if (edit && !edit->Model().FTerminate)
            TabControl->CloseTab(edit->FID());
    TabControl->Update();
    return TabControl->GetTabCount() == 0;
}

void TMainFormQLT::ReleaseAllEditors() {
    for (std::size_t id = 0; id < PHPEdits.size(); ++id) {
        if (!PHPEdits[id])
            continue;
        PHPEdits[id]->Terminate();
        DocCloseTimer[id]->start();
    }
    CloseQueryTimer->start();
}

void TMainFormQLT::CloseQueryTimerTimer() {
    for (TPHPEdit* e : PHPEdits)
        if (e)
            return;
    CloseQueryTimer->stop();
    FReleased = true;
    QCoreApplication::quit();
}

void TMainFormQLT::ItExitClick() {
    if (!ItCloseAllClick())
        return;
    ReleaseAllEditors();
}

void TMainFormQLT::closeEvent(QCloseEvent* e) {
    // The window goes only once every editor is released (their scan passes
    // may still be running); the close timer then ends the program.
    if (FReleased) {
        e->accept();
        return;
    }
    e->ignore();
    CloseHelpHint();
    CloseAuxWindows(awAbout | awSearch | awShortHelp);
    // The session is what was open before the closing began.
    const TAppSettings settings = CurrentSettings();
    const bool allClosed = ItCloseAllClick();
    // Also when the user kept a document open: the choices made so far stay.
    WriteSettingsAndHistory(settings);
    if (!allClosed)
        return;
    ReleaseAllEditors();
}

void TMainFormQLT::ItTransCodeClick(const QString& encoding) {
    const bool undoWasEnabled = ItUndo->isEnabled();
    if (TPHPEdit* e = ActiveEdit())
        e->TransCode(encoding);
    // A conversion cannot be undone, so it must not enable Undo by itself.
    if (!undoWasEnabled)
        ItUndo->setEnabled(false);
}

} // namespace quillet
