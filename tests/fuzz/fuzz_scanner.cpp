// libFuzzer target for the scanner: any text, in every scan mode, scans
// without a crash and leaves records that fit the text; after an edit the
// rescan from the line above it, as the editor runs it, gives exactly the
// records and blocks of a fresh pass over the new text. Sometimes a second
// edit comes inside a yield of that rescan and moves the running pass back,
// as typing during a long pass does.
//
// Input: 8 bytes of header, then the document's bytes.
//   [0] scan mode   [1..3] first edit   [4] yield of the second edit (0:
//   none)   [5..7] second edit
// An edit is: the line, the column (both as fractions of 256) and what to
// do (insert one of a few snippets, or delete up to a few lines).
#include "core/editor/DocumentScan.h"
#include "core/text/DocumentFile.h"

#include <cstdio>
#include <cstdlib>

using namespace quillet;

namespace {

constexpr size_t kHeader = 8;

const char* const kSnippets[] = {
    "<?php /* \"'{", "?>",     "\r\n", "<script>", "</script>",  "<style>", "<!--", "-->",
    "<!DOCTYPE ",    "'",      "\"",   "{",        "}",          "$a",      "<p ",  "x",
    "<?php\r\n",     "\r\n?>", "/*",   "*/",       "<a href=\"", "//",      ">",    "<?=",
};
constexpr int kSnippetCount = int(sizeof kSnippets / sizeof kSnippets[0]);

// Applies an edit; returns the first line it changed.
int Edit(TEditorModel& model, const uint8_t* e) {
    const int y = e[0] * model.GetLineCount() / 256;
    const int x = 1 + e[1] * (int(model.Line(y).size()) + 1) / 256;
    const int what = e[2] % (kSnippetCount + 4);
    if (what < kSnippetCount) {
        model.InsertTextBlock(QString::fromLatin1(kSnippets[what]), y, x);
    } else {
        // Up to three lines, to a column of the last one.
        const int y2 = std::min(model.GetLineCount() - 1, y + what - kSnippetCount);
        model.DeleteTextBlock(TPos{x, y}, TPos{1 + e[1] % 7, y2});
    }
    return y;
}

// A fresh pass over the same lines, as a new editor makes it.
QString FreshDump(const TEditorModel& model, TScanMode mode, const TKeywordLists& words) {
    QStringList items;
    for (int y = 0; y < model.GetLineCount(); ++y)
        items << model.Line(y).toString();
    TStringList lines;
    lines.SetItems(items);
    TScanner fresh(lines);
    fresh.AssignScanList(words);
    fresh.SetScanMode(mode);
    fresh.PrepareForLoad();
    fresh.GoScan();
    return fresh.Dump(dfTable);
}

[[noreturn]] void Fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "%s\n%s\n", what, qPrintable(detail));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < kHeader)
        return 0;
    const TScanMode mode = TScanMode(Data[0] % 6);
    static const TKeywordLists& words = WordBoxInit();

    TEditorModel model;
    LoadDocumentBytes(
        model, QByteArray(reinterpret_cast<const char*>(Data + kHeader), qsizetype(Size - kHeader)),
        mode, words);
    TScanner& scanner = model.FScanner;
    scanner.GoScan();
    if (const QString fault = scanner.checkInvariants(); !fault.isEmpty())
        Fail("records after the first pass", fault);

    // A yield after every line, so that short texts have yields too.
    scanner.SetPerProcessMessages(1);
    int yields = 0;
    scanner.FOnYield = [&] {
        if (++yields != Data[4])
            return;
        const int y = Edit(model, Data + 5);
        scanner.RescanFrom(y);
    };
    scanner.RescanFrom(Edit(model, Data + 1));
    if (const QString fault = scanner.checkInvariants(); !fault.isEmpty())
        Fail("records after the rescan", fault);

    const QString incremental = scanner.Dump(dfTable);
    const QString fresh = FreshDump(model, mode, words);
    if (incremental != fresh) {
        // Say where they part, so that a crash file is a readable report.
        const QStringList a = incremental.split(u'\n'), b = fresh.split(u'\n');
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i])
                Fail("rescan and fresh pass differ",
                     QStringLiteral("mode %1, second edit at yield %2\nincremental: %3\nfresh: "
                                    "      %4")
                         .arg(int(mode))
                         .arg(Data[4])
                         .arg(a[i], b[i]));
        Fail("rescan and fresh pass differ in length", QString());
    }
    return 0;
}
