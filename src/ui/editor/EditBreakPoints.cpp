// The breakpoint strip's lines: what a click toggles and what the debugger
// clears when it stops.
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <algorithm>

namespace quillet {

void TPHPEdit::AddBreakPointToList(int lineNo) {
    FDebugBreakPointArray.push_back(lineNo);
}

void TPHPEdit::ClearBreakPoints() {
    FDebugBreakPointArray.clear();
    FDebugBox->update();
}

void TPHPEdit::DebugClick(Qt::MouseButton, Qt::KeyboardModifiers, int, int y) {
    if (y < 0 || FLineHeight <= 0)
        return;
    const int N = y / FLineHeight + FVertScrollBar->value() + 1;
    auto& lines = FDebugBreakPointArray;
    const auto at = std::find(lines.begin(), lines.end(), N);
    if (at != lines.end())
        lines.erase(at);
    else if (N <= GetLineCount())
        AddBreakPointToList(N);
    else
        return; // below the text
    if (FOnBreakPointSet)
        FOnBreakPointSet(this, N);
    FDebugBox->update();
}

} // namespace quillet
