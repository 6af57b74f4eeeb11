/*
 * Works out where popups and windows go in global screen coordinates, and sizes fonts for cell
 * text. PlaceAtCaret combines the caret point with the area of its screen and leaves the fitting
 * to PlacePopup.
 */
#include "ui/assist/CaretPopup.h"

#include "core/assist/PopupPlace.h"
#include "ui/editor/PHPEdit.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quillet {

// The anchor box exists only between the create and free calls, so its position must be read in
// between. With the anchor at x 100, a gutter of 40 and 3 columns of 8 pixels scrolled off, x is
// 116.
QPoint CaretPopupPoint(TPHPEdit* edit) {
    const int gutter = edit->CreateScreenAnchorBox();
    const QPoint anchor = edit->FScreenAnchorBox->mapToGlobal(QPoint(0, 0));
    edit->FreeScreenAnchorBox();
    return QPoint(anchor.x() + gutter - edit->FHorsStartPos * edit->FCharWidth, anchor.y());
}

QRect AvailableAt(QPoint global) {
    QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(global, QSize(1, 1));
}

QPoint PlaceAtCaret(TPHPEdit* edit, QSize size) {
    const QPoint at = CaretPopupPoint(edit);
    // The caret cell decides the screen: the popup's corner lies below it.
    return PlacePopup(AvailableAt(at - QPoint(0, 1)), at, size, edit->FLineHeight);
}

void ShowCentred(QWidget* window) {
    const QWidget* owner = window->parentWidget();
    const QRect area = AvailableAt(owner ? owner->geometry().center() : QPoint(0, 0));
    window->move(area.center() - window->rect().center());
    window->show();
    window->raise();
    window->activateWindow();
}

QFont FittedFont(const QString& family, int pointSize, int cellWidth) {
    QFont font(family);
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(pointSize);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(u'M');
    // The font is only ever shrunk: at 8 points, an advance of 7 in a cell of 6 gives 8 * 6 / 7,
    // about 6.86 points.
    if (advance > cellWidth && advance > 0)
        font.setPointSizeF(pointSize * cellWidth / advance);
    return font;
}

} // namespace quillet
