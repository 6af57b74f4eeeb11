// QScintilla's search and replace beside Quillet's engine, on the file that
// bench_search reads: per case the count (search in target over the whole
// text), the replace-all (search in target and replace target from the
// start to the end, one undo action), its Undo and its Redo. No lexer is
// set, so no styling is measured; Quillet's "command" column in
// bench_search adds its rescan. Same cases as bench_search, on the file's
// text and on its lines joined into one line. Scintilla counts in UTF-8
// bytes and folds case its own way; its hits are printed for comparison.
//
// Usage: QT_QPA_PLATFORM=offscreen bench_qsci_search [--runs N] FILE
#include "bench/common/BenchUtil.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>

#include <cstdio>

using namespace quillet::bench;

namespace {

struct TCase {
    const char* Name;
    QByteArray Text;
    QByteArray Repl;
    bool CaseSens;
};

struct TTimes {
    std::vector<double> Count, Replace, Undo, Redo;
    long Hits = 0;
    long Replaced = 0; // fewer than Hits when the replace-all ran out of time
};

// Every change costs QScintilla a count of the characters before it (its
// accessibility hook turns byte positions into character offsets), so a
// replace-all of many hits in a large text takes minutes. It stops after
// this long and the row says how far it came.
constexpr double ReplaceBudgetMs = 60000;

long Length(QsciScintilla& e) {
    return e.SendScintilla(QsciScintillaBase::SCI_GETTEXTLENGTH);
}

// Searches from `from` to the end; the target is the hit. -1 when none.
long SearchFrom(QsciScintilla& e, long from, const QByteArray& text) {
    e.SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, from);
    e.SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, Length(e));
    return e.SendScintilla(QsciScintillaBase::SCI_SEARCHINTARGET, text.size(), text.constData());
}

void RunOnce(const QString& text, const TCase& c, TTimes& t) {
    QsciScintilla e;
    e.setUtf8(true);
    e.setText(text);
    e.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    e.SendScintilla(QsciScintillaBase::SCI_SETSEARCHFLAGS,
                    c.CaseSens ? QsciScintillaBase::SCFIND_MATCHCASE : 0);

    SectionStart();
    double start = ThreadCpuMs();
    long hits = 0;
    for (long at = SearchFrom(e, 0, c.Text); at >= 0;
         at = SearchFrom(e, e.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND), c.Text))
        ++hits;
    t.Count.push_back(ThreadCpuMs() - start);
    SectionEnd("qsci count");
    t.Hits = hits;

    SectionStart();
    start = ThreadCpuMs();
    e.SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    long replaced = 0;
    for (long at = SearchFrom(e, 0, c.Text); at >= 0;) {
        e.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, c.Repl.size(), c.Repl.constData());
        ++replaced;
        if (replaced % 256 == 0 && ThreadCpuMs() - start > ReplaceBudgetMs)
            break;
        at = SearchFrom(e, e.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND), c.Text);
    }
    e.SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    t.Replaced = replaced;
    t.Replace.push_back(ThreadCpuMs() - start);
    SectionEnd("qsci replace all");

    SectionStart();
    start = ThreadCpuMs();
    e.SendScintilla(QsciScintillaBase::SCI_UNDO);
    t.Undo.push_back(ThreadCpuMs() - start);
    SectionEnd("qsci undo");

    SectionStart();
    start = ThreadCpuMs();
    e.SendScintilla(QsciScintillaBase::SCI_REDO);
    t.Redo.push_back(ThreadCpuMs() - start);
    SectionEnd("qsci redo");
}

} // namespace

int main(int argc, char** argv) {
    quillet::bench::UseOffscreenUnlessTold();
    QApplication app(argc, argv);
    int runs = 9;
    QStringList files;
    if (!ParseBenchArgs(app.arguments().mid(1), runs, files) || files.size() != 1) {
        std::fprintf(stderr, "usage: bench_qsci_search [--runs N] FILE\n");
        return 2;
    }
    QFile file(files[0]);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(files[0]));
        return 1;
    }
    // As the editor holds it: tabs as two blanks.
    QString text = QString::fromUtf8(file.readAll());
    text.replace(u'\t', QStringLiteral("  "));
    QString oneLine = text;
    oneLine.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    oneLine.replace(u'\n', u' ');

    const TCase cases[] = {
        {"$post -> $entry", "$post", "$entry", true},
        {"e -> ee, case", "e", "ee", true},
        {"e -> ee, no case", "e", "ee", false},
    };
    std::printf("QScintilla %s search and replace on %s, median of %d runs, thread CPU time "
                "(ms)\n",
                QSCINTILLA_VERSION_STR, qPrintable(ShortName(files[0])), runs);
    std::printf("%-28s %8s %8s %8s %8s %8s\n", "case", "hits", "count", "replace", "undo", "redo");
    for (const TCase& c : cases) {
        for (const bool joined : {false, true}) {
            // A case that takes long is run fewer times: the median of
            // those runs is shown with their number.
            TTimes t;
            int done = 0;
            const double start = ThreadCpuMs();
            while (done < runs && (done == 0 || ThreadCpuMs() - start < 30000)) {
                RunOnce(joined ? oneLine : text, c, t);
                ++done;
            }
            const QString name =
                QString::fromUtf8(c.Name) + (joined ? QStringLiteral(", one line") : QString());
            QString note = done < runs ? QStringLiteral("  (%1 runs)").arg(done) : QString();
            if (t.Replaced < t.Hits)
                note += QStringLiteral("  (replace stopped after %1 hits)").arg(t.Replaced);
            std::printf("%-28s %8ld %8.2f %8.2f %8.2f %8.2f%s\n", qPrintable(name), t.Hits,
                        Median(t.Count), Median(t.Replace), Median(t.Undo), Median(t.Redo),
                        qPrintable(note));
            std::fflush(stdout);
        }
    }
    return 0;
}
