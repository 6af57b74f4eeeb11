// Which part of the document the editor shows: the scroll rules that keep
// the caret in view, the gutter width and the scroll ranges.
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

namespace quillet {

namespace {

int DecimalDigits(int n) {
    int d = 1;
    for (n = std::max(0, n); n >= 10; n /= 10)
        ++d;
    return d;
}

} // namespace

void TPHPEdit::ScrollTo(int y) {
    FVertScrollBar->setValue(y);
    AlignWindowIfCursorHide();
    FPaintBox->Invalidate();
}

int TPHPEdit::GetVertScrollPos() const {
    return FVertScrollBar->value();
}

void TPHPEdit::ScrollLineUp() {
    StopCursor();
    FVertScrollBar->setValue(FVertScrollBar->value() - 1);
    const int lastVisible =
        FVertScrollBar->value() + FPaintBox->height() / std::max(1, FLineHeight) - 1;
    // The caret would leave at the bottom: it moves to the last full line.
    if (lastVisible >= 0)
        FModel.KeepCaretInLines(0, lastVisible);
    Update();
}

void TPHPEdit::ScrollLineDown() {
    StopCursor();
    if (FVertScrollBar->value() < FModel.GetLineCount() - 1)
        FVertScrollBar->setValue(FVertScrollBar->value() + 1);
    FModel.KeepCaretInLines(FVertScrollBar->value(), FModel.GetLineCount() - 1);
    Update();
}

void TPHPEdit::ValignWindowIfCursorHide() {
    const int C = FModel.CaretPos().Y;
    const int H = FPaintBox->height() / std::max(1, FLineHeight);
    // Not laid out yet (a new editor before its first show): there is no view
    // to keep the caret in, and the rule would scroll past it.
    if (H <= 0)
        return;
    if (C < FStartLine && C != FVertScrollBar->value())
        FVertScrollBar->setValue(C);
    if (FStartLine + H - 1 >= C)
        return;
    if (FVertScrollBar->value() < FModel.GetLineCount() - 1)
        FVertScrollBar->setValue(C - H + 1);
}

void TPHPEdit::AlignWindowIfCursorHide() {
    const int X = FModel.CaretPos().X;
    const int A = FPaintBox->width() / std::max(1, FCharWidth);
    if (A <= 0)
        return; // not laid out yet, as above
    if (X <= FHorsStartPos)
        FHorzScrollBar->setValue(X - 2);
    if (FHorsStartPos + A < X)
        FHorzScrollBar->setValue(X - A + 5);
}

void TPHPEdit::ReCalcScrollRange() {
    const int count = FModel.GetLineCount();
    DCount = DecimalDigits(count);
    const int numW = DCount * FCharWidth + 5 > 35 ? DCount * FCharWidth + 25 : 50;
    if (numW != FNumBoxWidth || FDebugBox->width() != FLineHeight) {
        FNumBoxWidth = numW;
        LayoutChildren();
    }
    // The last line can be scrolled to the top, not beyond: a view of no
    // lines at all helps nobody.
    FVertScrollBar->setMaximum(std::max(0, count - 1));
    FStartLine = FVertScrollBar->value();
    const int V = FPaintBox->height() / std::max(1, FLineHeight);
    FEndLine = FStartLine + V < count ? FStartLine + V + 1 : count;
}

void TPHPEdit::ReScale() {
    LayoutChildren();
    FPaintBox->Invalidate();
    FNumBox->update();
}

} // namespace quillet
