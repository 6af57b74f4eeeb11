// The completion box's insertion: a chosen word replaces the prefix typed
// before the caret, and optionally the rest of the word after it, in one
// undo step and one rescan.
#include "core/editor/EditorModel.h"

#include <algorithm>

namespace quillet {

int InsertWordEnd(QStringView line, int x) {
    int col = std::max(x, 1);
    while (col <= line.size()) {
        const QChar c = line[col - 1];
        if (!c.isLetter() && c != u'-' && c != u'_')
            break;
        ++col;
    }
    return col;
}

void TEditorModel::InsertWord(const QString& Word, int PrefLen, bool Replace, bool Suffix) {
    const int y = FCaretPos.Y;
    if (!CanEditLine(y))
        return;
    Modify();
    HideSelection();
    QString word = Word;
    int x = FCaretPos.X;
    const int length = LineLength(y);
    if (x > length + 1) {
        // Past the line end (a fresh indented line): the blanks up to the
        // caret come with the word, so that undo takes them away too.
        word.prepend(QString(x - 1 - length, u' '));
        x = length + 1;
        PrefLen = 0;
    }
    const int start = Replace ? std::clamp(x - PrefLen, 1, x) : x;
    const TLineText line = Line(y);
    const int end = Suffix ? InsertWordEnd(line, x) : x;
    const QString replaced = line.View().mid(start - 1, end - start).toString();
    ActionAdd(actReplace, TPos{0, 0}, TPos{0, 0}, replaced, word, false,
              std::make_unique<TReplaceRec>(start, y));
    ReplaceInLine(y, start, end - start, word);
    FCaretPos = TPos{start + int(word.size()), y};
    HideSelection();
    FHost->SelectionCommands(false);
    EndEdit();
}

} // namespace quillet
