#include "ui/editor/EditPaintBox.h"

#include "ui/editor/PHPEdit.h"

#include <QMouseEvent>
#include <QPainter>

namespace quillet {

TEditPaintBox::TEditPaintBox(TPHPEdit* edit) : QWidget(edit), FEdit(edit) {
    setCursor(Qt::IBeamCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TEditPaintBox::Invalidate() {
    FNeedRender = true;
    update();
}

void TEditPaintBox::XorRect(const QRect& r, const QColor& color) {
    if (FNeedRender || FCanvas.size() != size())
        return; // the next full paint draws the caret shown anyway
    QPainter p(&FCanvas);
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.fillRect(r, color);
    p.end();
    update(r);
}

void TEditPaintBox::Render() {
    if (FCanvas.size() != size())
        FCanvas = QImage(size(), QImage::Format_RGB32);
    QPainter p(&FCanvas);
    FEdit->Paint(p, size());
    FNeedRender = false;
}

void TEditPaintBox::paintEvent(QPaintEvent* e) {
    if (width() <= 0 || height() <= 0)
        return;
    if (FNeedRender || FCanvas.size() != size())
        Render();
    QPainter p(this);
    p.drawImage(e->rect(), FCanvas, e->rect());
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

void TGutterBox::mouseReleaseEvent(QMouseEvent* e) {
    // A click: released over the box it was pressed in.
    if (FOnClick && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        FOnClick();
    QWidget::mouseReleaseEvent(e);
}

} // namespace quillet
