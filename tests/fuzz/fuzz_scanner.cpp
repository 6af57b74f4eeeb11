// libFuzzer target for the scanner: any text, in every scan mode, scans
// without a crash, leaves records that fit the text, and an incremental
// rescan after an edit equals a fresh full scan.
#include "core/syntax/Scanner.h"
#include "core/text/DocumentFile.h"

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
    if (scanner.Dump() != fresh.Dump())
        std::abort();
    return 0;
}
