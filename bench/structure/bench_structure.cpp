// Structure scan speed on real files: per file, the full text pass, then one
// whole ScanTree run and one ScanClassFunc run over its records, and the
// two runs together as a share of the text pass. Times are the median of
// several runs in this thread's CPU time.
//
// Usage: bench_structure [--runs N] FILE... | @LIST
// A file's mode follows its extension, as in bench_scan.
#include "bench/common/BenchUtil.h"
#include "bench/common/ScanRun.h"

#include "core/syntax/StructureScanner.h"
#include "core/text/Errors.h"

#include <QCoreApplication>

#include <cstdio>

using namespace quillet;
using namespace quillet::bench;

namespace {

struct TStructureRun {
    double Scan = 0, Tree = 0, Names = 0;
    int Lines = 0, Nodes = 0, Classes = 0, Functions = 0;
};

// The tree is the one the previous run filled: the editor refills the tree
// it does not show, whose storage is already there.
TStructureRun RunOnce(const QString& path, const TKeywordLists& lists, TStructureTree& tree) {
    TStructureRun r;
    TEditorModel model;
    LoadDocument(model, path, ModeOf(path), lists);
    TScanner& scanner = model.FScanner;
    SectionStart();
    double t = ThreadCpuMs();
    scanner.GoScan();
    r.Scan = ThreadCpuMs() - t;
    SectionEnd("text scan");

    const TModelLines source(model);
    TStructureScanner structure(scanner.LineStates(), source);
    structure.AssignWordLists(lists);
    // The editor's yield hook, doing nothing here: its call is part of the cost.
    structure.FOnYield = [] {};
    SectionStart();
    t = ThreadCpuMs();
    structure.ResetTreeScaner();
    structure.ScanTree(tree);
    r.Tree = ThreadCpuMs() - t;
    SectionEnd("ScanTree");
    SectionStart();
    t = ThreadCpuMs();
    structure.ScanClassFunc();
    r.Names = ThreadCpuMs() - t;
    SectionEnd("ScanClassFunc");

    r.Lines = model.GetLineCount();
    r.Nodes = tree.Count();
    r.Classes = structure.FPHPUserClassList.Count();
    r.Functions = structure.FPHPUserFuncList.Count();
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 9;
    QStringList files;
    if (!ParseBenchArgs(app.arguments().mid(1), runs, files)) {
        std::fprintf(stderr, "usage: bench_structure [--runs N] FILE... | @LIST\n");
        return 2;
    }
    const TKeywordLists& lists = WordBoxInit();
    std::printf("Quillet structure scanner, median of %d runs, thread CPU time (ms)\n", runs);
    std::printf("%-44s %7s %9s %9s %9s %8s %8s %8s\n", "file", "lines", "text scan", "ScanTree",
                "ClassFunc", "share", "nodes", "names");
    for (const QString& path : files) {
        try {
            std::vector<double> scan, treeMs, names, share;
            TStructureRun last;
            TStructureTree tree;
            RunOnce(path, lists, tree);
            for (int run = 0; run < runs; ++run) {
                last = RunOnce(path, lists, tree);
                scan.push_back(last.Scan);
                treeMs.push_back(last.Tree);
                names.push_back(last.Names);
                share.push_back((last.Tree + last.Names) / last.Scan);
            }
            std::printf("%-44s %7d %9.2f %9.2f %9.2f %7.0f%% %8d %8d\n",
                        qPrintable(ShortName(path)), last.Lines, Median(scan), Median(treeMs),
                        Median(names), 100 * Median(share), last.Nodes,
                        last.Classes + last.Functions);
        } catch (const EError& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
            return 1;
        }
    }
    return 0;
}
