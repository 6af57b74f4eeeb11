// The search engine on a large file, at model level: per case the count
// (CalcFind over the whole text), Replace All, its Undo and its Redo, and
// the whole command as the editor runs it (Replace All with the rescan from
// the first changed line and the longest line). Cases: "$post" -> "$entry",
// and the stress case "e" -> "ee" with and without case, each on the file's
// lines and again on its text joined into one line.
//
// Usage: bench_search [--runs N] FILE     (the bench corpus's big.php)
#include "bench/common/BenchUtil.h"

#include "core/editor/EditorModel.h"
#include "core/syntax/KeywordLists.h"
#include "core/text/Errors.h"

#include <QCoreApplication>

#include <cstdio>

using namespace quillet;
using namespace quillet::bench;

namespace {

// Rescans as the editor does after a change: records for every line, the
// pass from the line before the first changed one to the end.
struct TScanHost : TEditHost {
    TEditorModel* Model = nullptr;
    void TextChanged(int fromLine) override {
        TScanner& s = Model->FScanner;
        s.SetLineCount(Model->GetLineCount());
        s.SetScanStartLine(fromLine);
        s.GoScan();
    }
};

struct TCase {
    const char* Name;
    QString Text;
    QString Repl;
    bool CaseSens;
};

struct TTimes {
    std::vector<double> Calc, Replace, Undo, Redo, Command;
    int Count = 0;
};

void RunOnce(const QStringList& lines, const TCase& c, TTimes& t) {
    {
        TEditorModel m;
        m.LoadLines(lines);
        SectionStart();
        double start = ThreadCpuMs();
        t.Count = m.CalcFind(c.Text, false, c.CaseSens, true);
        t.Calc.push_back(ThreadCpuMs() - start);
        SectionEnd("calc");

        SectionStart();
        start = ThreadCpuMs();
        const int replaced = m.ReplaceAll(c.Text, c.Repl, true, false, c.CaseSens);
        t.Replace.push_back(ThreadCpuMs() - start);
        SectionEnd("replace all");
        if (replaced != t.Count)
            std::fprintf(stderr, "%s: %d replaced, %d counted\n", c.Name, replaced, t.Count);

        SectionStart();
        start = ThreadCpuMs();
        m.Undo();
        t.Undo.push_back(ThreadCpuMs() - start);
        SectionEnd("undo");

        SectionStart();
        start = ThreadCpuMs();
        m.Redo();
        t.Redo.push_back(ThreadCpuMs() - start);
        SectionEnd("redo");
    }
    {
        TEditorModel m;
        TScanHost host;
        host.Model = &m;
        m.LoadLines(lines);
        m.FScanner.AssignScanList(WordBoxInit());
        m.FScanner.PrepareForLoad();
        m.FScanner.GoScan();
        m.SetHost(&host);
        SectionStart();
        const double start = ThreadCpuMs();
        m.ReplaceAll(c.Text, c.Repl, true, false, c.CaseSens);
        t.Command.push_back(ThreadCpuMs() - start);
        SectionEnd("command");
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 9;
    QStringList files;
    if (!ParseBenchArgs(app.arguments().mid(1), runs, files) || files.size() != 1) {
        std::fprintf(stderr, "usage: bench_search [--runs N] FILE\n");
        return 2;
    }
    QStringList lines;
    try {
        TEditorModel loaded;
        loaded.LoadFromFile(files[0]);
        for (int y = 0; y < loaded.GetLineCount(); ++y)
            lines << loaded.Line(y).toString();
    } catch (const EError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    const QStringList oneLine{lines.join(u' ')};

    const TCase cases[] = {
        {"$post -> $entry", QStringLiteral("$post"), QStringLiteral("$entry"), true},
        {"e -> ee, case", QStringLiteral("e"), QStringLiteral("ee"), true},
        {"e -> ee, no case", QStringLiteral("e"), QStringLiteral("ee"), false},
    };
    std::printf("Search engine on %s (%lld lines), median of %d runs, thread CPU time (ms)\n",
                qPrintable(ShortName(files[0])), static_cast<long long>(lines.size()), runs);
    std::printf("%-28s %8s %8s %8s %8s %8s %8s\n", "case", "hits", "count", "replace", "undo",
                "redo", "command");
    for (const TCase& c : cases) {
        for (const bool joined : {false, true}) {
            TTimes t;
            for (int run = 0; run < runs; ++run)
                RunOnce(joined ? oneLine : lines, c, t);
            const QString name =
                QString::fromUtf8(c.Name) + (joined ? QStringLiteral(", one line") : QString());
            std::printf("%-28s %8d %8.2f %8.2f %8.2f %8.2f %8.2f\n", qPrintable(name), t.Count,
                        Median(t.Calc), Median(t.Replace), Median(t.Undo), Median(t.Redo),
                        Median(t.Command));
        }
    }
    return 0;
}
