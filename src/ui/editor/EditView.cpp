// The editor's view: painting the text area and the gutters, scrolling and
// the layout of the children.
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <QPainter>
#include <QResizeEvent>

namespace quillet {

namespace {
const QColor CaretColor(0x00, 0x80, 0x00);
} // namespace

void TPHPEdit::DrawCaret(QPainter& p, const QColor& color) const {
    const int x = (FModel.FCaretPos.X - FHorsStartPos) * FCharWidth;
    const int y = (FModel.FCaretPos.Y - FStartLine) * FLineHeight;
    p.save();
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.fillRect(QRect(x - 1, y, 2, FLineHeight), color);
    p.restore();
}

void TPHPEdit::Paint(QPainter& p, const QSize& size) const {
    p.fillRect(QRect(QPoint(0, 0), size), FFonColor);
    p.setFont(FTextFont);
    p.setPen(Qt::black);
    const QFontMetrics fm(FTextFont);
    const int last = std::min(FEndLine, FModel.GetLineCount() - 1);
    const int maxCols = size.width() / std::max(1, FCharWidth) + 1;
    for (int line = FStartLine; line <= last; ++line) {
        const QString& s = FModel.Line(line);
        const int baseline = (line - FStartLine) * FLineHeight + fm.ascent();
        // Every character in its own cell, whatever font stands in.
        const int first = FHorsStartPos;
        for (int i = first; i < s.size() && i - first < maxCols; ++i) {
            if (s[i] == u' ')
                continue;
            p.drawText((i + 1 - FHorsStartPos) * FCharWidth, baseline, QString(s[i]));
        }
    }
    DrawCaret(p, CaretColor);
}

void TPHPEdit::NumPaint(QPainter& p, const QSize& size) const {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(0xF0, 0xF0, 0xF0));
    p.setFont(FTextFont);
    p.setPen(QColor(0x80, 0x80, 0x80));
    const int last = std::min(FEndLine, FModel.GetLineCount() - 1);
    for (int line = FStartLine; line <= last; ++line) {
        const QRect r(0, (line - FStartLine) * FLineHeight, size.width() - 4, FLineHeight);
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, QString::number(line + 1));
    }
}

void TPHPEdit::DebugPaint(QPainter& p, const QSize& size) const {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(0xC0, 0xC0, 0xC0));
}

void TPHPEdit::CanResize() {
    FStartLine = FVertScrollBar->value();
    const int areaHeight = FPaintBox->height();
    const int linesLeft = FModel.GetLineCount() - FStartLine;
    int shown = linesLeft;
    if (linesLeft * FLineHeight > areaHeight)
        shown = areaHeight / FLineHeight + 1;
    FEndLine = FStartLine + shown;
    FVertScrollBar->setPageStep(std::max(1, shown));
    FVertScrollBar->setMaximum(std::max(0, FModel.GetLineCount() - 1));
    Update();
}

void TPHPEdit::VertScroll(int value) {
    FStartLine = value;
    CanResize();
}

void TPHPEdit::HorzScroll(int value) {
    FHorsStartPos = value;
    Update();
}

void TPHPEdit::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int w = width();
    const int h = height();
    const int bar = FVertScrollBar->sizeHint().width();
    FVertScrollBar->setGeometry(w - bar, 0, bar, h);
    FHorzScrollPanel->setGeometry(0, h - bar, w - bar, bar);
    FScrollSeparator->setGeometry(FHorzScrollPanel->width() - bar, 0, bar, bar);
    FHorzScrollBar->setGeometry(0, 0, FHorzScrollPanel->width() - bar, bar);
    const int mapWidth = FDocMap ? FDocMap->width() : 0;
    if (FDocMap)
        FDocMap->setGeometry(w - bar - mapWidth, 0, mapWidth, h - bar);
    const int areaH = h - bar;
    const int numW = 50;
    FNumBox->setGeometry(0, 0, numW, areaH);
    FDebugBox->setGeometry(numW, 0, FLineHeight, areaH);
    const int textX = numW + FLineHeight;
    FPaintBox->setGeometry(textX, 0, std::max(0, w - bar - mapWidth - textX), areaH);
    CanResize();
}

} // namespace quillet
