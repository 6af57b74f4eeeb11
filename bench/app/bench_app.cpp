// The main window from its constructor to shown on the screen, with an empty
// profile and with a full profile (100 history entries, a session of five
// 2,000-line PHP files that open after the window is up), and printing
// 10,000 lines into a PDF. Prints medians of --runs N (default 9) in wall
// time, since the start is mostly waiting on the file system and the window
// system, not computing. Runs on the offscreen platform unless told
// otherwise. Usage: bench_app [--runs N]
#include "common/BenchUtil.h"
#include "core/settings/AppSettings.h"
#include "core/settings/HistoryFile.h"
#include "ui/app/MainForm.h"
#include "ui/app/TabControl.h"
#include "ui/editor/EditPrint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

using namespace quillet;
using quillet::bench::Median;

namespace {

QByteArray PhpFile(int lines) {
    QByteArray text = "<?php\r\n";
    for (int i = 1; i < lines; ++i)
        text += "  $item" + QByteArray::number(i) + " = strtoupper('value " +
                QByteArray::number(i) + "'); // line " + QByteArray::number(i) + "\r\n";
    return text;
}

struct TProfile {
    QTemporaryDir Dir;
    TAppPaths Paths;
    int SessionFiles = 0;

    explicit TProfile(bool full) : Paths(Dir.filePath(QStringLiteral("data"))) {
        QDir().mkpath(Paths.DataFolder);
        Paths.SettingsFile = Dir.filePath(QStringLiteral("Quillet.ini"));
        if (!full)
            return;
        THistoryList history;
        for (int i = 0; i < THistoryList::Size; ++i)
            history[i].Path = Dir.filePath(QStringLiteral("closed/file%1.php").arg(i));
        SaveHistoryFile(Paths.DataFolder + QStringLiteral("history.xml"), history);
        TAppSettings s;
        for (int i = 0; i < 5; ++i) {
            const QString path = Dir.filePath(QStringLiteral("open%1.php").arg(i));
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(PhpFile(2000));
            s.SessionFiles << path;
        }
        s.SessionActive = s.SessionFiles.first();
        SessionFiles = int(s.SessionFiles.size());
        WriteAppSettings(Paths.SettingsFile, s, wsNormal);
    }
};

// Milliseconds to the window shown, and to the session's files open.
std::pair<double, double> StartOnce(const TProfile& profile) {
    QElapsedTimer t;
    t.start();
    auto w = std::make_unique<TMainFormQLT>(profile.Paths);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        std::fprintf(stderr, "bench_app: the window was never exposed\n");
    const double shown = double(t.nsecsElapsed()) / 1e6;
    if (!QTest::qWaitFor([&] { return w->TabControl->GetTabCount() == profile.SessionFiles; },
                         60000))
        std::fprintf(stderr, "bench_app: the session did not open in a minute\n");
    QCoreApplication::processEvents();
    const double open = double(t.nsecsElapsed()) / 1e6;
    return {shown, open};
}

void Start(const char* label, bool full, int runs) {
    std::vector<double> shown, open;
    for (int i = 0; i < runs; ++i) {
        TProfile profile(full);
        const auto [s, o] = StartOnce(profile);
        shown.push_back(s);
        open.push_back(o);
    }
    std::printf("%-34s shown %8.1f ms   files open %8.1f ms\n", label, Median(shown), Median(open));
}

void Print(int lines, int runs) {
    QTemporaryDir dir;
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QStringLiteral("    $line%1 = sprintf('%%05d: %%s', %1, 'text to print');").arg(i);
    std::vector<double> times;
    int pages = 0;
    for (int r = 0; r < runs; ++r) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
        QElapsedTimer t;
        t.start();
        pages = PrintLines(printer, int(text.size()), [&text](int y) { return text[y]; });
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("%-34s %8.1f ms   %d pages, %.0f KB\n", "print 10,000 lines to PDF", Median(times),
                pages, double(QFileInfo(dir.filePath(QStringLiteral("out.pdf"))).size()) / 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    quillet::bench::UseOffscreenUnlessTold();
    QApplication app(argc, argv);
    int runs = 9;
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--runs")));
    if (at > 0 && at + 1 < args.size())
        runs = std::max(1, args[at + 1].toInt());
    // The first window pays for the fonts and the style once per process.
    TProfile warm(false);
    StartOnce(warm);
    Start("start, empty profile", false, runs);
    Start("start, full history + 5-file session", true, runs);
    Print(10000, runs);
    return 0;
}
