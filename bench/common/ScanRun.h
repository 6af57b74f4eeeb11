// One measured run of the editor's scanner on a file: load + full scan, the
// load alone, the scan alone and the full rescan after a one-character edit
// on line 10, in this thread's CPU time. Shared by bench_scan and the side-by-side run of
// bench_qsci, so both print the same Quillet figures.
#pragma once

#include "bench/common/BenchUtil.h"

#include "core/syntax/KeywordLists.h"
#include "core/syntax/Scanner.h"
#include "core/text/DocumentFile.h"
#include "core/text/StringList.h"

#include <QFileInfo>

namespace quillet::bench {

// A file's mode follows its extension; PHP for anything else, as the corpus
// holds PHP, JavaScript and CSS.
inline TScanMode ModeOf(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("js"))
        return smJS;
    if (ext == QLatin1String("css"))
        return smCSS;
    if (ext == QLatin1String("html") || ext == QLatin1String("htm"))
        return smHTML;
    if (ext == QLatin1String("xml"))
        return smXML;
    if (ext == QLatin1String("txt"))
        return smTXT;
    return smPHP;
}

inline double RecordBytesPerLine(const TStateArray& ar) {
    double bytes = double(ar.size()) * sizeof(TStateRec);
    for (const TStateRec& r : ar)
        bytes += double(r.BlockBytes());
    return bytes / double(ar.size());
}

// The editor's set-up of a scanner over freshly loaded lines of path.
inline void PrepareScanner(TScanner& scanner, const QString& path, const TKeywordLists& lists) {
    scanner.AssignScanList(lists);
    scanner.FScanMode = ModeOf(path);
    scanner.PrepareForLoad();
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
    TStringList lines;
    LoadDocumentFile(path, lines);
    r.Load = ThreadCpuMs() - start; // the file into lines, without the scanner's set-up
    TScanner scanner(lines);
    PrepareScanner(scanner, path, lists);
    const double loaded = ThreadCpuMs();
    SectionEnd("quillet load");
    SectionStart();
    scanner.GoScan();
    const double scanned = ThreadCpuMs();
    SectionEnd("quillet full scan");
    r.LoadScan = scanned - start;
    r.Scan = scanned - loaded;
    r.BytesPerLine = RecordBytesPerLine(scanner.FLineStateAr);
    r.Lines = lines.Count();

    // One character typed on line 10: the editor's pass runs from line 9 to
    // the end.
    if (lines.Count() > 10) {
        lines[10].insert(0, QLatin1Char('x'));
        SectionStart();
        const double editStart = ThreadCpuMs();
        scanner.SetScanStartLine(10);
        scanner.GoScan();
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
