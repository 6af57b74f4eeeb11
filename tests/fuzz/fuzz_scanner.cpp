// libFuzzer target for the scanner: any text, in every scan mode, scans
// without a crash, leaves records that fit the text, and an incremental
// rescan after an edit equals a fresh full scan.
#include "core/syntax/Scanner.h"
#include "core/text/DocumentFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace quillet;

namespace {

// Records and levels of every line, then the brace blocks. The end of a
// block that is still open carries no meaning (a block reopened by a
// rescan keeps its old end), so it is left out.
QString Comparable(const TScanner& s) {
    QString out;
    for (int i = 0; i < int(s.FLineStateAr.size()); ++i) {
        const TStateRec& r = s.FLineStateAr[size_t(i)];
        out += QStringLiteral("%1: %2 | %3 %4\n")
                   .arg(i)
                   .arg(DumpStateRec(r))
                   .arg(r.LevelPHP)
                   .arg(r.LevelJS);
    }
    TCurlBlockArray php = s.FCurlBlockArrayPHP, js = s.FCurlBlockArrayJS;
    for (TCurlBlockArray* arr : {&php, &js})
        for (TCurlBlockRec& b : *arr)
            if (!b.Visit)
                b.BEnd = {0, 0};
    out += DumpCurlBlocks(php, s.FNewCurlPosPHP, QStringLiteral("php"));
    out += DumpCurlBlocks(js, s.FNewCurlPosJS, QStringLiteral("js"));
    return out;
}

// What a fresh pass carries into line `line` besides the records: the
// state to return to after "?>", the word still being collected (a word is
// not flushed by an HTML comment or declaration and may wait over many
// lines) and whether the last character is read again.
struct TCarried {
    TState ReturnState = ScanNull;
    std::u16string CurWord;
    bool Next = true;
};

TCarried CarriedByFreshPassInto(const TStringList& lines, TScanMode mode, int line,
                                const TKeywordLists& words) {
    TScanner prefix(lines);
    prefix.AssignScanList(words);
    prefix.FScanMode = mode;
    prefix.PrepareForLoad();
    // A yield after every line; the first one at `line` ends the pass there.
    prefix.FPerProcessMessages = 1;
    prefix.FOnYield = [&] {
        if (prefix.CurrentScanLineNo() >= line)
            prefix.Terminate();
    };
    if (line > 0)
        prefix.GoScan();
    return {prefix.ReturnState, prefix.CurWord, prefix.Next};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 1)
        return 0;
    const TScanMode mode = TScanMode(Data[0] % 6);
    TStringList lines;
    LoadDocumentBuffer(QByteArray(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1)),
                       lines);
    static const TKeywordLists& words = WordBoxInit();

    TScanner scanner(lines);
    scanner.AssignScanList(words);
    scanner.FScanMode = mode;
    scanner.PrepareForLoad();
    scanner.GoScan();
    if (!scanner.checkInvariants().isEmpty())
        std::abort();

    // Edit the middle line and rescan from it; the pass starts one line up.
    const int y = lines.Count() / 2;
    lines[y].insert(lines[y].size() / 2, QStringLiteral("<?php /* \"'{"));
    scanner.SetLineCount(lines.Count());
    scanner.SetScanStartLine(y);
    // A pass that starts at a line restores the colours, levels and brace
    // blocks from the records, but the rules also carry state that no
    // record holds: ReturnState stays as the previous pass left it (after a
    // full pass, as at the end of the text) and the start of a pass empties
    // CurWord. Where the fresh pass had something else there, the two scans
    // rightly differ (an "?>" returns elsewhere, a pending word is flushed
    // or not). So the rescan starts with the fresh pass's carried values,
    // and all the rest must come out equal. GoScan of a pass that is not
    // running is ResetScaner and ScanText; the values go in between.
    const TCarried carried = CarriedByFreshPassInto(lines, mode, scanner.FScanFromLine, words);
    scanner.ReturnState = carried.ReturnState;
    scanner.ResetScaner(scanner.FScanFromLine);
    scanner.CurWord = carried.CurWord;
    scanner.Next = carried.Next;
    scanner.ScanText(scanner.FLineStateAr);

    TScanner fresh(lines);
    fresh.AssignScanList(words);
    fresh.FScanMode = mode;
    fresh.PrepareForLoad();
    fresh.GoScan();
    const QString a = Comparable(scanner), b = Comparable(fresh);
    if (a != b) {
        // Say where they part, so a crash file is a readable report.
        const QStringList la = a.split(u'\n'), lb = b.split(u'\n');
        for (int i = 0; i < std::min(la.size(), lb.size()); ++i)
            if (la[i] != lb[i]) {
                fprintf(stderr, "mode %d, edit on line %d\nincremental: %s\nfresh:       %s\n",
                        int(mode), y, qPrintable(la[i]), qPrintable(lb[i]));
                break;
            }
        std::abort();
    }
    return 0;
}
