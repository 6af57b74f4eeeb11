// Reference navigation without widgets: which word under the pointer is a
// link to a user class or function, where its declaration is, and the
// state that the main window keeps between pointer moves (the Ref fields).
//
// Columns are the model's (from 1), lines from 0. A declaration line comes
// from a user list that may be older than the text; RefTargetLine limits it.
#pragma once

#include "core/editor/Position.h"
#include "core/syntax/StructureScanner.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace quillet {

class TEditorModel;

// A link as the editor shows it: the word on Line from column PosFrom up to
// the column before PosTo.
struct TRefLink {
    int Line = 0;
    int PosFrom = 0;
    int PosTo = 0;
    QString Ident;
};

// One open document's declared names, for the search of a declaration.
struct TRefDoc {
    int ID = -1;
    const TStructureScanner* Names = nullptr;
};

// The cell under a point of the text area: column x / charWidth +
// horsStartPos, line firstLine + y / lineHeight, at least 0. The column is
// not limited: left of column 1 it is 0 or less.
TPos RefCellAt(int x, int y, int charWidth, int lineHeight, int horsStartPos, int firstLine);

// The word around column x of line: letters (QChar::isLetter), 0-9 and "_"
// on both sides of the character at x. Nothing when x is left of column 1,
// past the last character, or on a character that is no word character.
std::optional<TRefLink> RefWordAt(QStringView line, int x);

// The line a jump or the back arrow goes to: the stored line, or the last
// line of the text when the text has become shorter.
int RefTargetLine(int line, int lineCount);

class TReferences {
public:
    // The word last examined, its column and line (-1 when cleared).
    QString RefIdentName;
    int RefX = -1;
    int RefY = -1;
    // The word's index in the user list it was found in (-1: not found).
    int RefIndex = -1;
    // The document that declares it and the declaration's line.
    int RefDocID = -1;
    int RefObject = -1;
    // The document the pointer was in.
    int RefActivDocID = -1;

    enum TFollow {
        foClear, // no link: the caller clears the shown one (Clear() was done)
        foKeep,  // the same word on the same line: the shown link stays
        foShow,  // link is the new link
    };

    // Examines the word at cell (x, y) of the active document: a word that
    // the scanner left as plain PHP code and that a user list declares,
    // looked up without case in the active document's lists, then in every
    // document of docs in order, class list before function list. docs
    // holds the open documents that are not closing, in workspace order.
    TFollow FollowLink(const TEditorModel& active, int activeID, int x, int y,
                       const std::vector<TRefDoc>& docs, TRefLink& link);
    // Forgets the word and its place; the declaration stays for the jump.
    void Clear();
};

} // namespace quillet
