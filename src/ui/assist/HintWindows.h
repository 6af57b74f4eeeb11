// The small windows of code assistance, all tool-tip windows that take the
// mouse: "No offers" for an empty completion list (TBoxHint), a PHP
// signature too wide for the list (TLineBoxHint) and F1's function help
// (THelpHint). Text goes into fixed cells, like the editor's.
#pragma once

#include "core/assist/HelpWrap.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace quillet {

struct TCellFonts;

// A frameless hint window; with closesOnMouse it disappears on a left
// click or when the mouse leaves it.
class THintWindow : public QWidget {
    Q_OBJECT
public:
    THintWindow(QWidget* owner, bool closesOnMouse);
    ~THintWindow() override;

protected:
    // Shows the window at geometry, on top.
    void ShowAt(const QRect& geometry);
    void mousePressEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    // Draws the border and, for each row, its text from (x, y + row x
    // rowHeight) on in cells of cellWidth x rowHeight, in Consolas (or what
    // stands in for it) of pointSize made to fit the cells.
    void PaintRows(QPainter& p, const QStringList& rows, int x, int y, int cellWidth, int rowHeight,
                   int pointSize);

private:
    bool FClosesOnMouse;
    // The glyph tables of the hint's font and the cell width they fit.
    std::unique_ptr<TCellFonts> FCellFonts;
    int FFontCell = 0;
};

// "No offers": shown for a second at the box's place.
class TBoxHint : public THintWindow {
    Q_OBJECT
public:
    explicit TBoxHint(QWidget* owner);
    QTimer* Timer = nullptr;
    QString Text;
    // Shows text in the rectangle (X, Y) - (X + 60, Y + 17) for 1,000 ms.
    void Show(const QString& text, int X, int Y);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A signature line beside the list, gone once the mouse is off it.
class TLineBoxHint : public THintWindow {
    Q_OBJECT
public:
    explicit TLineBoxHint(QWidget* owner);
    QTimer* Timer = nullptr;
    QRect HintPosition;
    QString s;
    // Shows text in (X, Y) - (X + 6 x length + 10, Y + 17), on the screen,
    // and polls the mouse every 20 ms until it leaves that rectangle.
    void Show(const QString& text, int X, int Y);
    // The cell width of the list's text (6 pixels times the screen scale).
    int FCellWidth = 6;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// F1's description, below the caret line until the next key, button or
// wheel turn.
class THelpHint : public THintWindow {
    Q_OBJECT
public:
    explicit THelpHint(QWidget* owner);
    QString Hint;
    // Lays text out in rows 700 pixels wide (wider for a long word) and shows
    // it with its top-left corner at `at`, kept on the screen: above the
    // caret line (lineHeight high) when there is no room below.
    void Show(const QString& text, QPoint at, int lineHeight);
    const THelpLayout& Layout() const { return FLayout; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    THelpLayout FLayout;
};

} // namespace quillet
