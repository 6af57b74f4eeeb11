// The editor's keyboard and mouse input: platform events are translated into
// KeyDown, KeyPress, KeyUp and the mouse handlers, which move the caret and
// the selection and hand every change of the text to the model.
#include "ui/app/StatusBar.h"
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

namespace quillet {

namespace {

bool IsWordChar(QChar c) {
    return c.isLetter() || (c >= u'0' && c <= u'9') || c == u'_';
}

// Whether a key event is a character message: printable text, and of the
// control characters only Backspace, Tab, Enter and Escape. Ctrl or Alt with
// a key is a command, never text (it would otherwise replace a selection);
// Ctrl with Alt together is AltGr on some keyboards and types.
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
    FFindTreeItem = false;
    if (FCommands.FStatusBar)
        FCommands.FStatusBar->SetPanelText(3, QString());
    SetScanStartLine(m.FCaretPos.Y - 1);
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
        // Shift during a mouse selection that has selected nothing yet
        // starts the selection at the caret.
        if (!m.TextSelected() && m.FStartSelected) {
            m.FSelectedRange.Anchor = m.FSelectedRange.End = m.FCaretPos;
            m.FStartSelected = true;
        }
        break;
    case Qt::Key_Backspace: {
        const int startLine = FStartLine;
        const bool joins = !m.TextSelected() && m.FCaretPos.X == 1 && m.FCaretPos.Y > 0;
        m.TypeBackspace();
        // Joining onto a line above the view brings back a page above it.
        if (joins && m.FCaretPos.Y < startLine)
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
    TEditorModel& m = FModel;
    TPos& c = m.FCaretPos;
    const int last = m.GetLineCount() - 1;
    const auto len = [&m](int y) { return int(m.Line(y).size()); };
    const bool withShift = shift & Qt::ShiftModifier;
    const bool ctrl = shift & Qt::ControlModifier;
    const int page = std::max(1, FEndLine - FStartLine);
    bool arrow = true; // the keys that follow the selection rules

    switch (key) {
    case Qt::Key_Left:
        if (c.X > 1)
            c.X = std::min(c.X, len(c.Y) + 2) - 1;
        else if (c.Y > 0)
            c = TPos{len(c.Y - 1) + 1, c.Y - 1};
        break;
    case Qt::Key_Right:
        if (c.X > len(c.Y)) {
            if (c.Y < last)
                c = TPos{1, c.Y + 1};
        } else {
            ++c.X;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int y = key == Qt::Key_Up ? c.Y - 1 : c.Y + 1;
        if (y >= 0 && y <= last) {
            c.Y = y;
            if (len(y) < c.X - 1)
                c.X = len(y) + 1;
        }
        break;
    }
    case Qt::Key_Home:
        c = TPos{1, ctrl ? 0 : c.Y};
        break;
    case Qt::Key_End:
        c.Y = ctrl ? last : c.Y;
        c.X = len(c.Y) + 1;
        break;
    case Qt::Key_PageUp:
        arrow = false;
        if (FStartLine - page > 0) {
            ScrollByLines(-page);
            c.Y = std::max(0, c.Y - page);
            c.X = std::min(c.X, len(c.Y) + 1);
        } else if (withShift) {
            c = TPos{1, 0};
        }
        break;
    case Qt::Key_PageDown:
        arrow = false;
        if (FStartLine + page <= last) {
            ScrollByLines(page);
            c.Y = std::min(last, c.Y + page);
            c.X = std::min(c.X, len(c.Y) + 1);
        } else if (withShift) {
            c = TPos{len(last) + 1, last};
        }
        break;
    default:
        return;
    }

    if (!arrow) {
        if (withShift) {
            m.FSelectedRange.End = c;
            SelectionCommands(m.TextSelected());
        }
    } else if (m.TextSelected() || !m.FStartSelected) {
        // Every unshifted move puts the anchor on the caret, so the first
        // shifted move selects from where the caret was.
        if (withShift) {
            m.FSelectedRange.End = c;
            SelectionCommands(m.TextSelected());
        } else {
            m.HideSelection();
            SelectionCommands(false);
        }
    }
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

void TPHPEdit::ClampSelection() {
    TEditorModel& m = FModel;
    for (TPos* p : {&m.FSelectedRange.Anchor, &m.FSelectedRange.End}) {
        p->Y = std::clamp(p->Y, 0, m.GetLineCount() - 1);
        p->X = std::clamp(p->X, 1, int(m.Line(p->Y).size()) + 1);
    }
}

void TPHPEdit::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    TEditorModel& m = FModel;
    FFindTreeItem = false;
    if (FCommands.FStatusBar)
        FCommands.FStatusBar->SetPanelText(3, QString());
    setFocus(Qt::MouseFocusReason);
    StopCursor();
    m.EndUndoRuns();
    if (button == Qt::LeftButton)
        SelectionCommands(false);
    if (button == Qt::RightButton)
        return; // the caret and the selection stay for the context menu

    TPos& c = m.FCaretPos;
    if (FInDBlClick) {
        c.X = m.FSelectedRange.End.X;
    } else {
        const int w = std::max(1, FCharWidth);
        c.Y = std::clamp(y / std::max(1, FLineHeight) + FStartLine, 0, m.GetLineCount() - 1);
        c.X = std::clamp((x + w / 2) / w + FHorsStartPos, 1, int(m.Line(c.Y).size()) + 1);
        m.FStartSelected = true;
        if (!(shift & Qt::ShiftModifier))
            m.FSelectedRange.Anchor = c;
        m.FSelectedRange.End = c;
    }
    ClampSelection();
    FSRMove = true;
    Update();
    SetScanStartLine(c.Y);
    WriteCaretStatus();
}

void TPHPEdit::MouseMove(Qt::KeyboardModifiers, int x, int y) {
    FMouseX = x;
    FMouseY = y;
    if (!FSRMove)
        return;
    TEditorModel& m = FModel;
    TPos& c = m.FCaretPos;
    const int w = std::max(1, FCharWidth);
    c.Y = std::clamp(y / std::max(1, FLineHeight) + FStartLine, 0, m.GetLineCount() - 1);
    c.X = std::clamp((x + 4) / w + FHorsStartPos, 1, int(m.Line(c.Y).size()) + 1);

    // Outside the text area every move message scrolls one step further.
    if (x > FPaintBox->width())
        FHorzScrollBar->setValue(FHorzScrollBar->value() + DragStep);
    else if (x < 0)
        FHorzScrollBar->setValue(FHorzScrollBar->value() - DragStep);
    if (y > FPaintBox->height())
        ScrollByLines(DragStep);
    else if (y < 0)
        ScrollByLines(-DragStep);

    if (m.TextSelected() || m.FStartSelected)
        m.FSelectedRange.End = c;
    ClampSelection();
    Update();
    SelectionCommands(m.TextSelected());
    SetScanStartLine(c.Y);
    WriteCaretStatus();
}

void TPHPEdit::MouseUp() {
    RunCursor();
    FSRMove = false;
    FInDBlClick = false;
    FModel.FStartSelected = false;
    SelectionCommands(FModel.TextSelected());
}

void TPHPEdit::DblClick() {
    TEditorModel& m = FModel;
    const TPos c = m.FCaretPos;
    const QString& s = m.Line(c.Y);
    const int len = int(s.size());
    FInDBlClick = true;
    if (len == 0) {
        m.HideSelection();
        Update();
        return;
    }
    // A run of word characters as 0-based [from, to).
    int from = -1;
    int to = -1;
    const auto runAround = [&](int i) {
        from = i;
        while (from > 0 && IsWordChar(s[from - 1]))
            --from;
        to = i;
        while (to < len && IsWordChar(s[to]))
            ++to;
    };
    const int right = c.X - 1; // index of the character right of the caret
    if (right < len && IsWordChar(s[right])) {
        runAround(right);
    } else {
        // The nearest run to the left (the line's last run when the caret
        // stands past the end), else the first one to the right.
        int i = std::min(right, len) - 1;
        while (i >= 0 && !IsWordChar(s[i]))
            --i;
        if (i < 0) {
            i = std::min(right, len);
            while (i < len && !IsWordChar(s[i]))
                ++i;
        }
        if (i >= 0 && i < len)
            runAround(i);
    }
    if (from < 0) {
        from = 0;
        to = len;
    }
    m.FSelectedRange.Anchor = TPos{from + 1, c.Y};
    m.FSelectedRange.End = TPos{to + 1, c.Y};
    Update();
}

} // namespace quillet
