/*
 * Implements three hint windows over a common base that supplies the colours, the border and the
 * drawing in cells. Each Show stores its text, works out a rectangle and passes it to ShowAt,
 * whose update makes paintEvent draw the stored text. The base closes a window on mouse events if
 * asked to, and two of the hints add a timer that hides them.
 */
#include "ui/assist/HintWindows.h"

#include "core/assist/PopupPlace.h"
#include "ui/assist/CaretPopup.h"
#include "ui/editor/CellText.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace quillet {

namespace {

constexpr int kHintRowHeight = 17;

} // namespace

THintWindow::THintWindow(QWidget* owner, bool closesOnMouse)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint), FClosesOnMouse(closesOnMouse) {
    // Showing the hint leaves the keyboard focus where it was, so typing is not interrupted.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1)); // the hint colour
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
}

void THintWindow::ShowAt(const QRect& geometry) {
    setGeometry(geometry);
    show();
    raise();
    update();
}

void THintWindow::mousePressEvent(QMouseEvent* e) {
    if (FClosesOnMouse && e->button() == Qt::LeftButton)
        hide();
}

void THintWindow::leaveEvent(QEvent*) {
    if (FClosesOnMouse)
        hide();
}

THintWindow::~THintWindow() = default;

void THintWindow::PaintRows(QPainter& p, const QStringList& rows, int x, int y, int cellWidth,
                            int rowHeight, int pointSize) {
    // The glyph tables are rebuilt only when the cell width changes. The point size is not
    // compared, so a window must pass the same one each time, as the callers here do.
    if (!FCellFonts || FFontCell != cellWidth) {
        FCellFonts = std::make_unique<TCellFonts>(
            FittedFont(QStringLiteral("Consolas"), pointSize, cellWidth));
        FFontCell = cellWidth;
    }
    p.setPen(Qt::black);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so it is
    // shrunk to stay inside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    TCellPainter cells(p, *FCellFonts, cellWidth, rowHeight);
    const QColor bg = palette().color(QPalette::Window);
    for (int row = 0; row < rows.size(); ++row)
        cells.Draw(rows[row], 0, int(rows[row].size()), x, y + row * rowHeight, Qt::black, false,
                   bg);
}

TBoxHint::TBoxHint(QWidget* owner) : THintWindow(owner, true) {
    Timer = new QTimer(this);
    // Starting a running single-shot timer restarts it, so a second Show gets its full time.
    Timer->setSingleShot(true);
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, &QWidget::hide);
}

void TBoxHint::Show(const QString& text, int X, int Y) {
    Text = text;
    ShowAt(QRect(X, Y, 60, kHintRowHeight));
    Timer->start();
}

void TBoxHint::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawText(rect(), Qt::AlignCenter, Text);
}

TLineBoxHint::TLineBoxHint(QWidget* owner) : THintWindow(owner, true) {
    Timer = new QTimer(this);
    Timer->setInterval(20);
    // Polling also covers a pointer that never entered the window, for which no leaveEvent would
    // come.
    connect(Timer, &QTimer::timeout, this, [this] {
        if (!HintPosition.contains(QCursor::pos())) {
            Timer->stop();
            hide();
        }
    });
}

void TLineBoxHint::Show(const QString& text, int X, int Y) {
    s = text;
    // The extra 10 pixels leave 5 on each side of the text, which paintEvent starts at x 5. At a
    // cell width of 6, 60 characters give 370 pixels.
    const QSize size(FCellWidth * int(text.size()) + 10, kHintRowHeight);
    const QPoint at = PlacePopup(AvailableAt(QPoint(X, Y)), QPoint(X, Y), size, 0);
    // The poll must test the rectangle as finally placed, not the position asked for.
    HintPosition = QRect(at, size);
    ShowAt(HintPosition);
    Timer->start();
}

void TLineBoxHint::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintRows(p, {s}, 5, 2, FCellWidth, kHintRowHeight - 4, 8);
}

THelpHint::THelpHint(QWidget* owner) : THintWindow(owner, false) {
    setObjectName(QStringLiteral("THelpHint"));
    setWindowTitle(QStringLiteral("Quillet function help"));
}

void THelpHint::Show(const QString& text, QPoint at, int lineHeight) {
    Hint = text;
    FLayout = WrapHelpText(Hint);
    const QSize size(FLayout.Width, FLayout.Height);
    // The point one pixel higher belongs to the caret line, so that line decides the screen even
    // at its lower edge.
    ShowAt(QRect(PlacePopup(AvailableAt(at - QPoint(0, 1)), at, size, lineHeight), size));
}

void THelpHint::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintRows(p, FLayout.Rows, 3, 3, HelpCellWidth, HelpRowHeight, 10);
}

} // namespace quillet
