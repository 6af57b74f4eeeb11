// quillet-scan: loads a file exactly as the editor does and prints the line
// records and brace blocks of one full pass, for debugging the scanner and
// for comparing its results between versions.
//
//   quillet-scan [--time] [--tree] --mode php|html|js|css|xml|txt FILE
//
// Standard output gets one line per record (0 to the line count):
//   <i> TAB <J0>:<Pos0>,...,<JMax>:<PosMax> TAB <LevelPHP> TAB <LevelJS>
// then "B php ..." and "B js ..." for every valid brace block. With --tree
// it gets instead the structure tree after one whole ScanTree run, one line
// per node in pre-order (TStructureTree::Dump), then "C TAB line TAB name"
// for every declared class, interface and trait and "F TAB line TAB name"
// for every declared function, in the sorted order of the user lists. With
// --time the load and scan times go to standard error.
#include "core/syntax/KeywordLists.h"
#include "core/syntax/Scanner.h"
#include "core/syntax/StructureScanner.h"
#include "core/text/DocumentFile.h"
#include "core/text/Errors.h"
#include "core/text/StringList.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <string>

using namespace quillet;

namespace {

constexpr const char* kUsage =
    "usage: quillet-scan [--time] [--tree] --mode php|html|js|css|xml|txt FILE\n"
    "Prints the scanner's line records and brace blocks of FILE, or with --tree\n"
    "its structure tree and declared PHP classes and functions.\n";

bool ParseMode(const QString& name, TScanMode& mode) {
    static const struct {
        const char* Name;
        TScanMode Mode;
    } modes[] = {{"php", smPHP}, {"html", smHTML}, {"js", smJS},
                 {"css", smCSS}, {"xml", smXML},   {"txt", smTXT}};
    for (const auto& m : modes)
        if (name == QLatin1String(m.Name)) {
            mode = m.Mode;
            return true;
        }
    return false;
}

int Fail(const QString& message) {
    std::fprintf(stderr, "quillet-scan: %s\n%s", qPrintable(message), kUsage);
    return 2;
}

void AppendInt(std::string& out, long long v) {
    char buf[24];
    const int n = std::snprintf(buf, sizeof buf, "%lld", v);
    out.append(buf, size_t(n));
}

// The records are written through one buffer: a 5 MB line has millions of
// entries, and a QString per entry would cost more than the scan.
void WriteRecords(const TScanner& s, std::FILE* f) {
    std::string out;
    out.reserve(1 << 16);
    for (int i = 0; i < int(s.FLineStateAr.size()); ++i) {
        const TStateRec& r = s.FLineStateAr[size_t(i)];
        AppendInt(out, i);
        out += '\t';
        // A record the pass never reached has no entries to print.
        if (r.Capacity() > 0)
            for (int k = 0; k <= r.Max; ++k) {
                if (k > 0)
                    out += ',';
                AppendInt(out, r.J(k));
                out += ':';
                AppendInt(out, int(r.Pos(k)));
            }
        out += '\t';
        AppendInt(out, r.LevelPHP);
        out += '\t';
        AppendInt(out, r.LevelJS);
        out += '\n';
        if (out.size() > (1 << 16)) {
            std::fwrite(out.data(), 1, out.size(), f);
            out.clear();
        }
    }
    out +=
        DumpCurlBlocks(s.FCurlBlockArrayPHP, s.FNewCurlPosPHP, QStringLiteral("php")).toStdString();
    out += DumpCurlBlocks(s.FCurlBlockArrayJS, s.FNewCurlPosJS, QStringLiteral("js")).toStdString();
    std::fwrite(out.data(), 1, out.size(), f);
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

    TStringList lines;
    const auto loadStart = std::chrono::steady_clock::now();
    try {
        LoadDocumentFile(file, lines);
    } catch (const EError& e) {
        std::fprintf(stderr, "quillet-scan: %s\n", qPrintable(e.Message()));
        return 1;
    }
    const double loadMs = MsSince(loadStart);

    // A fresh editor's state, as after opening the file.
    TScanner scanner(lines);
    scanner.AssignScanList(lists);
    scanner.FScanMode = mode;
    scanner.PrepareForLoad();
    const auto scanStart = std::chrono::steady_clock::now();
    scanner.GoScan();
    const double scanMs = MsSince(scanStart);

    if (tree) {
        // One whole run of each, as the editor's timers start them after
        // the pass.
        const TStringListLines source(lines);
        TStructureScanner structure(scanner.FLineStateAr, source);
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
        WriteRecords(scanner, stdout);
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "quillet-scan: cannot write the output\n");
        return 1;
    }
    if (time)
        std::fprintf(stderr, "word lists: %.2f ms\nload: %.2f ms\nscan: %.2f ms\nlines: %d\n",
                     wordsMs, loadMs, scanMs, lines.Count());
    return 0;
}
