/*
 * Paints a miniature of the editor's text with a frame over the lines in view, and scrolls the
 * editor when the mouse is pressed or dragged on it. Paint derives the frame's row, FShf, from how
 * far the editor has scrolled since the last paint, then draws lines from FStartLine - FShf on.
 * ScrollStep goes the other way: it turns a mouse row into a scroll distance. Both share FShf and
 * FPredClickShf, so a change to one must be checked against the other.
 */
#include "ui/editor/DocMap.h"

#include "ui/editor/CellText.h"
#include "ui/editor/PHPEdit.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

namespace quillet {

namespace {

const QColor MapBorderColor(0xF5, 0xF5, 0xF5);
const QColor DefaultFrameColor(0xFF, 0xFA, 0xAF);

// The map's paint box: paints through the map and hands it the mouse.
class TMapPaintBox : public QWidget {
public:
    explicit TMapPaintBox(TDocMap* map) : QWidget(map), FMap(map) {
        // Qt does not erase the background of such a widget, so Paint has to cover the whole area;
        // it fills it before drawing any line.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        FMap->Paint(p, size());
    }
    void mousePressEvent(QMouseEvent* e) override { FMap->MouseDown(e->position().toPoint().y()); }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (FMap->FMove)
            FMap->MouseMove(e->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent*) override { FMap->MouseUp(); }

private:
    TDocMap* FMap;
};

} // namespace

TDocMap::TDocMap(TPHPEdit* AOwner) : QWidget(AOwner), FPHPEdit(AOwner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(DefaultWidth, AOwner->height());
    // Only these two scales change the cell size here; any other keeps the values the members
    // already have.
    if (AOwner->ViewSettings().ScreenScale == ss125) {
        FLineHeight = 6;
        FCharWidth = 4;
    } else if (AOwner->ViewSettings().ScreenScale == ss150) {
        FLineHeight = 8;
        FCharWidth = 5;
    }
    FFont = QFont(QStringLiteral("Courier New"));
    FFont.setStyleHint(QFont::Monospace);
    FFont.setPointSize(4);
    FPaintBox = new TMapPaintBox(this);
}

void TDocMap::Update() {
    FPaintBox->update();
}

void TDocMap::resizeEvent(QResizeEvent*) {
    FPaintBox->setGeometry(rect());
}

void TDocMap::Paint(QPainter& p, const QSize& size) {
    const TPHPEdit& edit = *FPHPEdit;
    const int P = edit.GetVertScrollPos();
    const int E = edit.GetPaintWndHeight() / std::max(1, edit.FLineHeight);
    const int M = size.height() / FLineHeight;

    // The frame moves by the same number of rows as the editor scrolled: from 100 to 97 with FShf
    // at 10 gives 7. At the top FShf stops at 0.
    if (P < FPrVertPos) {
        // Moved up, or stays after moving up.
        FShf += P - FPredVertPos;
        FPredVertPos = P;
        // One more than P, so that a repaint at the same position comes through this branch again
        // and adds 0.
        FPrVertPos = P + 1;
        FPredClickShf = FShf;
        if (FShf <= 0)
            FShf = 0;
    } else {
        FShf = std::max(0, FShf + P - FPredVertPos);
        FPredVertPos = P;
        FPrVertPos = P;
        FPredClickShf = FShf;
        if ((E + FShf) * FLineHeight >= size.height())
            FShf = M - E + 1; // pinned at the bottom
    }
    FRectangle = QRect(QPoint(0, FShf * FLineHeight),
                       QPoint(size.width() - 1, (E + FShf) * FLineHeight - 1));
    const int F = edit.FStartLine - FShf;

    const TActiveStyle& style = edit.ViewSettings().Style;
    p.fillRect(QRect(QPoint(0, 0), size), ToQColor(style.ColorAr[ccBackground]));
    if (!FFonts)
        FFonts = std::make_shared<TCellFonts>(FFont);
    TCellPainter cells(p, *FFonts, FCharWidth, FLineHeight);
    const TEditorModel& model = edit.Model();
    const TStateArray& records = model.FScanner.LineStates();
    // The first line painted starts from the normal state; after that PaintLine hands the state on
    // from line to line.
    TState predstate = ScanNormal;
    int row = 0;
    for (int L = F; L <= F + M; ++L) {
        if (L < 0 || L >= model.GetLineCount() || L >= int(records.size()))
            continue;
        const TLineText line = model.Line(L);
        if (!cells.PaintLine(records[size_t(L)], line, edit.FHorsStartPos, row, size.width(),
                             predstate, &MapStateClass, style))
            return; // not scanned yet: no border, no frame
        ++row;
    }
    NotXorRect(p, 1, 0, 2, size.height(), MapBorderColor);
    const QColor frame =
        style.DefaultListed ? DefaultFrameColor : ToQColor(style.ColorAr[ccSelection]);
    // The QRect includes its right and bottom edges while NotXorRect excludes them, hence the plus
    // one.
    NotXorRect(p, FRectangle.left(), FRectangle.top(), FRectangle.right() + 1,
               FRectangle.bottom() + 1, frame);
}

void TDocMap::ScrollStep(int y) {
    TPHPEdit& edit = *FPHPEdit;
    const int P = edit.GetVertScrollPos();
    const int E = edit.GetPaintWndHeight() / std::max(1, edit.FLineHeight);
    const int M = FPaintBox->height() / FLineHeight;
    const int count = edit.GetLineCount();
    // The row where the frame would start if its middle lay under the mouse: y = 300 with rows of
    // 6 and E = 30 gives 50 - 15 = 35. If FPredClickShf is 20, the editor scrolls down 15 lines.
    FClickShf = y / FLineHeight - E / 2;
    if (P + FClickShf - FPredClickShf < count - 1) {
        FShf = FPredClickShf;
        edit.ScrollTo(P + FClickShf - FPredClickShf);
        FPredClickShf = FClickShf;
    } else {
        edit.ScrollTo(P + std::abs(FClickShf));
    }
    // Near the top the frame's middle cannot reach the mouse: y = 12 gives 2 - 15 = -13, and the
    // editor goes up 13 more lines. The position is read again because the call above may have
    // changed it.
    if (FClickShf < 0)
        edit.ScrollTo(edit.GetVertScrollPos() - std::abs(FClickShf));
    if (M - E < FClickShf)
        edit.ScrollTo(edit.GetVertScrollPos() + std::abs(FClickShf - FPredClickShf));
}

void TDocMap::MouseDown(int y) {
    FMove = true;
    ScrollStep(y);
}

void TDocMap::MouseMove(int y) {
    ScrollStep(y);
}

void TDocMap::MouseUp() {
    FMove = false;
}

} // namespace quillet
