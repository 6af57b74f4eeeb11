/*
 * Shows the text area from a kept image, so that a caret toggle or an uncovered region needs no
 * new paint from the model. Invalidate only sets a flag; the next paint event renders through the
 * editor's Paint if the flag is set or the size or pixel ratio has changed, then copies the
 * exposed part. The gutter boxes keep no picture and pass painting and mouse input to callbacks.
 */
#include "ui/editor/EditPaintBox.h"

#include "ui/editor/PHPEdit.h"

#include <QMouseEvent>
#include <QPainter>

namespace quillet {

TEditPaintBox::TEditPaintBox(TPHPEdit* edit) : QWidget(edit), FEdit(edit) {
    setCursor(Qt::IBeamCursor);
    // Qt no longer erases the background, so paintEvent has to cover the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TEditPaintBox::Invalidate() {
    FNeedRender = true;
    // Only schedules a paint event, so several calls before it cost one Render.
    update();
}

bool TEditPaintBox::CanvasFits() const {
    return FCanvas.devicePixelRatio() == devicePixelRatioF() &&
           FCanvas.deviceIndependentSize().toSize() == size();
}

void TEditPaintBox::XorRect(const QRect& r, const QColor& color) {
    if (FNeedRender || !CanvasFits())
        return; // the next full paint draws the caret shown anyway
    QPainter p(&FCanvas);
    // Repeating the call with the same rectangle and colour takes the mark away again.
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.fillRect(r, color);
    p.end();
    update(r);
}

void TEditPaintBox::Render() {
    // In the screen's own pixels, so that text stays sharp on a scaled screen.
    if (!CanvasFits()) {
        const qreal ratio = devicePixelRatioF();
        FCanvas = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
        FCanvas.setDevicePixelRatio(ratio);
    }
    QPainter p(&FCanvas);
    FEdit->Paint(p, size());
    FNeedRender = false;
}

void TEditPaintBox::paintEvent(QPaintEvent* e) {
    if (width() <= 0 || height() <= 0)
        return;
    if (FNeedRender || !CanvasFits())
        Render();
    QPainter p(this);
    const qreal ratio = FCanvas.devicePixelRatio();
    // The source is in canvas pixels: at ratio 1.5 the point 10, 20 reads from 15, 30.
    p.drawImage(e->rect(), FCanvas,
                QRectF(QPointF(e->rect().topLeft()) * ratio, QSizeF(e->rect().size()) * ratio));
}

TGutterBox::TGutterBox(QWidget* parent, TPaintHandler paint)
    : QWidget(parent), FPaint(std::move(paint)) {}

void TGutterBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    FPaint(p, size());
}

void TGutterBox::mouseMoveEvent(QMouseEvent* e) {
    if (FOnMouseMove)
        FOnMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
    QWidget::mouseMoveEvent(e);
}

void TGutterBox::mousePressEvent(QMouseEvent* e) {
    if (FOnMouseDown) {
        const QPoint at = e->position().toPoint();
        FOnMouseDown(e->button(), e->modifiers(), at.x(), at.y());
    }
    QWidget::mousePressEvent(e);
}

void TGutterBox::mouseReleaseEvent(QMouseEvent* e) {
    // A click: released over the box it was pressed in.
    if (FOnClick && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        FOnClick();
    QWidget::mouseReleaseEvent(e);
}

} // namespace quillet
