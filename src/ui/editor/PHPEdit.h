// TPHPEdit: the editor control of one document. It owns the document model
// (lines, caret, selection, identity) and holds the view state: children,
// metrics, scroll position and timers. It links to the main window's commands
// and enables them as the document changes.
#pragma once

#include "core/editor/EditorModel.h"
#include "core/syntax/ScanMode.h"
#include "ui/editor/EditorCommands.h"

#include <QColor>
#include <QScrollBar>
#include <QWidget>

class QAction;
class QTimer;
class QTreeWidget;
class QPainter;

namespace quillet {

class TEditPaintBox;
class TGutterBox;

// The editor's own scroll bar type; its look comes with the view code.
class TEditScrollBar : public QScrollBar {
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;
};

class TPHPEdit : public QWidget, public TEditHost {
    Q_OBJECT
public:
    explicit TPHPEdit(QWidget* parent);
    ~TPHPEdit() override;

    TEditorModel& Model() { return FModel; }
    const TEditorModel& Model() const { return FModel; }

    // Identity and state, forwarded to the model.
    int FID() const { return FModel.FID; }
    void SetID(int id) { FModel.FID = id; }
    QString GetDocPath() const { return FModel.GetDocPath(); }
    void SetDocPath(const QString& path) { FModel.SetDocPath(path); }
    TDocState GetDocState() const { return FModel.GetDocState(); }
    void SetDocState(TDocState state) { FModel.SetDocState(state); }
    bool Modified() const { return FModel.Modified(); }
    void Modify() { FModel.Modify(); }
    void CommitModify() { FModel.CommitModify(); }
    void Terminate() {
        FModel.Terminate();
        FModel.FScanner.Terminate();
    }
    int GetLineCount() const { return FModel.GetLineCount(); }
    bool CanUndo() const { return FModel.GetUndoCount() > 0; }
    bool CanRedo() const { return FModel.GetRedoCount() > 0; }

    // Replaces the content of a fresh editor by the file's text; raises
    // EFileError when the file cannot be read.
    void LoadFromFile(const QString& fileName);
    // Writes the document in its encoding with CR LF after every line;
    // raises EFileError and leaves the old file intact when that fails.
    void SaveToFile(const QString& fileName);

    void AssignMainMenu(const TEditorCommands& commands, bool sepLine, bool blockEdging);

    void SetCursor(int x, int y);
    void SetSelection(TPos from, TPos to);
    void HideSelection() { FModel.HideSelection(); }
    bool TextSelected() const { return FModel.TextSelected(); }
    void SelectAll();
    QString GetSelectedText() const { return FModel.GetSelectedText(); }

    void RunCursor();
    void StopCursor();
    void Update(); // repaints the text area and the line numbers

    // A scan pass is running; the workspace destroys the editor only when it
    // is not.
    bool InScan() const { return FModel.FScanner.InScan; }
    TScanMode ScanMode() const { return FModel.FScanner.FScanMode; }
    void SetScanMode(TScanMode mode) { FModel.FScanner.FScanMode = mode; }
    void AssignScanList(const TKeywordLists& lists) { FModel.FScanner.AssignScanList(lists); }
    void SetScanStartLine(int line) { FModel.FScanner.SetScanStartLine(line); }
    int CurrentScanLineNo() const { return FModel.FScanner.CurrentScanLineNo(); }
    // Sizes the line records to the text and scans from the line before
    // fromLine to the end, letting events run every hundred lines.
    void Rescan(int fromLine);
    void GoScan() { FModel.FScanner.GoScan(); }

    // View state.
    int FCharWidth = 8;
    int FLineHeight = 17;
    int FStartLine = 0;
    int FEndLine = 0;
    int FHorsStartPos = 0;
    QColor FFonColor = QColor(0xFF, 0xFF, 0xFF);
    bool FSepLinePaint = false;
    bool FBlockEdgingPaint = false;
    int MergCounter = 0;
    int FFilterIndex = 1;
    int FDebugConnectionID = -1;
    int FDebugCurLine = -1;
    bool FSuspendTree = false;
    QWidget* FDocMap = nullptr;
    QTreeWidget* FClassView = nullptr;

    // Children, in the order they are created.
    TEditScrollBar* FVertScrollBar = nullptr;
    QWidget* FHorzScrollPanel = nullptr;
    QWidget* FScrollSeparator = nullptr;
    TEditScrollBar* FHorzScrollBar = nullptr;
    TGutterBox* FNumBox = nullptr;
    TGutterBox* FDebugBox = nullptr;
    TEditPaintBox* FPaintBox = nullptr;

    // Timers, all owned here and stopped before anything else goes.
    QTimer* FRepaintTimer = nullptr;
    QTimer* FRepaintWaitTimer = nullptr;
    QTimer* FOpenTimer = nullptr;
    QTimer* FCaretMerguTimer = nullptr;
    QTimer* FTreeTimer = nullptr;
    QTimer* FClassFuncTimer = nullptr;

    void SetFonts(const QFont& font) { FTextFont = font; }
    const QFont& TextFont() const { return FTextFont; }
    void CanResize();
    void WriteCaretStatus();
    // Status panel 2 and the Encoding menu's radio item follow the encoding.
    void ShowEncoding();

    // Painting of the text area and the gutters; called by the paint boxes.
    void Paint(QPainter& p, const QSize& size) const;
    void NumPaint(QPainter& p, const QSize& size) const;
    void DebugPaint(QPainter& p, const QSize& size) const;

protected:
    // TEditHost: the model's requests to the view.
    void ModifyCommands() override;
    void SelectionCommands(bool enabled) override;
    void MaxLineLenChanged(int length) override;
    void TextChanged(int fromLine) override;
    bool CanEditLine(int y) const override;
    void ScrollCaretIntoView() override;
    void UndoRedoCommands(bool canUndo, bool canRedo) override;
    void SaveCommands() override;

    void resizeEvent(QResizeEvent* e) override;

private:
    void SetEnabled(QAction* a, bool on);
    void CaretTick();
    void DrawCaret(QPainter& p, const QColor& color) const;
    void VertScroll(int value);
    void HorzScroll(int value);
    void RepaintAll();

    TEditorModel FModel;
    TEditorCommands FCommands;
    QFont FTextFont;
};

} // namespace quillet
