// ScanClassFunc: the names of the PHP classes, interfaces, traits and
// functions declared in the text, with their lines, for reference
// navigation; and the sorted lists that hold them.
#include "core/syntax/StructureScanner.h"
#include "core/syntax/StructureSegments.h"
#include "core/syntax/WordChars.h"

#include <algorithm>

namespace quillet {

using namespace structure;

// Walks the segments line by line, remembers the last declaring keyword in pending and files the
// next identifier in PHP text under it. The names go into two local lists, which are sorted and
// swapped into the scanner only after a full run, so a stopped run leaves the earlier results in
// place. Find is a binary search and needs the sort first; the sort is stable, so equal names stay
// in line order and Find returns the earliest.
void TUserNameList::Sort() {
    std::stable_sort(FItems.begin(), FItems.end(), [](const TUserName& a, const TUserName& b) {
        return CompareTextOrdinal(a.Name, b.Name) < 0;
    });
}

int TUserNameList::Find(QStringView name) const {
    const auto it = std::lower_bound(
        FItems.begin(), FItems.end(), name,
        [](const TUserName& e, QStringView key) { return CompareTextOrdinal(e.Name, key) < 0; });
    if (it == FItems.end() || CompareTextOrdinal(it->Name, name) != 0)
        return -1;
    return int(it - FItems.begin());
}

TStructureRunEnd TStructureScanner::ScanClassFunc() {
    if (FInScanClassFunc)
        return sreBusy;
    FInScanClassFunc = true;
    enum TKind { kNone, kClass, kFunction };
    TKind pending = kNone;
    TUserNameList classes, functions;
    const std::uint32_t generation = Generation();
    TStructureRunEnd end = sreFinished;
    for (int y = 0;; ++y) {
        // Asked before each line and once more after the last, so a change made during a yield is
        // noticed before a record is read again.
        if (Generation() != generation) {
            end = sreTextChanged;
            break;
        }
        if (FTerminated && FTerminated()) {
            end = sreTerminated;
            break;
        }
        // The last record stands after the last line and is not walked. With no records at all the
        // limit is -1 and the run ends at once.
        if (y >= int(FRecords.size()) - 1)
            break;
        const TStateRec& r = FRecords[size_t(y)];
        const TLineText line = FLines.Line(y);
        TSegmentWalk walk(r);
        TSegment s;
        while (walk.Next(s)) {
            switch (s.State) {
            case ScanReserv: {
                const QStringView w = SegmentText(line, s.From, s.To);
                if (Is(w, u"class") || Is(w, u"interface") || Is(w, u"trait"))
                    pending = kClass;
                else if (Is(w, u"function"))
                    pending = kFunction;
                break;
            }
            case ScanPHP:
                if (pending != kNone) {
                    const QStringView name = TrimControls(SegmentText(line, s.From, s.To));
                    // Text that is no identifier, such as blanks, keeps pending, even across line
                    // ends. A name on the line after its keyword is found and gets its own line
                    // number.
                    if (IsCorrectIdent(name)) {
                        (pending == kClass ? classes : functions).Add(name, y);
                        pending = kNone;
                    }
                }
                break;
            case ScanOpenRoundPHP:
            case ScanOpenCurlPHP:
                // An anonymous function or class: no name follows.
                pending = kNone;
                break;
            default:
                break;
            }
        }
        if (FOnYield && FPerProcessMessages > 0 && (y + 1) % FPerProcessMessages == 0)
            FOnYield();
    }
    if (end == sreFinished) {
        classes.Sort();
        functions.Sort();
        FPHPUserClassList.Swap(classes);
        FPHPUserFuncList.Swap(functions);
    }
    FInScanClassFunc = false;
    return end;
}

QString DumpStructure(const TStructureTree& tree, const TStructureScanner& scanner) {
    QString out = tree.Dump();
    const struct {
        char Kind;
        const TUserNameList& List;
    } lists[] = {{'C', scanner.FPHPUserClassList}, {'F', scanner.FPHPUserFuncList}};
    for (const auto& l : lists)
        for (int i = 0; i < l.List.Count(); ++i) {
            out += QLatin1Char(l.Kind);
            out += QLatin1Char('\t');
            out += QString::number(l.List[i].Line);
            out += QLatin1Char('\t');
            out += l.List[i].Name;
            out += QLatin1Char('\n');
        }
    return out;
}

} // namespace quillet
