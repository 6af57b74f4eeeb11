// libFuzzer target for the scanner: any text, in every scan mode, scans
// without a crash, leaves records that fit the text, and an incremental
// rescan after an edit equals a fresh full scan.
#include "core/syntax/Scanner.h"
#include "core/text/DocumentFile.h"

#include <cstdio>
#include <cstdlib>

using namespace quillet;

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

    // Edit the middle line and rescan from it.
    const int y = lines.Count() / 2;
    lines[y].insert(lines[y].size() / 2, QStringLiteral("<?php /* \"'{"));
    scanner.SetLineCount(lines.Count());
    scanner.SetScanStartLine(y);
    scanner.GoScan();

    TScanner fresh(lines);
    fresh.AssignScanList(words);
    fresh.FScanMode = mode;
    fresh.PrepareForLoad();
    fresh.GoScan();
    if (scanner.Dump() != fresh.Dump()) {
        // Say where they part, so a crash file is a readable report.
        const QStringList a = scanner.Dump().split(u'\n'), b = fresh.Dump().split(u'\n');
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                fprintf(stderr, "mode %d, line %d\nincremental: %s\nfresh:       %s\n", int(mode),
                        i, qPrintable(a[i]), qPrintable(b[i]));
                break;
            }
        std::abort();
    }
    return 0;
}
