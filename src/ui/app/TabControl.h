// The tab strip above the editors: one tab per open document, each with a
// close box, two scroll buttons for tabs that do not fit, and reordering by
// dragging. The strip knows documents only by their ID and leaves switching
// and closing them to its owner through FChoiceTab and FCloseTab.
#pragma once

#include "core/settings/ScreenScale.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class QToolButton;

namespace quillet {

// One tab. Width is unscaled; DrawnWidth gives the pixels on screen.
struct TTabs {
    QString Caption;
    int Width = 0;
    int PtrID = -1; // document ID, unique within the strip
    bool Activ = false;
};

class TTabControl;

// Called with the strip and the document ID; a close handler sets the ID to
// -1 to keep the tab.
using TTabNotify = std::function<void(TTabControl*, int& id)>;

class TTabControl : public QWidget {
public:
    explicit TTabControl(QWidget* parent = nullptr);
    ~TTabControl() override;

    void AddTab(const QString& Caption, int ID);
    // Asks FCloseTab first, then removes the tab and moves the selection.
    void CloseTab(int TabID);
    // Selects and scrolls into view; does not repaint (callers do).
    void SelectTab(int TabID);
    void RenameTab(int ID, const QString& Caption);
    // Caption at display position Index; empty when out of range.
    QString Title(int Index) const;
    int GetTabCount() const { return static_cast<int>(FTabs.size()); }
    // Repaints the strip.
    void Update();
    // Takes the window's screen scale, which the tab widths follow from now
    // on, fits the strip to its parent and sizes the scroll buttons to it.
    void ReScale(TScreenScale scale);
    TScreenScale ScreenScale() const { return FScreenScale; }

    // 8 pixels per character plus room for the margin and the close box.
    static int TabWidthFor(const QString& Caption) { return 8 * Caption.size() + 28; }
    // Tab.Width at the strip's screen scale, rounded.
    int DrawnWidth(const TTabs& Tab) const;

    const QList<TTabs>& Tabs() const { return FTabs; }
    int ScrollPos() const { return FScrollPos; }
    QWidget* PaintBox() const { return FPaintBox; }
    QWidget* ScrollBtnPanel() const { return FScrollBtnPanel; }
    QToolButton* ScrollLeftBtn() const { return FScrollLeftBtn; }
    QToolButton* ScrollRightBtn() const { return FScrollRightBtn; }

    TTabNotify FChoiceTab;
    TTabNotify FCloseTab;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TTabPaintBox;

    void PaintBoxPaint(QPainter& p);
    void PaintBoxMouseDown(int X, int Y);
    void PaintBoxMouseMove(int X, int Y);
    void PaintBoxMouseUp();
    void PaintBoxMouseLeave();
    void ScrollLeftBtnClick();
    void ScrollRightBtnClick();

    // Display position of the tab under X, walking from FScrollPos; -1 right
    // of the last tab. Sum receives the right edge of that tab.
    int TabAt(int X, int& Sum) const;
    int IndexOf(int ID) const;
    static bool InCloseBox(int X, int Y, int Sum) {
        return Sum - 15 < X && X < Sum - 3 && 4 < Y && Y < 16;
    }
    void LayoutChildren();
    void SetDragCursor(bool On);
    // Full repaint; like any full repaint it drops the hover highlight.
    void Repaint();

    // The program has a single strip, so the list lives with it.
    QList<TTabs> FTabs;

    QWidget* FScrollBtnPanel = nullptr;
    QToolButton* FScrollLeftBtn = nullptr;
    QToolButton* FScrollRightBtn = nullptr;
    QWidget* FPaintBox = nullptr;
    int FScrollPos = 0;
    bool FTabMove = false;
    int FMoveFrom = -1;
    int FMoveTo = -1;
    int FMoveX = 0;
    QPixmap FWhiteBmp;
    QPixmap FGrayBmp;

    // Position of the tab whose close box the mouse is over (drawn grey).
    int FHoverClose = -1;
    // Side of the square scroll buttons; the panel is two of them wide.
    int FBtnSize = 20;
    TScreenScale FScreenScale = ss100;
    bool FDragCursor = false;
    bool FFillParent = false;
};

} // namespace quillet
