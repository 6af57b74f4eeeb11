// Shared by the view tests: a shown editor with a known font and text, its
// pictures, and pixel helpers.
#pragma once

#include "core/settings/FontTable.h"
#include "core/settings/ViewSettings.h"
#include "core/syntax/KeywordLists.h"
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/PHPEdit.h"

#include <QtTest>

#include <memory>

namespace quillet {

// n lines: n - 1 copies of line, then "end".
inline QString Lines(int n, const QString& line = QStringLiteral("line")) {
    QString s;
    for (int i = 1; i < n; ++i)
        s += line + u'\n';
    return s + QStringLiteral("end");
}

inline char* toString(const QColor& c) {
    return QTest::toString(c.name());
}

struct TViewFixture {
    // What the editor paints with; a test changes it before looking.
    TViewSettings View;
    std::unique_ptr<TPHPEdit> Edit;

    // Courier New at step 0 (8 x 17 at scale 1.0); the text with "\n"
    // between lines, scanned to the end.
    explicit TViewFixture(const QString& text = QString(), TScanMode mode = smPHP,
                          QSize size = QSize(900, 300)) {
        Edit = std::make_unique<TPHPEdit>(nullptr);
        Edit->SetViewSettings(&View);
        Edit->AssignScanList(WordBoxInit());
        Edit->SetScanMode(mode);
        Edit->resize(size);
        Edit->show();
        if (!QTest::qWaitForWindowExposed(Edit.get()))
            qFatal("editor not exposed");
        Edit->SetEditFont(QStringLiteral("Courier New"), FontMetricOf(MakeFontAttr(ss100), 0, 0));
        SetText(text);
    }

    void SetText(const QString& text) {
        TEditorModel& m = Edit->Model();
        if (!text.isEmpty()) {
            m.InsertTextBlock(QString(text).replace(u'\n', QStringLiteral("\r\n")), 0, 1);
            m.AfterTextChange(0, false);
        } else {
            Edit->Rescan(0);
        }
        while (Edit->InScan())
            QCoreApplication::processEvents();
        m.SetCursor(1, 0);
        m.HideSelection();
        Edit->CanResize();
    }

    // Moves the caret out of the picture (right of it, where no text is
    // painted), so that it covers no pixel a test looks at.
    void ParkCaret() { Edit->Model().SetCursor(10000, 0); }

    QImage Text() {
        Edit->Update();
        return Edit->FPaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage Gutter() {
        Edit->Update();
        return Edit->FNumBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    int CW() const { return Edit->FCharWidth; }
    int LH() const { return Edit->FLineHeight; }
    // Left edge of column x (1-based) and top of line y on screen.
    int X(int col) const { return (col - Edit->FHorsStartPos) * CW(); }
    int Y(int line) const { return (line - Edit->FStartLine) * LH(); }
};

// The pixel of a cell that differs most from the background: the core of
// its glyph.
inline QColor Ink(const QImage& img, QRect cell, const QColor& bg = Qt::white) {
    QColor best = bg;
    int bestDist = -1;
    cell &= img.rect();
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            const int d = std::abs(c.red() - bg.red()) + std::abs(c.green() - bg.green()) +
                          std::abs(c.blue() - bg.blue());
            if (d > bestDist) {
                bestDist = d;
                best = c;
            }
        }
    return best;
}

// How many pixels of a cell are not background.
inline int InkCount(const QImage& img, QRect cell, const QColor& bg = Qt::white) {
    int n = 0;
    cell &= img.rect();
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            n += img.pixelColor(x, y) != bg;
    return n;
}

inline bool Near(const QColor& a, const QColor& b, int tolerance = 40) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace quillet
