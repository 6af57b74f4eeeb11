// Text in fixed cells: every character is drawn in its own cell of exactly
// the table's character width, whatever font the system substitutes for the
// requested one, so caret, selection and glyphs line up at every zoom step.
// Shared by the editor's text area, its number gutter and the document map.
#pragma once

#include "core/settings/Styles.h"
#include "core/syntax/ScanTypes.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRawFont>

#include <vector>

class QPainter;

namespace quillet {

// The plain and bold faces of one font with their glyph tables.
struct TCellFonts {
    explicit TCellFonts(const QFont& font);
    QFont Font[2]; // plain, bold
    QRawFont Raw[2];
    int Ascent = 0;
};

QColor ToQColor(TColor c);
// The class a state paints in, or -1 for text that is not drawn.
int StateClass(TState s);
// The document map's table: braces of scripts and style sheets are normal text.
int MapStateClass(TState s);

// Draws runs of one line cell by cell, changing pen and face only when the
// class changes.
class TCellPainter {
public:
    TCellPainter(QPainter& p, const TCellFonts& fonts, int charWidth, int lineHeight);

    // Characters [from, to) of text (0-based) at x, y (top of the cell row),
    // on an opaque background cell of colour bg.
    void Draw(QStringView text, int from, int to, int x, int y, const QColor& color, bool bold,
              const QColor& bg);

    // Walks the runs of a line exactly as the text area paints them: each
    // segment in the colour and weight of style's class for the state before
    // it, from column H on, until a segment starts right of width. predstate
    // carries over between lines. Returns false for a record the scanner has
    // not written yet.
    bool PaintLine(const TStateRec& rec, QStringView line, int horsStartPos, int row, int width,
                   TState& predstate, int (*classOf)(TState), const TActiveStyle& style);

private:
    QPainter& FPainter;
    const TCellFonts& FFonts;
    int FCharWidth;
    int FLineHeight;
    std::vector<quint32> FGlyphs;
    std::vector<QPointF> FPositions;
};

// Rectangle with corners (l, t) and (r, b), right and bottom excluded, in
// not-xor mode: drawing it twice restores the picture.
void NotXorRect(QPainter& p, int l, int t, int r, int b, const QColor& c);

// A record the scanner has not written: no entries and no room for any.
inline bool EmptyStateRec(const TStateRec& rec) {
    return rec.Max == 0 && rec.Capacity() == 0;
}

} // namespace quillet
