// The main window's commands an editor enables and disables by itself as its
// state changes. A QAction serves both the menu item and its tool button, so
// each pair of the classic "menu item + button" links is one action here.
// Every rule that switches them lives here, for the editor and the window.
#pragma once

#include "core/editor/Position.h"
#include "core/text/DocumentEncodings.h"

#include <array>

class QAction;
class QString;

namespace quillet {

class TPHPEdit;
class TStatusBar;

struct TEditorCommands {
    QAction* FUndoMenu = nullptr;    // with the Undo button
    QAction* FRedoMenu = nullptr;    // with the Redo button
    QAction* FSaveMenu = nullptr;    // with the Save button
    QAction* FSaveAllMenu = nullptr; // with the Save All button
    QAction* FCutMenu = nullptr;     // with the Cut button
    QAction* FCopyMenu = nullptr;    // with the Copy button
    QAction* FPasteMenu = nullptr;   // with the Paste button
    QAction* FDeleteMenu = nullptr;
    QAction* FpmCut = nullptr;
    QAction* FpmCopy = nullptr;
    QAction* FpmDelete = nullptr;
    TStatusBar* FStatusBar = nullptr;
    // The Encoding menu's radio items, in the order of DocumentEncodings.
    std::array<QAction*, DocEncodingCount> FEncodingItems{};
    // How a command is switched; the main window keeps commands whose
    // behaviour does not exist yet disabled.
    void (*FEnable)(QAction*, bool) = nullptr;

    // Switches one command (a missing one is skipped).
    void Enable(QAction* a, bool on) const;
    // Cut, Copy and Delete with their buttons and context-menu entries.
    void SelectionCommands(bool on) const;
    // Status panels 0 and 1: " Ln:" and the 1-based line, " Col:" and the
    // column.
    void WriteCaretStatus(TPos caret) const;
    // Status panel 2 and the Encoding menu's radio item of that name (none
    // changes for a name that is not one of the five).
    void ShowEncoding(const QString& name) const;
    // Everything above in line with edit, and Undo, Redo, Save, Save All and
    // Paste: what the window does when edit becomes the selected document.
    void UpdateCommands(const TPHPEdit& edit) const;
};

} // namespace quillet
