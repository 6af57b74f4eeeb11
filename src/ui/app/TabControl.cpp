/*
 * Draws a strip of document tabs and turns mouse events on it into selecting, closing, scrolling
 * and reordering. The paint box left of the scroll buttons forwards its events to the strip, which
 * keeps the tab list, the scroll position and the drag state. Painting and hit testing both walk
 * the list from FScrollPos with DrawnWidth, so they have to stay in step. SelectTab and CloseTab
 * call the owner's handlers in the middle of their work, and a position found before such a call
 * can be stale after it.
 */
#include "ui/app/TabControl.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace quillet {

namespace {

const QColor BackColor(0xD7, 0xD7, 0xD7);
const QColor LineColor(0x80, 0x80, 0x80);
constexpr int StripHeight = 20;

QFont CaptionFont() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(10);
    return f;
}

QFont ScrollButtonFont() {
    // "MS Sans Serif" only exists on Windows; any bold sans serif will do.
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    return f;
}

void FillBackground(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, BackColor);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

// The surface all tabs are drawn on; it only hands its events to the strip.
class TTabPaintBox : public QWidget {
public:
    // Without mouse tracking, move events would arrive only while a button is held, and the close
    // box could not light up under a hovering pointer.
    explicit TTabPaintBox(TTabControl* owner) : QWidget(owner), FOwner(owner) {
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        FOwner->PaintBoxPaint(p);
    }
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint pos = e->position().toPoint();
        FOwner->PaintBoxMouseDown(pos.x(), pos.y());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint pos = e->position().toPoint();
        FOwner->PaintBoxMouseMove(pos.x(), pos.y());
    }
    void mouseReleaseEvent(QMouseEvent*) override { FOwner->PaintBoxMouseUp(); }
    void leaveEvent(QEvent*) override { FOwner->PaintBoxMouseLeave(); }

private:
    TTabControl* FOwner;
};

TTabControl::TTabControl(QWidget* parent) : QWidget(parent) {
    FillBackground(this);
    resize(width(), StripHeight);

    FScrollBtnPanel = new QWidget(this);
    FillBackground(FScrollBtnPanel);
    const auto makeButton = [this](const QString& caption) {
        auto* b = new QToolButton(FScrollBtnPanel);
        b->setText(caption);
        b->setFont(ScrollButtonFont());
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    FScrollLeftBtn = makeButton(QStringLiteral("<"));
    FScrollRightBtn = makeButton(QStringLiteral(">"));
    connect(FScrollLeftBtn, &QToolButton::clicked, this, [this] { ScrollLeftBtnClick(); });
    connect(FScrollRightBtn, &QToolButton::clicked, this, [this] { ScrollRightBtnClick(); });

    FPaintBox = new TTabPaintBox(this);
    FWhiteBmp.load(QStringLiteral(":/images/CLOSEBTNWHITE.png"));
    FGrayBmp.load(QStringLiteral(":/images/CLOSEBTNGRAY.png"));

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    LayoutChildren();
}

// The override cursor belongs to the whole application, so a strip destroyed in the middle of a
// drag has to take it back.
TTabControl::~TTabControl() {
    SetDragCursor(false);
}

QSize TTabControl::sizeHint() const {
    return {200, StripHeight};
}

int TTabControl::DrawnWidth(const TTabs& Tab) const {
    return static_cast<int>(std::lround(Tab.Width * ScaleFactor(FScreenScale)));
}

int TTabControl::IndexOf(int ID) const {
    for (int i = 0; i < FTabs.size(); ++i) {
        if (FTabs[i].PtrID == ID)
            return i;
    }
    return -1;
}

// The right edge is exclusive: with drawn widths 92 and 100 and no scrolling, X = 92 gives the
// second tab and Sum = 192. An X left of the strip, possible during a drag, gives the first tab
// shown.
int TTabControl::TabAt(int X, int& Sum) const {
    Sum = 0;
    for (int i = FScrollPos; i < FTabs.size(); ++i) {
        Sum += DrawnWidth(FTabs[i]);
        if (X < Sum)
            return i;
    }
    return -1;
}

// An ID that already has a tab is ignored and not even selected. SelectTab calls the choice
// handler, so the owner must know the document under this ID before adding its tab.
void TTabControl::AddTab(const QString& Caption, int ID) {
    if (IndexOf(ID) >= 0)
        return;
    FTabs.append(TTabs{Caption, TabWidthFor(Caption), ID, false});
    SelectTab(ID);
    Repaint();
}

// An unknown ID leaves no tab active, yet the choice handler is called with it all the same, as it
// is for a tab that was already active.
void TTabControl::SelectTab(int TabID) {
    int sel = -1;
    for (int i = 0; i < FTabs.size(); ++i) {
        FTabs[i].Activ = FTabs[i].PtrID == TabID;
        if (FTabs[i].Activ)
            sel = i;
    }
    if (sel >= 0) {
        // A tab scrolled out to the left would stay hidden otherwise.
        FScrollPos = std::min(FScrollPos, sel);
        const auto shownUpToSel = [this, sel] {
            int sum = 0;
            for (int i = FScrollPos; i <= sel; ++i)
                sum += DrawnWidth(FTabs[i]);
            return sum;
        };
        // Stops at the tab itself: a strip narrower than the tab (or not laid
        // out yet) must not scroll past it.
        while (FScrollPos < sel && width() < shownUpToSel())
            ++FScrollPos;
    }
    if (FChoiceTab) {
        // The handler gets a copy, so an ID it writes is dropped here, unlike in CloseTab.
        int id = TabID;
        FChoiceTab(this, id);
    }
}

void TTabControl::CloseTab(int TabID) {
    int id = TabID;
    if (FCloseTab) {
        FCloseTab(this, id);
        if (id == -1)
            return;
    }
    int k = IndexOf(id);
    // An unknown ID must not take the last remaining tab with it.
    if (k < 0)
        return;
    // The last tab goes without a new selection, so the choice handler is not called.
    if (FTabs.size() < 2) {
        FTabs.clear();
        FScrollPos = 0;
        Repaint();
        return;
    }
    // The neighbour is chosen while the closing tab is still in the list: the right one, or the
    // left one when the last position closes. Of tabs 0 to 2, closing 2 selects 1.
    if (FTabs[k].Activ)
        SelectTab(FTabs[k + 1 < FTabs.size() ? k + 1 : k - 1].PtrID);
    // The choice handler may have changed the list.
    k = IndexOf(id);
    if (k < 0)
        return;
    // Keeps the left neighbour of the closed tab in view: with FScrollPos 3, closing tab 3 scrolls
    // back to 2.
    if (k > 0)
        FScrollPos = std::min(FScrollPos, k - 1);
    else if (FScrollPos > 0)
        --FScrollPos; // keep the same first tab shown
    FTabs.removeAt(k);
    FScrollPos = std::clamp(FScrollPos, 0, std::max(0, static_cast<int>(FTabs.size()) - 1));
    Repaint();
}

void TTabControl::RenameTab(int ID, const QString& Caption) {
    const int i = IndexOf(ID);
    if (i < 0)
        return;
    FTabs[i].Caption = Caption;
    FTabs[i].Width = TabWidthFor(Caption);
    Repaint();
}

QString TTabControl::Title(int Index) const {
    if (Index < 0 || Index >= FTabs.size())
        return {};
    return FTabs[Index].Caption;
}

void TTabControl::Update() {
    Repaint();
}

// FHoverClose is a position, so it could mean another tab once the list or the scroll position has
// changed; the next mouse move finds it anew.
void TTabControl::Repaint() {
    FHoverClose = -1;
    FPaintBox->update();
}

void TTabControl::ReScale(TScreenScale scale) {
    FScreenScale = scale;
    if (QWidget* host = parentWidget()) {
        // The filter lets the strip follow later resizes of its parent; it is installed on the
        // first call only.
        if (!FFillParent) {
            host->installEventFilter(this);
            FFillParent = true;
        }
        setGeometry(host->rect());
    }
    FBtnSize = static_cast<int>(std::lround(height() * ScaleFactor(FScreenScale)));
    LayoutChildren();
    Repaint();
}

bool TTabControl::eventFilter(QObject* watched, QEvent* event) {
    if (FFillParent && watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void TTabControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutChildren();
}

void TTabControl::LayoutChildren() {
    const int panelWidth = 2 * FBtnSize;
    FScrollBtnPanel->setGeometry(width() - panelWidth, 0, panelWidth, height());
    FScrollLeftBtn->setGeometry(0, 0, FBtnSize, FBtnSize);
    FScrollRightBtn->setGeometry(FBtnSize, 0, FBtnSize, FBtnSize);
    FPaintBox->setGeometry(0, 0, std::max(0, width() - panelWidth), height());
}

void TTabControl::ScrollLeftBtnClick() {
    if (FScrollPos >= 1)
        --FScrollPos;
    Repaint();
}

void TTabControl::ScrollRightBtnClick() {
    if (FScrollPos < FTabs.size() - 1)
        ++FScrollPos;
    Repaint();
}

void TTabControl::PaintBoxPaint(QPainter& p) {
    const int h = FPaintBox->height();
    const int right = FPaintBox->width() - 1;
    p.fillRect(FPaintBox->rect(), BackColor);
    p.setFont(CaptionFont());
    p.setPen(LineColor);
    const int ascent = p.fontMetrics().ascent();
    int x = 8;
    for (int i = FScrollPos; i < FTabs.size() && x - 8 <= right; ++i) {
        const TTabs& tab = FTabs[i];
        const int w = DrawnWidth(tab);
        const int d = x - 8;
        p.drawText(x, 3 + ascent, tab.Caption);
        p.drawLine(d + w, 0, d + w, h - 1);
        if (tab.Activ) {
            p.drawLine(d, 0, d + w, 0);
            p.drawLine(d, 0, d, h - 1);
            // The baseline runs on both sides only, so the selected tab stays
            // open towards its editor.
            p.drawLine(0, h - 1, d, h - 1);
            p.drawLine(d + w, h - 1, right, h - 1);
        }
        // Has to match InCloseBox, which measures from the same right edge: in a first tab 92 wide
        // the picture starts at 77 and clicks count from 78 to 88.
        p.drawPixmap(d + w - 15, 4, i == FHoverClose ? FGrayBmp : FWhiteBmp);
        x += w;
    }
}

void TTabControl::PaintBoxMouseDown(int X, int Y) {
    FMoveFrom = -1;
    FMoveTo = -1;
    FMoveX = X;
    int sum = 0;
    const int i = TabAt(X, sum);
    if (i >= 0) {
        if (InCloseBox(X, Y, sum)) {
            FTabMove = false;
            CloseTab(FTabs[i].PtrID);
        } else {
            FTabMove = true;
            SelectTab(FTabs[i].PtrID);
            FMoveFrom = i;
            FMoveTo = i;
        }
    }
    Repaint();
}

void TTabControl::PaintBoxMouseMove(int X, int Y) {
    int sum = 0;
    // Small shifts within a click do not start a drag: pressed at 100, it begins at 106 or 94.
    // Right of the last tab TabAt gives -1, and a release there leaves the order alone.
    if (FTabMove && std::abs(X - FMoveX) > 5) {
        SetDragCursor(true);
        FMoveTo = TabAt(X, sum);
        return;
    }
    const int i = TabAt(X, sum);
    const int hover = i >= 0 && InCloseBox(X, Y, sum) ? i : -1;
    if (hover != FHoverClose) {
        FHoverClose = hover;
        FPaintBox->update();
    }
}

void TTabControl::PaintBoxMouseUp() {
    if (FTabMove) {
        SetDragCursor(false);
        const auto valid = [this](int pos) { return pos >= 0 && pos < FTabs.size(); };
        // The list may have changed since the press, so both positions are checked again. Moving 0
        // to 2 turns A, B, C, D into B, C, A, D; the Activ flag travels with its tab.
        if (valid(FMoveFrom) && valid(FMoveTo) && FMoveFrom != FMoveTo)
            FTabs.move(FMoveFrom, FMoveTo);
        FTabMove = false;
    }
    Repaint();
}

void TTabControl::PaintBoxMouseLeave() {
    Repaint();
}

void TTabControl::SetDragCursor(bool On) {
    // Override cursors form a stack, so each one set needs exactly one restore; the flag keeps
    // repeated calls during a drag from piling them up.
    if (On == FDragCursor)
        return;
    FDragCursor = On;
    if (On)
        QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace quillet
