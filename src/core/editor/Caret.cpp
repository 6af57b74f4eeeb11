// The caret and the selection: the moves of the caret keys, the mouse's
// press, drag and release, and the word a double click selects. The widget
// turns pixels into columns and lines and scrolls; every rule about where
// the caret and the selection go is here.
#include "core/editor/EditorModel.h"

#include <algorithm>

namespace quillet {

namespace {

bool IsWordChar(QChar c) {
    return c.isLetter() || (c >= u'0' && c <= u'9') || c == u'_';
}

} // namespace

void TEditorModel::SetCursor(int x, int y) {
    FCaretPos.X = x;
    if (y <= GetLineCount() - 1)
        FCaretPos.Y = y;
    else if (GetLineCount() - 2 >= 0)
        FCaretPos.Y = GetLineCount() - 2;
}

void TEditorModel::SetSelection(TPos from, TPos to) {
    FSelectedRange.Anchor = from;
    FSelectedRange.End = to;
    FCaretPos = to;
}

void TEditorModel::HideSelection() {
    FSelectedRange.Anchor = FCaretPos;
    FSelectedRange.End = FCaretPos;
    FStartSelected = false;
}

void TEditorModel::SelectAll() {
    const int last = GetLineCount() - 1;
    FSelectedRange.Anchor = TPos{1, 0};
    FSelectedRange.End = TPos{LineLength(last) + 1, last};
    FCaretPos = FSelectedRange.End;
    FHost->SelectionCommands(true);
}

// Points past a line's end (SetCursor and SetSelection do not clamp) count
// as the line's end, so that a removed text puts back exactly.
TPos TEditorModel::ClampToText(TPos p) const {
    p.Y = std::clamp(p.Y, 0, GetLineCount() - 1);
    p.X = std::clamp(p.X, 1, LineLength(p.Y) + 1);
    return p;
}

void TEditorModel::ClampSelection() {
    FSelectedRange.Anchor = ClampToText(FSelectedRange.Anchor);
    FSelectedRange.End = ClampToText(FSelectedRange.End);
}

int TEditorModel::MoveCaret(TCaretMove move, bool extend, int firstVisible, int pageLines) {
    TPos& c = FCaretPos;
    const int last = GetLineCount() - 1;
    const int page = std::max(1, pageLines);
    int scroll = 0;

    switch (move) {
    case cmLeft:
        // From beyond the line end the caret comes back to it.
        if (c.X > 1)
            c.X = std::min(c.X, LineLength(c.Y) + 2) - 1;
        else if (c.Y > 0)
            c = TPos{LineLength(c.Y - 1) + 1, c.Y - 1};
        break;
    case cmRight:
        if (c.X > LineLength(c.Y)) {
            if (c.Y < last)
                c = TPos{1, c.Y + 1};
        } else {
            ++c.X;
        }
        break;
    case cmUp:
    case cmDown: {
        // The column is not remembered across short lines.
        const int y = move == cmUp ? c.Y - 1 : c.Y + 1;
        if (y >= 0 && y <= last) {
            c.Y = y;
            if (LineLength(y) < c.X - 1)
                c.X = LineLength(y) + 1;
        }
        break;
    }
    case cmLineStart:
        c.X = 1;
        break;
    case cmLineEnd:
        c.X = LineLength(c.Y) + 1;
        break;
    case cmDocStart:
        c = TPos{1, 0};
        break;
    case cmDocEnd:
        c = TPos{LineLength(last) + 1, last};
        break;
    case cmPageUp:
        // Near the top only Shift moves, and then to the document start.
        if (firstVisible - page > 0) {
            scroll = -page;
            c.Y = std::max(0, c.Y - page);
            c.X = std::min(c.X, LineLength(c.Y) + 1);
        } else if (extend) {
            c = TPos{1, 0};
        }
        break;
    case cmPageDown:
        if (firstVisible + page <= last) {
            scroll = page;
            c.Y = std::min(last, c.Y + page);
            c.X = std::min(c.X, LineLength(c.Y) + 1);
        } else if (extend) {
            c = TPos{LineLength(last) + 1, last};
        }
        break;
    }

    if (move == cmPageUp || move == cmPageDown) {
        // Without Shift the page keys leave the anchor where it was.
        if (extend) {
            FSelectedRange.End = c;
            FHost->SelectionCommands(TextSelected());
        }
    } else if (TextSelected() || !FStartSelected) {
        // Every unshifted move puts the anchor on the caret, so the first
        // shifted move selects from where the caret was.
        if (extend) {
            FSelectedRange.End = c;
            FHost->SelectionCommands(TextSelected());
        } else {
            HideSelection();
            FHost->SelectionCommands(false);
        }
    }
    return scroll;
}

void TEditorModel::ShiftPressed() {
    if (!TextSelected() && FStartSelected) {
        FSelectedRange.Anchor = FSelectedRange.End = FCaretPos;
        FStartSelected = true;
    }
}

void TEditorModel::MousePress(TPos at, bool extend) {
    FCaretPos = ClampToText(at);
    FStartSelected = true;
    if (!extend)
        FSelectedRange.Anchor = FCaretPos;
    FSelectedRange.End = FCaretPos;
    ClampSelection();
}

void TEditorModel::MousePressAfterDoubleClick() {
    FCaretPos.X = FSelectedRange.End.X;
    ClampSelection();
}

void TEditorModel::MouseDrag(TPos at) {
    FCaretPos = ClampToText(at);
    if (TextSelected() || FStartSelected)
        FSelectedRange.End = FCaretPos;
    ClampSelection();
    FHost->SelectionCommands(TextSelected());
}

void TEditorModel::MouseRelease() {
    FStartSelected = false;
    FHost->SelectionCommands(TextSelected());
}

void TEditorModel::SelectWordAtCaret() {
    const TPos c = FCaretPos;
    const TLineText s = Line(c.Y);
    const int len = int(s.size());
    if (len == 0) {
        HideSelection();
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
    FSelectedRange.Anchor = TPos{from + 1, c.Y};
    FSelectedRange.End = TPos{to + 1, c.Y};
}

void TEditorModel::KeepCaretInLines(int first, int last) {
    const int lastLine = GetLineCount() - 1;
    if (FCaretPos.Y > last)
        FCaretPos.Y = std::clamp(last, 0, lastLine);
    if (FCaretPos.Y < first)
        FCaretPos.Y = std::clamp(first, 0, lastLine);
}

} // namespace quillet
