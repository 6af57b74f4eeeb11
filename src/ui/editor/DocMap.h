// TDocMap: the document in miniature beside its editor, coloured like the
// editor, with a tinted frame over the lines the editor shows. Clicking or
// dragging in it scrolls the editor; the frame follows the editor's scrolling
// until it reaches the top or the bottom, then the miniature scrolls instead.
#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>

#include <memory>

namespace quillet {

class TPHPEdit;
struct TCellFonts;

class TDocMap : public QWidget {
    Q_OBJECT
public:
    explicit TDocMap(TPHPEdit* AOwner);

    // The panel's width; the editor gives it less only while it is narrower.
    static constexpr int DefaultWidth = 185;

    // Repaints the miniature; the editor calls it at the end of its paint.
    void Update();

    void Paint(QPainter& p, const QSize& size);
    void MouseDown(int y);
    void MouseMove(int y);
    void MouseUp();

    QWidget* FPaintBox = nullptr;
    TPHPEdit* FPHPEdit = nullptr;
    int FLineHeight = 4;
    int FCharWidth = 3;
    QRect FRectangle;
    int FPredVertPos = 0;
    int FPrVertPos = 0;
    int FShf = 0;
    int FClickShf = 0;
    int FPredClickShf = 0;
    bool FMove = false;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ScrollStep(int y);
    QFont FFont;
    std::shared_ptr<TCellFonts> FFonts;
};

} // namespace quillet
