// quillet-scan: loads a file exactly as the editor does and prints the line
// records and brace blocks of one full pass, for debugging the scanner and
// for comparing its results between versions.
//
//   quillet-scan [--time] [--tree] [--rescan-from L]
//                --mode php|html|js|css|xml|txt FILE
//
// Standard output gets one line per record (0 to the line count):
//   <i> TAB <J0>:<Pos0>,...,<JMax>:<PosMax> TAB <LevelPHP> TAB <LevelJS>
// then "B php ..." and "B js ..." for every valid brace block. With
// --rescan-from the full pass is followed by the rescan that a keystroke on
// line L (0-based) starts, the text left as it is, and the records after it
// are printed; they must equal those of the full pass. With --tree it gets
// instead the structure tree after one whole ScanTree run, one line per node
// in pre-order (TStructureTree::Dump), then "C TAB line TAB name" for every
// declared class, interface and trait and "F TAB line TAB name" for every
// declared function, in the sorted order of the user lists. With --time the
// load and scan times go to standard error.
#include "core/editor/DocumentScan.h"
#include "core/syntax/KeywordLists.h"
#include "core/syntax/StructureScanner.h"
#include "core/text/Errors.h"
#include "core/text/FileTypes.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

using namespace quillet;

namespace {

constexpr const char* kUsage =
    "usage: quillet-scan [--time] [--tree] [--rescan-from L] --mode php|html|js|css|xml|txt "
    "FILE\n"
    "Prints the scanner's line records and brace blocks of FILE, or with --tree\n"
    "its structure tree and declared PHP classes and functions.\n";

bool ParseMode(const QString& name, TScanMode& mode) {
    for (int m = smPHP; m <= smTXT; ++m)
        if (name == ScanModeName(TScanMode(m))) {
            mode = TScanMode(m);
            return true;
        }
    return false;
}

int Fail(const QString& message) {
    std::fprintf(stderr, "quillet-scan: %s\n%s", qPrintable(message), kUsage);
    return 2;
}

double MsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool time = false, haveMode = false, tree = false;
    TScanMode mode = smPHP;
    int rescanFrom = -1;
    QString file;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--time")) {
            time = true;
        } else if (a == QLatin1String("--tree")) {
            tree = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == QLatin1String("--mode")) {
            if (i + 1 >= args.size())
                return Fail(QStringLiteral("--mode needs a value"));
            if (!ParseMode(args[++i], mode))
                return Fail(QStringLiteral("unknown mode \"%1\"").arg(args[i]));
            haveMode = true;
        } else if (a == QLatin1String("--rescan-from")) {
            if (i + 1 >= args.size())
                return Fail(QStringLiteral("--rescan-from needs a line number"));
            bool ok = false;
            rescanFrom = args[++i].toInt(&ok);
            if (!ok || rescanFrom < 0)
                return Fail(QStringLiteral("bad line number \"%1\"").arg(args[i]));
        } else if (a.startsWith(QLatin1Char('-')) && a != QLatin1String("-")) {
            return Fail(QStringLiteral("unknown option \"%1\"").arg(a));
        } else if (!file.isEmpty()) {
            return Fail(QStringLiteral("only one file may be given"));
        } else {
            file = a;
        }
    }
    if (!haveMode)
        return Fail(QStringLiteral("--mode is required"));
    if (file.isEmpty())
        return Fail(QStringLiteral("no file given"));

    const auto start = std::chrono::steady_clock::now();
    const TKeywordLists& lists = WordBoxInit();
    const double wordsMs = MsSince(start);

    TEditorModel model;
    const auto loadStart = std::chrono::steady_clock::now();
    try {
        LoadDocument(model, file, mode, lists);
    } catch (const EError& e) {
        std::fprintf(stderr, "quillet-scan: %s\n", qPrintable(e.Message()));
        return 1;
    }
    const double loadMs = MsSince(loadStart);
    const int lineCount = model.GetLineCount();
    if (rescanFrom >= lineCount)
        return Fail(QStringLiteral("--rescan-from %1 is past the last line (%2)")
                        .arg(rescanFrom)
                        .arg(lineCount - 1));

    TScanner& scanner = model.FScanner;
    const auto scanStart = std::chrono::steady_clock::now();
    scanner.GoScan();
    const double scanMs = MsSince(scanStart);
    double rescanMs = -1;
    if (rescanFrom >= 0) {
        const auto rescanStart = std::chrono::steady_clock::now();
        scanner.RescanFrom(rescanFrom);
        rescanMs = MsSince(rescanStart);
    }

    if (tree) {
        // One whole run of each, as the editor's timers start them after
        // the pass.
        const TModelLines source(model);
        TStructureScanner structure(scanner.LineStates(), source);
        structure.AssignWordLists(lists);
        TStructureTree nodes;
        const auto treeStart = std::chrono::steady_clock::now();
        structure.ResetTreeScaner();
        structure.ScanTree(nodes);
        const double treeMs = MsSince(treeStart);
        const auto namesStart = std::chrono::steady_clock::now();
        structure.ScanClassFunc();
        const double namesMs = MsSince(namesStart);
        const QByteArray bytes = DumpStructure(nodes, structure).toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        if (time)
            std::fprintf(stderr, "tree: %.2f ms\nclass and function names: %.2f ms\n", treeMs,
                         namesMs);
    } else {
        scanner.Dump(dfTable, [](std::string_view piece) {
            std::fwrite(piece.data(), 1, piece.size(), stdout);
        });
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "quillet-scan: cannot write the output\n");
        return 1;
    }
    if (time) {
        std::fprintf(stderr, "word lists: %.2f ms\nload: %.2f ms\nscan: %.2f ms\n", wordsMs, loadMs,
                     scanMs);
        if (rescanMs >= 0)
            std::fprintf(stderr, "rescan: %.2f ms\n", rescanMs);
        std::fprintf(stderr, "lines: %d\n", lineCount);
    }
    return 0;
}
