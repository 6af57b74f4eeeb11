// QScintilla on the same files as bench_scan, side by side with Quillet:
// per file the time to set the text, the full colouring, and the restyle to
// the end after a one-character edit on line 10. PHP files go through the
// HTML lexer (it colours PHP inside HTML), .js and .css files through the
// JavaScript and CSS lexers. Each run measures Quillet's scanner and then
// QScintilla, so a change in the machine's load falls on both alike; the
// figures are medians of thread CPU time.
//
// Usage: QT_QPA_PLATFORM=offscreen bench_qsci [--runs N] FILE... | @LIST
#include "bench/common/ScanRun.h"
#include "bench/qsci/QsciLexers.h"

#include "core/text/Errors.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>

using namespace quillet;
using namespace quillet::bench;

namespace {

struct TQsciRun {
    double SetText = 0, Colour = 0, Restyle = -1;
    int Lines = 0;
};

TQsciRun QsciRunOnce(const QString& path, const QString& text) {
    TQsciRun r;
    QsciScintilla editor;
    std::unique_ptr<QsciLexer> lexer = LexerFor(path);
    editor.setUtf8(true);
    editor.setLexer(lexer.get());
    SectionStart();
    const double start = ThreadCpuMs();
    editor.setText(text);
    const double loaded = ThreadCpuMs();
    SectionEnd("qsci setText");
    SectionStart();
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    r.SetText = loaded - start;
    r.Colour = ThreadCpuMs() - loaded;
    SectionEnd("qsci colour");
    r.Lines = editor.lines();

    // One character typed on line 10, then what Scintilla's idle styling
    // does to bring the styles to the end: lex from the line start of the
    // first unstyled position.
    if (editor.lines() > 10) {
        const long at = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 10);
        editor.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, at, "x");
        SectionStart();
        const double editStart = ThreadCpuMs();
        const long endStyled = editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
        const long line = editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, endStyled);
        const long from = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, from, -1);
        r.Restyle = ThreadCpuMs() - editStart;
        SectionEnd("qsci restyle");
    }
    editor.setLexer(nullptr);
    return r;
}

} // namespace

int main(int argc, char** argv) {
    quillet::bench::UseOffscreenUnlessTold();
    QApplication app(argc, argv);
    int runs = 9;
    QStringList files;
    if (!ParseBenchArgs(app.arguments().mid(1), runs, files)) {
        std::fprintf(stderr, "usage: bench_qsci [--runs N] FILE... | @LIST\n");
        return 2;
    }
    const TKeywordLists& lists = WordBoxInit();
    std::printf("Quillet beside QScintilla %s, median of %d interleaved runs, thread CPU time "
                "(ms)\n",
                QSCINTILLA_VERSION_STR, runs);
    std::printf("%-40s %7s %10s %9s %9s %6s %9s %10s %6s\n", "file", "lines", "Q load+scan",
                "QSci set", "QSci col", "ratio", "Q rescan", "QSci restyl", "ratio");
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QString text = QString::fromUtf8(file.readAll());
        TScanMedians q;
        std::vector<double> setText, colour, restyle;
        int qsciLines = 0;
        try {
            for (int run = 0; run < runs; ++run) {
                q.Add(ScanRunOnce(path, lists));
                const TQsciRun s = QsciRunOnce(path, text);
                setText.push_back(s.SetText);
                colour.push_back(s.Colour);
                if (s.Restyle >= 0)
                    restyle.push_back(s.Restyle);
                qsciLines = s.Lines;
            }
        } catch (const EError& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
            return 1;
        }
        const TScanRun m = q.Median();
        const double col = Median(colour), rest = restyle.empty() ? -1 : Median(restyle);
        std::printf("%-40s %7d %10.2f %9.2f %9.2f %6.2f %9.2f %10.2f %6.2f\n",
                    qPrintable(ShortName(path)), std::max(m.Lines, qsciLines), m.LoadScan,
                    Median(setText), col, col / m.LoadScan, m.Rescan, rest,
                    m.Rescan > 0 ? rest / m.Rescan : 0.0);
    }
    return 0;
}
