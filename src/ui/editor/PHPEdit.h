// TPHPEdit: the editor control of one document. It owns the document model
// (lines, caret, selection, identity) and holds the view state: children,
// metrics, scroll position and timers. It links to the main window's commands
// and enables them as the document changes.
#pragma once

#include "core/editor/EditorModel.h"
#include "core/settings/ViewSettings.h"
#include "core/syntax/ScanMode.h"
#include "ui/editor/EditorCommands.h"

#include <QColor>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QTimer;
class QPainter;

namespace quillet {

class TClassView;
class TEditPaintBox;
class TGutterBox;
class TDocMap;
struct TCellFonts;
struct TFontMetric;

// Whether a key event is also a character message: printable text, and of
// the control characters only Backspace, Tab, Enter and Escape. The editor
// and the completion list, which hands characters on to it, agree on it.
bool IsCharMessage(const QKeyEvent* e);

// The editor's own scroll bar type: a plain bar on a white trough, whatever
// the application's style draws elsewhere.
class TEditScrollBar : public QScrollBar {
    Q_OBJECT
public:
    TEditScrollBar(Qt::Orientation orientation, QWidget* parent);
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
    // EFileError when the file cannot be read, ELoadStopped when Escape or a
    // close of the editor stopped the load (events run while it reads).
    void LoadFromFile(const QString& fileName);
    // A load is running: the text takes no input, and the workspace
    // destroys the editor only when it is over.
    bool InLoad() const { return FLoading; }
    // Events run at least this often while a file loads, in milliseconds.
    static constexpr int YieldMs = 25;
    // A scan pass that has run this long shows its progress.
    static constexpr int ScanProgressAfterMs = 300;
    // Writes the document in its encoding with CR LF after every line;
    // raises EFileError and leaves the old file intact when that fails.
    void SaveToFile(const QString& fileName);
    // Sets the encoding of the next save; the text stays as it is.
    void TransCode(const QString& encoding);
    // Prints the document on the printer the user chooses (EditPrint.cpp);
    // raises EError when that printer cannot be opened.
    void Print();

    void AssignMainMenu(const TEditorCommands& commands, bool sepLine, bool blockEdging);

    void SetCursor(int x, int y);
    void SetSelection(TPos from, TPos to);

    // The search operations of the model, each followed by a repaint
    // (EditSearch.cpp). Parameters in the model's order.
    bool Find(int findState, const QString& str, bool fromCursor, bool caseSens, bool findForward);
    int CalcFind(const QString& str, bool fromCursor, bool caseSens, bool findForward) const;
    int Replace(const QString& str, const QString& replaceText, bool findForward, bool fromCursor,
                bool caseSens);
    int ReplaceAll(const QString& str, const QString& replaceText, bool findForward,
                   bool fromCursor, bool caseSens);
    QString TextSelectedForFind() const { return FModel.TextSelectedForFind(); }
    void FindAndSelectAll(const QString& str, TState findState);
    bool FindFirst(TState findState, const QString& str);
    int CalcAll(TState findState, const QString& str) const;
    void HideSelection() { FModel.HideSelection(); }
    bool TextSelected() const { return FModel.TextSelected(); }
    void SelectAll();
    QString GetSelectedText() const { return FModel.GetSelectedText(); }

    void RunCursor();
    void StopCursor();
    // One tick of the caret blink timer.
    void CaretTick();
    // Where the caret bar is drawn on the text area, and its colour.
    QRect CaretRect() const;
    static const QColor CaretColor;
    void Update(); // repaints the text area and the line numbers

    // Input (EditInput.cpp): keys and the mouse in the text area, as the
    // platform's events are translated into them.
    bool FInDBlClick = false; // the current press belongs to a double click
    bool FSRMove = false;     // a press in the text area awaits its release
    int FMouseX = 0;
    int FMouseY = 0;
    void KeyDown(int key, Qt::KeyboardModifiers shift);
    void KeyPress(QChar key);
    void KeyUp();
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp();
    void DblClick();
    // Keys the completion list passes on: no modifiers.
    void SendKeyDown(int key) { KeyDown(key, Qt::NoModifier); }
    void SendKeyPress(QChar ch) { KeyPress(ch); }
    // Scrolls the text by whole lines (negative: up); the caret stays.
    void ScrollByLines(int delta);

    // A scan pass is running; the workspace destroys the editor only when it
    // is not.
    bool InScan() const { return FModel.FScanner.InScan(); }
    TScanMode ScanMode() const { return FModel.FScanner.ScanMode(); }
    void SetScanMode(TScanMode mode) { FModel.FScanner.SetScanMode(mode); }
    void AssignScanList(const TKeywordLists& lists) { FModel.FScanner.AssignScanList(lists); }
    void SetScanStartLine(int line) { FModel.FScanner.SetScanStartLine(line); }
    int CurrentScanLineNo() const { return FModel.FScanner.CurrentScanLineNo(); }
    // Sizes the line records to the text and scans from the line before
    // fromLine to the end, letting events run every hundred lines.
    void Rescan(int fromLine);
    void GoScan() { FModel.FScanner.GoScan(); }

    // The window's view settings this editor and its map paint with (style,
    // screen scale); the owner outlives the editor. Defaults until set.
    const TViewSettings& ViewSettings() const { return *FViewSettings; }
    void SetViewSettings(const TViewSettings* settings) { FViewSettings = settings; }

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
    // The debugger's links: the connection (its ID, never a list position)
    // that debugs this document, -1 for none; whether the document is that
    // session's main script; the 1-based line where the script stands, -1
    // for none; the session status last shown for it.
    int FDebugConnectionID = -1;
    bool FIsMainDebugStack = false;
    int FDebugCurLine = -1;
    QString FDebugStatus;
    TDocMap* FDocMap = nullptr;
    int DCount = 1; // digits of the line count the gutter was sized for
    // Followed reference, painted over the text (the structure tree's
    // highlight is the model's: FFindTreeItem and its name and state).
    bool FFollowRef = false;
    int FFollowRefLine = -1;
    int FFollowRefPosFrom = 0;
    int FFollowRefPosTo = 0;
    QString FFollowStr;
    // Back-reference arrow in the number gutter.
    int FBackDocID = -1;
    int FBackY = -1;
    int FBackRefY = -1;
    bool FRefArrowBackActiv = false;
    // Breakpoint lines, 1-based, in the order they were added.
    std::vector<int> FDebugBreakPointArray;
    void AddBreakPointToList(int lineNo);
    void ClearBreakPoints();
    // A press on the breakpoint strip, any button: the line's circle goes
    // or comes (below the text nothing happens), then the debugger hears
    // of it through FOnBreakPointSet with the 1-based line.
    void DebugClick(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    std::function<void(TPHPEdit* edit, int line)> FOnBreakPointSet;
    // Lines of "Run to cursor" the engine still holds a one-shot breakpoint
    // for, 1-based; marked in the strip apart from the user's breakpoints.
    std::vector<int> FRunToCursorLines;
    QWidget* FScreenAnchorBox = nullptr;
    // The main window's answer to a click on the back arrow: select the
    // document with this ID and put its caret at column 1 of the line; false
    // when that document is gone.
    std::function<bool(int docID, int line)> FOnBackRef;

    // Structure work (EditStructure.cpp). The Class View this editor
    // publishes its tree to, or none while the view is hidden; the model's
    // FStructure holds the runs, their waits and FSuspendTree.
    TClassView* FClassView = nullptr;
    // Ticks of FTreeTimer and FClassFuncTimer.
    void ProcTreeTimer();
    void ProcClassFunc();
    // The tree is rebuilt after the full wait from now.
    void StartTreeWait();
    // The key hook's reset: both waits start again.
    void ResetStructureWaits() { FModel.FStructure.ResetWaits(); }
    // A structure run is in progress: the editor must not be destroyed.
    bool InStructureRun() const { return FModel.FStructure.InRun(); }
    bool InScanTree() const { return FModel.FStructure.InScanTree(); }
    void SetSuspendTree(bool on) { FModel.FStructure.FSuspendTree = on; }

    // Reference navigation: the link on display (painted while FFollowRef)
    // and the jump to a declaration, which leaves the back arrow on the
    // target line.
    void SetFollowRef(int Line, int PosFrom, int PosTo, const QString& Ident, bool Move);
    void RefJumpTo(int X, int Y, int BackDocID, int BackY);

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
    void NumMouseMove(int x, int y);
    void NumClick();
    // Draws bmp with its top-left corner at (x, y), leaving the pixels of
    // colour clTransparent untouched.
    static void DrawTransparentBmp(QPainter& cnv, int x, int y, const QImage& bmp,
                                   const QColor& clTransparent);
    // An invisible zero-size child at the caret that popups place themselves
    // by; returns the number gutter's width.
    int CreateScreenAnchorBox();
    void FreeScreenAnchorBox();
    int GetPaintWndHeight() const;
    // The scroll bars keep their plain look after a style or size change.
    void ScrollRepaint();

    // Scrolling (EditScroll.cpp).
    void ScrollTo(int y);
    int GetVertScrollPos() const;
    void ScrollLineUp();
    void ScrollLineDown();
    void ValignWindowIfCursorHide();
    void AlignWindowIfCursorHide();
    void ReCalcScrollRange();
    void ReScale();
    // Font name and metrics of the text area and the number gutter.
    void SetEditFont(const QString& family, const TFontMetric& metric);
    // Creates or destroys the document map beside the text.
    void SetDocMap(bool on);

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
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    // Tab is a key of the text, not a move to the next control.
    bool focusNextPrevChild(bool) override { return false; }
    // The text area's mouse events come here.
    bool eventFilter(QObject* watched, QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void SetEnabled(QAction* a, bool on);
    void DrawCaret(QPainter& p, const QColor& color) const;
    void VertScroll(int value);
    void HorzScroll(int value);
    void RepaintAll();

    void InitInput();
    void InitStructure();
    // The status bar's progress for this editor's load or pass.
    void ShowProgress(const QString& caption, int percent);
    void EndProgress();
    // What a pass does every hundred lines: progress, then pending events.
    void ScanYield();
    bool FLoading = false;
    bool FLoadStopped = false;
    QElapsedTimer FPassClock;     // since the running pass started
    QElapsedTimer FProgressClock; // since its progress was last shown
    // The end of a text pass: the name run and, for the shown document
    // with a Class View, the tree run wait again from now.
    void StructurePassEnd();
    void MoveCaretKey(int key, Qt::KeyboardModifiers shift);
    // The column and line under a point of the text area, xOffset pixels
    // further right; not limited to the text (the model does that).
    TPos TextPosAt(int x, int y, int xOffset) const;
    int FWheelRest = 0; // a part of a wheel notch not yet scrolled

    TEditorModel FModel;
    TEditorCommands FCommands;
    const TViewSettings* FViewSettings = &DefaultViewSettings();
    QFont FTextFont;
    // Glyph tables of the text font, plain and bold, built on first paint.
    mutable std::shared_ptr<TCellFonts> FCellFonts;
    const TCellFonts& CellFonts() const;
    void PaintTreeItem(QPainter& p, const TStateRec& rec, QStringView line, int row) const;
    void PaintBlockEdges(QPainter& p) const;
    void PaintSelection(QPainter& p, int width) const;
    int FNumBoxWidth = 50;
    void LayoutChildren();
    void InitView();
};

} // namespace quillet
