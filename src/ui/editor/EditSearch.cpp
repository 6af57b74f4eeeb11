// The model's search operations as the editor control offers them: the
// model selects, changes and scrolls through its host; the control repaints
// what a search without a hit or a count would otherwise leave as it was.
#include "ui/editor/PHPEdit.h"

namespace quillet {

bool TPHPEdit::Find(int findState, const QString& str, bool fromCursor, bool caseSens,
                    bool findForward) {
    const bool found = FModel.Find(findState, str, fromCursor, caseSens, findForward);
    Update();
    return found;
}

int TPHPEdit::CalcFind(const QString& str, bool fromCursor, bool caseSens, bool findForward) const {
    return FModel.CalcFind(str, fromCursor, caseSens, findForward);
}

int TPHPEdit::Replace(const QString& str, const QString& replaceText, bool findForward,
                      bool fromCursor, bool caseSens) {
    const int result = FModel.Replace(str, replaceText, findForward, fromCursor, caseSens);
    Update();
    return result;
}

int TPHPEdit::ReplaceAll(const QString& str, const QString& replaceText, bool findForward,
                         bool fromCursor, bool caseSens) {
    const int count = FModel.ReplaceAll(str, replaceText, findForward, fromCursor, caseSens);
    Update();
    return count;
}

void TPHPEdit::FindAndSelectAll(const QString& str, TState findState) {
    FModel.FindAndSelectAll(str, findState);
    Update();
}

bool TPHPEdit::FindFirst(TState findState, const QString& str) {
    const bool found = FModel.FindFirst(findState, str);
    Update();
    return found;
}

int TPHPEdit::CalcAll(TState findState, const QString& str) const {
    return FModel.CalcAll(findState, str);
}

} // namespace quillet
