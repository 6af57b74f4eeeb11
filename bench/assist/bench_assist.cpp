// Speed of code assistance: opening the completion box on the whole PHP
// function list (the fill alone and the widget's opening with its first
// paint), each refill while "str_replace" is typed on the open list, and F1
// on the help file's last entry (the file read whole and searched, as every
// F1 does). Prints the median of --runs N runs (default 25) in thread CPU
// time. Usage: bench_assist [--runs N] [APPDATA_FOLDER]; runs on the
// offscreen platform unless told otherwise.
#include "common/BenchUtil.h"
#include "core/assist/Completion.h"
#include "core/assist/HelpLookup.h"
#include "core/assist/HelpWrap.h"
#include "ui/assist/WordBox.h"
#include "ui/assist/WordBoxForm.h"
#include "ui/editor/PHPEdit.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <functional>

using namespace quillet;
using namespace quillet::bench;

namespace {

double MedianMs(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double t0 = ThreadCpuMs();
        work();
        times.push_back(ThreadCpuMs() - t0);
    }
    return Median(times);
}

// A model holding "<?php " with the caret at the end, scanned.
void PrepareModel(TEditorModel& model, const QString& text) {
    model.FScanner.AssignScanList(WordBoxInit());
    model.FScanner.SetScanMode(smPHP);
    model.LoadLines({text});
    model.SetCursor(int(text.size()) + 1, 0);
    model.FScanner.PrepareForLoad();
    model.FScanner.GoScan();
}

} // namespace

int main(int argc, char** argv) {
    quillet::bench::UseOffscreenUnlessTold();
    // The offscreen platform says at every opening that it cannot raise a
    // window or grab the keyboard; the figures are what this prints.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtWarningMsg && type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    QApplication app(argc, argv);
    int runs = 25;
    QString appData = QStringLiteral(QUILLET_APPDATA);
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else
            appData = args[i].endsWith(u'/') ? args[i] : args[i] + u'/';
    }
    const TKeywordLists& lists = WordBoxInit();

    TEditorModel model;
    PrepareModel(model, QStringLiteral("<?php "));
    TCompletion completion(lists);
    int count = 0;
    const double fill = MedianMs(runs, [&] {
        completion.Open(model);
        count = completion.Count();
    });
    std::printf("fill on the whole PHP list (%d entries): %.3f ms\n", count, fill);

    // Each refill as "str_replace" is typed on the open list.
    const QString typed = QStringLiteral("str_replace");
    std::vector<std::vector<double>> steps(size_t(typed.size()));
    std::vector<int> counts(size_t(typed.size()));
    for (int r = 0; r < runs; ++r) {
        completion.Open(model);
        for (int i = 0; i < typed.size(); ++i) {
            const double t0 = ThreadCpuMs();
            completion.TypeChar(typed[i]);
            steps[size_t(i)].push_back(ThreadCpuMs() - t0);
            counts[size_t(i)] = completion.Count();
        }
    }
    for (int i = 0; i < typed.size(); ++i)
        std::printf("refill \"%s\" (%d entries): %.4f ms\n", qPrintable(typed.left(i + 1)),
                    counts[size_t(i)], Median(steps[size_t(i)]));

    // The widget: the editor, the box, its opening with the first paint.
    TPHPEdit edit(nullptr);
    edit.AssignScanList(lists);
    edit.resize(800, 600);
    edit.show();
    edit.Model().LoadLines({QStringLiteral("<?php ")});
    edit.SetCursor(7, 0);
    edit.Rescan(0);
    TAssistSettings settings;
    TWordBoxForm box(lists, settings, nullptr);
    const double open = MedianMs(runs, [&] {
        box.SetParams(&edit);
        box.ListBox->viewport()->grab();
        box.CloseBox();
    });
    std::printf("box opened on the whole PHP list and painted: %.3f ms\n", open);

    // F1 on the help file's last entry: its name is the last function list
    // line, since the file follows the list.
    QFile list(QStringLiteral(":/words/PHPFunc.txt"));
    if (!list.open(QIODevice::ReadOnly))
        return 1;
    const QStringList names = SplitListText(list.readAll());
    const QString last = names.last();
    for (const char* lang : {"en", "ru"}) {
        QString text;
        const double f1 =
            MedianMs(runs, [&] { text = ReadHelpText(appData, QString::fromLatin1(lang), last); });
        const double wrap = MedianMs(runs, [&] { WrapHelpText(text); });
        std::printf("F1 on the last entry %s (%s, %lld characters): look-up %.3f ms, layout "
                    "%.4f ms\n",
                    qPrintable(last), lang, static_cast<long long>(text.size()), f1, wrap);
        if (text.isEmpty())
            return 1;
    }
    return 0;
}
