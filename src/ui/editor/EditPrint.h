// Printing a document as plain text: every line in order, one printed line
// each, in the editor control's own font; a line that does not fit on the
// page any more starts the next one. Nothing is wrapped or coloured by its
// syntax, and there are no line numbers, headers or footers. The editor's
// Print and the quillet-print tool share it.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

class QPrinter;

namespace quillet {

// The editor control's own font, the one it prints in: "Arial Narrow", bold,
// 21 pixels high at 96 pixels per inch, so 15.75 points on any printer.
QFont PrintFont();
// Its colour, silver.
QColor PrintColor();

// The text of line y, 0-based.
using TPrintLine = std::function<QString(int y)>;

// Prints lines 0 to count - 1 on printer, which is set up already (printer
// or file, document name). Returns the number of pages printed, or 0 when
// the printer could not be opened.
int PrintLines(QPrinter& printer, int count, const TPrintLine& line);

// How many lines fit on one page of printer in the print font.
int LinesPerPage(QPrinter& printer);

} // namespace quillet
