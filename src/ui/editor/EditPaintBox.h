// The editor's drawing surfaces. The text area keeps its picture in a
// persistent canvas, like a window's device context, so that the caret can be
// toggled in place with a not-xor pen between full paints.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace quillet {

class TPHPEdit;

class TEditPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TEditPaintBox(TPHPEdit* edit);

    // Marks the whole picture for a full paint from the model.
    void Invalidate();
    // Draws onto the kept picture in not-xor mode and shows the changed rect.
    void XorRect(const QRect& r, const QColor& color);
    const QImage& Canvas() const { return FCanvas; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Render();
    // The canvas has the box's size at the screen's pixel ratio.
    bool CanvasFits() const;

    TPHPEdit* FEdit;
    QImage FCanvas;
    bool FNeedRender = true;
};

// A plain paint box: a child whose paint handler belongs to the editor.
class TGutterBox : public QWidget {
    Q_OBJECT
public:
    using TPaintHandler = std::function<void(QPainter&, const QSize&)>;
    TGutterBox(QWidget* parent, TPaintHandler paint);

    std::function<void(int x, int y)> FOnMouseMove;
    std::function<void()> FOnClick;
    // Any button pressed, at a point of the box.
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> FOnMouseDown;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TPaintHandler FPaint;
};

} // namespace quillet
