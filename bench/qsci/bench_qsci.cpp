// QScintilla on the same files as bench_scan, for side-by-side figures:
// per file the time to set the text, the full colouring, and the restyle to
// the end after a one-character edit on line 10. PHP files go through the
// HTML lexer (it colours PHP inside HTML), .js and .css files through the
// JavaScript and CSS lexers. Median of several runs in thread CPU time.
//
// Usage: QT_QPA_PLATFORM=offscreen bench_qsci [--runs N] FILE... | @LIST
#include "bench/common/BenchUtil.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>

using namespace quillet::bench;

namespace {

std::unique_ptr<QsciLexer> LexerFor(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("js"))
        return std::make_unique<QsciLexerJavaScript>();
    if (ext == QLatin1String("css"))
        return std::make_unique<QsciLexerCSS>();
    return std::make_unique<QsciLexerHTML>();
}

struct TFigures {
    double SetText = 0, Colour = 0, Restyle = 0;
    int Lines = 0;
};

TFigures Measure(const QString& path, int runs) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    std::vector<double> setText, colour, restyle;
    TFigures f;
    for (int run = 0; run < runs; ++run) {
        QsciScintilla editor;
        std::unique_ptr<QsciLexer> lexer = LexerFor(path);
        editor.setUtf8(true);
        editor.setLexer(lexer.get());
        const double start = ThreadCpuMs();
        editor.setText(text);
        const double loaded = ThreadCpuMs();
        editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
        const double coloured = ThreadCpuMs();
        setText.push_back(loaded - start);
        colour.push_back(coloured - loaded);
        f.Lines = editor.lines();

        // One character typed on line 10, then what Scintilla's idle styling
        // does to bring the styles to the end: lex from the line start of
        // the first unstyled position.
        if (editor.lines() > 10) {
            const long at = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 10);
            editor.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, at, "x");
            const double editStart = ThreadCpuMs();
            const long endStyled = editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
            const long line =
                editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, endStyled);
            const long from = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
            editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, from, -1);
            restyle.push_back(ThreadCpuMs() - editStart);
        }
        editor.setLexer(nullptr);
    }
    f.SetText = Median(setText);
    f.Colour = Median(colour);
    f.Restyle = restyle.empty() ? 0 : Median(restyle);
    return f;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 9;
    QStringList files;
    if (!ParseBenchArgs(app.arguments().mid(1), runs, files)) {
        std::fprintf(stderr, "usage: bench_qsci [--runs N] FILE... | @LIST\n");
        return 2;
    }
    std::printf("QScintilla %s, median of %d runs, thread CPU time (ms)\n", QSCINTILLA_VERSION_STR,
                runs);
    std::printf("%-44s %7s %7s %9s %9s %10s %10s\n", "file", "lines", "MB", "setText", "colour",
                "MB/s", "restyle@10");
    for (const QString& path : files) {
        const TFigures f = Measure(path, runs);
        const double mb = MegaBytes(path);
        std::printf("%-44s %7d %7.2f %9.2f %9.2f %10.1f %10.2f\n", qPrintable(ShortName(path)),
                    f.Lines, mb, f.SetText, f.Colour, mb / (f.Colour / 1000.0), f.Restyle);
    }
    return 0;
}
