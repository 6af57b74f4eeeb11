// The layout of the function-help hint: its text broken into rows of fixed
// 7 x 17 pixel cells within a window 700 pixels wide that widens for a word
// too long for it. Computed once when the hint is shown; the hint only
// draws the rows.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace quillet {

struct THelpLayout {
    QStringList Rows;
    int Width = 0;  // pixels
    int Height = 0; // pixels: rows x 17 + 5
};

constexpr int HelpCellWidth = 7;
constexpr int HelpRowHeight = 17;
constexpr int HelpHintWidth = 700;

// Line feeds are dropped and a carriage return ends a row. A row that grows
// wider than the window at a blank is cut after its previous blank (the
// blank stays at the end of the upper row); a row with no such blank, or a
// word left wider than the window after a cut, widens the window to its
// characters + 1 cells instead. A row ended by a carriage return or by the
// end of the text is cut once more at its last blank when it is too wide.
THelpLayout WrapHelpText(QStringView text, int width = HelpHintWidth);

} // namespace quillet
