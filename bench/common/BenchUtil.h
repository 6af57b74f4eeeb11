// What the scan benchmarks share: the file-list arguments, thread CPU time
// and the median. Header-only, so that a benchmark that is built without
// the core (the QScintilla one) can use it too.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <ctime>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

namespace quillet::bench {

// A benchmark with widgets runs on the offscreen platform unless the
// environment chooses one; call before the application object is made.
inline void UseOffscreenUnlessTold() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Milliseconds of this thread's CPU time: on a shared machine the wall
// clock also counts the time other processes hold the cores.
inline double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Under callgrind, the instructions of one measured section land in a dump
// of their own, named by label (valgrind --tool=callgrind; outside
// valgrind these do nothing). Instruction counts do not depend on the
// machine's load, so they settle what noisy timings leave open.
inline void SectionStart() {
#ifdef CALLGRIND_ZERO_STATS
    CALLGRIND_ZERO_STATS;
#endif
}
inline void SectionEnd([[maybe_unused]] const char* label) {
#ifdef CALLGRIND_DUMP_STATS_AT
    CALLGRIND_DUMP_STATS_AT(label);
#endif
}

inline double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// "[--runs N] FILE... | @LIST": LIST holds one file name per line.
inline bool ParseBenchArgs(const QStringList& args, int& runs, QStringList& files) {
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size()) {
            bool ok = false;
            runs = args[++i].toInt(&ok);
            if (!ok || runs < 1)
                return false;
        } else if (args[i].startsWith(QLatin1Char('@'))) {
            QFile list(args[i].mid(1));
            if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
                return false;
            for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    files << line.trimmed();
        } else {
            files << args[i];
        }
    }
    return !files.isEmpty();
}

// The last two parts of a path, enough to tell the corpus files apart.
inline QString ShortName(const QString& path) {
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.mid(std::max<qsizetype>(0, parts.size() - 2)).join(QLatin1Char('/'));
}

inline double MegaBytes(const QString& path) {
    return double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

} // namespace quillet::bench
