// One measured run of the editor's scanner on a file: load + full scan, the
// load alone, the scan alone and the full rescan after a one-character edit
// on line 10, in this thread's CPU time. Shared by bench_scan and the side-by-side run of
// bench_qsci, so both print the same Quillet figures.
#pragma once

#include "bench/common/BenchUtil.h"

#include "core/editor/DocumentScan.h"
#include "core/syntax/KeywordLists.h"
#include "core/text/FileTypes.h"

#include <QFileInfo>

namespace quillet::bench {

// A file's mode follows its extension, as when the editor opens it.
inline TScanMode ModeOf(const QString& path) {
    return ScanModeOfFilter(ExtentionFilter(QStringLiteral(".") + QFileInfo(path).suffix()));
}

// The line records with their arrays, and the carried state kept for the
// lines where the records do not suffice to restart a pass.
inline double RecordBytesPerLine(const TScanner& scanner) {
    const TStateArray& ar = scanner.LineStates();
    const double bytes = double(ar.Bytes()) + double(scanner.LineCarry().Bytes());
    return bytes / double(ar.size());
}

struct TScanRun {
    double LoadScan = 0, Load = 0, Scan = 0, Rescan = -1, BytesPerLine = 0;
    int Lines = 0;
};

// Raises EFileError when the file cannot be read.
inline TScanRun ScanRunOnce(const QString& path, const TKeywordLists& lists) {
    TScanRun r;
    SectionStart();
    const double start = ThreadCpuMs();
    TEditorModel model;
    LoadDocument(model, path, ModeOf(path), lists);
    TScanner& scanner = model.FScanner;
    const double loaded = ThreadCpuMs();
    // The file into the model's lines; the scanner's set-up in it is a few
    // assignments (the word lists are made at build time).
    r.Load = loaded - start;
    SectionEnd("quillet load");
    SectionStart();
    scanner.GoScan();
    const double scanned = ThreadCpuMs();
    SectionEnd("quillet full scan");
    r.LoadScan = scanned - start;
    r.Scan = scanned - loaded;
    r.BytesPerLine = RecordBytesPerLine(scanner);
    r.Lines = model.GetLineCount();

    // One character typed on line 10: the editor's pass runs from line 9 to
    // the end.
    if (r.Lines > 10) {
        model.InsertTextBlock(QStringLiteral("x"), 10, 1);
        SectionStart();
        const double editStart = ThreadCpuMs();
        scanner.RescanFrom(10);
        r.Rescan = ThreadCpuMs() - editStart;
        SectionEnd("quillet rescan");
    }
    return r;
}

// Medians over runs; Rescan stays -1 for files of ten lines or fewer.
struct TScanMedians {
    std::vector<double> LoadScan, Load, Scan, Rescan;
    TScanRun Last;
    void Add(const TScanRun& r) {
        LoadScan.push_back(r.LoadScan);
        Load.push_back(r.Load);
        Scan.push_back(r.Scan);
        if (r.Rescan >= 0)
            Rescan.push_back(r.Rescan);
        Last = r;
    }
    TScanRun Median() const {
        TScanRun m = Last;
        m.LoadScan = bench::Median(LoadScan);
        m.Load = bench::Median(Load);
        m.Scan = bench::Median(Scan);
        m.Rescan = Rescan.empty() ? -1 : bench::Median(Rescan);
        return m;
    }
};

} // namespace quillet::bench
