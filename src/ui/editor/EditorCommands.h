// The main window's commands an editor enables and disables by itself as its
// state changes. A QAction serves both the menu item and its tool button, so
// each pair of the classic "menu item + button" links is one action here.
#pragma once

class QAction;
class QMenu;

namespace quillet {

class TStatusBar;

struct TEditorCommands {
    QAction* FUndoMenu = nullptr;    // with the Undo button
    QAction* FRedoMenu = nullptr;    // with the Redo button
    QAction* FSaveMenu = nullptr;    // with the Save button
    QAction* FSaveAllMenu = nullptr; // with the Save All button
    QAction* FCutMenu = nullptr;     // with the Cut button
    QAction* FCopyMenu = nullptr;    // with the Copy button
    QAction* FDeleteMenu = nullptr;
    QAction* FpmCut = nullptr;
    QAction* FpmCopy = nullptr;
    QAction* FpmDelete = nullptr;
    TStatusBar* FStatusBar = nullptr;
    QMenu* FEncodingMenu = nullptr;
    // How a command is switched; the main window keeps commands whose
    // behaviour does not exist yet disabled.
    void (*FEnable)(QAction*, bool) = nullptr;
};

} // namespace quillet
