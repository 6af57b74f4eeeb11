/*
 * Keeps the completion list in step with the caret. Open reads the place and the prefix from the
 * model; typing and caret moves then change only the prefix and refill the entries for that same
 * place, so Open comes first. Each of these returns false once no entry is left.
 */
#include "core/assist/Completion.h"

#include <algorithm>

namespace quillet {

bool TCompletion::Open(const TEditorModel& model) {
    const TPos caret = model.CaretPos();
    // A caret beyond the line's end is looked up just past the last character: length 10 and caret
    // 25 give 11.
    const int x = std::min(caret.X, model.LineLength(caret.Y) + 1);
    const TDocPlaceInfo info = model.FScanner.GetPlaceState(x, caret.Y);
    PlaceState = info.PlaceState;
    PlaceScanMd = info.DocSmType;
    PREF_ = model.GetPref();
    return Refill();
}

bool TCompletion::Refill() {
    FillWords(FLists, PlaceState, PREF_, FEntries);
    return !FEntries.empty();
}

bool TCompletion::TypeChar(QChar c) {
    PREF_ += c;
    return Refill();
}

bool TCompletion::CaretLeft() {
    // With no prefix left, a step left leaves the word, so the list empties instead of refilling.
    if (PREF_.isEmpty()) {
        FEntries.clear();
        return false;
    }
    PREF_.chop(1);
    return Refill();
}

bool TCompletion::CaretRight(QChar caretChar) {
    return TypeChar(caretChar);
}

bool TCompletion::InsertEntry(TEditorModel& model, int k) const {
    if (k < 0 || k >= Count())
        return false;
    const TPos caret = model.CaretPos();
    const TLineText line = model.Line(caret.Y);
    const TWordInsertion ins =
        InsertionFor(PlaceState, FEntries[size_t(k)].Text, int(PREF_.size()), line, caret.X);
    if (!ins.Insert)
        return false;
    model.InsertWord(ins.Word, ins.PrefLen, true, ins.Suffix);
    return true;
}

QStringView TCompletion::Signature(int k) const {
    if (k < 0 || k >= Count() || FEntries[size_t(k)].Kind != wkPHPFunction)
        return QStringView();
    return FindSignature(FLists.PHPRarams, FEntries[size_t(k)].Text);
}

} // namespace quillet
