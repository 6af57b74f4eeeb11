#include "core/editor/References.h"

#include "core/editor/EditorModel.h"

#include <algorithm>

namespace quillet {

namespace {

bool IsRefChar(QChar c) {
    return c.isLetter() || (c >= u'0' && c <= u'9') || c == u'_';
}

int FloorDiv(int a, int b) {
    b = std::max(1, b);
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

TPos RefCellAt(int x, int y, int charWidth, int lineHeight, int horsStartPos, int firstLine) {
    // A pointer left of the text area gives a column left of 1, which no
    // word has: rounding towards zero would put it on column 1.
    return TPos{FloorDiv(x, charWidth) + horsStartPos,
                std::max(0, firstLine + FloorDiv(y, lineHeight))};
}

std::optional<TRefLink> RefWordAt(QStringView line, int x) {
    // Column x is the character at index x - 1.
    if (x < 1 || x > line.size() || !IsRefChar(line[x - 1]))
        return std::nullopt;
    qsizetype from = x - 1;
    while (from > 0 && IsRefChar(line[from - 1]))
        --from;
    qsizetype to = x;
    while (to < line.size() && IsRefChar(line[to]))
        ++to;
    TRefLink link;
    link.PosFrom = int(from) + 1;
    link.PosTo = int(to) + 1;
    link.Ident = line.mid(from, to - from).toString();
    return link;
}

int RefTargetLine(int line, int lineCount) {
    return std::clamp(line, 0, std::max(0, lineCount - 1));
}

void TReferences::Clear() {
    RefIdentName.clear();
    RefX = -1;
    RefY = -1;
}

TReferences::TFollow TReferences::FollowLink(const TEditorModel& active, int activeID, int x, int y,
                                             const std::vector<TRefDoc>& docs, TRefLink& link) {
    RefActivDocID = activeID;
    std::optional<TRefLink> word;
    if (y < active.GetLineCount()) {
        const TLineText line = active.Line(y);
        word = RefWordAt(line, x);
    }
    if (!word) {
        Clear();
        return foClear;
    }
    if (word->Ident == RefIdentName && y == RefY)
        return foKeep;
    RefIdentName = word->Ident;
    // Variables, keywords, built-in functions, strings and comments carry
    // states of their own; a user's name is plain PHP code.
    if (active.FScanner.GetStatePos(x, y) != ScanPHP) {
        Clear();
        return foClear;
    }
    RefX = x;
    RefY = y;
    RefIndex = -1;

    auto lookUp = [&](int id, const TStructureScanner& names) {
        for (const TUserNameList* list : {&names.FPHPUserClassList, &names.FPHPUserFuncList}) {
            const int i = list->Find(word->Ident);
            if (i >= 0) {
                RefIndex = i;
                RefDocID = id;
                RefObject = (*list)[i].Line;
                return true;
            }
        }
        return false;
    };
    bool found = lookUp(activeID, active.FStructure.Scanner());
    for (size_t d = 0; !found && d < docs.size(); ++d)
        if (docs[d].Names)
            found = lookUp(docs[d].ID, *docs[d].Names);
    if (!found) {
        Clear();
        return foClear;
    }
    link = *word;
    link.Line = y;
    return foShow;
}

} // namespace quillet
