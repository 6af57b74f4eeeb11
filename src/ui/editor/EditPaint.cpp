// Painting of the text area, the number gutter and the breakpoint strip.
// The text area's marks (background, selection, highlights, caret, page
// separator, debug line) go on in not-xor mode: over the white panel a fill
// of colour C shows C, over text it tints and keeps the text legible.
#include "core/editor/Search.h"
#include "ui/editor/CellText.h"
#include "ui/editor/DocMap.h"
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <QPainter>

namespace quillet {

namespace {

// Laid on in not-xor mode these pale fills leave dark text readable; LinkColor is different, as it
// goes to the text drawing and a plain fill.
const QColor SeparatorColor(0xC0, 0xC0, 0xC0);
const QColor TreeItemColor(0xE6, 0xE6, 0xE6);
const QColor DebugLineColor(0xFF, 0xD9, 0xE6);
const QColor LinkColor(0x00, 0x00, 0xFF);
// Nested blocks take these in turn by level modulo 4, so the length of the array and the divisor
// in PaintBlockEdges must stay equal.
const QColor EdgeColors[4] = {QColor(0xFF, 0xA0, 0xA0), QColor(0x8D, 0xA8, 0xCB),
                              QColor(0xFF, 0xB0, 0x62), QColor(0x59, 0xFF, 0x59)};
const QColor GutterColor(0xD7, 0xD7, 0xD7);
const QColor GutterBorderColor(0xC0, 0xC0, 0xC0);
const QColor GutterNumberColor(0xFF, 0xFF, 0xFF);

} // namespace

// The font set is built on first use and kept until the family or the point size of FTextFont
// differs from it; no other property of the font is compared. A rebuild replaces the shared
// pointer, so callers should not hold the reference across a font change.
const TCellFonts& TPHPEdit::CellFonts() const {
    if (!FCellFonts || FCellFonts->Font[0].family() != FTextFont.family() ||
        FCellFonts->Font[0].pointSize() != FTextFont.pointSize())
        FCellFonts = std::make_shared<TCellFonts>(FTextFont);
    return *FCellFonts;
}

// QRect's right() and bottom() name the last pixel inside, hence the + 1 for the exclusive edges
// used here. A second not-xor with the same rectangle and colour restores the pixels.
void TPHPEdit::DrawCaret(QPainter& p, const QColor& color) const {
    const QRect r = CaretRect();
    NotXorRect(p, r.left(), r.top(), r.right() + 1, r.bottom() + 1, color);
}

void TPHPEdit::Paint(QPainter& p, const QSize& size) const {
    const int H = FHorsStartPos;
    const int CW = FCharWidth;
    const int LH = FLineHeight;
    const int W = size.width();
    const TActiveStyle& style = ViewSettings().Style;

    // The panel erases to white; the class 0 fill goes over it.
    p.fillRect(QRect(QPoint(0, 0), size), FFonColor);
    NotXorRect(p, 0, 0, W, size.height(), ToQColor(style.ColorAr[ccBackground]));

    const TScanner& scanner = FModel.FScanner;
    const TStateArray& records = scanner.LineStates();
    TCellPainter cells(p, CellFonts(), CW, LH);
    TState predstate = ScanNormal;
    const int lastLine = std::min({FEndLine, FModel.GetLineCount(), int(records.size())});
    bool anyLine = false;
    for (int L = FStartLine; L < lastLine; ++L) {
        const int row = L - FStartLine;
        const TStateRec& rec = records[size_t(L)];
        const TLineText line = FModel.Line(L);
        if (!cells.PaintLine(rec, line, H, row, W, predstate, &StateClass, style)) {
            // Not scanned yet: the next repaint completes the picture.
            if (anyLine)
                PaintBlockEdges(p);
            // This return also skips the link cursor, caret, selection, separator, map and debug
            // line below. When the records merely run out, the loop ends normally and those are
            // still painted.
            return;
        }
        anyLine = true;
        if (FModel.FFindTreeItem && !FModel.FFindTreeStr.isEmpty())
            PaintTreeItem(p, rec, line, row);
        if (FFollowRef && L == FFollowRefLine) {
            // Columns become pixels by subtracting the first visible column: from 12 with H at 2
            // and 8 pixel cells gives x 80.
            const int x = (FFollowRefPosFrom - H) * CW;
            cells.Draw(FFollowStr, 0, int(FFollowStr.size()), x, row * LH, LinkColor, false,
                       ToQColor(style.ColorAr[ccBackground]));
            const int under = row * LH + CellFonts().Ascent + 1;
            p.fillRect(x, under, int(FFollowStr.size()) * CW, 1, LinkColor);
        }
    }
    // Drawn once after the text rather than after every line: the finished
    // picture is the same, all edges on top of text and highlights.
    if (anyLine)
        PaintBlockEdges(p);
    // A link keeps the hand only while its line is painted; otherwise the
    // cursor stays as it was.
    if (!FFollowRef)
        FPaintBox->setCursor(Qt::IBeamCursor);
    else if (FFollowRefLine >= FStartLine && FFollowRefLine < lastLine)
        FPaintBox->setCursor(Qt::PointingHandCursor);

    DrawCaret(p, CaretColor);
    PaintSelection(p, W);
    if (FSepLinePaint) {
        // Columns count from 1, so with H at 1 and 8 pixel cells the line stands at x 640, just
        // after 80 cells.
        const int x = (81 - H) * CW;
        NotXorRect(p, x, 0, x + 1, size.height(), SeparatorColor);
    }
    if (FDocMap)
        FDocMap->Update();
    if (FDebugCurLine != -1) {
        const int y = (FDebugCurLine - FStartLine - 1) * LH;
        NotXorRect(p, 0, y, W, y + LH, DebugLineColor);
    }
}

// The occurrences the structure tree's search counts, and no others.
void TPHPEdit::PaintTreeItem(QPainter& p, const TStateRec& rec, QStringView line, int row) const {
    const int len = int(FModel.FFindTreeStr.size());
    TNameHits hits(rec, line, FModel.FFindTreeStr, FModel.FFindTreeState);
    // Hits are columns counted from 1, so 0 can end the loop.
    for (int P = hits.Next(); P > 0; P = hits.Next()) {
        const int x = (P - FHorsStartPos) * FCharWidth;
        NotXorRect(p, x, row * FLineHeight, x + len * FCharWidth, (row + 1) * FLineHeight,
                   TreeItemColor);
    }
}

// Draws a bracket for each visited block that spans several lines and touches the view. Both ways
// out of Paint's loop come here, and the JS edges go on last, over the PHP ones.
void TPHPEdit::PaintBlockEdges(QPainter& p) const {
    if (!FBlockEdgingPaint)
        return;
    const TScanner& s = FModel.FScanner;
    const int H = FHorsStartPos;
    const int half = FCharWidth / 2;
    auto edges = [&](std::span<const TCurlBlockRec> blocks) {
        for (const TCurlBlockRec& b : blocks) {
            if (!b.Visit || b.BBegin.Y == b.BEnd.Y)
                continue;
            const bool inView = (b.BBegin.Y >= FStartLine && b.BBegin.Y <= FEndLine) ||
                                (b.BEnd.Y >= FStartLine && b.BEnd.Y <= FEndLine) ||
                                (b.BBegin.Y <= FStartLine && b.BEnd.Y >= FEndLine);
            if (!inView)
                continue;
            // The remainder keeps the sign of the level: 5 gives 1, but -1 gives -1, which must
            // not index EdgeColors.
            const int m = b.Level % 4;
            if (m < 0)
                continue; // the pen keeps its colour: no edge of its own
            const QColor& c = EdgeColors[m];
            const int xe = (b.BEnd.X - H) * FCharWidth;
            const int yb = (b.BEnd.Y - FStartLine + 1) * FLineHeight;
            const int yt = (b.BBegin.Y - FStartLine) * FLineHeight - 1;
            const int xl = xe - half;
            p.fillRect(xl, yb, 2 * half, 1, c);
            p.fillRect(xl, yt, 1, yb - yt + 1, c);
            p.fillRect(xl, yt, 2 * half, 1, c);
        }
    };
    edges(s.CurlBlocksPHP());
    edges(s.CurlBlocksJS());
}

// A selection over several lines is cut into the rest of the first line, the start of the last and
// the full rows between. The pieces must not overlap, since a second not-xor would cancel the
// tint.
void TPHPEdit::PaintSelection(QPainter& p, int width) const {
    const TSelRange sel = FModel.SelectedRange();
    TPos a = sel.Anchor;
    TPos e = sel.End;
    if (e.Y < a.Y)
        std::swap(a, e);
    const int H = FHorsStartPos;
    const int CW = FCharWidth;
    const int LH = FLineHeight;
    const QColor c = ToQColor(ViewSettings().Style.ColorAr[ccSelection]);
    auto y = [&](int L) { return (L - FStartLine) * LH; };
    if (a.Y == e.Y) {
        NotXorRect(p, (a.X - H) * CW, y(a.Y), (e.X - H) * CW, y(e.Y) + LH, c);
        return;
    }
    NotXorRect(p, (a.X - H) * CW, y(a.Y), width, y(a.Y) + LH, c);
    NotXorRect(p, 0, y(e.Y), (e.X - H) * CW, y(e.Y) + LH, c);
    // For two adjacent lines the top equals the bottom, so this middle piece has no height.
    NotXorRect(p, 0, y(a.Y) + LH, width, y(e.Y), c);
}

void TPHPEdit::NumPaint(QPainter& p, const QSize& size) const {
    const int Wn = size.width();
    p.fillRect(QRect(QPoint(0, 0), size), GutterColor);
    p.fillRect(Wn - 1, 0, 1, size.height(), GutterBorderColor);
    const int margin = ViewSettings().ScreenScale == ss100 ? 5 : 0;
    TCellPainter cells(p, CellFonts(), FCharWidth, FLineHeight);
    const int last = std::min(FEndLine, FModel.GetLineCount());
    static const QImage backRef(QStringLiteral(":/images/BACKREF.png"));
    for (int L = FStartLine; L < last; ++L) {
        const int row = L - FStartLine;
        const QString n = QString::number(L + 1);
        const int x = Wn - int(n.size()) * FCharWidth - margin;
        cells.Draw(n, 0, int(n.size()), x, row * FLineHeight, GutterNumberColor, false,
                   GutterColor);
        if (L == FBackRefY)
            DrawTransparentBmp(p, 3, row * FLineHeight + 3, backRef, Qt::black);
    }
}

void TPHPEdit::DebugPaint(QPainter& p, const QSize& size) const {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(192, 192, 192));
    p.setPen(QColor(255, 0, 0));
    p.setBrush(QColor(255, 0, 0));
    const int F = FVertScrollBar->value();
    const int LH = FLineHeight;
    // N counts from 1 and F from 0, the inverse of DebugClick. With N 8, F 5 and LH 16 the circle
    // runs from y 35 to 44; the - 1 is there because QRect's corner points are inclusive.
    auto circle = [&](int N) {
        const int top = (N - 1 - F) * LH + 3;
        const int bottom = (N - F) * LH - 3;
        if (bottom >= 0 && top <= size.height())
            p.drawEllipse(QRect(QPoint(3, top), QPoint(LH - 3 - 1, bottom - 1)));
    };
    for (int N : FDebugBreakPointArray)
        circle(N);
    // A run-to-cursor target is a ring: the engine forgets it after one stop.
    p.setBrush(Qt::NoBrush);
    for (int N : FRunToCursorLines)
        circle(N);
}

void TPHPEdit::DrawTransparentBmp(QPainter& cnv, int x, int y, const QImage& bmp,
                                  const QColor& clTransparent) {
    if (bmp.isNull())
        return;
    // The cast below needs 32-bit pixels. Writing through scanLine detaches the copy, so the
    // caller's image keeps its pixels.
    QImage img = bmp.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = clTransparent.rgb();
    for (int row = 0; row < img.height(); ++row) {
        auto* px = reinterpret_cast<QRgb*>(img.scanLine(row));
        for (int col = 0; col < img.width(); ++col)
            if ((px[col] | 0xFF000000u) == key)
                px[col] = 0;
    }
    cnv.drawImage(x, y, img);
}

} // namespace quillet
