// The Edit menu's commands and the editor's context menu. The clipboard is
// reached here; the editor's model only takes and returns its text.
#include "ui/app/MainForm.h"
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

namespace quillet {

void TMainFormQLT::ConnectEditCommands() {
    connect(ItUndo, &QAction::triggered, this, &TMainFormQLT::ItUndoClick);
    connect(ItRedo, &QAction::triggered, this, &TMainFormQLT::ItRedoClick);
    connect(ItCut, &QAction::triggered, this, &TMainFormQLT::ItCutClick);
    connect(ItCopy, &QAction::triggered, this, &TMainFormQLT::ItCopyClick);
    connect(ItPaste, &QAction::triggered, this, &TMainFormQLT::ItPasteClick);
    connect(ItDelete, &QAction::triggered, this, &TMainFormQLT::ItDeleteClick);
    connect(ItSelectAll, &QAction::triggered, this, &TMainFormQLT::ItSelectAllClick);
    connect(pmCut, &QAction::triggered, this, &TMainFormQLT::pmCutClick);
    connect(pmCopy, &QAction::triggered, this, &TMainFormQLT::pmCopyClick);
    connect(pmPaste, &QAction::triggered, this, &TMainFormQLT::pmPasteClick);
    connect(pmDelete, &QAction::triggered, this, &TMainFormQLT::pmDeleteClick);
    connect(pmSelectAll, &QAction::triggered, this, &TMainFormQLT::pmSelectAllClick);
    // The selection commands follow the active editor's selection; with no
    // document there is none.
    EditorCommands().SelectionCommands(false);
}

void TMainFormQLT::ItUndoClick() {
    if (TPHPEdit* e = ActiveEdit()) {
        // The model sets Undo, Redo and the Save commands from its stacks.
        e->Model().Undo();
        e->Update();
    }
}

void TMainFormQLT::ItRedoClick() {
    if (TPHPEdit* e = ActiveEdit()) {
        e->Model().Redo();
        e->Update();
    }
}

void TMainFormQLT::ItCutClick() {
    TPHPEdit* e = ActiveEdit();
    if (!e)
        return;
    // Nothing comes back while the scan pass is behind the selection; the
    // clipboard then keeps what it held.
    if (const std::optional<QString> text = e->Model().Cut())
        QGuiApplication::clipboard()->setText(*text);
    e->WriteCaretStatus();
    e->Update();
}

void TMainFormQLT::ItCopyClick() {
    if (TPHPEdit* e = ActiveEdit())
        QGuiApplication::clipboard()->setText(e->Model().CopyToClipBoard());
}

void TMainFormQLT::ItPasteClick() {
    TPHPEdit* e = ActiveEdit();
    if (!e)
        return;
    e->Model().Paste(QGuiApplication::clipboard()->text());
    // A pasted-over selection is gone: Cut must not empty the clipboard
    // with a selection that no longer exists.
    if (!e->TextSelected())
        EditorCommands().SelectionCommands(false);
    e->WriteCaretStatus();
    e->Update();
}

void TMainFormQLT::ItDeleteClick() {
    if (TPHPEdit* e = ActiveEdit()) {
        e->StopCursor();
        e->Model().DeleteTx();
        e->WriteCaretStatus();
        e->Update();
    }
}

void TMainFormQLT::ItSelectAllClick() {
    if (TPHPEdit* e = ActiveEdit())
        e->SelectAll();
}

void TMainFormQLT::pmCutClick() {
    ItCut->trigger();
}
void TMainFormQLT::pmCopyClick() {
    ItCopy->trigger();
}
void TMainFormQLT::pmPasteClick() {
    ItPaste->trigger();
}
void TMainFormQLT::pmDeleteClick() {
    ItDelete->trigger();
}
void TMainFormQLT::pmSelectAllClick() {
    ItSelectAll->trigger();
}

bool TMainFormQLT::ShowEditorPopup(QObject* watched, QEvent* e) {
    TPHPEdit* edit = ActiveEdit();
    if (!edit || watched != edit->FPaintBox)
        return false;
    PopupMenu->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
    return true;
}

} // namespace quillet
