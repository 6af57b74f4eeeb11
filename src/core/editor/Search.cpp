// The editor's search operations: find, count, replace and replace all for
// the Find/Replace window, and the name search of the structure tree. Every
// changed line is built once (TLineSplicer) and stored through SetLine, so a
// replace-all of any number of hits is one pass over each line, one undo
// action and one rescan from the first changed line.
#include "core/editor/Search.h"

#include "core/editor/EditorModel.h"
#include "core/editor/LineSplicer.h"
#include "core/syntax/WordChars.h"

#include <algorithm>

namespace quillet {

namespace {

// Only A-Z fold: a full case fold would also match other letters and can
// change a text's length (U+0130 lower-cases to two characters).
inline char16_t Fold(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// The lines a search covers and, on the caret line, which part of it: from
// the caret on (forward) or before it (backward) when it starts from the
// cursor, else every line whole.
struct TSearchRange {
    TSearchRange(TPos caret, int lineCount, bool fromCursor, bool forward)
        : First(fromCursor && forward ? caret.Y : 0),
          Last(fromCursor && !forward ? caret.Y : lineCount - 1), FCaret(caret),
          FFromCursor(fromCursor), FForward(forward) {}

    int First;
    int Last;
    // The first index of line y searched.
    qsizetype From(int y) const {
        return FFromCursor && FForward && y == FCaret.Y ? qsizetype(FCaret.X) - 1 : 0;
    }
    // The part of line y searched ends before this index: on the caret line
    // of a backward search the caret; a caret past the line's end leaves the
    // whole line before it.
    qsizetype End(int y, qsizetype length) const {
        if (FFromCursor && !FForward && y == FCaret.Y)
            return std::clamp(qsizetype(FCaret.X) - 1, qsizetype(0), length);
        return length;
    }

private:
    TPos FCaret;
    bool FFromCursor;
    bool FForward;
};

} // namespace

QString SearchText(const QString& text) {
    if (!text.contains(u'\t'))
        return text;
    QString s = text;
    s.replace(u'\t', QStringLiteral("  "));
    return s;
}

QString BeforeLineBreak(const QString& text) {
    const auto br = std::find_if(text.cbegin(), text.cend(), IsLineBreak);
    return text.left(br - text.cbegin());
}

QString ReplacementText(const QString& text) {
    return SearchText(BeforeLineBreak(text));
}

TTextMatcher::TTextMatcher(const QString& text, bool caseSens)
    : FOriginal(text), FText(text), FCaseSens(caseSens) {
    if (!caseSens)
        for (QChar& c : FText)
            c = QChar(Fold(c.unicode()));
}

bool TTextMatcher::MatchesAt(QStringView line, qsizetype at) const {
    const QChar* s = line.data() + at;
    const QChar* t = FText.constData();
    for (qsizetype k = 0; k < FText.size(); ++k)
        if (Fold(s[k].unicode()) != t[k].unicode())
            return false;
    return true;
}

qsizetype TTextMatcher::IndexIn(QStringView line, qsizetype from) const {
    const qsizetype last = line.size() - FText.size();
    from = std::max<qsizetype>(from, 0);
    if (from > last)
        return -1;
    if (FCaseSens)
        return line.indexOf(QStringView(FText), from);
    // Look for the first character in both cases, then compare the rest.
    const char16_t lower = FText[0].unicode();
    const char16_t upper = lower >= u'a' && lower <= u'z' ? char16_t(lower - 32) : lower;
    const QChar* d = line.data();
    for (qsizetype i = from; i <= last; ++i) {
        const char16_t c = d[i].unicode();
        if ((c == lower || c == upper) && MatchesAt(line, i))
            return i;
    }
    return -1;
}

qsizetype TTextMatcher::LastIndexIn(QStringView line, qsizetype end) const {
    end = std::min(end, line.size());
    if (end < FText.size())
        return -1;
    if (FCaseSens)
        return line.left(end).lastIndexOf(QStringView(FText));
    for (qsizetype i = end - FText.size(); i >= 0; --i)
        if (MatchesAt(line, i))
            return i;
    return -1;
}

int TTextMatcher::CountIn(QStringView line, qsizetype from, qsizetype end) const {
    const QStringView part = line.left(std::min(end, line.size()));
    int count = 0;
    for (qsizetype at = IndexIn(part, from); at >= 0; at = IndexIn(part, at + FText.size()))
        ++count;
    return count;
}

QString TTextMatcher::MaskFor(QStringView found) const {
    if (FCaseSens || found == FOriginal)
        return QString();
    QString mask(FOriginal.size(), QChar(0));
    for (qsizetype i = 0; i < FOriginal.size(); ++i)
        if (found[i] != FOriginal[i])
            mask[i] = found[i];
    return mask;
}

bool NameAccepted(const TStateRec* rec, QStringView line, int p, int length, TState state) {
    if (!rec || rec->Capacity() == 0)
        return false;
    // Entries in their order, not by column: a CSS record can step back.
    const int last = std::min(int(rec->Max), rec->Capacity() - 1);
    int i = 0;
    while (i <= last && rec->J(i) <= p)
        ++i;
    if (i > last || i < 1 || rec->Pos(i - 1) != state)
        return false;
    const qsizetype after = qsizetype(p) - 1 + length; // index of the next character
    return after >= line.size() || IsWordDelimiter(line[after].unicode());
}

int TNameHits::Next() {
    if (FName.isEmpty() || FRec.Capacity() == 0)
        return 0;
    for (qsizetype at = FLine.indexOf(FName, FFrom); at >= 0; at = FLine.indexOf(FName, FFrom)) {
        FFrom = at + FName.size();
        if (NameAccepted(&FRec, FLine, int(at) + 1, int(FName.size()), FState))
            return int(at) + 1;
    }
    FFrom = FLine.size() + 1;
    return 0;
}

TStateRec TEditorModel::StateRecOf(int y) const {
    const TStateArray& records = FScanner.LineStates();
    return y >= 0 && y < int(records.size()) ? records[size_t(y)] : TStateRec();
}

std::optional<TPos> TEditorModel::FindText(const TTextMatcher& matcher, bool fromCursor,
                                           bool forward) const {
    const TSearchRange range(FCaretPos, GetLineCount(), fromCursor, forward);
    if (forward) {
        for (int y = range.First; y <= range.Last; ++y) {
            const TLineText line = Line(y);
            if (const qsizetype at = matcher.IndexIn(line, range.From(y)); at >= 0)
                return TPos{int(at) + 1, y};
        }
    } else {
        for (int y = range.Last; y >= range.First; --y) {
            const TLineText line = Line(y);
            if (const qsizetype at = matcher.LastIndexIn(line, range.End(y, line.size())); at >= 0)
                return TPos{int(at) + 1, y};
        }
    }
    return std::nullopt;
}

// The stepping of the name search visits the occurrences that CalcAll
// counts: forward the first at or after the caret, backward the last that
// ends before it.
std::optional<TPos> TEditorModel::FindName(TState state, const QString& name, bool forward) const {
    const TPos c = FCaretPos;
    if (forward) {
        for (int y = c.Y; y < GetLineCount(); ++y) {
            const TLineText line = Line(y);
            TNameHits hits(StateRecOf(y), line, name, state);
            for (int p = hits.Next(); p > 0; p = hits.Next())
                if (y > c.Y || p >= c.X)
                    return TPos{p, y};
        }
        return std::nullopt;
    }
    for (int y = c.Y; y >= 0; --y) {
        const TLineText line = Line(y);
        TNameHits hits(StateRecOf(y), line, name, state);
        int last = 0;
        for (int p = hits.Next(); p > 0 && (y < c.Y || p + name.size() <= c.X); p = hits.Next())
            last = p;
        if (last > 0)
            return TPos{last, y};
    }
    return std::nullopt;
}

void TEditorModel::SelectHit(TPos at, int length, bool forward) {
    const TPos end{at.X + length, at.Y};
    if (forward)
        SetSelection(at, end);
    else
        SetSelection(end, at);
    // The found text can be copied or cut like any other selection.
    FHost->SelectionCommands(TextSelected());
}

bool TEditorModel::Find(int findState, const QString& str, bool fromCursor, bool caseSens,
                        bool findForward) {
    const QString text = SearchText(str);
    if (text.isEmpty())
        return false;
    const bool named = findState != NoStateFilter && caseSens && fromCursor;
    const std::optional<TPos> hit =
        named ? FindName(TState(findState), text, findForward)
              : FindText(TTextMatcher(text, caseSens), fromCursor, findForward);
    if (!hit)
        return false;
    SelectHit(*hit, int(text.size()), findForward);
    FHost->ScrollCaretIntoView();
    return true;
}

int TEditorModel::CalcFind(const QString& str, bool fromCursor, bool caseSens,
                           bool findForward) const {
    const QString text = SearchText(str);
    if (text.isEmpty())
        return 0;
    const TTextMatcher matcher(text, caseSens);
    const TSearchRange range(FCaretPos, GetLineCount(), fromCursor, findForward);
    int count = 0;
    for (int y = range.First; y <= range.Last; ++y) {
        const TLineText line = Line(y);
        count += matcher.CountIn(line, range.From(y), range.End(y, line.size()));
    }
    return count;
}

int TEditorModel::Replace(const QString& str, const QString& replaceText, bool findForward,
                          bool fromCursor, bool caseSens) {
    const QString text = SearchText(str);
    if (text.isEmpty())
        return 0;
    const QString repl = ReplacementText(replaceText);
    const TTextMatcher matcher(text, caseSens);
    if (const std::optional<TPos> hit = FindText(matcher, fromCursor, findForward)) {
        TReplaceChain chain;
        chain.Add(hit->X, hit->Y, matcher.MaskFor(Line(hit->Y).Mid(hit->X - 1, text.size())));
        ActionAdd(actReplace, TPos{0, 0}, TPos{0, 0}, text, repl, false, chain.Take());
        ReplaceInLine(hit->Y, hit->X, int(text.size()), repl);
        SelectHit(*hit, int(repl.size()), findForward);
    }
    Modify();
    MarkChangedFrom(FCaretPos.Y);
    EndEdit();
    return 1;
}

int TEditorModel::ReplaceAll(const QString& str, const QString& replaceText, bool findForward,
                             bool fromCursor, bool caseSens) {
    const QString text = SearchText(str);
    if (text.isEmpty())
        return 0;
    const QString repl = ReplacementText(replaceText);
    const TTextMatcher matcher(text, caseSens);
    const qsizetype n = text.size();
    const qsizetype growth = repl.size() - n;
    const TSearchRange range(FCaretPos, GetLineCount(), fromCursor, findForward);
    TReplaceChain chain;
    int count = 0;
    for (int y = range.First; y <= range.Last; ++y) {
        const TLineText line = Line(y);
        // Backward from the cursor only the head before the caret changes;
        // an occurrence across the caret stays.
        const QStringView part = line.View().left(range.End(y, line.size()));
        qsizetype at = matcher.IndexIn(part, range.From(y));
        if (at < 0)
            continue;
        TLineSplicer splicer(line);
        // Searching on in the old line after each occurrence is searching on
        // behind the replacement in the new one: it is never searched again.
        for (qsizetype k = 0; at >= 0; at = matcher.IndexIn(part, at + n), ++k) {
            chain.Add(int(at + k * growth) + 1, y, matcher.MaskFor(line.View().mid(at, n)));
            splicer.Replace(at, n, repl);
            ++count;
        }
        SetLine(y, splicer.Finish());
    }
    if (count > 0)
        ActionAdd(actReplace, TPos{0, 0}, TPos{0, 0}, text, repl, false, chain.Take());
    Modify();
    EndEdit(false);
    return count;
}

void TEditorModel::FindAndSelectAll(const QString& str, TState findState) {
    FFindTreeStr = str;
    FFindTreeState = findState;
    FFindTreeItem = true;
}

bool TEditorModel::FindFirst(TState findState, const QString& str) {
    const QString name = SearchText(str);
    if (name.isEmpty())
        return false;
    for (int y = 0; y < GetLineCount(); ++y) {
        const TLineText line = Line(y);
        if (const int p = TNameHits(StateRecOf(y), line, name, findState).Next(); p > 0) {
            SelectHit(TPos{p, y}, int(name.size()), true);
            FHost->ScrollCaretIntoView();
            return true;
        }
    }
    return false;
}

int TEditorModel::CalcAll(TState findState, const QString& str) const {
    const QString name = SearchText(str);
    if (name.isEmpty())
        return 0;
    int count = 0;
    for (int y = 0; y < GetLineCount(); ++y) {
        const TLineText line = Line(y);
        TNameHits hits(StateRecOf(y), line, name, findState);
        while (hits.Next() > 0)
            ++count;
    }
    return count;
}

} // namespace quillet
