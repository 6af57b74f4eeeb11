// Resident memory of a document, side by side with QScintilla: per file the
// growth of the process's resident set when the editor control opens the
// file and scans it, against QScintilla holding the same text fully styled.
// Each measurement runs in a fresh child process of its own, which first
// opens a tiny file of the same kind (so that code, fonts and word lists are
// in place), then the file; the growth is what the file added. Quillet's
// side is the real editor control (TPHPEdit: load, scan pass, records,
// brace blocks); its text storage, line records (with the carried state
// kept for some lines) and brace blocks are also given in bytes per line, as
// counted by their owners.
//
// Usage: QT_QPA_PLATFORM=offscreen bench_memory [--runs N] FILE... | @LIST
#include "bench/common/BenchUtil.h"
#include "bench/common/ScanRun.h"
#include "bench/qsci/QsciLexers.h"

#include "core/syntax/KeywordLists.h"
#include "ui/editor/PHPEdit.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace quillet;
using namespace quillet::bench;

namespace {

long ResidentBytes() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) : 0;
}

// A tiny file of path's kind, in dir.
QString TinyFile(const QTemporaryDir& dir, const QString& path) {
    const QString tiny = dir.filePath(QStringLiteral("tiny.") + QFileInfo(path).suffix());
    QFile f(tiny);
    if (f.open(QIODevice::WriteOnly))
        f.write("<?php echo 1; ?>\n<p class=\"a\">x</p>\n");
    return tiny;
}

void OpenAndScan(TPHPEdit& edit, const QString& path) {
    edit.LoadFromFile(path);
    while (edit.InScan())
        QCoreApplication::processEvents();
}

// "growth lines textBytes recordBytes blockBytes" for Quillet's editor
// control.
void QuilletChild(const QString& path) {
    QTemporaryDir dir;
    TPHPEdit edit(nullptr);
    edit.AssignScanList(WordBoxInit());
    edit.SetScanMode(ModeOf(path));
    edit.resize(800, 600);
    OpenAndScan(edit, TinyFile(dir, path));
    const long before = ResidentBytes();
    OpenAndScan(edit, path);
    const long after = ResidentBytes();
    const TEditorModel& m = edit.Model();
    const TLineBuffer& lines = m.LineStorage();
    const TScanner& scanner = m.FScanner;
    std::printf("%ld %d %zu %zu %zu\n", after - before, m.GetLineCount(),
                lines.TextBytes() + lines.TableBytes(),
                scanner.LineStates().AllocatedBytes() + scanner.LineCarry().Bytes(),
                scanner.CurlBlockBytes());
}

void SetAndStyle(QsciScintilla& editor, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    editor.setText(QString::fromUtf8(f.readAll()));
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
}

// "growth lines" for QScintilla.
void QsciChild(const QString& path) {
    QTemporaryDir dir;
    QsciScintilla editor;
    std::unique_ptr<QsciLexer> lexer = LexerFor(path);
    editor.setUtf8(true);
    editor.setLexer(lexer.get());
    editor.resize(800, 600);
    SetAndStyle(editor, TinyFile(dir, path));
    const long before = ResidentBytes();
    SetAndStyle(editor, path);
    const long after = ResidentBytes();
    std::printf("%ld %d\n", after - before, editor.lines());
    editor.setLexer(nullptr);
}

std::vector<double> RunChild(const QString& side, const QString& path) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), side, path});
    p.waitForFinished(-1);
    std::vector<double> values;
    for (const QByteArray& v : p.readAllStandardOutput().trimmed().split(' '))
        values.push_back(v.toDouble());
    return values;
}

} // namespace

int main(int argc, char** argv) {
    quillet::bench::UseOffscreenUnlessTold();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--child")) {
        if (args[2] == QLatin1String("quillet"))
            QuilletChild(args[3]);
        else
            QsciChild(args[3]);
        return 0;
    }
    int runs = 3;
    QStringList files;
    if (!ParseBenchArgs(args.mid(1), runs, files)) {
        std::fprintf(stderr, "usage: bench_memory [--runs N] FILE... | @LIST\n");
        return 2;
    }
    std::printf("resident growth per file, median of %d fresh processes each\n", runs);
    std::printf("%-22s %8s %7s | %8s %6s | %8s %6s | %5s | %9s %9s %9s\n", "file", "lines", "MB",
                "quillet", "B/byte", "qsci", "B/byte", "ratio", "text B/ln", "recs B/ln",
                "blks B/ln");
    for (const QString& path : files) {
        const double bytes = double(QFileInfo(path).size());
        std::vector<double> ours, theirs, text, records, blocks;
        int lines = 0;
        for (int run = 0; run < runs; ++run) {
            const std::vector<double> q = RunChild(QStringLiteral("quillet"), path);
            const std::vector<double> s = RunChild(QStringLiteral("qsci"), path);
            if (q.size() < 5 || s.size() < 2) {
                std::printf("%s: a child failed\n", qPrintable(path));
                return 1;
            }
            ours.push_back(q[0]);
            lines = int(q[1]);
            text.push_back(q[2] / q[1]);
            records.push_back(q[3] / q[1]);
            blocks.push_back(q[4] / q[1]);
            theirs.push_back(s[0]);
        }
        const double a = Median(ours), b = Median(theirs);
        std::printf("%-22s %8d %7.2f | %8.2f %6.2f | %8.2f %6.2f | %5.2f | %9.1f %9.1f %9.1f\n",
                    qPrintable(ShortName(path)), lines, bytes / 1e6, a / 1e6, a / bytes, b / 1e6,
                    b / bytes, a / b, Median(text), Median(records), Median(blocks));
    }
    return 0;
}
