// Scan speed on real files: per file, load (the editor's own loader:
// encoding test, line split, tabs to blanks) + full scan, MB/s, bytes of
// line records per line, and the full rescan after a one-character edit on
// line 10. Times are the median of several runs in this thread's CPU time,
// which a loaded machine disturbs far less than the wall clock.
//
// Usage: bench_scan [--runs N] FILE... | @LIST
// A file's mode follows its extension (.js, .css, .html/.htm, .xml, .txt;
// PHP otherwise). @LIST reads the file names from LIST, one per line, as
// bench/syntax/make-corpus.sh writes it.
#include "bench/common/BenchUtil.h"

#include "core/syntax/KeywordLists.h"
#include "core/syntax/Scanner.h"
#include "core/text/DocumentFile.h"
#include "core/text/Errors.h"
#include "core/text/StringList.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

using namespace quillet;
using namespace quillet::bench;

namespace {

TScanMode ModeOf(const QString& path) {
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

double RecordBytesPerLine(const TStateArray& ar) {
    double bytes = double(ar.size()) * sizeof(TStateRec);
    for (const TStateRec& r : ar)
        bytes += double(r.BlockBytes());
    return bytes / double(ar.size());
}

struct TFileFigures {
    double LoadScan = 0, Scan = 0, Rescan = 0, BytesPerLine = 0;
    int Lines = 0;
};

TFileFigures Measure(const QString& path, int runs, const TKeywordLists& lists) {
    std::vector<double> loadScan, scan, rescan;
    TFileFigures f;
    for (int run = 0; run < runs; ++run) {
        const double start = ThreadCpuMs();
        TStringList lines;
        LoadDocumentFile(path, lines);
        TScanner scanner(lines);
        scanner.AssignScanList(lists);
        scanner.FScanMode = ModeOf(path);
        scanner.PrepareForLoad();
        const double loaded = ThreadCpuMs();
        scanner.GoScan();
        const double scanned = ThreadCpuMs();
        loadScan.push_back(scanned - start);
        scan.push_back(scanned - loaded);
        f.BytesPerLine = RecordBytesPerLine(scanner.FLineStateAr);
        f.Lines = lines.Count();

        // One character typed on line 10: the editor's pass runs from line 9
        // to the end.
        if (lines.Count() > 10) {
            lines[10].insert(0, QLatin1Char('x'));
            const double editStart = ThreadCpuMs();
            scanner.SetScanStartLine(10);
            scanner.GoScan();
            rescan.push_back(ThreadCpuMs() - editStart);
        }
    }
    f.LoadScan = Median(loadScan);
    f.Scan = Median(scan);
    f.Rescan = rescan.empty() ? 0 : Median(rescan);
    return f;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 9;
    QStringList files;
    if (!ParseBenchArgs(app.arguments().mid(1), runs, files)) {
        std::fprintf(stderr, "usage: bench_scan [--runs N] FILE... | @LIST\n");
        return 2;
    }
    const TKeywordLists& lists = WordBoxInit();
    std::printf("Quillet scanner, median of %d runs, thread CPU time (ms)\n", runs);
    std::printf("%-44s %7s %7s %10s %8s %8s %10s %9s\n", "file", "lines", "MB", "load+scan", "scan",
                "MB/s", "rescan@10", "B/line");
    for (const QString& path : files) {
        try {
            const TFileFigures f = Measure(path, runs, lists);
            const double mb = MegaBytes(path);
            std::printf("%-44s %7d %7.2f %10.2f %8.2f %8.1f %10.2f %9.1f\n",
                        qPrintable(ShortName(path)), f.Lines, mb, f.LoadScan, f.Scan,
                        mb / (f.LoadScan / 1000.0), f.Rescan, f.BytesPerLine);
        } catch (const EError& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
            return 1;
        }
    }
    return 0;
}
