// Loads and saves a large document in each encoding and prints the speed and
// the peak memory. Each case runs in its own child process so that the peak
// belongs to that case alone.
//
//   bench_text [megabytes]     (default 100)
#include "core/text/DocumentFile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quillet;

namespace {

// PHP-like lines with some non-ASCII letters, about 60 characters each.
QStringList MakeLines(qsizetype Megabytes) {
    // The empty last entry adds nothing to the size, so the loop in MakeLines ends only because
    // the other entries have characters.
    const QStringList pattern = {
        QStringLiteral("<?php"),
        QStringLiteral("    $price = calculate($amount, 0.19); // net price"),
        QString::fromUtf16(u"    echo \"Grüße aus Köln: \" . $price . \" €\";"),
        QStringLiteral("    if ($a < $b && $c !== null) { return array(1, 2, 3); }"),
        QStringLiteral("}"),
        QString(),
    };
    QStringList lines;
    qsizetype size = 0;
    // Counts UTF-16 characters without line ends, so the file on disk differs from the requested
    // megabytes, depending on the encoding.
    for (qsizetype i = 0; size < Megabytes * 1024 * 1024; ++i) {
        lines.append(pattern[i % pattern.size()]);
        size += lines.last().size() + 2;
    }
    return lines;
}

// Linux gives ru_maxrss in kilobytes, hence the division. It is a high-water mark that never
// falls, so a later reading includes everything before it.
long PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

void RunCase(const QString& Name, const QString& Path, qsizetype Megabytes) {
    {
        // The scope frees this document before the load is measured, though the peak it caused
        // stays in the process's figure.
        TStringList doc;
        doc.SetItems(MakeLines(Megabytes));
        doc.EncodingStr = Name;
        SaveDocumentFile(doc, Path);
    }
    // Taken from the encoded file, so both speeds count bytes on disk.
    const double mb = double(QFileInfo(Path).size()) / (1024.0 * 1024.0);
    const long before = PeakMegabytes();
    TStringList doc;
    QElapsedTimer t;
    t.start();
    LoadDocumentFile(Path, doc);
    const double load = double(t.nsecsElapsed()) / 1e9;
    const long afterLoad = PeakMegabytes();
    t.restart();
    SaveDocumentFile(doc, Path);
    const double save = double(t.nsecsElapsed()) / 1e9;
    std::printf("%-10s %7.1f MB %7d lines  load %6.2f s %7.1f MB/s  save %6.2f s %7.1f MB/s  "
                "peak %ld MB (file data before load %ld MB, after load %ld MB)\n",
                qPrintable(doc.EncodingStr), mb, doc.Count(), load, mb / load, save, mb / save,
                PeakMegabytes(), before, afterLoad);
    // _Exit does not flush stdio, so without this a redirected result line would be lost.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    const qsizetype megabytes = argc > 1 ? std::atoll(argv[1]) : 100;
    QTemporaryDir dir;
    for (const TDocumentEncoding& e : DocumentEncodings) {
        const pid_t child = fork();
        if (child == 0) {
            RunCase(e.Name, dir.filePath(QStringLiteral("bench.txt")), megabytes);
            // Skips destructors: the child's copy of dir would otherwise remove the folder the
            // parent still needs.
            std::_Exit(0);
        }
        int status = 0;
        // Waiting here keeps the cases one after another, as they all write the same bench.txt.
        waitpid(child, &status, 0);
    }
    return 0;
}
