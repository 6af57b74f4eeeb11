// quillet-print FILE OUT.pdf: prints FILE as the editor's Print does (loaded
// as the editor loads it: encoding by BOM or test, tabs as two blanks) into
// an A4 PDF. Errors go to standard error with a non-zero exit.
#include "core/text/DocumentFile.h"
#include "core/text/Errors.h"
#include "ui/editor/EditPrint.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>

#include <cstdio>

using namespace quillet;

namespace {

int Fail(const QString& message, int code = 1) {
    std::fprintf(stderr, "quillet-print: %s\n", qPrintable(message));
    return code;
}

} // namespace

int main(int argc, char** argv) {
    // Fonts and a paint device, but no display: the tool runs in scripts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2)
        return Fail(QStringLiteral("usage: quillet-print FILE OUT.pdf"), 2);

    TStringList lines;
    try {
        LoadDocumentFile(args[0], lines);
    } catch (const EError& e) {
        return Fail(e.Message());
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(args[1]);
    printer.setDocName(QFileInfo(args[0]).fileName());
    const int pages =
        PrintLines(printer, lines.Count(), [&lines](int y) { return lines[y].toString(); });
    if (pages == 0)
        return Fail(QStringLiteral("cannot write \"%1\"").arg(args[1]));
    return 0;
}
