/*
 * Draws lines down the page at a fixed height and starts a new page when the current one is full.
 * Metrics are taken against the printer, so line height, baseline and page capacity agree at its
 * resolution. The editor's Print runs the set-up prompt first and turns a result of 0 pages into
 * an error.
 */
#include "ui/editor/EditPrint.h"

#include "core/text/Errors.h"
#include "ui/app/Prompts.h"
#include "ui/editor/PHPEdit.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace quillet {

QFont PrintFont() {
    QFont f(QStringLiteral("Arial Narrow"));
    f.setBold(true);
    f.setPointSizeF(21.0 * 72.0 / 96.0);
    return f;
}

QColor PrintColor() {
    return QColor(0xC0, 0xC0, 0xC0);
}

namespace {

// The line height in the printer's pixels: the font's line spacing at the
// printer's resolution, at least one pixel.
qreal LineHeight(QPrinter& printer) {
    return std::max<qreal>(1.0, QFontMetricsF(PrintFont(), &printer).lineSpacing());
}

} // namespace

int LinesPerPage(QPrinter& printer) {
    // Rounded down so that no line is cut: a height of 7000 with lines of 130.5 gives 53.
    return std::max(1, int(std::floor(printer.height() / LineHeight(printer))));
}

int PrintLines(QPrinter& printer, int count, const TPrintLine& line) {
    QPainter p;
    if (!p.begin(&printer))
        return 0;
    p.setFont(PrintFont());
    p.setPen(PrintColor());
    const qreal height = LineHeight(printer);
    const qreal ascent = QFontMetricsF(p.font(), &printer).ascent();
    const int perPage = LinesPerPage(printer);
    int pages = 1;
    for (int y = 0, row = 0; y < count; ++y, ++row) {
        // Tested before drawing, so a full last page adds no blank one: 106 lines at 53 per page
        // make 2 pages.
        if (row == perPage) {
            printer.newPage();
            ++pages;
            row = 0;
        }
        // drawText takes the baseline, hence the added ascent.
        p.drawText(QPointF(0, row * height + ascent), line(y));
    }
    p.end();
    return pages;
}

void TPHPEdit::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(GetDocPath()).fileName());
    if (!Prompts().PrintSetup(this, printer))
        return;
    const TEditorModel& m = FModel;
    if (PrintLines(printer, m.GetLineCount(), [&m](int y) { return m.Line(y).toString(); }) == 0)
        throw EError(QStringLiteral("Cannot print \"%1\": the printer could not be opened.")
                         .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                 : printer.outputFileName()));
}

} // namespace quillet
