// The main window's panels: the left panel with its pages beside the main
// panel (the tab strip and the editors), the debug panel (the debugger's)
// below both, each behind a splitter that never collapses it; the File Explorer switch, the
// file explorer's double click, and printing.
#include "ui/app/ClassView.h"
#include "ui/app/FileExplorer.h"
#include "ui/app/LeftPanel.h"
#include "ui/app/MainForm.h"
#include "ui/app/ResizeHook.h"
#include "ui/debugger/DebugPanel.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QSplitter>

namespace quillet {

namespace {

// Gives one end of a splitter of two widgets `size` pixels (the first, or the
// last when last is set) and the other the rest.
void SetSplitterShare(QSplitter* splitter, int size, bool last) {
    QList<int> sizes = splitter->sizes();
    int total = 0;
    for (int s : sizes)
        total += s;
    if (total <= 0)
        total = splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height();
    const int rest = std::max(0, total - size);
    sizes = last ? QList<int>{rest, size} : QList<int>{size, rest};
    splitter->setSizes(sizes);
}

} // namespace

void TMainFormQLT::CreatePanels() {
    BottomSplitter = new QSplitter(Qt::Vertical, this);
    BottomSplitter->setObjectName(QStringLiteral("BottomSplitter"));
    BottomSplitter->setChildrenCollapsible(false);
    LeftSplitter = new QSplitter(Qt::Horizontal, BottomSplitter);
    LeftSplitter->setObjectName(QStringLiteral("LeftSplitter"));
    LeftSplitter->setChildrenCollapsible(false);

    LeftPanel = new TLeftPanel(LeftSplitter);
    ClassTreeView = new TClassView(LeftPanel);
    LeftPanel->AddPage(ClassTreeView, QStringLiteral("Class View"));
    ShellTree = new TFileExplorer(LeftPanel);
    LeftPanel->AddPage(ShellTree, QStringLiteral("File Explorer"));
    LeftSplitter->addWidget(LeftPanel);
    LeftSplitter->addWidget(MainPanel);
    // A wider window widens the text, not the panel.
    LeftSplitter->setStretchFactor(0, 0);
    LeftSplitter->setStretchFactor(1, 1);

    // The debugger adds its panel below (CreateDebugger).
    BottomSplitter->addWidget(LeftSplitter);
    setCentralWidget(BottomSplitter);

    new TResizeHook(LeftPanel, [this] { LeftPanelResize(); });
    connect(ItClassView, &QAction::triggered, this, &TMainFormQLT::ItClassViewClick);
    connect(ClassTreeView, &QTreeView::doubleClicked, this, [this] { ClassTreeViewDblClick(); });
    connect(ItFileExplorer, &QAction::triggered, this, &TMainFormQLT::ItFileExplorerClick);
    connect(ShellTree, &QTreeView::doubleClicked, this, [this] { ShellTreeDblClick(); });
    connect(ItPrint, &QAction::triggered, this, &TMainFormQLT::ItPrintClick);
}

void TMainFormQLT::ItFileExplorerClick() {
    bool& on = ViewSettings.ShowFileExplorer;
    on = !on;
    ItFileExplorer->setChecked(on);
    LeftPanel->ShowPage(ShellTree, on);
    ShowLeftPanel();
}

void TMainFormQLT::ShowLeftPanel() {
    const bool on = ViewSettings.ShowClassView || ViewSettings.ShowFileExplorer;
    LeftPanel->setVisible(on);
    LeftSplitter->handle(1)->setEnabled(on);
    // Back at the width it had when it went.
    if (on)
        SetSplitterShare(LeftSplitter, FLeftPanelWidth, false);
}

void TMainFormQLT::LeftPanelResize() {
    // The splitter keeps the width within the panel's limits; what is left
    // to remember is the width the user gave it.
    const int w = LeftPanel->width();
    if (LeftPanel->isVisible() && w >= TLeftPanel::MinWidth && w <= TLeftPanel::MaxWidth)
        FLeftPanelWidth = w;
}

void TMainFormQLT::PlaceBottomSplitter() {
    if (DebugPanel && !DebugPanel->isHidden())
        SetSplitterShare(BottomSplitter,
                         ClampDebugPanelHeight(DebuggerSettings.BebHeight, height()), true);
}

void TMainFormQLT::ShellTreeDblClick() {
    // Only files reach the loader: never the root, never a folder.
    const QString path = ShellTree->SelectedPath();
    if (path.isEmpty() || ShellTree->SelectedIsRoot() || QFileInfo(path).isDir())
        return;
    OpenOrActivate(path);
}

void TMainFormQLT::ItPrintClick() {
    if (TPHPEdit* e = ActiveEdit())
        e->Print();
}

} // namespace quillet
