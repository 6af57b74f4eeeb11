// One opening of the completion box, without the box: the place and prefix
// read at the caret, the entries on offer, and what the keys on the list do
// to them. The widget shows the entries and hands keys to the editor; the
// rules live here so that they run without a display.
#pragma once

#include "core/assist/WordFill.h"
#include "core/editor/EditorModel.h"

namespace quillet {

class TCompletion {
public:
    explicit TCompletion(const TKeywordLists& lists) : FLists(lists) {}

    // Reads the place and the prefix at the model's caret and fills the
    // list; false when there is nothing to offer. A caret past the line end
    // stands in the place of the line end.
    bool Open(const TEditorModel& model);
    // Fills again for PREF_ and PlaceState; false when nothing is left.
    bool Refill();
    // A character typed on the list joins the prefix (the caller types it
    // into the document as well); false when nothing is left. Backspace and
    // Tab are such characters: nothing holds them, so the list closes.
    bool TypeChar(QChar c);
    // After the editor moved the caret one column left: the prefix loses its
    // last character; false when it was empty or nothing is left.
    bool CaretLeft();
    // After the editor moved the caret right: the character now before the
    // caret (0 at column 1) joins the prefix; false when nothing is left.
    bool CaretRight(QChar caretChar);
    // Inserts entry k at the model's caret in the form the place asks for.
    // False when the place inserts nothing or k is no entry.
    bool InsertEntry(TEditorModel& model, int k) const;

    const TWordEntries& Entries() const { return FEntries; }
    int Count() const { return int(FEntries.size()); }
    // The signature of entry k ("(string $string):int"), empty for an entry
    // that is no PHP function or has none.
    QStringView Signature(int k) const;

    // The prefix: the letters typed before the caret, extended while the
    // list is open.
    QString PREF_;
    // The syntax place of the caret; decides the lists and the insertion.
    TState PlaceState = ScanNull;
    // The document's scan mode at the caret; kept, not used further.
    TScanMode PlaceScanMd = smPHP;

private:
    const TKeywordLists& FLists;
    TWordEntries FEntries;
};

} // namespace quillet
