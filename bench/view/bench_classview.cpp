// Speed of the Class View's publish: a file's structure tree handed to the
// view (every group's rows replaced), and the same followed by the view's
// first paint, which lays out the rows it shows. The view stands as in the
// program: 200 pixels wide, groups expanded, already showing the previous
// tree of the same file. Times are medians in this thread's CPU time.
//
// Usage: bench_classview [--runs N] FILE... | @LIST (offscreen unless told
// otherwise; a file's mode follows its extension, as in bench_scan).
#include "bench/common/BenchUtil.h"
#include "bench/common/ScanRun.h"

#include "core/syntax/StructureScanner.h"
#include "core/text/Errors.h"
#include "ui/app/ClassView.h"

#include <QApplication>
#include <QWindow>

#include <cstdio>

using namespace quillet;
using namespace quillet::bench;

namespace {

// The view lays its rows out lazily, at its next paint or event; the
// measure forces both at once.
class TMeasuredView : public TClassView {
public:
    void LayOutAndPaint() {
        executeDelayedItemsLayout();
        viewport()->repaint();
    }
};

} // namespace

int main(int argc, char** argv) {
    quillet::bench::UseOffscreenUnlessTold();
    QApplication app(argc, argv);
    int runs = 21;
    QStringList files;
    if (!ParseBenchArgs(app.arguments().mid(1), runs, files)) {
        std::fprintf(stderr, "usage: bench_classview [--runs N] FILE... | @LIST\n");
        return 2;
    }
    const TKeywordLists& lists = WordBoxInit();
    std::printf("Quillet Class View publish, median of %d runs, thread CPU time (ms)\n", runs);
    std::printf("%-44s %7s %8s %9s %14s\n", "file", "lines", "items", "publish", "publish+paint");
    for (const QString& path : files) {
        try {
            TEditorModel model;
            LoadAndScan(model, path, ModeOf(path), lists);
            const TModelLines source(model);
            TStructureScanner structure(model.FScanner.LineStates(), source);
            structure.AssignWordLists(lists);

            TMeasuredView view;
            view.resize(200, 600);
            view.show();
            while (!view.windowHandle() || !view.windowHandle()->isExposed())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            TStructureTree tree;
            structure.ResetTreeScaner();
            structure.ScanTree(tree);
            view.Publish(tree);
            view.LayOutAndPaint();
            std::vector<double> publish, painted;
            for (int run = 0; run < 2 * runs; ++run) {
                // The editor's run fills the tree it got back from the view.
                structure.ResetTreeScaner();
                structure.ScanTree(tree);
                SectionStart();
                const double t = ThreadCpuMs();
                view.Publish(tree);
                const double p = ThreadCpuMs();
                if (run % 2)
                    view.LayOutAndPaint();
                const double e = ThreadCpuMs();
                SectionEnd(run % 2 ? "publish and paint" : "publish");
                (run % 2 ? painted : publish).push_back(run % 2 ? e - t : p - t);
                // Whatever the view left for the event loop does not pile up.
                QCoreApplication::processEvents();
            }
            std::printf("%-44s %7d %8d %9.2f %14.2f\n", qPrintable(ShortName(path)),
                        model.GetLineCount(),
                        view.Model()->Tree().Count() - TStructureTree::SkeletonCount,
                        Median(publish), Median(painted));
        } catch (const EError& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
            return 1;
        }
    }
    return 0;
}
