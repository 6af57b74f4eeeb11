// The editor's frame: the layout of its children (breakpoint strip, number
// gutter, text area, document map, scroll bars), the font, the gutter's
// mouse handling and the popup anchor.
#include "core/settings/FontTable.h"
#include "ui/editor/CellText.h"
#include "ui/editor/DocMap.h"
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <QPainter>
#include <QResizeEvent>

namespace quillet {

TEditScrollBar::TEditScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    // A solid white trough of our own, kept whatever the style is.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
}

void TPHPEdit::InitView() {
    FNumBox->setMouseTracking(true);
    FNumBox->FOnMouseMove = [this](int x, int y) { NumMouseMove(x, y); };
    FNumBox->FOnClick = [this] { NumClick(); };
    FDebugBox->FOnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                     int y) { DebugClick(button, shift, x, y); };
    const TFontMetric start = FontMetricOf(MakeFontAttr(ss100), 0, 0);
    QFont font(AppFontNames[0]);
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(start.Size);
    FTextFont = font;
}

void TPHPEdit::SetEditFont(const QString& family, const TFontMetric& metric) {
    QFont font(family);
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(metric.Size);
    FTextFont = font;
    FCharWidth = metric.CharWidth;
    FLineHeight = metric.LineHeight;
    LayoutChildren();
    ReCalcScrollRange();
    Update();
}

void TPHPEdit::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    LayoutChildren();
    CanResize();
}

void TPHPEdit::LayoutChildren() {
    const int w = width();
    const int h = height();
    // The bottom strip and the square spacer follow the vertical bar's width.
    const int bar = FVertScrollBar->sizeHint().width();
    FVertScrollBar->setGeometry(w - bar, 0, bar, h - bar);
    FHorzScrollPanel->setGeometry(0, h - bar, w, bar);
    FScrollSeparator->setGeometry(w - bar, 0, bar, bar);
    FHorzScrollBar->setGeometry(0, 0, std::max(0, w - bar), bar);
    const int areaH = std::max(0, h - bar);
    int right = w - bar;
    if (FDocMap) {
        const int mapW = std::min(TDocMap::DefaultWidth, std::max(0, right));
        FDocMap->setGeometry(right - mapW, 0, mapW, areaH);
        right -= mapW;
    }
    FDebugBox->setGeometry(0, 0, FLineHeight, areaH);
    FNumBox->setGeometry(FLineHeight, 0, FNumBoxWidth, areaH);
    const int textX = FLineHeight + FNumBoxWidth;
    FPaintBox->setGeometry(textX, 0, std::max(0, right - textX), areaH);
}

void TPHPEdit::CanResize() {
    // Also after a load, which changes the line count without an edit.
    ReCalcScrollRange();
    FVertScrollBar->setPageStep(std::max(1, FEndLine - FStartLine));
    FPaintBox->Invalidate();
    FNumBox->update();
    FDebugBox->update();
}

void TPHPEdit::VertScroll(int P) {
    const int V = FEndLine - FStartLine;
    const int lineNo = CurrentScanLineNo();
    const int count = FModel.GetLineCount();
    // Lines the scanner has not reached have no colours yet: the view waits
    // for it, unless the new view reaches the end of the text.
    if (lineNo - V < P && P + V < count) {
        FVertScrollBar->setValue(lineNo);
        return;
    }
    FStartLine = P;
    const int H = FPaintBox->height() / std::max(1, FLineHeight);
    FEndLine = FStartLine + H < count ? FStartLine + H + 1 : count;
    FPaintBox->Invalidate();
    FNumBox->update();
    FDebugBox->update();
}

void TPHPEdit::HorzScroll(int value) {
    FHorsStartPos = value;
    FPaintBox->Invalidate();
}

void TPHPEdit::SetDocMap(bool on) {
    if (on == (FDocMap != nullptr))
        return;
    if (on) {
        FDocMap = new TDocMap(this);
        FDocMap->show();
    } else {
        delete FDocMap;
        FDocMap = nullptr;
    }
    LayoutChildren();
    Update();
}

int TPHPEdit::GetPaintWndHeight() const {
    return FPaintBox->height();
}

void TPHPEdit::ScrollRepaint() {
    for (TEditScrollBar* b : {FVertScrollBar, FHorzScrollBar}) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::Base, Qt::white);
        b->setPalette(pal);
        b->update();
    }
}

void TPHPEdit::NumMouseMove(int, int y) {
    const int line = y / std::max(1, FLineHeight) + FStartLine;
    FRefArrowBackActiv = FBackRefY != -1 && line == FBackRefY;
    FNumBox->setCursor(FRefArrowBackActiv ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TPHPEdit::NumClick() {
    if (!FRefArrowBackActiv)
        return;
    FBackRefY = -1;
    FRefArrowBackActiv = false;
    FNumBox->setCursor(Qt::ArrowCursor);
    FNumBox->update();
    // A source document closed meanwhile: the click only removes the arrow.
    if (FOnBackRef)
        FOnBackRef(FBackDocID, FBackY);
}

int TPHPEdit::CreateScreenAnchorBox() {
    FreeScreenAnchorBox();
    FScreenAnchorBox = new QWidget(this);
    FScreenAnchorBox->setGeometry(FModel.CaretPos().X * FCharWidth,
                                  (FModel.CaretPos().Y - FStartLine + 1) * FLineHeight, 0, 0);
    return FNumBox->width();
}

void TPHPEdit::FreeScreenAnchorBox() {
    delete FScreenAnchorBox;
    FScreenAnchorBox = nullptr;
}

} // namespace quillet
