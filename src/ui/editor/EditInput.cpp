// The editor's keyboard and mouse input: platform events are translated into
// KeyDown, KeyPress, KeyUp and the mouse handlers, which turn keys into caret
// moves and pixels into columns and lines for the model, and scroll.
#include "ui/app/StatusBar.h"
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

namespace quillet {

// Ctrl or Alt with a key is a command, never text (it would otherwise
// replace a selection); Ctrl with Alt together is AltGr on some keyboards
// and types.
bool IsCharMessage(const QKeyEvent* e) {
    if (e->text().isEmpty())
        return false;
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (m == Qt::ControlModifier || m == Qt::AltModifier)
        return false;
    const char16_t u = e->text().front().unicode();
    if (u < 32)
        return u == 8 || u == 9 || u == 13 || u == 27;
    return u != 127; // Delete acts through its key, not as a character
}

namespace {

const int WheelNotch = 120;
const int WheelLines = 3;
const int DragStep = 3;

} // namespace

void TPHPEdit::InitInput() {
    FPaintBox->installEventFilter(this);
    // Mouse positions are remembered also without a button (references
    // under the mouse follow them).
    FPaintBox->setMouseTracking(true);
}

bool TPHPEdit::eventFilter(QObject* watched, QEvent* e) {
    if (watched != FPaintBox)
        return QWidget::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        const auto* me = static_cast<QMouseEvent*>(e);
        const QPoint p = me->position().toPoint();
        MouseDown(me->button(), me->modifiers(), p.x(), p.y());
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        // The double click comes before the press handling of its second
        // click, which then puts the caret at the end of the word.
        const auto* me = static_cast<QMouseEvent*>(e);
        const QPoint p = me->position().toPoint();
        if (me->button() == Qt::LeftButton)
            DblClick();
        MouseDown(me->button(), me->modifiers(), p.x(), p.y());
        return true;
    }
    case QEvent::MouseMove: {
        const auto* me = static_cast<QMouseEvent*>(e);
        const QPoint p = me->position().toPoint();
        MouseMove(me->modifiers(), p.x(), p.y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        MouseUp();
        return true;
    case QEvent::Wheel:
        wheelEvent(static_cast<QWheelEvent*>(e));
        return true;
    default:
        return QWidget::eventFilter(watched, e);
    }
}

void TPHPEdit::keyPressEvent(QKeyEvent* e) {
    e->accept();
    if (FLoading) {
        if (e->key() == Qt::Key_Escape)
            FLoadStopped = true;
        return;
    }
    KeyDown(e->key(), e->modifiers());
    if (IsCharMessage(e))
        for (const QChar c : e->text())
            KeyPress(c);
    e->accept();
}

void TPHPEdit::keyReleaseEvent(QKeyEvent* e) {
    if (!e->isAutoRepeat())
        KeyUp();
    e->accept();
}

void TPHPEdit::wheelEvent(QWheelEvent* e) {
    // Every notch scrolls three lines; fine-grained wheels add up to notches.
    FWheelRest += e->angleDelta().y();
    const int notches = FWheelRest / WheelNotch;
    FWheelRest -= notches * WheelNotch;
    if (notches != 0)
        ScrollByLines(-notches * WheelLines);
    e->accept();
}

void TPHPEdit::ScrollByLines(int delta) {
    FVertScrollBar->setValue(FVertScrollBar->value() + delta);
}

void TPHPEdit::KeyDown(int key, Qt::KeyboardModifiers shift) {
    TEditorModel& m = FModel;
    m.FFindTreeItem = false;
    if (FCommands.FStatusBar)
        FCommands.FStatusBar->SetPanelText(3, QString());
    SetScanStartLine(m.CaretPos().Y - 1);
    StopCursor();
    if (key == Qt::Key_Control)
        return;
    if (key != Qt::Key_Shift)
        FSRMove = false;

    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        MoveCaretKey(key, shift);
        break;
    case Qt::Key_Shift:
        m.ShiftPressed();
        break;
    case Qt::Key_Backspace: {
        const int startLine = FStartLine;
        const bool joins = !m.TextSelected() && m.CaretPos().X == 1 && m.CaretPos().Y > 0;
        m.TypeBackspace();
        // Joining onto a line above the view brings back a page above it.
        if (joins && m.CaretPos().Y < startLine)
            ScrollByLines(-std::max(1, FEndLine - FStartLine));
        Update();
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m.TypeEnter();
        Update();
        break;
    default:
        break;
    }
    WriteCaretStatus();
}

void TPHPEdit::MoveCaretKey(int key, Qt::KeyboardModifiers shift) {
    const bool ctrl = shift & Qt::ControlModifier;
    TCaretMove move = cmLeft;
    switch (key) {
    case Qt::Key_Left:
        move = cmLeft;
        break;
    case Qt::Key_Right:
        move = cmRight;
        break;
    case Qt::Key_Up:
        move = cmUp;
        break;
    case Qt::Key_Down:
        move = cmDown;
        break;
    case Qt::Key_Home:
        move = ctrl ? cmDocStart : cmLineStart;
        break;
    case Qt::Key_End:
        move = ctrl ? cmDocEnd : cmLineEnd;
        break;
    case Qt::Key_PageUp:
        move = cmPageUp;
        break;
    case Qt::Key_PageDown:
        move = cmPageDown;
        break;
    default:
        return;
    }
    const int scroll = FModel.MoveCaret(move, shift & Qt::ShiftModifier, FStartLine,
                                        std::max(1, FEndLine - FStartLine));
    if (scroll != 0)
        ScrollByLines(scroll);
    ScrollCaretIntoView();
    Update();
}

void TPHPEdit::KeyPress(QChar key) {
    FSRMove = false;
    FModel.TypeChar(key);
    WriteCaretStatus();
    // The typed character shows at once, not after the scan's repaint.
    Update();
}

void TPHPEdit::KeyUp() {
    FRepaintWaitTimer->start();
    RunCursor();
}

TPos TPHPEdit::TextPosAt(int x, int y, int xOffset) const {
    const int w = std::max(1, FCharWidth);
    return TPos{(x + xOffset) / w + FHorsStartPos, y / std::max(1, FLineHeight) + FStartLine};
}

void TPHPEdit::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    TEditorModel& m = FModel;
    m.FFindTreeItem = false;
    if (FCommands.FStatusBar)
        FCommands.FStatusBar->SetPanelText(3, QString());
    setFocus(Qt::MouseFocusReason);
    StopCursor();
    m.EndUndoRuns();
    if (button == Qt::LeftButton)
        SelectionCommands(false);
    if (button == Qt::RightButton)
        return; // the caret and the selection stay for the context menu

    // A press takes the nearer cell edge: half a character to the right.
    if (FInDBlClick)
        m.MousePressAfterDoubleClick();
    else
        m.MousePress(TextPosAt(x, y, std::max(1, FCharWidth) / 2), shift & Qt::ShiftModifier);
    FSRMove = true;
    Update();
    SetScanStartLine(m.CaretPos().Y);
    WriteCaretStatus();
}

void TPHPEdit::MouseMove(Qt::KeyboardModifiers, int x, int y) {
    FMouseX = x;
    FMouseY = y;
    if (!FSRMove)
        return;
    TEditorModel& m = FModel;
    // A drag takes four pixels, not half a character, to the right.
    m.MouseDrag(TextPosAt(x, y, 4));

    // Outside the text area every move message scrolls one step further.
    if (x > FPaintBox->width())
        FHorzScrollBar->setValue(FHorzScrollBar->value() + DragStep);
    else if (x < 0)
        FHorzScrollBar->setValue(FHorzScrollBar->value() - DragStep);
    if (y > FPaintBox->height())
        ScrollByLines(DragStep);
    else if (y < 0)
        ScrollByLines(-DragStep);

    Update();
    SetScanStartLine(m.CaretPos().Y);
    WriteCaretStatus();
}

void TPHPEdit::MouseUp() {
    RunCursor();
    FSRMove = false;
    FInDBlClick = false;
    FModel.MouseRelease();
}

void TPHPEdit::DblClick() {
    FInDBlClick = true;
    FModel.SelectWordAtCaret();
    Update();
}

} // namespace quillet
