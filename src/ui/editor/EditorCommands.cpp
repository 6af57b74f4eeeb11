/*
 * Brings menu actions and status panels in line with an editor's state: UpdateCommands reads the
 * editor and hands the values to the smaller methods, and all enabling and disabling ends in
 * Enable.
 */
#include "ui/editor/EditorCommands.h"

#include "ui/app/StatusBar.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QString>

namespace quillet {

void TEditorCommands::Enable(QAction* a, bool on) const {
    if (!a)
        return;
    // A set hook replaces setEnabled altogether, so it alone decides whether the action changes.
    if (FEnable)
        FEnable(a, on);
    else
        a->setEnabled(on);
}

void TEditorCommands::SelectionCommands(bool on) const {
    for (QAction* a : {FCutMenu, FCopyMenu, FDeleteMenu, FpmCut, FpmCopy, FpmDelete})
        Enable(a, on);
}

void TEditorCommands::WriteCaretStatus(TPos caret) const {
    if (!FStatusBar)
        return;
    // Y counts from 0 and X is shown unchanged: Y 4, X 7 gives " Ln:5" and " Col:7".
    FStatusBar->SetPanelText(0, QStringLiteral(" Ln:%1").arg(caret.Y + 1));
    FStatusBar->SetPanelText(1, QStringLiteral(" Col:%1").arg(caret.X));
}

void TEditorCommands::ShowEncoding(const QString& name) const {
    if (FStatusBar)
        FStatusBar->SetPanelText(2, name);
    const int i = DocumentEncodingIndex(name);
    // The sign test must come first: a negative index cast to size_t would land far outside the
    // array.
    if (i >= 0 && FEncodingItems[size_t(i)])
        FEncodingItems[size_t(i)]->setChecked(true);
}

void TEditorCommands::UpdateCommands(const TPHPEdit& edit) const {
    Enable(FUndoMenu, edit.CanUndo());
    Enable(FRedoMenu, edit.CanRedo());
    // An unmodified document leaves Save All to the others.
    if (edit.Modified()) {
        Enable(FSaveMenu, true);
        Enable(FSaveAllMenu, true);
    } else {
        Enable(FSaveMenu, false);
    }
    SelectionCommands(edit.TextSelected());
    Enable(FPasteMenu, true);
    WriteCaretStatus(edit.Model().CaretPos());
    ShowEncoding(edit.Model().EncodingStr());
}

} // namespace quillet
