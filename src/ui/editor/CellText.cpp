/*
 * Paints source text on a fixed grid of cells, coloured by the scanner's states. PaintLine walks a
 * line's state record, cuts it into segments, maps each segment's state to a colour class through
 * the given function and hands the visible part to Draw. Draw fills the background and places each
 * glyph at a multiple of the cell width, ignoring the font's own advances. TCellFonts supplies the
 * faces and must outlive the painter, which keeps only a reference.
 */
#include "ui/editor/CellText.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>

#include <algorithm>

namespace quillet {

TCellFonts::TCellFonts(const QFont& font) {
    Font[0] = font;
    Font[0].setBold(false);
    Font[0].setItalic(false);
    // Bold is copied from the cleaned plain face, so the two differ in weight alone and a bold or
    // italic request does not leak into index 0.
    Font[1] = Font[0];
    Font[1].setBold(true);
    for (int i = 0; i < 2; ++i)
        Raw[i] = QRawFont::fromFont(Font[i]);
    // The plain face's ascent serves both faces, so bold and plain text share one baseline.
    Ascent = QFontMetrics(Font[0]).ascent();
}

// The lowest byte is red and the third is blue: 0xAFFAFF gives red 255, green 250, blue 175.
QColor ToQColor(TColor c) {
    const TColor v = ResolveColor(c);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// The switch has no default, so a state without a case falls through to the last return and is not
// painted.
int StateClass(TState s) {
    switch (s) {
    case ScanNull:
    case ScanCSSVal:
        return -1;
    case ScanNormal:
    case ScanPHP:
    case ScanOpenCurlPHP:
    case ScanCloseCurlPHP:
    case ScanOpenRoundPHP:
    case ScanCloseRoundPHP:
        return ccNormalText;
    case ScanSingleQuoted:
    case ScanDoubleQuoted:
    case ScanDblStringJS:
    case ScanSingStringJS:
        return ccStrings;
    case ScanComment:
    case ScanLineComment:
        return ccPHPComments;
    case ScanVar:
        return ccPHPVariables;
    case ScanReserv:
        return ccPHPReserved;
    case ScanFunc:
        return ccPHPFunctions;
    case ScanDigit:
        return ccDigits;
    case ScanPHPTag:
        return ccPHPTags;
    case ScanHTMLTag:
        return ccHTMLTags;
    case ScanOpenHTML:
    case ScanCloseHTML:
    case ScanOpenCSS:
    case ScanCloseCSS:
    case ScanOpenJS:
    case ScanCloseJS:
        return ccHTMLInTags;
    case ScanHTMLAttr:
        return ccHTMLAttributes;
    case ScanHTMLComment:
    case ScanJSComment:
    case ScanLineJSComment:
        return ccHTMLJSComments;
    case ScanHTMLHeader:
        return ccHTMLHeaders;
    case ScanCSSTag:
        return ccCSSTags;
    case ScanCSSBody:
    case ScanOpenCurlCSS:
    case ScanCloseCurlCSS:
        return ccCSSBody;
    case ScanCSSAttr:
        return ccCSSAttributes;
    case ScanCSSComment:
        return ccCSSComments;
    case ScanJSTag:
        return ccJSTags;
    case ScanJSBody:
    case ScanOpenCurlJS:
    case ScanCloseCurlJS:
    case ScanOpenRoundJS:
    case ScanCloseRoundJS:
        return ccJSBody;
    case ScanJSReserv:
        return ccJSReserved;
    case ScanJSObj:
        return ccJSObjects;
    case ScanJSMetods:
        return ccJSMethods;
    case ScanJSProp:
        return ccJSProperties;
    case ScanDblQHTML:
    case ScanSingQHTML:
    case ScanDblQCSS:
    case ScanSingQCSS:
    case ScanDblQJS:
    case ScanSingQJS:
        return ccHTMLValues;
    }
    return -1;
}

int MapStateClass(TState s) {
    switch (s) {
    case ScanOpenCurlJS:
    case ScanCloseCurlJS:
    case ScanOpenRoundJS:
    case ScanCloseRoundJS:
    case ScanOpenCurlCSS:
    case ScanCloseCurlCSS:
        return ccNormalText;
    default:
        return StateClass(s);
    }
}

void NotXorRect(QPainter& p, int l, int t, int r, int b, const QColor& c) {
    // A QRect built from two points includes both, hence the minus one: l = 1 and r = 2 give a
    // single column at x = 1. Corners may come in any order, and equal edges give an empty
    // rectangle that draws nothing.
    const QRect rect(QPoint(std::min(l, r), std::min(t, b)),
                     QPoint(std::max(l, r) - 1, std::max(t, b) - 1));
    if (rect.isEmpty())
        return;
    const QPainter::CompositionMode mode = p.compositionMode();
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.fillRect(rect, c);
    p.setCompositionMode(mode);
}

TCellPainter::TCellPainter(QPainter& p, const TCellFonts& fonts, int charWidth, int lineHeight)
    : FPainter(p), FFonts(fonts), FCharWidth(charWidth), FLineHeight(lineHeight) {}

// The caller must keep from and to within text, as they are not checked here; an empty or reversed
// range draws nothing.
void TCellPainter::Draw(QStringView text, int from, int to, int x, int y, const QColor& color,
                        bool bold, const QColor& bg) {
    const int n = to - from;
    if (n <= 0)
        return;
    FPainter.fillRect(x, y, n * FCharWidth, FLineHeight, bg);
    FPainter.setPen(color);
    const QRawFont& raw = FFonts.Raw[bold ? 1 : 0];
    const QChar* chars = text.data() + from;
    FGlyphs.resize(size_t(n));
    FPositions.resize(size_t(n));
    // Goes in as the room in FGlyphs and comes back as the number of glyphs found. If that differs
    // from n, glyph i no longer belongs to character i and the table cannot be used.
    int count = n;
    // The glyph table maps one UTF-16 unit to one glyph except for surrogate
    // pairs; those lines take the per-character road below.
    const bool mapped =
        raw.isValid() && raw.glyphIndexesForChars(chars, n, FGlyphs.data(), &count) && count == n;
    const qreal baseline = y + FFonts.Ascent;
    int drawn = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = chars[i];
        if (mapped && FGlyphs[size_t(i)] != 0) {
            // Packs the found glyphs to the front in place. drawn never exceeds i, so no unread
            // entry is overwritten. Glyphs 5, 0, 7 become 5, 7 with drawn at 2, while their
            // positions stay in cells 0 and 2.
            FGlyphs[size_t(drawn)] = FGlyphs[size_t(i)];
            FPositions[size_t(drawn)] = QPointF(x + i * FCharWidth, baseline);
            ++drawn;
            continue;
        }
        // A space needs only the background already filled, and a low surrogate was drawn together
        // with the high one before it.
        if (c == u' ' || c.isLowSurrogate())
            continue;
        // Not in the font: let the system's fallback draw it, still in its cell.
        QString one(c);
        if (c.isHighSurrogate() && i + 1 < n && chars[i + 1].isLowSurrogate())
            one += chars[i + 1];
        FPainter.setFont(FFonts.Font[bold ? 1 : 0]);
        FPainter.drawText(QPointF(x + i * FCharWidth, baseline), one);
    }
    if (drawn == 0)
        return;
    QGlyphRun run;
    run.setRawFont(raw);
    // The run refers to these arrays without copying them, so they must stay unchanged until it is
    // drawn. Being members, they are also reused from one call to the next.
    run.setRawData(FGlyphs.data(), FPositions.data(), drawn);
    FPainter.drawGlyphRun(QPointF(0, 0), run);
}

bool TCellPainter::PaintLine(const TStateRec& rec, QStringView line, int horsStartPos, int row,
                             int width, TState& predstate, int (*classOf)(TState),
                             const TActiveStyle& style) {
    if (EmptyStateRec(rec))
        return false;
    const QColor bg = ToQColor(style.ColorAr[ccBackground]);
    const int len = int(line.size());
    const int y = row * FLineHeight;
    // Columns left of H lie off the window; the first column shown at x >= 0
    // is H itself (in the margin cell) or 1.
    const int firstCol = std::max(1, horsStartPos);
    // Allows for a cell cut off by the right edge: with H = 1, width 90 and cells of 4, the limit
    // is 24, and column 23 at x = 88 is still partly visible.
    const int lastCol = std::min(len, horsStartPos + width / std::max(1, FCharWidth) + 1);
    // Columns are counted from 1, and entry k says that state Pos(k) begins at column J(k). Each
    // pass therefore paints predj to j - 1 in the state before it: with entries at 1 and 4, the
    // first paints nothing and the second paints columns 1 to 3 in the first entry's state.
    int predj = 1;
    const int last = std::min(int(rec.Max), rec.Capacity() - 1);
    for (int k = 0; k <= last; ++k) {
        if ((predj - horsStartPos) * FCharWidth > width)
            break;
        const int j = rec.J(k);
        const int from = std::max(predj, firstCol);
        const int to = std::min(j - 1, lastCol); // last column drawn, inclusive
        const int cls = classOf(predstate);
        // Draw counts from 0 and excludes the end, so only from is reduced by one: columns 1 to 3
        // become [0, 3).
        if (cls >= 0 && from <= to)
            Draw(line, from - 1, to, (from - horsStartPos) * FCharWidth, y,
                 ToQColor(style.ColorAr[size_t(cls)]), style.BoldAr[size_t(cls)], bg);
        // Must advance even when nothing was drawn, or the next segment would start too early and
        // in the wrong colour.
        predj = j;
        predstate = rec.Pos(k);
    }
    return true;
}

} // namespace quillet
