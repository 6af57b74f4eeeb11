// What the completion box, the hints and the help windows share: where a
// popup at the caret goes on the screen, centred windows, and fonts drawn in
// fixed cells.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quillet {

class TPHPEdit;

// The wanted top-left corner of a popup at the caret: the caret cell's
// screen position plus the number gutter's width, less the horizontal
// scroll, at the bottom of the caret line.
QPoint CaretPopupPoint(TPHPEdit* edit);

// The screen area available at a point (the primary screen's when no
// screen holds it).
QRect AvailableAt(QPoint global);

// A popup of the given size at the caret, kept on the caret's screen.
QPoint PlaceAtCaret(TPHPEdit* edit, QSize size);

// Shows a window centred on the screen of its owner (the primary screen's
// without one), raised and active.
void ShowCentred(QWidget* window);

// The font family at pointSize, made smaller when its characters are wider
// than cellWidth, so that text drawn one character per cell stays in its
// cells whatever font the system substitutes.
QFont FittedFont(const QString& family, int pointSize, int cellWidth);

} // namespace quillet
