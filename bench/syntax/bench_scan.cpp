// Scan speed on real files: per file, load (the editor's own loader:
// encoding test, line split, tabs to blanks) + full scan, the load alone,
// MB/s, bytes of line records per line, and the full rescan after a
// one-character edit on line 10; first the set-up of the word lists. Times are the median of
// several runs in this thread's CPU time, which a loaded machine disturbs far less than the wall
// clock.
//
// Usage: bench_scan [--runs N] FILE... | @LIST
// A file's mode follows its extension, as when the editor opens it. @LIST
// reads the file names from LIST, one per line, as
// bench/syntax/make-corpus.sh writes it.
#include "bench/common/ScanRun.h"

#include "core/text/Errors.h"

#include <QCoreApplication>

#include <cstdio>

using namespace quillet;
using namespace quillet::bench;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 9;
    QStringList files;
    if (!ParseBenchArgs(app.arguments().mid(1), runs, files)) {
        std::fprintf(stderr, "usage: bench_scan [--runs N] FILE... | @LIST\n");
        return 2;
    }
    const double wordsStart = ThreadCpuMs();
    const TKeywordLists& lists = WordBoxInit();
    const double wordsMs = ThreadCpuMs() - wordsStart;
    std::printf("Quillet scanner, median of %d runs, thread CPU time (ms)\n", runs);
    std::printf("word lists set up in %.2f ms (once per process)\n", wordsMs);
    std::printf("%-44s %7s %7s %10s %8s %8s %8s %10s %9s\n", "file", "lines", "MB", "load+scan",
                "load", "scan", "MB/s", "rescan@10", "B/line");
    for (const QString& path : files) {
        try {
            TScanMedians m;
            for (int run = 0; run < runs; ++run)
                m.Add(ScanRunOnce(path, lists));
            const TScanRun f = m.Median();
            const double mb = MegaBytes(path);
            std::printf("%-44s %7d %7.2f %10.2f %8.2f %8.2f %8.1f %10.2f %9.1f\n",
                        qPrintable(ShortName(path)), f.Lines, mb, f.LoadScan, f.Load, f.Scan,
                        mb / (f.LoadScan / 1000.0), f.Rescan, f.BytesPerLine);
        } catch (const EError& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
            return 1;
        }
    }
    return 0;
}
