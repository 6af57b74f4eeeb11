// A very large file opened in the real main window: how long the load and
// the scan pass take, the longest time the window went without handling
// events meanwhile (a 10 ms timer's largest gap), and the resident memory:
// its peak during the open and what stays, both as multiples of the file's
// size, above the window's own before the open. Then the same file is opened
// again and its tab closed early in the load: what stays after that.
//
// Usage: bench_largefile FILE (offscreen unless QT_QPA_PLATFORM says
// otherwise). A 100 MB file: bash bench/app/make-large.sh BUILD_DIR.
#include "common/BenchUtil.h"

#include "ui/app/MainForm.h"
#include "ui/app/TabControl.h"
#include "ui/editor/PHPEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace quillet;
using namespace quillet::bench;

namespace {

// Kilobytes from /proc/self/status: VmRSS now, VmHWM the peak so far.
long StatusKb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').first().toLong();
    return 0;
}

// Lowers the peak to the present resident size, so that VmHWM measures from
// here on.
void ResetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

TPHPEdit* Loading(const TMainFormQLT& w) {
    for (TPHPEdit* e : w.PHPEdits)
        if (e && e->InLoad())
            return e;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    quillet::bench::UseOffscreenUnlessTold();
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_largefile FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const double fileMb = MegaBytes(path);
    QTemporaryDir data;
    TMainFormQLT w(data.path());
    w.resize(1000, 700);
    w.show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    const long before = StatusKb("VmRSS:");
    ResetPeak();
    QElapsedTimer clock, sinceTick;
    double loaded = -1, maxGap = 0, maxGapAt = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double gap = double(sinceTick.nsecsElapsed()) / 1e6;
        if (gap > maxGap) {
            maxGap = gap;
            maxGapAt = double(clock.nsecsElapsed()) / 1e6 - gap;
        }
        sinceTick.start();
        if (loaded < 0 && !Loading(w) && !w.PHPEdits.empty())
            loaded = double(clock.nsecsElapsed()) / 1e6;
    });
    clock.start();
    sinceTick.start();
    ticker.start();
    w.OpenOrActivate(path);
    TPHPEdit* edit = w.ActiveEdit();
    while (edit && edit->InScan())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const double scanned = double(clock.nsecsElapsed()) / 1e6;
    // The structure tree and the name lists follow the pass after their
    // waits (two seconds at most): they count too.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 4000 || (edit && edit->InStructureRun()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ticker.stop();
    const long peak = StatusKb("VmHWM:");
    const long after = StatusKb("VmRSS:");
    const double mb = 1024.0 * fileMb;
    std::printf("%s: %.1f MB, %d lines\n", qPrintable(ShortName(path)), fileMb,
                edit ? edit->GetLineCount() : 0);
    std::printf("loaded %.0f ms, scanned %.0f ms, longest gap between events %.0f ms (from %.0f "
                "ms)\n",
                loaded, scanned, maxGap, maxGapAt);
    std::printf("resident above the window's: peak %.0f MB (%.2fx the file), after the scan "
                "and the structure runs %.0f MB (%.2fx); window alone %.0f MB\n",
                double(peak - before) / 1024, double(peak - before) / mb,
                double(after - before) / 1024, double(after - before) / mb, double(before) / 1024);
    std::printf("absolute peak %.0f MB (%.2fx the file)\n", double(peak) / 1024, double(peak) / mb);

    // Closed a quarter of the way through the load (as the first one took):
    // what the stopped load leaves behind.
    QElapsedTimer gone;
    w.TabControl->CloseTab(edit->FID());
    gone.start();
    while (w.PHPEdits.back() && gone.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const long closed = StatusKb("VmRSS:");
    bool stopped = false;
    QTimer closer;
    closer.setInterval(10);
    QElapsedTimer sinceOpen;
    sinceOpen.start();
    QObject::connect(&closer, &QTimer::timeout, [&] {
        TPHPEdit* e = Loading(w);
        if (e && !stopped && sinceOpen.elapsed() >= loaded / 4) {
            stopped = true;
            w.TabControl->CloseTab(e->FID());
        }
    });
    closer.start();
    w.OpenOrActivate(path);
    closer.stop();
    // A load that ended before the timer's turn is closed now.
    if (!stopped && w.PHPEdits.back())
        w.TabControl->CloseTab(w.PHPEdits.back()->FID());
    gone.start();
    while (w.PHPEdits.back() && gone.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::printf("tab closed during the load: %s, tabs left %d, resident %+.0f MB against before "
                "the second open\n",
                stopped ? "yes" : "no (the load ended first)", w.TabControl->GetTabCount(),
                double(StatusKb("VmRSS:") - closed) / 1024);
    return 0;
}
